#pragma once
// A simple CPU particle system that draws itself as camera-facing quads.
//
// Play and Stop act on the child systems too unless told otherwise (every ParticleSystem on the
// object and its active descendants). Stop ends the emission and lets the living particles
// finish; Clear removes them. Emit(n) emits at once, playing or not. A system with playOnAwake
// starts each time its object becomes active; deactivating it clears it. A system that does not
// loop stops emitting after `duration` and stops playing when its last particle dies.
// Particles move on game time (or real time with useUnscaledTime), start along the shape's
// directions (the cone opens around the object's +z), fall with gravityModifier x 9.81 and fade
// from the start colour and size to those times the end factors.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleShape { Cone, Sphere, Hemisphere, Box };
enum class ParticleSimulationSpace { Local, World };

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor;
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);

  // ---- settings ----
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::white;
  // Each start value varies by up to this fraction either way.
  float startSpeedVariation = 0;
  float startSizeVariation = 0;
  float startLifetimeVariation = 0;
  float gravityModifier = 0;
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  float emissionRate = 10;  // particles a second while emitting
  std::vector<Burst> bursts;  // in order of time, within each cycle of `duration`
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;   // degrees, the cone's half angle
  float shapeRadius = 1;   // where particles start (cone base, sphere), half the box's side
  Color endColorFactor = Color(1, 1, 1, 1);
  float endSizeFactor = 1;

  // ---- control ----
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  // Advances by `seconds` as a frame would (tests and warm-up).
  void Simulate(float seconds);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const;
  bool IsAlive() const { return isPlaying() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Bounds bounds() const override;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
  static std::shared_ptr<Material> DefaultMaterial();

 private:
  enum class State { Stopped, Playing, Paused };
  std::vector<ParticleSystem*> Family(bool withChildren);
  void Spawn();
  float Vary(float value, float fraction);
  float Unit();

  State state_ = State::Stopped;
  float time_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;  // bursts are taken in the order listed, by their time
  long cycle_ = 0;
  std::vector<Particle> particles_;
  std::minstd_rand random_;
  std::shared_ptr<Mesh> quads_;
};

}  // namespace engine
