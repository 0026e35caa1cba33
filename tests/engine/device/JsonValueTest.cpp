#include <gtest/gtest.h>

#include "engine/device/JsonValue.h"

using engine::JsonValue;

// Every kind of value reads back as written, nested to any reasonable depth.
TEST(JsonValue, ReadsEveryKind) {
  auto v = JsonValue::Parse(R"( {"a": {"b": [1, -2.5e2, true, false, null, "x"]}, "s": "q\"\\\/\n\t", "e": {}} )");
  ASSERT_TRUE(v);
  const JsonValue* items = v->Path("a.b");
  ASSERT_TRUE(items && items->IsArray());
  ASSERT_EQ(items->Items().size(), 6u);
  EXPECT_EQ(items->Items()[0].AsNumber(), 1);
  EXPECT_EQ(items->Items()[1].AsNumber(), -250);
  EXPECT_TRUE(items->Items()[2].AsBool());
  EXPECT_FALSE(items->Items()[3].AsBool(true));
  EXPECT_TRUE(items->Items()[4].IsNull());
  EXPECT_EQ(items->Items()[5].AsString(), "x");
  EXPECT_EQ(v->Path("s")->AsString(), "q\"\\/\n\t");
  EXPECT_TRUE(v->Path("e")->IsObject());
  EXPECT_EQ(v->Path("a.missing"), nullptr);
  EXPECT_EQ(v->Path("s.deeper"), nullptr);
}

// \u escapes become UTF-8, surrogate pairs included; a byte order mark is skipped.
TEST(JsonValue, UnicodeEscapes) {
  auto v = JsonValue::Parse("\xEF\xBB\xBF[\"\\u00e9\\u4e2d\\ud83d\\ude00\"]");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Items()[0].AsString(), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
}

// Malformed texts are refused with a message naming where, and nothing is thrown.
TEST(JsonValue, RefusesMalformedText) {
  const char* bad[] = {"",       "{",          "{\"a\" 1}", "[1,]",          "{\"a\":1,}", "tru",
                       "\"abc",  "[1] [2]",    "01x",       "\"\\ud800\"",   "-",          "{1:2}",
                       "\"\t\"", "[\"\\q\"]", "1.",        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(text, &error)) << text;
    EXPECT_NE(error.find("line"), std::string::npos) << text;
  }
  std::string error;
  JsonValue::Parse("{\n  \"a\": 1,\n  \"b\" 2\n}", &error);
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}
