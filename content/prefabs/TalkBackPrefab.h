#pragma once
// The talk-back as every breed model carries it: the listening source (holding the microphone's
// loop, muted), the playback source whose pitch gives the replayed voice its pet's sound, the
// talk-back itself, and the sound hooks with the pet's five synthesised clips on the model's
// animated object. The breed builders call it on each model.

class GLSoundControl;
class RepeatStateMachine;

namespace engine {
class GameObject;
}

namespace content {

// How much higher than the player the pet repeats what it heard.
constexpr float kPetVoicePitch = 1.35f;

// Adds the talk-back to `model` and the sound hooks to `animated` (the object whose animations
// call them; the model itself when null). Returns the talk-back.
RepeatStateMachine* AddTalkBack(engine::GameObject& model, engine::GameObject* animated = nullptr);

}  // namespace content
