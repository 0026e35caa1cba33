#pragma once
// A text reader over one string: characters, blocks, the rest, and lines ending at a line feed,
// a carriage return, or the two together. Misuse (no text, bad buffer arguments, reading after
// Close) is logged and reads as nothing; it never throws.

#include <optional>
#include <span>
#include <string>
#include <string_view>

class FastStringReader {
 public:
  explicit FastStringReader(std::string text);
  // A null text is an argument error: the reader starts closed.
  explicit FastStringReader(const char* text);
  ~FastStringReader();
  FastStringReader(const FastStringReader&) = delete;
  FastStringReader& operator=(const FastStringReader&) = delete;

  void Close();
  // The next character (0..255) without moving, or -1 at the end.
  int Peek();
  // The next character (0..255), moving past it, or -1 at the end.
  int Read();
  // Copies up to `count` characters into buffer[index...]; the number copied.
  int Read(std::span<char> buffer, int index, int count);
  std::string ReadToEnd();
  // Nothing at the end of the text; an empty line reads as an empty text.
  std::optional<std::string> ReadLine();

  bool IsClosed() const { return !open; }

 protected:
  void Dispose(bool disposing);

 private:
  bool CheckOpen();

  std::string source;
  int nextChar = 0;
  int sourceLength = 0;
  bool open = true;

  static constexpr char cr_lf[] = {'\n', '\r'};
};
