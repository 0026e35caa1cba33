#pragma once
// The panels' convention: one instance of each panel class per scene, published in `instance`
// when it is created, an open flag `is_on`, and static Show and Hide that reach the instance.
//
//   class UIPanelLevel : public StaticPanel<UIPanelLevel> {
//    protected:
//     void OnShow() override { ... }   // the panel's own opening work
//   };
//   UIPanelLevel::Show();
//
// The component sits on an object that stays active; its widgets live under `_game_obj`, which
// Show and Hide switch, so hiding a panel never ends the routines of the component.
// `is_on` is cleared when an instance is created and when it is destroyed: a scene change while
// a panel is open leaves nothing in the next scene believing it is still open. Show and Hide do
// nothing while no instance exists. A panel that overrides Awake or OnDestroy calls this base's
// first.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

template <class T>
class StaticPanel : public engine::Behaviour {
 public:
  // The panel of the current scene; empty once its scene has gone.
  static inline Link<T> instance;
  // Open now.
  static inline engine::ProcessStatic<bool> is_on{false};

  // The panel's widgets.
  engine::Ref<engine::GameObject> _game_obj;

  static void Show() {
    if (T* panel = instance.get()) panel->_Show();
  }
  static void Hide() {
    if (T* panel = instance.get()) panel->_Hide();
  }

  void _Show() {
    if (_game_obj) {
      _game_obj->SetActive(true);
      is_on = true;
    }
    OnShow();
  }
  void _Hide() {
    if (_game_obj) {
      _game_obj->SetActive(false);
      is_on = false;
    }
    OnHide();
  }

  void Awake() override {
    instance.Set(static_cast<T*>(this));
    is_on = false;
  }
  void OnDestroy() override {
    if (!instance || instance.get() == this) is_on = false;
    instance.Clear(this);
  }

 protected:
  // The panel's own opening and closing work, after the root has been switched.
  virtual void OnShow() {}
  virtual void OnHide() {}
};
