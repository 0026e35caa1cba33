#pragma once
// What a road trigger does when the car touches it: calls a method by name, with one number, on
// the object with a tag.

#include <string>

namespace Kelmot::Types {

struct TouchFunction {
  std::string functionName = "ChangeScore";
  std::string targetTag = "GameController";
  float functionParameter = 100;
};

}  // namespace Kelmot::Types
