#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Utilities/FastStringReader.h"
#include "engine/core/Log.h"

namespace {
std::vector<std::string> Lines(const std::string& text) {
  FastStringReader reader(text);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = reader.ReadLine()) lines.push_back(*line);
  return lines;
}
}  // namespace

// Lines end at LF, CR or CR LF alike; a final line end adds no line; empty lines stay.
TEST(FastStringReader, LinesEndAtAnyLineEnd) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    V lines;
  };
  const Case cases[] = {
      {"a,b\r\n1,2\r\n3,4", {"a,b", "1,2", "3,4"}},
      {"a,b\n1,2\n3,4\n", {"a,b", "1,2", "3,4"}},
      {"a,b\r1,2\r3,4\r", {"a,b", "1,2", "3,4"}},
      {"a,b\r\n1,2\n3,4\r", {"a,b", "1,2", "3,4"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},  // LF then a lone CR: two line ends
      {"\n", {""}},
      {"", {}},
      {"only", {"only"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(Lines(c.text), c.lines);
  }
}

// Characters, blocks and the rest read in order, and -1 marks the end.
TEST(FastStringReader, ReadsCharactersBlocksAndTheRest) {
  FastStringReader reader(std::string("h\xC3\xA9llo\nworld"));
  EXPECT_EQ(reader.Peek(), 'h');
  EXPECT_EQ(reader.Read(), 'h');
  EXPECT_EQ(reader.Read(), 0xC3) << "bytes read as 0..255, never negative";
  std::array<char, 8> buffer{};
  EXPECT_EQ(reader.Read(buffer, 2, 5), 5);
  EXPECT_EQ(std::string(buffer.data() + 2, 5), "\xA9llo\n");
  EXPECT_EQ(reader.ReadLine(), "world");
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_EQ(reader.Read(), -1);
  EXPECT_EQ(reader.Read(buffer, 0, 8), 0);
  EXPECT_EQ(reader.ReadToEnd(), "");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);

  FastStringReader rest(std::string("ab\ncd"));
  rest.Read();
  EXPECT_EQ(rest.ReadToEnd(), "b\ncd");
  EXPECT_EQ(rest.Read(), -1);
}

// Misuse is logged and reads as nothing: no text, bad buffer arguments, reads after Close.
TEST(FastStringReader, MisuseIsLoggedAndReadsNothing) {
  engine::LogCapture log;
  FastStringReader none(static_cast<const char*>(nullptr));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the text is null"));
  EXPECT_TRUE(none.IsClosed());

  FastStringReader reader(std::string("abcdef"));
  std::array<char, 4> buffer{};
  EXPECT_EQ(reader.Read(buffer, -1, 2), 0);
  EXPECT_EQ(reader.Read(buffer, 0, -2), 0);
  EXPECT_EQ(reader.Read(buffer, 3, 2), 0);
  EXPECT_EQ(reader.Read(std::span<char>(), 0, 1), 0);
  EXPECT_EQ(log.Count("FastStringReader.Read"), 4);
  EXPECT_EQ(reader.Read(), 'a') << "a refused block read does not move the reader";

  reader.Close();
  log.Clear();
  EXPECT_EQ(reader.Read(), -1);
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  EXPECT_EQ(reader.ReadToEnd(), "");
  EXPECT_EQ(log.Count("Cannot read from a closed MyStringReader"), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MyStringReader"));
}
