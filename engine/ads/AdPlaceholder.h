#pragma once
// The full-screen card a stand-in shows in place of an advertisement: "Advertisement", the unit
// or placement name, a countdown and the buttons "Close" (ends it early) and "Watch" (watched to
// the end at once). When the countdown runs out, on real time, it has been watched to the end.
// A tap on the card outside the buttons is a click on the advertisement.
//
// It lives in the kept scene, so it survives scene loads, and covers the whole screen: it is the
// interface's screen cover (UiSystem::AddCover), so no widget behind it hears a touch, and
// BlocksInput() tells the room's handlers that every touch lands on it. Its object tree:
//   Advertisement (backdrop)
//     Card (panel)
//       Title, Name, Countdown (labels)
//       Close, Watch (buttons)
// Each carries an AdPart with its rectangle; the layout follows the screen size every frame.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class AdPart;

class AdPlaceholder : public Behaviour {
 public:
  // Opens a card; `ended(watched)` is called once, when it closes. Null when no world runs.
  static AdPlaceholder* Open(const std::string& name, float seconds, std::function<void(bool watched)> ended,
                             std::function<void()> clicked = {});
  // The card on screen, or null.
  static AdPlaceholder* Showing();
  static bool BlocksInput() { return Showing() != nullptr; }

  void Close() { End(false); }
  void Watch() { End(true); }
  void Click();
  float secondsLeft() const { return secondsLeft_; }
  const std::string& adName() const { return name_; }
  bool ended() const { return ended_; }

  int ExecutionOrder() const override { return -1000; }
  void Update() override;

 private:
  void End(bool watched);
  void Layout();
  AdPart* Part(const char* path) const;

  std::string name_;
  float secondsLeft_ = 0;
  std::function<void(bool)> endedCall_;
  std::function<void()> clickedCall_;
  bool ended_ = false;
  int pressed_ = -1;  // the button under the finger's press: 0 Close, 1 Watch, 2 card
};

}  // namespace engine
