#pragma once

#include <map>
#include <string>

namespace engine {

// A category of key/value texts for the second advertising service ("privacy": "mode" = "app").
struct AdMetaData {
  std::string category;
  std::map<std::string, std::string> values;

  explicit AdMetaData(std::string c = {}) : category(std::move(c)) {}
  void Set(const std::string& key, const std::string& value) { values[key] = value; }
};

}  // namespace engine
