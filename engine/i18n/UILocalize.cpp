/*
 * Fetches the term's text and writes it to the object's UILabel, or to its Text when there is no
 * UILabel; without a term or object it does nothing.
 */
#include "engine/i18n/UILocalize.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/elements/Text.h"
#include "engine/ui/widgets/UILabel.h"

namespace engine {

void UILocalize::SetTerm(const std::string& term) {
  term_ = term;
  OnLocalize();
}

void UILocalize::OnLocalize() {
  if (term_.empty() || !gameObject()) return;
  std::string text = Localization::Get(term_);
  if (auto* l = GetComponent<UILabel>()) l->SetText(text);
  else if (auto* t = GetComponent<Text>()) t->SetText(text);
}

}  // namespace engine
