#pragma once
// The room's four plain panels, each on its own object under the interface root with its widgets
// under "Root" (closed at the start): "EarnMoney" (play button "Play", close "Close"),
// "HowToPlay", "Law" and "DailyChallenges" (close "Close"). Each lies over the room on a veil
// that takes the taps meant for the room behind.
//
//   content::BuildPlainPanels(engine::GameObject::Find("UI Root"));

namespace engine {
class GameObject;
}

namespace content {

void BuildPlainPanels(engine::GameObject* uiRoot);

}  // namespace content
