/*
 * Draws random numbers from one shared generator, with a queue of scripted values that is used up
 * first. The public methods map unit values from Unit or UnitInclusive onto their range or shape,
 * so the number of values a method takes matters to a script.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace engine {
namespace {

struct RandomState {
  std::mt19937 gen{0x5eed1234u};
  std::deque<double> script;
};

RandomState& S() {
  static RandomState s;
  return s;
}

// A unit value in [0, 1): the next scripted one, or a fresh draw.
double Unit() {
  RandomState& s = S();
  if (!s.script.empty()) {
    double v = s.script.front();
    s.script.pop_front();
    // The largest double below 1 is the cap, so a scripted 1.0 cannot reach an exclusive upper
    // bound.
    return std::clamp(v, 0.0, std::nextafter(1.0, 0.0));
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(s.gen);
}

// A unit value in [0, 1] inclusive.
double UnitInclusive() {
  RandomState& s = S();
  if (!s.script.empty()) {
    double v = s.script.front();
    s.script.pop_front();
    return std::clamp(v, 0.0, 1.0);
  }
  return static_cast<double>(s.gen()) / static_cast<double>(std::mt19937::max());
}

}  // namespace

void Random::InitState(uint32_t seed) { S().gen.seed(seed); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  if (min < max) {
    int span = max - min;
    // Range(2, 5) with 0.5 has span 3 and k = 1, giving 3.
    int k = static_cast<int>(Unit() * span);
    return min + std::min(k, span - 1);
  }
  // Reversed bounds give (max, min].
  int span = min - max;
  // Range(5, 2) with 0.5 gives 2 + 1 + 1 = 4.
  int k = static_cast<int>(Unit() * span);
  return max + 1 + std::min(k, span - 1);
}

float Random::Range(float min, float max) {
  return static_cast<float>(min + (max - min) * UnitInclusive());
}

float Random::value() { return static_cast<float>(UnitInclusive()); }

Vector2 Random::insideUnitCircle() {
  double a = Unit() * 2 * Mathf::PI;
  // The square root spreads points evenly by area; without it they would crowd the centre.
  double r = std::sqrt(Unit());
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
}

Vector3 Random::onUnitSphere() {
  double z = Unit() * 2 - 1;
  double a = Unit() * 2 * Mathf::PI;
  double r = std::sqrt(1 - z * z);
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), static_cast<float>(z)};
}

// The cube root evens the spread by volume: 0.125 gives radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * static_cast<float>(std::cbrt(Unit())); }

void Random::Script(std::vector<double> unitValues) {
  for (double v : unitValues) S().script.push_back(v);
}

void Random::ClearScript() { S().script.clear(); }

}  // namespace engine
