// pethome: starts at the splash scene as on a phone, in a portrait window.
//   pethome [--data-dir DIR] [--content DIR] [--scene NAME] [--frames N] [--screenshot FILE]
//           [--headless] [--window WxH] [device switches, see engine/device/DeviceOptions.h]
//           [--version] [--help]
// Installed, it finds its text content beside its own folder (../share/pethome/content).
// --screenshot writes the last of N frames (30 unless --frames says) as PNG and exits; it
// needs a GL context (SDL_VIDEODRIVER=offscreen gives one without a display).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeviceOptions.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/WallClock.h"

namespace {

struct Options {
  std::optional<std::string> dataDir, contentDir, scene, screenshot;
  long frames = -1;
  bool headless = false;
  int width = 450, height = 750;
  engine::DeviceOptions devices;
};

// Where the saved state lives unless --data-dir says: the windowed game's folder rule, the same
// as the headless platform's, read without making the folder.
std::string DefaultSaveDir() { return engine::HeadlessPlatform().DefaultDataDir().string(); }

void Usage(std::ostream& out) {
  out << "usage: pethome [options]\n"
         "  --data-dir DIR            keep the saved state in DIR (see Saves below)\n"
         "  --content DIR             read the data tables and other text resources from DIR\n"
         "  --scene NAME              start at this scene instead of the splash screen\n"
         "  --frames N                stop after N frames\n"
         "  --screenshot FILE         write the last frame as a PNG and stop (30 frames unless --frames says)\n"
         "  --headless                run without a window, audio device or camera, on a stepped clock\n"
         "  --window WxH              the window's size in pixels (450x750 unless given); it can be resized\n"
      << engine::DeviceOptions::Usage()
      << "  --version                 print the version and stop\n"
         "  -h, --help                print this and stop\n"
         "Saves: one file, prefs.sqlite, in the data folder: the one --data-dir gives, else\n"
         "$XDG_DATA_HOME/pethome, else ~/.local/share/pethome (here: "
      << DefaultSaveDir()
      << "). Every change is written at once; remove the file to start afresh.\n";
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string deviceError;
    if (engine::DeviceOptions::Consume(argc, argv, i, o.devices, deviceError)) {
      if (!deviceError.empty()) {
        std::cerr << "pethome: " << deviceError << "\n";
        return false;
      }
      continue;
    }
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::cerr << "pethome: " << name << " needs a value\n";
        return std::nullopt;
      }
      // An option in the value's place means the value was left out ("--screenshot --headless").
      if (std::string_view(argv[i + 1]).starts_with("--")) {
        std::cerr << "pethome: " << name << " needs a value, not the option " << argv[i + 1] << "\n";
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
      errno = 0;
      o.frames = std::strtol(v->c_str(), &end, 10);
      if (end == v->c_str() || *end || errno == ERANGE || o.frames <= 0) {
        std::cerr << "pethome: --frames needs a positive whole number" << (errno == ERANGE ? " in range" : "")
                  << ", not \"" << *v << "\"\n";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!(o.screenshot = value("--screenshot"))) return false;
    } else if (a == "--window") {
      auto v = value("--window");
      if (!v) return false;
      int w = 0, h = 0;
      char x = 0, rest = 0;
      if (std::sscanf(v->c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0 ||
          w > 16384 || h > 16384) {
        std::cerr << "pethome: --window needs a size like 450x750\n";
        return false;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--help" || a == "-h") {
      Usage(std::cout);
      std::exit(0);
    } else if (a == "--version") {
      std::cout << "pethome " << PETHOME_VERSION << "\n";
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
    Usage(std::cerr);
    return 2;
  }
  engine::DeviceOptions::SetCurrent(o.devices);
  content::Install();
  // Refused before a window opens: an unknown scene would otherwise run an empty world for ever.
  if (o.scene && !engine::SceneRegistry::Has(*o.scene)) {
    std::cerr << "pethome: there is no scene \"" << *o.scene << "\"\n";
    return 2;
  }

  engine::EngineOptions eo;
  if (o.dataDir) eo.dataDir = *o.dataDir;
  if (o.contentDir) eo.contentDir = *o.contentDir;
  eo.builtInContentDir = content::SourceDir();

  if (o.screenshot && o.headless) {
    std::cerr << "pethome: --screenshot needs the window; leave out --headless\n";
    return 2;
  }
  if (o.screenshot && o.frames <= 0) o.frames = 30;

  std::unique_ptr<engine::Platform> platform;
  if (o.headless) {
    auto headless = std::make_unique<engine::HeadlessPlatform>();
    headless->SetScreen({o.width, o.height});
    platform = std::move(headless);
  } else {
    engine::SdlPlatformOptions so;
    so.width = o.width;
    so.height = o.height;
    // A capture run draws a fixed number of frames as fast as it can, on a steady clock.
    if (o.screenshot) so.fixedFrameSeconds = 1.0 / 60.0;
    auto sdl = std::make_unique<engine::SdlPlatform>(so);
    if (!sdl->ok()) {
      if (o.screenshot) {
        std::cerr << "pethome: no window can be opened, so no screenshot\n";
        return 1;
      }
      engine::Log::Warning("No window can be opened; running headless");
      platform = std::make_unique<engine::HeadlessPlatform>();
    } else {
      if (o.screenshot && !sdl->HasGraphics()) {
        std::cerr << "pethome: no GL context, so no screenshot\n";
        return 1;
      }
      platform = std::move(sdl);
    }
  }
  // A capture draws the same picture on any day: its wall clock stands still at a fixed time.
  if (o.screenshot) {
    auto clock = std::make_shared<engine::ManualClock>();
    clock->SetLocal(2026, 6, 1, 12);
    engine::WallClock::SetSource(clock);
  }
  engine::Engine engine(std::move(platform), eo);

  content::StartAt(o.scene.value_or(content::FirstScene()));
  if (!o.screenshot) {
    engine.Run(o.frames);
    return 0;
  }
  std::error_code ec;
  std::filesystem::remove(*o.screenshot, ec);
  engine.Run(o.frames - 1);
  engine::ScreenCapture::CaptureScreenshot(*o.screenshot);
  engine.Frame();
  return std::filesystem::exists(*o.screenshot) ? 0 : 1;
}
