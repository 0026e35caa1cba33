// Draws the game's icon into a PNG at build time:  make_icon FILE [SIZE]
#include <cstdio>
#include <cstdlib>

#include "content/ui/AppIcon.h"
#include "engine/device/PngFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_icon FILE [SIZE]\n");
    return 2;
  }
  const int size = argc > 2 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 4096) {
    std::fprintf(stderr, "make_icon: the size must be 16 to 4096 pixels\n");
    return 2;
  }
  return engine::PngFile::Write(argv[1], content::DrawAppIcon(size)) ? 0 : 1;
}
