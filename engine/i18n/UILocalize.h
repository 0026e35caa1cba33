#pragma once
// Binds a label to a localisation term: the label on the same object (a toolkit UILabel or an
// interface element Text) shows the term's text in the player's language, from the moment the
// term is set or the object wakes, and again whenever the language changes.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class UILocalize : public Behaviour {
 public:
  const std::string& term() const { return term_; }
  void SetTerm(const std::string& term);
  // Writes the term's text into the label now.
  void OnLocalize();

  void OnEnable() override { OnLocalize(); }

 private:
  std::string term_;
};

}  // namespace engine
