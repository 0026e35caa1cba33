#pragma once
// A show-and-hide holder for one object, called as a static panel: ObjScene::Show() and
// ObjScene::Hide() switch _game_obj (when set) on the scene's holder and keep is_on.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

namespace engine {
class GameObject;
}

class ObjScene : public engine::Behaviour {
 public:
  static inline Link<ObjScene> instance;
  static inline engine::ProcessStatic<bool> is_on{false};
  engine::Ref<engine::GameObject> _game_obj;

  static void Show() {
    if (ObjScene* holder = instance.get()) holder->_Show();
  }
  static void Hide() {
    if (ObjScene* holder = instance.get()) holder->_Hide();
  }
  void _Show();
  void _Hide();

  void Awake() override { instance.Set(this); }
  void OnDestroy() override { instance.Clear(this); }
};
