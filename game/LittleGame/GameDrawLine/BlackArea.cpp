/*
 * Show and Hide are static and reach the animator through one shared reference, which Awake fills
 * when it is empty. The animator's value comes back through SetAnimatableFloat, which writes it
 * into the sprite's alpha.
 */
#include "LittleGame/GameDrawLine/BlackArea.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void BlackArea::Show() {
  if (Animator* animator = blackAreaAnimator.get()) animator->SetTrigger("Running");
}

void BlackArea::Hide() {
  if (Animator* animator = blackAreaAnimator.get()) animator->SetBool("Running", false);
}

void BlackArea::Awake() {
  if (!blackAreaAnimator.get()) blackAreaAnimator = GetComponent<Animator>();
  if (!cover.get()) cover = GetComponent<SpriteRenderer>();
}

bool BlackArea::GetAnimatableFloat(std::string_view name, float& out) const {
  SpriteRenderer* sr = cover.get();
  if (name != "_Alpha" || !sr) return false;
  out = sr->color.a;
  return true;
}

bool BlackArea::SetAnimatableFloat(std::string_view name, float value) {
  SpriteRenderer* sr = cover.get();
  if (name != "_Alpha" || !sr) return false;
  sr->color.a = value;
  // At alpha 0 the sprite is switched off, so a clear cover is not drawn.
  sr->SetEnabled(value > 0);
  return true;
}
