#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The advertising manager's object, as "Loading" and every room scene hold it; the ad unit ids
// come from the settings. Only the first one made in a run stays.
engine::GameObject* MakeMobileAdsManager();

}  // namespace content
