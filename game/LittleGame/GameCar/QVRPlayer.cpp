/*
 * Eases the car's heading toward a wanted angle each frame, then moves it along its own forward
 * axis. Messages enter at ReceiveMessage, which reads the argument as a number and calls the
 * method of that name. SetTurn and SetRestartposition store the heading that the next Update
 * follows, while Victory sets the flag that makes Update return early.
 */
#include "LittleGame/GameCar/QVRPlayer.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

namespace Kelmot {

void QVRPlayer::Start() {
  thisTransform = transform();
  gameController = GameObject::FindWithTag("GameController");
  if (!soundSourceTag.empty()) soundSource = GameObject::FindWithTag(soundSourceTag);
}

void QVRPlayer::Update() {
  if (Time::timeScale() == 0 || isVictorious) return;
  Transform* t = thisTransform.get();
  if (!t) return;
  // Clamped so a step cannot overshoot: with turnSpeed 100, a frame of 0.02 s gives 2, cut to 1,
  // and the turn is done at once.
  const float step = Mathf::Clamp01(turnSpeed * Time::deltaTime());
  const Vector3 angles = t->eulerAngles();
  float heading = angles.y;
  // Easing by a fraction only approaches the target, so the last 5 degrees are snapped. DeltaAngle
  // goes the short way round: from 358 to 2 is 4.
  if (std::fabs(Mathf::DeltaAngle(heading, turnDirection)) > 5)
    heading = Mathf::LerpAngle(heading, turnDirection, step);
  else heading = turnDirection;
  // Lean into what is left of the turn.
  const float roll = Mathf::LerpAngle(angles.z, Mathf::DeltaAngle(heading, turnDirection) / 2, step);
  // A roll about the car's own forward axis leaves its way ahead as it was.
  t->SetEulerAngles({0, heading, roll});
  t->Translate({0, 0, speed * Time::deltaTime()});
}

void QVRPlayer::SetTurn(float direction) {
  turnDirection = direction;
  GameObject* source = soundSource.get();
  if (!source || soundTurn.empty()) return;
  if (auto* audio = source->GetComponent<AudioSource>())
    audio->PlayOneShot(soundTurn[static_cast<size_t>(Random::Range(0, static_cast<int>(soundTurn.size())))]);
}

void QVRPlayer::SetRestartposition(float direction) {
  turnDirection = direction;
  Vector3 at = transform()->localPosition();
  // A new heading of 0 takes 1 off local x; a heading of 90 takes 1 off local z.
  if (direction < 45) at.x -= 1;
  else at.z -= 1;
  transform()->SetLocalPosition(at);
}

void QVRPlayer::Die(int /*deathType*/) {
  if (GameObject* controller = gameController.get()) controller->SendMessage("GameOver", 2);
  if (GameObject* effect = deathEffect.get())
    Object::Instantiate(effect, transform()->position(), transform()->rotation());
  gameObject()->SetActive(false);
}

void QVRPlayer::Victory() {
  isVictorious = true;
  if (auto* animation = GetComponent<Animation>()) animation->Play(animationVictory);
}

bool QVRPlayer::ReceiveMessage(std::string_view method, const MessageArg& arg) {
  double n = 0;
  MessageNumber(arg, n);
  if (method == "SetTurn") SetTurn(static_cast<float>(n));
  else if (method == "SetRestartposition") SetRestartposition(static_cast<float>(n));
  else if (method == "Die") Die(static_cast<int>(std::lround(n)));
  else if (method == "Victory") Victory();
  else return false;
  return true;
}

}  // namespace Kelmot
