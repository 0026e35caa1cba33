#pragma once
// A small JSON reader for the settings files: objects, arrays, strings (with \u escapes, also
// surrogate pairs), numbers, true, false and null. Parsing never throws; a malformed text gives
// nullopt and a message naming the line and column.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsObject() const { return kind_ == Kind::Object; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsBool() const { return kind_ == Kind::Bool; }

  // Reads with a fallback when the value is of another kind.
  bool AsBool(bool def = false) const { return kind_ == Kind::Bool ? bool_ : def; }
  double AsNumber(double def = 0) const { return kind_ == Kind::Number ? number_ : def; }
  const std::string& AsString() const { return string_; }

  // A member of an object, or null when missing (or when this is not an object).
  const JsonValue* Member(std::string_view name) const;
  // A member by dotted path: "ads.bannerUnitId".
  const JsonValue* Path(std::string_view dottedPath) const;
  const std::vector<JsonValue>& Items() const { return items_; }
  const std::map<std::string, JsonValue, std::less<>>& Members() const { return members_; }

 private:
  struct Parser;
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::map<std::string, JsonValue, std::less<>> members_;
};

}  // namespace engine
