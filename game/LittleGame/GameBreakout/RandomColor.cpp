/*
 * Draws red, green and blue independently and fixes alpha at 1; an object without a renderer is
 * left as it is.
 */
#include "LittleGame/GameBreakout/RandomColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void RandomColor::Start() {
  using engine::Random;
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>())
    renderer->material()->SetColor(engine::Color(Random::value(), Random::value(), Random::value(), 1));
}
