#pragma once
// The shape every room applier shares: the scene's one applier published in `instance` when it
// is created, and ChangeSceneObj, the shop's preview and placing call, forwarded to the room's
// own ChangeObj. The indoor rooms also show their saved look with ChangeScene: every group in
// order, each item read from the save manager at that moment (a stored item outside its group
// reads as 0).
//
//   class KitchenPetStatus : public FurnishApplier<KitchenPetStatus> {
//    public:
//     static constexpr int kGroups = 3;
//     static int Saved(GameSaveManager& save, int group) { return save.GetKitchenResObj(group); }
//     void ChangeObj(int bigtag, int smalltag);
//   };

#include <initializer_list>

#include "GameManager/GameSaveManager.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"

template <class T>
class FurnishApplier : public engine::Behaviour {
 public:
  // The room's applier; empty once its room has gone.
  static inline Link<T> instance;

  // Item `smalltag` of group `bigtag` (both from 0), saving nothing; a group the room does not
  // have changes nothing.
  void ChangeSceneObj(int bigtag, int smalltag) { static_cast<T*>(this)->ChangeObj(bigtag, smalltag); }

  // The saved item of every group, in group order.
  void ChangeScene() {
    GameSaveManager* save = GameSaveManager::Instance();
    if (!save) return;
    for (int group = 0; group < T::kGroups; ++group) ChangeSceneObj(group, T::Saved(*save, group));
  }

  // A room that overrides these calls the base's first.
  void Awake() override { instance.Set(static_cast<T*>(this)); }
  void OnDestroy() override { instance.Clear(this); }

 protected:
  // Calls the applier of group `bigtag` among the room's own, given in group order; a group
  // the room does not have changes nothing.
  using GroupApplier = void (T::*)(int);
  void ApplyGroup(std::initializer_list<GroupApplier> groups, int bigtag, int smalltag) {
    if (bigtag < 0 || bigtag >= static_cast<int>(groups.size())) return;
    (static_cast<T*>(this)->*groups.begin()[bigtag])(smalltag);
  }
};
