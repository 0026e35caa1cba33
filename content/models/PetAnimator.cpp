/*
 * Builds the animation graph that the dogs share. Poses are written as functions of time, MakeClip
 * samples them into keyframes on named joints, and PetAnimator::Build wraps the clips in states
 * joined by transitions. Other code steers the graph through its parameters, so their names and
 * types are a contract, as are the joint paths that BuildDogModel creates. Transitions are tested
 * in the order they are added, which makes the order of the lines in Build part of the behaviour.
 */
#include "content/models/PetAnimator.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ProcessStatic.h"

namespace content {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831853f;

// Every pivot the clips drive; a clip keys them all, so no pose is left over from another clip.
struct Pose {
  // Rotations are in degrees. Joints a clip does not mention stay at zero and are keyed at zero.
  Vector3 body{0}, neck{0}, head{0}, earL{0}, earR{0};
  Vector3 legFL{0}, legFR{0}, legBL{0}, legBR{0}, tail{0};
  // These two move and turn the whole animated object, not one joint.
  Vector3 objPos{0}, objRot{0};
  bool tongue = false;
};

// f runs from 0 for a to 1 for b and is not clamped, so callers keep it in range themselves.
Pose Mix(const Pose& a, const Pose& b, float f) {
  auto l = [f](Vector3 x, Vector3 y) { return x + (y - x) * f; };
  Pose p;
  p.body = l(a.body, b.body);
  p.neck = l(a.neck, b.neck);
  p.head = l(a.head, b.head);
  p.earL = l(a.earL, b.earL);
  p.earR = l(a.earR, b.earR);
  p.legFL = l(a.legFL, b.legFL);
  p.legFR = l(a.legFR, b.legFR);
  p.legBL = l(a.legBL, b.legBL);
  p.legBR = l(a.legBR, b.legBR);
  p.tail = l(a.tail, b.tail);
  p.objPos = l(a.objPos, b.objPos);
  p.objRot = l(a.objRot, b.objRot);
  // A flag cannot be blended, so the tongue flips halfway.
  p.tongue = f < 0.5f ? a.tongue : b.tongue;
  return p;
}

// A sine from -1 to 1. phase counts in whole cycles, not radians: 0.25 starts the wave at its
// peak.
float Wave(float t, float period, float phase = 0) { return std::sin(kTwoPi * (t / period + phase)); }

Pose Sitting() {
  Pose p;
  p.body = {-28, 0, 0};
  p.objPos = {0, -0.1f, 0};
  p.legBL = p.legBR = {-75, 0, 0};
  p.legFL = p.legFR = {-8, 0, 0};
  p.neck = {-12, 0, 0};
  p.tail = {40, 0, 0};
  return p;
}

Pose Lying() {
  Pose p;
  p.objPos = {0, -0.3f, 0};
  // Angles near -80 swing the legs from hanging to almost level, which is why the object sinks by
  // 0.3.
  p.legFL = p.legFR = {-82, 0, 0};
  p.legBL = p.legBR = {-80, 0, 0};
  p.neck = {8, 0, 0};
  p.tail = {60, 0, 0};
  return p;
}

Pose Sleeping(float t) {
  Pose p = Lying();
  p.neck = {38, 0, 0};
  p.head = {10, 0, 12};
  p.earL = {0, 0, 15};
  p.earR = {0, 0, -15};
  p.body = {0, 0, 0};
  // Breathing: the height moves between -0.315 and -0.285. The period equals the Sleep clip's 3
  // seconds, so the loop closes without a jump.
  p.objPos.y += 0.015f * Wave(t, 3);
  return p;
}

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool loop,
                                        const std::function<Pose(float)>& pose, int samples = 16) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
  std::vector<std::pair<float, Vector3>> body, neck, head, earL, earR, fl, fr, bl, br, tail, pos, rot;
  std::vector<std::pair<float, bool>> tongue;
  // The end is included, giving samples + 1 keys. A clip of 2 seconds with 16 samples has a key
  // every 0.125 seconds, so a tail wag of 0.5 seconds still gets its peaks; quicker motion may
  // need more samples.
  for (int i = 0; i <= samples; ++i) {
    const float t = length * static_cast<float>(i) / static_cast<float>(samples);
    const Pose p = pose(t);
    body.push_back({t, p.body});
    neck.push_back({t, p.neck});
    head.push_back({t, p.head});
    earL.push_back({t, p.earL});
    earR.push_back({t, p.earR});
    fl.push_back({t, p.legFL});
    fr.push_back({t, p.legFR});
    bl.push_back({t, p.legBL});
    br.push_back({t, p.legBR});
    tail.push_back({t, p.tail});
    pos.push_back({t, p.objPos});
    rot.push_back({t, p.objRot});
    tongue.push_back({t, p.tongue});
  }
  const auto smooth = engine::AnimationCurve::Interpolation::Smooth;
  clip->SetRotationKeys("Body", body, smooth);
  clip->SetRotationKeys("Neck", neck, smooth);
  // Paths follow the nesting built in BuildDogModel, so the head is reached through the neck.
  clip->SetRotationKeys("Neck/Head", head, smooth);
  clip->SetRotationKeys("Neck/Head/EarL", earL, smooth);
  clip->SetRotationKeys("Neck/Head/EarR", earR, smooth);
  clip->SetRotationKeys("LegFL", fl, smooth);
  clip->SetRotationKeys("LegFR", fr, smooth);
  clip->SetRotationKeys("LegBL", bl, smooth);
  clip->SetRotationKeys("LegBR", br, smooth);
  clip->SetRotationKeys("Tail", tail, smooth);
  // The empty path means the object that carries the Animator.
  clip->SetPositionKeys("", pos, smooth);
  clip->SetRotationKeys("", rot, smooth);
  clip->SetActiveKeys("Neck/Head/Tongue", tongue);
  clip->SetLength(length);
  return clip;
}

