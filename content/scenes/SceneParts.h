#pragma once
// Pieces that several scenes hold alike.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Primitives.h"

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
// A primitive without a collider under `parent` (at the top without one), placed, turned by
// `euler`, scaled and coloured.
engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::GameObject* parent,
                          engine::Vector3 pos, engine::Vector3 scale, engine::Color color,
                          engine::Vector3 euler = {0, 0, 0});
// A burst of yellow sparks under `parent` that plays only when told: spheres flying out from a
// small ball in world space, shrinking and fading over `lifetime` seconds (give or take 30 %).
engine::ParticleSystem* MakeSparkBurst(engine::GameObject* parent, const std::string& name, float lifetime, float speed,
                                       float size);

}  // namespace content
