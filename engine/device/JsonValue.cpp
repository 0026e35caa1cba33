/*
 * Reads JSON text into a tree of values by recursive descent, then looks members up in it. Parse
 * sets up one Parser whose position moves through the text; Value chooses by the first character
 * what to read and calls itself for members and items. A failure anywhere returns false up through
 * the calls, and Parse then gives back nothing but the first error's message.
 */
#include "engine/device/JsonValue.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

// Each reader starts at the current position and, on success, leaves it just after what it read.
// After a failure the position and the half-filled values are of no further use.
struct JsonValue::Parser {
  std::string_view text;
  size_t pos = 0;
  std::string error;
  int depth = 0;

  // Keeps the first error, which is the one nearest the cause, and returns false so that callers
  // can return its result directly. The column counts bytes, not characters.
  bool Fail(const std::string& what) {
    if (error.empty()) {
      int line = 1, column = 1;
      for (size_t i = 0; i < pos && i < text.size(); ++i) {
        if (text[i] == '\n') {
          ++line;
          column = 1;
        } else {
          ++column;
        }
      }
      error = Cat(what, " at line ", line, ", column ", column);
    }
    return false;
  }

  void SkipSpace() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
      ++pos;
  }

  // Does not look at what follows the word. In "truex" the leftover x is refused by the caller,
  // which expects a comma, a closing bracket or the end.
  bool Literal(std::string_view word) {
    if (text.substr(pos, word.size()) != word) return Fail("unexpected text");
    pos += word.size();
    return true;
  }

  // Picks one to four bytes by the size of the code point. 0x20AC takes three: 0xE0 | 2, 0x80 | 2
  // and 0x80 | 0x2C, giving E2 82 AC.
  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool Hex4(unsigned& out) {
    if (pos + 4 > text.size()) return Fail("short \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      char c = text[pos++];
      out <<= 4;
      if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
      else return Fail("bad \\u escape");
    }
    return true;
  }

  // The caller has already seen the opening quote. Text is appended to `out`, and bytes from 0x20
  // up pass through as they are, so UTF-8 in the source is kept without being checked.
  bool String(std::string& out) {
    ++pos;  // the opening quote
    while (pos < text.size()) {
      char c = text[pos++];
      if (c == '"') return true;
      // Without the cast, bytes of 0x80 and above would be negative where char is signed and would
      // be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos >= text.size()) break;
      char e = text[pos++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = 0;
          if (!Hex4(cp)) return false;
          // Code points above 0xFFFF come as two escapes, a high half and then a low one, and
          // either alone is an error. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          if (cp >= 0xD800 && cp < 0xDC00) {
            unsigned low = 0;
            if (text.substr(pos, 2) != "\\u") return Fail("lone surrogate");
            pos += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low >= 0xE000) return Fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp < 0xE000) {
            return Fail("lone surrogate");
          }
          AppendUtf8(out, cp);
          break;
        }
        default: return Fail("bad escape");
      }
    }
    return Fail("unterminated string");
  }

  // Checks the form by hand before converting, so spellings strtod would take but JSON does not,
  // such as "0x10" or "inf", do not get through as numbers.
  bool Number(JsonValue& v) {
    size_t start = pos;
    if (text[pos] == '-') ++pos;
    auto digits = [&] {
      size_t s = pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
      return pos > s;
    };
    // At least one digit is needed here, after a point and after an exponent, so "-", "1." and
    // "1e" are all refused.
    if (!digits()) return Fail("bad number");
    if (pos < text.size() && text[pos] == '.') {
      ++pos;
      if (!digits()) return Fail("bad number");
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
      ++pos;
      if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
      if (!digits()) return Fail("bad number");
    }
    // strtod needs a terminated string, and the view may be a slice of a longer text.
    std::string s(text.substr(start, pos - start));
    v.kind_ = Kind::Number;
    v.number_ = std::strtod(s.c_str(), nullptr);
    return true;
  }

  bool Value(JsonValue& v) {
    // Limits the recursion so that deeply nested input cannot exhaust the stack. A plain value
    // counts as a level too: a number inside 63 arrays is read, inside 64 it is refused. The early
    // returns leave the depth raised, which does not matter because a failure ends the parse.
    if (++depth > 64) return Fail("nesting too deep");
    SkipSpace();
    if (pos >= text.size()) return Fail("unexpected end");
    bool ok = true;
    char c = text[pos];
    if (c == '{') {
      v.kind_ = Kind::Object;
      ++pos;
      SkipSpace();
      // The empty object is handled apart from the loop, so that after a comma a further name is
      // required and {"a":1,} fails.
      if (pos < text.size() && text[pos] == '}') {
        ++pos;
      } else {
        for (;;) {
          SkipSpace();
          if (pos >= text.size() || text[pos] != '"') {
            ok = Fail("expected a member name");
            break;
          }
          std::string name;
          if (!(ok = String(name))) break;
          SkipSpace();
          if (pos >= text.size() || text[pos] != ':') {
            ok = Fail("expected ':'");
            break;
          }
          ++pos;
          JsonValue member;
          if (!(ok = Value(member))) break;
          v.members_[name] = std::move(member);  // a repeated name keeps the last value
          SkipSpace();
          if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
          }
          if (pos < text.size() && text[pos] == '}') {
            ++pos;
            break;
          }
          ok = Fail("expected ',' or '}'");
          break;
        }
      }
    } else if (c == '[') {
      v.kind_ = Kind::Array;
      ++pos;
      SkipSpace();
      if (pos < text.size() && text[pos] == ']') {
        ++pos;
      } else {
        for (;;) {
          JsonValue item;
          // A closing bracket straight after a comma reaches Value as an unexpected character, so
          // [1,] fails as well.
          if (!(ok = Value(item))) break;
          v.items_.push_back(std::move(item));
          SkipSpace();
          if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
          }
          if (pos < text.size() && text[pos] == ']') {
            ++pos;
            break;
          }
          ok = Fail("expected ',' or ']'");
          break;
        }
      }
    } else if (c == '"') {
      v.kind_ = Kind::String;
      ok = String(v.string_);
    } else if (c == 't') {
      v.kind_ = Kind::Bool;
      v.bool_ = true;
      ok = Literal("true");
    } else if (c == 'f') {
      v.kind_ = Kind::Bool;
      ok = Literal("false");
    } else if (c == 'n') {
      ok = Literal("null");
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      ok = Number(v);
    } else {
      ok = Fail("unexpected character");
    }
    --depth;
    return ok;
  }
};

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
  Parser p;
  p.text = text;
  // Skips a UTF-8 byte order mark, which would otherwise be an unexpected character.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") p.pos = 3;
  JsonValue v;
  bool ok = p.Value(v);
  if (ok) {
    p.SkipSpace();
    // One value must fill the whole text apart from white space, so "{} 1" is an error.
    if (p.pos != text.size()) ok = p.Fail("text after the value");
  }
  if (!ok) {
    // Written only on failure; after a success the caller's string is untouched.
    if (error) *error = p.error;
    return std::nullopt;
  }
  return v;
}

// Null means either that this is not an object or that it has no such member. The pointer leads
// into this value's own storage, so it must not outlive it.
const JsonValue* JsonValue::Member(std::string_view name) const {
  if (kind_ != Kind::Object) return nullptr;
  auto it = members_.find(name);
  return it == members_.end() ? nullptr : &it->second;
}

// Takes one name per round: "a.b" looks up a here, then b in what was found. The first miss gives
// null and ends the loop. Array items cannot be reached this way, nor can a member whose name
// contains a dot.
const JsonValue* JsonValue::Path(std::string_view dottedPath) const {
  const JsonValue* v = this;
  while (v) {
    size_t dot = dottedPath.find('.');
    v = v->Member(dottedPath.substr(0, dot));
    if (dot == std::string_view::npos) break;
    dottedPath.remove_prefix(dot + 1);
  }
  return v;
}

}  // namespace engine
