/*
 * Simulates particles on the CPU and draws them as camera-facing quads. Update passes the frame
 * time to Simulate, which ages and moves the living particles, drops the dead and then emits new
 * ones by rate and by bursts. Play, Pause and Stop only switch the state that Simulate reads.
 * Collect rebuilds one quad mesh from the particles for each view.
 */
#include "engine/render/ParticleSystem.h"

#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
std::atomic<uint32_t> g_seed{12345};
constexpr float kGravity = 9.81f;
}  // namespace

// The step on the shared seed gives each system its own random sequence; the atomic keeps that
// true across threads.
ParticleSystem::ParticleSystem() : random_(g_seed += 7919), quads_(std::make_shared<Mesh>("Particles")) {
  SetSharedMaterial(DefaultMaterial());
}

// A copy starts stopped and empty, as a new system does.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startDelay(o.startDelay),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      startSpeedVariation(o.startSpeedVariation),
      startSizeVariation(o.startSizeVariation),
      startLifetimeVariation(o.startLifetimeVariation),
      gravityModifier(o.gravityModifier),
      maxParticles(o.maxParticles),
      simulationSpace(o.simulationSpace),
      useUnscaledTime(o.useUnscaledTime),
      emissionRate(o.emissionRate),
      bursts(o.bursts),
      shape(o.shape),
      shapeAngle(o.shapeAngle),
      shapeRadius(o.shapeRadius),
      endColorFactor(o.endColorFactor),
      endSizeFactor(o.endSizeFactor),
      random_(g_seed += 7919),
      quads_(std::make_shared<Mesh>("Particles")) {}

// Made at the first call and then shared, so a change to it shows on every system still using it.
std::shared_ptr<Material> ParticleSystem::DefaultMaterial() {
  static ProcessStatic<std::shared_ptr<Material>> material;
  if (!material.get()) {
    material = Material::Create("Particles/Alpha Blended");
    material.get()->name = "Default-Particle";
    material.get()->SetMainTexture(Texture2D::softDotTexture());
  }
  return material.get();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !gameObject()) return {this};
  std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
  std::vector<ParticleSystem*> out{this};
  // This system is always in the list, but children only when active in the hierarchy.
  for (ParticleSystem* p : all)
    if (p != this && p->gameObject()->activeInHierarchy()) out.push_back(p);
  return out;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    // A playing system is not restarted. A paused one goes on from its old clock; only a stopped
    // one starts again from zero, and particles still alive stay.
    if (p->state_ == State::Playing) continue;
    if (p->state_ == State::Stopped) {
      p->time_ = 0;
      p->emitDebt_ = 0;
      p->nextBurst_ = 0;
      p->cycle_ = 0;
    }
    p->state_ = State::Playing;
  }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  for (ParticleSystem* p : Family(withChildren)) {
    // Without `clear`, living particles move on and die out in Simulate; only emission ends.
    p->state_ = State::Stopped;
    if (clear) p->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren))
    if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->particles_.clear();
}

bool ParticleSystem::isEmitting() const {
  if (state_ != State::Playing) return false;
  // The start delay counts as emitting.
  return loop || time_ < startDelay + duration;
}

float ParticleSystem::Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

float ParticleSystem::Vary(float value, float fraction) {
  if (fraction <= 0) return value;
  // Spreads evenly to both sides: value 10 with fraction 0.5 gives 5 to 15.
  return value * (1.0f + fraction * (Unit() * 2.0f - 1.0f));
}

