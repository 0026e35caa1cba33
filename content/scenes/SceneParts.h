#pragma once
// Pieces that several scenes hold alike.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace content {

// The scene's AudioManager, as the rooms and the little-game menu hold it: `music` looping on
// its "Music" source, the interface sounds on "Sound".
void MakeAudio(const char* music);
// "Main Camera" that only clears the screen to `background`, for scenes that are interface alone.
void MakeBackdropCamera(engine::Color background);
// A burst of yellow sparks under `parent` that plays only when told: spheres flying out from a
// small ball in world space, shrinking and fading over `lifetime` seconds (give or take 30 %).
engine::ParticleSystem* MakeSparkBurst(engine::GameObject* parent, const std::string& name, float lifetime, float speed,
                                       float size);

}  // namespace content
