#pragma once

namespace engine {
class GameObject;
}

namespace content {

// "AudioManager": the scene's AudioManager with its music source (looping `music`, or silent
// when null) and its effect source, the button click and the purchase chime.
engine::GameObject* MakeSceneAudio(const char* music);

}  // namespace content
