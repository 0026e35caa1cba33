/*
 * Moves one cursor, nextChar, forward through the string it owns; character, block, line and rest
 * reads share it, so they can be mixed. Each read asks CheckOpen before it touches the text, and
 * that call logs when the reader is closed. sourceLength is measured once, so it must change
 * together with source.
 */
#include "Utilities/FastStringReader.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

FastStringReader::FastStringReader(std::string text)
    : source(std::move(text)), sourceLength(static_cast<int>(source.size())) {}

FastStringReader::FastStringReader(const char* text) {
  if (!text) {
    engine::Log::Error("FastStringReader: the text is null (argument \"s\")");
    open = false;
    return;
  }
  source = text;
  sourceLength = static_cast<int>(source.size());
}

FastStringReader::~FastStringReader() = default;

void FastStringReader::Close() { Dispose(true); }

void FastStringReader::Dispose(bool) {
  source.clear();
  source.shrink_to_fit();
  nextChar = 0;
  sourceLength = 0;
  open = false;
}

bool FastStringReader::CheckOpen() {
  if (open) return true;
  engine::Log::Error("Cannot read from a closed MyStringReader (object \"MyStringReader\")");
  return false;
}

int FastStringReader::Peek() {
  if (!CheckOpen() || nextChar >= sourceLength) return -1;
  // Without the cast a byte such as 0xFF could come out as -1 and pass for the end of the text.
  return static_cast<unsigned char>(source[nextChar]);
}

int FastStringReader::Read() {
  if (!CheckOpen() || nextChar >= sourceLength) return -1;
  return static_cast<unsigned char>(source[nextChar++]);
}

int FastStringReader::Read(std::span<char> buffer, int index, int count) {
  if (buffer.data() == nullptr && !buffer.empty()) {
    engine::Log::Error("FastStringReader.Read: the buffer is null (argument \"buffer\")");
    return 0;
  }
  if (index < 0 || count < 0) {
    engine::Log::Error(engine::Cat("FastStringReader.Read: negative ", index < 0 ? "index" : "count"));
    return 0;
  }
  // Subtracting in long long avoids the overflow that index + count could have in int. With 10
  // characters, index 8 and count 3, 2 < 3 refuses the call.
  if (static_cast<long long>(buffer.size()) - index < count) {
    engine::Log::Error("FastStringReader.Read: index and count run past the end of the buffer");
    return 0;
  }
  if (!CheckOpen()) return 0;
  int n = std::min(count, sourceLength - nextChar);
  if (n <= 0) return 0;
  std::memcpy(buffer.data() + index, source.data() + nextChar, static_cast<size_t>(n));
  nextChar += n;
  return n;
}

std::string FastStringReader::ReadToEnd() {
  if (!CheckOpen()) return {};
  std::string rest = source.substr(static_cast<size_t>(std::min(nextChar, sourceLength)));
  nextChar = sourceLength;
  return rest;
}

std::optional<std::string> FastStringReader::ReadLine() {
  if (!CheckOpen() || nextChar >= sourceLength) return std::nullopt;
  size_t at = source.find_first_of(std::string_view(cr_lf, 2), static_cast<size_t>(nextChar));
  if (at == std::string::npos) {
    std::string rest = source.substr(static_cast<size_t>(nextChar));
    nextChar = sourceLength;
    return rest;
  }
  std::string line = source.substr(static_cast<size_t>(nextChar), at - static_cast<size_t>(nextChar));
  nextChar = static_cast<int>(at) + 1;
  // In "a\r\nb" the cursor goes from 1 to 2, then to 3, so the pair ends one line, not two.
  if (source[at] == '\r' && nextChar < sourceLength && source[nextChar] == '\n') ++nextChar;
  return line;
}
