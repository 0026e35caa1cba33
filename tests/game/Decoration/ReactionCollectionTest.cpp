// A reaction collection prepares its reactions at its first frame and runs them in order; a
// delayed one takes effect after its delay; an Interactable runs its collection.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Decoration/Furniture/Abstracts/DelayedReaction.h"
#include "Decoration/Furniture/Interaction/Interactable.h"
#include "Decoration/Furniture/Interaction/ReactionCollection.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameFixture.h"

namespace {

// Probes that write what happened to them into a shared trace.
struct Now : Reaction {
  std::string* trace;
  char mark;
  Now(std::string* t, char m) : trace(t), mark(m) {}
  void SpecificInit() override { *trace += static_cast<char>(mark - 'a' + 'A'); }
  void ImmediateReaction() override { *trace += mark; }
};
struct Later : DelayedReaction {
  std::string* trace;
  explicit Later(std::string* t) : trace(t) {}
  void SpecificInit() override { *trace += wait == delay ? "W" : "?"; }
  void ImmediateReaction() override { *trace += 'l'; }
};

class ReactionCollectionTest : public gametest::GameTest {};

TEST_F(ReactionCollectionTest, RunsItsReactionsInOrderAndDelayedOnesLater) {
  static std::string trace;
  trace.clear();
  engine::SceneRegistry::Register("Reactions", [] {
    engine::GameObject* go = engine::GameObject::Create("Collection");
    auto* collection = go->AddComponent<ReactionCollection>();
    collection->reactions.push_back(std::make_shared<Now>(&trace, 'a'));
    auto later = std::make_shared<Later>(&trace);
    later->delay = 0.5f;
    collection->reactions.push_back(later);
    collection->reactions.push_back(nullptr);  // an empty slot is skipped
    collection->reactions.push_back(std::make_shared<Now>(&trace, 'b'));
    go->AddComponent<Interactable>()->defaultReactionCollection = collection;
  });
  h().Load("Reactions");
  h().Step();
  EXPECT_EQ(trace, "AWB") << "prepared in order at the first frame";
  trace.clear();
  engine::GameObject::Find("Collection")->GetComponent<Interactable>()->Interact();
  EXPECT_EQ(trace, "ab");
  h().Advance(0.3);
  EXPECT_EQ(trace, "ab");
  h().Advance(0.3);
  EXPECT_EQ(trace, "abl");
}

}  // namespace
