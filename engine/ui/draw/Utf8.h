#pragma once
// UTF-8 text as the interface reads it. Invalid bytes decode to U+FFFD, one per bad byte, so
// a broken text still shows where it broke.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static std::string Encode(char32_t codepoint);
  static std::string Encode(const std::u32string& text);
  // Code points in the text.
  static size_t Length(std::string_view text);
  // Removes the last code point (false when the text is empty).
  static bool PopBack(std::string& text);
  // The first `count` code points.
  static std::string Left(std::string_view text, size_t count);
};

}  // namespace engine
