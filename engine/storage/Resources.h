#pragma once
// Resources by name. This part holds the content roots and the text resources (the tables);
// textures, clips and prefabs by path live with their own modules.
//
// A text named N is looked for, in each content root in order, as N, N.csv, N.txt,
// tables/N.csv, tables/N.txt; the first root that has one wins. Texts registered in memory
// win over files. Names are relative and may use '/' subfolders; a name that is absolute or
// has a ".." part is refused with a warning, so nothing outside the roots is ever read.
// A leading UTF-8 byte order mark is dropped.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <initializer_list>
#include <vector>

namespace engine {

class Resources {
 public:
  // nullopt when missing, without logging: the caller knows what the missing text means.
  static std::optional<std::string> LoadText(std::string_view name);

  // The first file under the content roots named `name` with one of the endings ("" for the
  // name as it is), or nullopt; names that would leave the content roots are refused.
  static std::optional<std::filesystem::path> FindFile(std::string_view name,
                                                       std::initializer_list<const char*> endings);

  static void SetContentRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& ContentRoots();

  static void RegisterText(std::string_view name, std::string text);
  static void ClearRegistered();

  // --content DIR alone when given; else, of exeDir/content, exeDir/../share/pethome/content
  // and the source tree's content folder (passed by the caller, may be empty), those that exist.
  static std::vector<std::filesystem::path> DefaultContentRoots(
      const std::filesystem::path& exeDir, const std::optional<std::filesystem::path>& contentOverride,
      const std::filesystem::path& sourceContentDir = {});
};

}  // namespace engine