void ParticleSystem::Spawn() {
  // At the limit the new particle is dropped, not put off to a later step.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  Vector3 dir(0, 0, 1), start(0);
  switch (shape) {
    case ParticleShape::Cone: {
      // The square root spreads starts evenly over the disc; a plain random radius would crowd the
      // centre.
      float a = Unit() * 2 * Mathf::PI, r = std::sqrt(Unit());
      float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
      Vector3 offset(std::cos(a) * r, std::sin(a) * r, 0);
      start = offset * shapeRadius;
      // The tilt grows with the distance from the axis. At 45 degrees `spread` is 1, so a particle
      // on the rim leaves along (1, 0, 1), which is the full angle, and one in the centre goes
      // straight ahead.
      dir = Normalized(Vector3(offset.x * spread, offset.y * spread, 1));
      break;
    }
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      // An even z with an even angle gives directions spread evenly over the sphere; `s` is the
      // circle's radius at that height. The hemisphere folds negative z to the front.
      float z = Unit() * 2 - 1, a = Unit() * 2 * Mathf::PI, s = std::sqrt(std::max(0.0f, 1 - z * z));
      dir = Vector3(std::cos(a) * s, std::sin(a) * s, shape == ParticleShape::Hemisphere ? std::fabs(z) : z);
      // The cube root fills the volume evenly, as the volume within a radius grows with its cube.
      start = dir * shapeRadius * std::cbrt(Unit());
      break;
    }
    case ParticleShape::Box:
      // shapeRadius is half the box's side here, and every particle flies along +z.
      start = Vector3(Unit() * 2 - 1, Unit() * 2 - 1, Unit() * 2 - 1) * shapeRadius;
      break;
  }
  p.velocity = dir * Vary(startSpeed, startSpeedVariation);
  p.position = start;
  // World particles are placed once, at birth, and no longer follow the object. Local ones stay in
  // its space until bounds() or Collect transforms them.
  if (simulationSpace == ParticleSimulationSpace::World && transform()) {
    Matrix4 m = transform()->localToWorldMatrix();
    p.position = Vector3(m * Vector4(start, 1));
    p.velocity = transform()->TransformDirection(p.velocity);
  }
  // The lower limit keeps the division of age by lifetime in Simulate away from zero.
  p.lifetime = std::max(0.001f, Vary(startLifetime, startLifetimeVariation));
  p.startSize = p.size = Vary(startSize, startSizeVariation);
  p.startColor = p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  // Only a pause freezes particles; a stopped system still ages those it has.
  if (state_ == State::Paused || dt <= 0) return;
  // Age and move the living particles.
  Vector3 gravity(0, -kGravity * gravityModifier, 0);
  if (simulationSpace == ParticleSimulationSpace::Local && transform())
    gravity = transform()->InverseTransformDirection(gravity);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    // Size and colour are worked out from the start values at each step, so rounding does not
    // build up.
    float t = Mathf::Clamp01(p.age / p.lifetime);
    p.size = p.startSize * Mathf::LerpUnclamped(1.0f, endSizeFactor, t);
    Color end(p.startColor.r * endColorFactor.r, p.startColor.g * endColorFactor.g, p.startColor.b * endColorFactor.b,
              p.startColor.a * endColorFactor.a);
    p.color = Color::Lerp(p.startColor, end, t);
  }
  // Dead particles go before new ones are emitted, which frees their places under maxParticles in
  // the same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (state_ != State::Playing) return;
  float before = time_;
  time_ += dt;
  // Both ends of this step are measured from the end of the start delay, so local0 is negative
  // while the delay runs.
  float local0 = before - startDelay, local1 = time_ - startDelay;
  if (local1 > 0) {
    float span = duration > 0 ? duration : 1;
    if (!loop && local1 > span) local1 = span;
    // Only the part of the step inside the emitting time counts. With a delay of 1, a step from
    // 0.9 to 1.1 emits for 0.1 seconds.
    if (local1 > std::max(local0, 0.0f)) {
      // Carries the fraction of a particle over between steps: at 10 per second, steps of 0.25 owe
      // 2.5, so they emit 2 and 3 in turn.
      emitDebt_ += emissionRate * (local1 - std::max(local0, 0.0f));
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    // Bursts by their time within each cycle of `duration`.
    while (!bursts.empty()) {
      float cycleStart = static_cast<float>(cycle_) * span;
      if (nextBurst_ < bursts.size()) {
        const Burst& b = bursts[nextBurst_];
        // Bursts are taken in list order, so one that is not yet due holds back those after it.
        if (cycleStart + b.time > local1) break;
        if (b.time <= span) Emit(b.count);
        ++nextBurst_;
        continue;
      }
      // A long step catches up on every cycle it passed: with a duration of 2 and local1 at 5,
      // cycles 0 and 1 finish and cycle 2 begins at 4.
      if (!loop || local1 < cycleStart + span) break;
      ++cycle_;
      nextBurst_ = 0;
    }
  }
  // A system that does not loop stays Playing until its last particle is gone.
  if (!loop && time_ - startDelay >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    // Play resets the clock only from Stopped, so this makes each enabling start from the
    // beginning.
    state_ = State::Stopped;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  state_ = State::Stopped;
  particles_.clear();
}

Bounds ParticleSystem::bounds() const {
  Vector3 origin = transform()->position();
  if (particles_.empty()) return Bounds(origin, Vector3(0));
  bool local = simulationSpace == ParticleSimulationSpace::Local;
  Matrix4 m = transform()->localToWorldMatrix();
  float biggest = 0;
  Bounds b;
  bool first = true;
  for (auto& p : particles_) {
    Vector3 w = local ? Vector3(m * Vector4(p.position, 1)) : p.position;
    if (first) {
      b = Bounds(w, Vector3(0));
      first = false;
    }
    b.Encapsulate(w);
    biggest = std::max(biggest, p.size);
  }
  // The box so far holds only the centres, so it grows by the largest current size.
  b.Expand(biggest);
  return b;
}

void ParticleSystem::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  if (particles_.empty() || materials_.empty() || !materials_[0]) return;
  bool local = simulationSpace == ParticleSimulationSpace::Local;
  Matrix4 m = transform()->localToWorldMatrix();
  std::vector<Vector3> v;
  std::vector<Vector3> n;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  std::vector<uint32_t> tri;
  v.reserve(particles_.size() * 4);
  for (auto& p : particles_) {
    Vector3 w = local ? Vector3(m * Vector4(p.position, 1)) : p.position;
    // Half the size to each side makes p.size the full edge, whatever the object's scale.
    Vector3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
    auto base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {w - r - u, w + r - u, w + r + u, w - r + u});
    n.insert(n.end(), 4, -view.forward);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    c.insert(c.end(), 4, p.color);
    // Corners run bottom left, bottom right, top right, top left. The second particle has base 4
    // and gives 4, 6, 5 and 4, 7, 6, which face the camera.
    tri.insert(tri.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  quads_->Clear();
  // Vertices go in before triangles, since SetTriangles refuses indices beyond them.
  quads_->SetVertices(std::move(v));
  quads_->SetNormals(std::move(n));
  quads_->SetUV(std::move(uv));
  quads_->SetColors(std::move(c));
  quads_->SetTriangles(std::move(tri));
  out.push_back(Item(quads_.get()));
}

}  // namespace engine