// Walk and run cycles: diagonal legs together, a bob, the tail and head swinging.
Pose Gait(float t, float period, float swing, float bob) {
  Pose p;
  const float a = Wave(t, period);
  // Diagonal legs get the same angle and the other pair its opposite, so one pair reaches forward
  // while the other pushes back.
  p.legFL = p.legBR = {swing * a, 0, 0};
  p.legFR = p.legBL = {-swing * a, 0, 0};
  // The quarter phase puts the highest point where the legs pass upright and the lowest at full
  // stride. Taking abs gives two bobs per period.
  p.objPos = {0, bob * std::abs(Wave(t, period, 0.25f)), 0};
  p.body = {2 * a, 0, 0};
  p.neck = {-4 * Wave(t, period / 2), 0, 0};
  p.tail = {-10, 25 * Wave(t, period / 2), 0};
  return p;
}

}  // namespace

std::shared_ptr<AnimatorController> PetAnimator::Build() {
  using T = AnimatorControllerParameterType;
  auto c = std::make_shared<AnimatorController>("Pet");
  // The Bool parameters hold for as long as the action lasts and are cleared to end it; the
  // Trigger ones start something once.
  c->AddParameter("Move", T::Bool);
  c->AddParameter("Speed", T::Float);
  c->AddParameter("Rotate", T::Float);
  c->AddParameter("Interact", T::Trigger);
  c->AddParameter("InteractType", T::Int);
  c->AddParameter("ActionDrag", T::Bool);
  c->AddParameter("ActionSleep", T::Trigger);
  c->AddParameter("ActionExitSleep", T::Trigger);
  c->AddParameter("ActionEat", T::Bool);
  c->AddParameter("ActionToyBall", T::Trigger);
  c->AddParameter("ActionToyFrisbee", T::Trigger);
  c->AddParameter("ActionTopBall", T::Trigger);
  c->AddParameter("Listen", T::Bool);
  c->AddParameter("Speak", T::Bool);
  // The return to the default idle that GLAniController asks for once a clip has played.
  c->AddParameter("EnterDefaultIdle", T::Trigger);

  // ---- clips ----
  auto idle = MakeClip("Idle", 2, true, [](float t) {
    Pose p;
    // In a looping clip the periods must divide the length. Here 2 and 0.5 both fit into 2
    // seconds, so the last key meets the first.
    p.body = {1.5f * Wave(t, 2), 0, 0};
    p.tail = {-15, 28 * Wave(t, 0.5f), 0};
    p.head = {2 * Wave(t, 2, 0.3f), 0, 0};
    return p;
  });
  auto idleLook = MakeClip("IdleLook", 2.5f, false, [](float t) {
    Pose p;
    const float f = t / 2.5f;
    // One full sine looks to one side, then the other, and is back near the middle at the end. The
    // ears use half a sine, so they move one way and return.
    p.head = {-6, 35 * std::sin(kTwoPi * f), 8 * std::sin(kTwoPi * f)};
    p.earL = p.earR = {-10 * std::sin(kTwoPi * f * 0.5f), 0, 0};
    p.tail = {-15, 20 * Wave(t, 0.6f), 0};
    return p;
  });
  // The time is in seconds into the clip, and the name is the sound hook to call on the animated
  // object; a rename must be made in both places.
  idleLook->AddEvent(0.8f, "IdleAudio");
  auto idleSit = MakeClip("IdleSit", 5, false, [](float t) {
    // in rises over the first half second and out falls over the last. The smaller one wins, so
    // the dog is fully seated from 0.5 to 4.5 seconds and half up again at 4.75.
    const float in = std::min(1.0f, t / 0.5f), out = std::min(1.0f, std::max(0.0f, (5 - t) / 0.5f));
    Pose p = Mix(Pose{}, Sitting(), std::min(in, out));
    // Set after Mix, so the wag, tongue and head tilt replace the blended values and run at full
    // strength during sitting down and getting up.
    p.tail.y = 20 * Wave(t, 0.7f);
    p.tongue = t > 1 && t < 4;
    p.head.z = 6 * Wave(t, 2.5f);
    return p;
  });
  idleSit->AddEvent(2.0f, "IdleAudio2");
  auto walk = MakeClip("Walk", 0.8f, true, [](float t) { return Gait(t, 0.8f, 26, 0.03f); });
  auto run = MakeClip("Run", 0.4f, true, [](float t) {
    Pose p = Gait(t, 0.4f, 45, 0.09f);
    // Replaces the diagonal pairs of Gait with front legs together and hind legs together, the
    // hind ones 0.15 of a cycle off. The bob and the tail swing of Gait remain.
    p.legFL = p.legFR = {45 * Wave(t, 0.4f), 0, 0};
    p.legBL = p.legBR = {-45 * Wave(t, 0.4f, 0.15f), 0, 0};
    p.earL = p.earR = {25, 0, 0};
    p.tongue = true;
    return p;
  });
  auto dragged = MakeClip("Dragged", 1, true, [](float t) {
    Pose p;
    p.objPos = {0, 0.15f, 0};
    // The front legs paddle against each other about -20 degrees, between -8 and -32.
    p.legFL = {-20 + 12 * Wave(t, 0.5f), 0, 0};
    p.legFR = {-20 - 12 * Wave(t, 0.5f), 0, 0};
    p.legBL = p.legBR = {15, 0, 0};
    p.tail = {60, 0, 0};
    p.neck = {-20, 0, 0};
    p.objRot = {0, 0, 6 * Wave(t, 1)};
    return p;
  });
  // The clip lasts 1 second, so t serves as the blend factor. It ends in Sleeping(0), the pose
  // where Sleep starts.
  auto lieDown = MakeClip("LieDown", 1, false, [](float t) { return Mix(Pose{}, Sleeping(0), t); });
  auto sleep = MakeClip("Sleep", 3, true, Sleeping);
  auto wake = MakeClip("WakeUp", 1.2f, false, [](float t) {
    Pose p = Mix(Sleeping(0), Pose{}, std::min(1.0f, t / 0.8f));
    // Half a sine over the clip's 1.2 seconds: no stretch at either end and 10 degrees at 0.6.
    p.body.x -= 10 * std::sin(kTwoPi * t / 2.4f);  // a stretch
    return p;
  });
  auto eat = MakeClip("Eat", 1.2f, true, [](float t) {
    Pose p;
    // The neck dips between 40 and 56 degrees, three times per loop.
    p.neck = {48 + 8 * Wave(t, 0.4f), 0, 0};
    p.head = {10, 0, 0};
    p.tail = {-20, 25 * Wave(t, 0.5f), 0};
    return p;
  });
  eat->AddEvent(0.5f, "IdleEatAudio");
  auto listen = MakeClip("Listen", 2, true, [](float t) {
    Pose p;
    p.head = {-5, 0, 18 + 3 * Wave(t, 2)};
    p.earL = p.earR = {-25, 0, 0};
    p.tail = {-15, 8 * Wave(t, 1), 0};
    return p;
  });
  auto speak = MakeClip("Speak", 0.5f, true, [](float t) {
    Pose p;
    p.neck = {-10 - 6 * Wave(t, 0.25f), 0, 0};
    p.head = {-6 * Wave(t, 0.25f), 0, 0};
    // The tongue shows during the positive half of each cycle, in step with the nodding head.
    p.tongue = Wave(t, 0.25f) > 0;
    p.tail = {-15, 25 * Wave(t, 0.5f), 0};
    return p;
  });

  // The ten close-up reactions.
  std::vector<std::shared_ptr<AnimationClip>> reactions(11);
  // Slot 0 stays empty, so a reaction's index equals its InteractType, 1 to 10.
  reactions[1] = MakeClip("PatHead", 1.2f, false, [](float t) {
    Pose p;
    p.head = {12 * std::abs(Wave(t, 0.6f)), 0, 0};
    p.earL = {0, 0, 30};
    p.earR = {0, 0, -30};
    p.tail = {-20, 35 * Wave(t, 0.3f), 0};
    p.tongue = true;
    return p;
  });
  reactions[1]->AddEvent(0.5f, "HappyAudio");
  reactions[2] = MakeClip("TickleBelly", 1.4f, false, [](float t) {
    Pose p;
    p.objRot = {0, 0, 14 * Wave(t, 0.35f)};
    p.legBL = {-30 * std::abs(Wave(t, 0.2f)), 0, 0};
    p.legFL = {-40, 0, 0};
    p.tail = {-20, 35 * Wave(t, 0.3f), 0};
    p.tongue = true;
    return p;
  });
  auto paw = [](bool left) {
    return [left](float t) {
      Pose p;
      // Rises from 0 to 1 at 0.6 seconds and falls back. The shake below is multiplied by it too,
      // so it fades out at both ends; at the top the leg is lifted by 75 degrees.
      const float up = std::sin(3.14159f * t / 1.2f);
      Vector3 lift{-75 * up + 10 * Wave(t, 0.3f) * up, 0, 0};
      (left ? p.legFL : p.legFR) = lift;
      p.body = {-6 * up, 0, (left ? 4.0f : -4.0f) * up};
      // The head tilts against the body's lean, and both change sign with the paw.
      p.head = {0, 0, (left ? -8.0f : 8.0f) * up};
      return p;
    };
  };
  reactions[3] = MakeClip("ShakeLeftPaw", 1.2f, false, paw(true));
  reactions[4] = MakeClip("ShakeRightPaw", 1.2f, false, paw(false));
  auto turn = [](float dir) {
    return [dir](float t) {
      Pose p = Gait(t, 0.4f, 20, 0.04f);
      // A full turn over one second. The 24 samples put a key every 15 degrees, and the dog ends
      // facing as it began.
      p.objRot = {0, dir * 360 * std::min(1.0f, t / 1.0f), 0};
      return p;
    };
  };
  reactions[5] = MakeClip("TurnRight", 1, false, turn(1), 24);
  reactions[6] = MakeClip("TurnLeft", 1, false, turn(-1), 24);
  auto roll = [](float dir) {
    return [dir](float t) {
      Pose p = Mix(Sitting(), Lying(), std::min(1.0f, t / 0.3f));
      // The roll waits 0.2 seconds while the dog goes down, then takes one second: at 0.7 it is at
      // 180 degrees.
      p.objRot = {0, 0, dir * 360 * std::min(1.0f, std::max(0.0f, (t - 0.2f) / 1.0f))};
      p.legFL = p.legFR = p.legBL = p.legBR = {-40, 0, 0};
      if (t > 1.2f) p = Mix(p, Sitting(), (t - 1.2f) / 0.3f);
      return p;
    };
  };
  reactions[7] = MakeClip("RollRight", 1.5f, false, roll(-1), 24);
  reactions[8] = MakeClip("RollLeft", 1.5f, false, roll(1), 24);
  reactions[9] = MakeClip("Jump", 1, false, [](float t) {
    Pose p;
    // The leap takes 0.8 seconds and peaks at 0.7 after 0.4; clamping f leaves the dog on the
    // ground for the rest of the clip.
    const float f = std::min(1.0f, t / 0.8f);
    p.objPos = {0, 0.7f * std::sin(3.14159f * f), 0};
    p.legFL = p.legFR = {-35 * std::sin(3.14159f * f), 0, 0};
    p.legBL = p.legBR = {35 * std::sin(3.14159f * f), 0, 0};
    p.tail = {-40, 30 * Wave(t, 0.25f), 0};
    p.tongue = true;
    return p;
  });
  reactions[9]->AddEvent(0.2f, "HappyAudio2");
  reactions[10] = MakeClip("Bow", 1.4f, false, [](float t) {
    Pose p;
    // The same half sine drives the joints, so the dog goes down and up once and is lowest at 0.7
    // seconds.
    const float f = std::sin(3.14159f * t / 1.4f);
    p.body = {18 * f, 0, 0};
    p.objPos = {0, -0.08f * f, 0};
    p.legFL = p.legFR = {-60 * f, 0, 0};
    p.neck = {10 * f, 0, 0};
    p.tail = {-40 * f, 30 * Wave(t, 0.3f), 0};
    return p;
  });
  auto kick = MakeClip("Kick", 0.6f, false, [](float t) {
    Pose p;
    p.legFR = {-70 * std::sin(3.14159f * t / 0.6f), 0, 0};
    p.neck = {20 * std::sin(3.14159f * t / 0.6f), 0, 0};
    return p;
  });
  auto drop = MakeClip("Drop", 0.6f, false, [](float t) {
    Pose p;
    p.neck = {45 * std::sin(3.14159f * t / 0.6f), 0, 0};
    p.tail = {-20, 30 * Wave(t, 0.3f), 0};
    return p;
  });
  auto header = MakeClip("Header", 0.5f, false, [](float t) {
    Pose p;
    const float f = std::sin(3.14159f * t / 0.5f);
    p.neck = {-35 * f, 0, 0};
    p.objPos = {0, 0.25f * f, 0};
    return p;
  });

  // ---- states ----
  auto& sIdle = c->AddState("Idle", idle);
  auto& sLook = c->AddState("IdleLook", idleLook);
  auto& sSit = c->AddState("IdleSit", idleSit);
  sSit.tag = "Sit";
  // Idle and IdleLook share a tag, so a check by tag treats them as one idle; sitting has its own.
  sIdle.tag = "DefaultIdle";
  sLook.tag = "DefaultIdle";
  auto& sWalk = c->AddState("Walk", walk);
  auto& sRun = c->AddState("Run", run);
  c->AddState("Dragged", dragged);
  auto& sLie = c->AddState("LieDown", lieDown);
  auto& sSleep = c->AddState("Sleep", sleep);
  auto& sWake = c->AddState("WakeUp", wake);
  auto& sEat = c->AddState("Eat", eat);
  auto& sListen = c->AddState("Listen", listen);
  auto& sSpeak = c->AddState("Speak", speak);
  auto& sKick = c->AddState("Kick", kick);
  auto& sDrop = c->AddState("Drop", drop);
  auto& sHeader = c->AddState("Header", header);

  engine::AnimatorControllerLayer& base = c->layer(0);
  // What comes first wins: the drag, sleep and meals over everything, then the reactions.
  base.AddAnyStateTransition("Dragged").If("ActionDrag").SetDuration(0.15f);
  base.AddAnyStateTransition("LieDown").If("ActionSleep").SetDuration(0.25f);
  base.AddAnyStateTransition("Eat").If("ActionEat").SetDuration(0.25f);
  for (int i = 1; i <= 10; ++i) {
    const std::string name = "Interact" + std::to_string(i);
    // The state references taken above are used again after this call, so the code relies on
    // AddState leaving earlier states in place.
    auto& s = c->AddState(name, reactions[static_cast<size_t>(i)]);
    if (i == 7 || i == 8) {
      s.tag = "Sit";
      // The rolls end seated, so they go on to IdleSit. An offset of 0.1 of its 5 seconds is 0.5,
      // the moment the dog is fully down there, which skips a second sitting down.
      s.AddTransition("IdleSit").SetExitTime(1).SetDuration(0.2f).SetOffset(0.1f);
    } else {
      s.AddTransition("Idle").SetExitTime(1).SetDuration(0.2f);
    }
    // Trigger and number must both match, so InteractType has to be set by the time Interact
    // fires. A number outside 1 to 10 starts no reaction.
    base.AddAnyStateTransition(name).If("Interact").Equals("InteractType", i).SetDuration(0.15f);
  }
  base.AddAnyStateTransition("Kick").If("ActionToyBall").SetDuration(0.1f);
  base.AddAnyStateTransition("Drop").If("ActionToyFrisbee").SetDuration(0.1f);
  base.AddAnyStateTransition("Header").If("ActionTopBall").SetDuration(0.05f);

  for (engine::AnimatorState* s : {&sIdle, &sLook, &sSit}) {
    // Move must be on as well as the speed fitting: 0.5 starts Walk and 1 starts Run. Moving comes
    // ahead of listening and speaking.
    s->AddTransition("Walk").If("Move").Less("Speed", 0.75f).SetDuration(0.2f);
    s->AddTransition("Run").If("Move").Greater("Speed", 0.75f).SetDuration(0.2f);
    s->AddTransition("Listen").If("Listen").SetDuration(0.2f);
    s->AddTransition("Speak").If("Speak").SetDuration(0.2f);
  }
  // Exit times count plays of the clip, so Idle runs three times, 6 seconds, before the dog looks
  // round. The next two lines go on to sitting and back to Idle.
  sIdle.AddTransition("IdleLook").SetExitTime(3).SetDuration(0.3f);
  sLook.AddTransition("IdleSit").SetExitTime(1).SetDuration(0.3f);
  sSit.AddTransition("Idle").SetExitTime(1).SetDuration(0.3f);
  sWalk.AddTransition("Run").If("Move").Greater("Speed", 0.75f).SetDuration(0.2f);
  sRun.AddTransition("Walk").If("Move").Less("Speed", 0.75f).SetDuration(0.2f);
  sWalk.AddTransition("Idle").IfNot("Move").SetDuration(0.2f);
  sRun.AddTransition("Idle").IfNot("Move").SetDuration(0.25f);
  c->layer(0).FindState("Dragged")->AddTransition("Idle").IfNot("ActionDrag").SetDuration(0.2f);
  // Added before the way into Sleep, so a dog woken while lying down goes straight to WakeUp.
  sLie.AddTransition("WakeUp").If("ActionExitSleep").SetDuration(0.2f);
  sLie.AddTransition("Sleep").SetExitTime(1).SetDuration(0.1f);
  sSleep.AddTransition("WakeUp").If("ActionExitSleep").SetDuration(0.2f);
  sWake.AddTransition("Idle").SetExitTime(1).SetDuration(0.2f);
  sEat.AddTransition("Idle").IfNot("ActionEat").SetDuration(0.25f);
  sListen.AddTransition("Speak").If("Speak").SetDuration(0.15f);
  sListen.AddTransition("Idle").IfNot("Listen").SetDuration(0.2f);
  // Must stay ahead of the next line, whose condition also holds when Speak ends; otherwise a dog
  // still listening would drop to Idle first.
  sSpeak.AddTransition("Listen").IfNot("Speak").If("Listen").SetDuration(0.15f);
  sSpeak.AddTransition("Idle").IfNot("Speak").SetDuration(0.2f);
  for (engine::AnimatorState* s : {&sKick, &sDrop, &sHeader}) s->AddTransition("Idle").SetExitTime(1).SetDuration(0.15f);
  // The reactions and the toy moves may be cut short back to the idle; sleep, meals, the drag,
  // walks and the talk-back keep to their own ways out.
  for (engine::AnimatorState* s : {&sKick, &sDrop, &sHeader}) s->AddTransition("Idle").If("EnterDefaultIdle").SetDuration(0.15f);
  // Looks the states up by the names made in the loop above, so both loops must build the name
  // alike and cover the same range.
  for (int i = 1; i <= 10; ++i)
    c->layer(0).FindState("Interact" + std::to_string(i))->AddTransition("Idle").If("EnterDefaultIdle").SetDuration(0.15f);
  return c;
}

// Builds the graph on the first call and hands out the same one afterwards, so a change made to
// the returned controller reaches the other dogs that use it.
std::shared_ptr<AnimatorController> PetAnimator::Controller() {
  static engine::ProcessStatic<std::shared_ptr<AnimatorController>> shared;
  if (!shared.get()) shared = Build();
  return shared;
}

}  // namespace content
