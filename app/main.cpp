// pethome: starts at the splash scene as on a phone.
//   pethome [--data-dir DIR] [--content DIR] [--scene NAME] [--frames N] [--headless]

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

struct Options {
  std::optional<std::string> dataDir, contentDir, scene;
  long frames = -1;
  bool headless = false;
};

void Usage() {
  std::cerr << "usage: pethome [--data-dir DIR] [--content DIR] [--scene NAME] [--frames N] [--headless]\n";
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::cerr << "pethome: " << name << " needs a value\n";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!(o.dataDir = value("--data-dir"))) return false;
    } else if (a == "--content") {
      if (!(o.contentDir = value("--content"))) return false;
    } else if (a == "--scene") {
      if (!(o.scene = value("--scene"))) return false;
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v) return false;
      char* end = nullptr;
      o.frames = std::strtol(v->c_str(), &end, 10);
      if (!end || *end || o.frames <= 0) {
        std::cerr << "pethome: --frames needs a positive whole number\n";
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::cerr << "pethome: unknown option " << a << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    Usage();
    return 2;
  }
  content::Install();

  engine::EngineOptions eo;
  if (o.dataDir) eo.dataDir = *o.dataDir;
  if (o.contentDir) eo.contentDir = *o.contentDir;
  eo.builtInContentDir = content::SourceDir();

  std::unique_ptr<engine::Platform> platform = std::make_unique<engine::HeadlessPlatform>();
  engine::Engine engine(std::move(platform), eo);

  std::string first = o.scene.value_or(content::FirstScene());
  engine::SceneManager::LoadScene(first);
  engine.Run(o.frames);
  return 0;
}
