/*
 * Sends a small generated picture through Share::ShareImage and checks what reaches the share
 * installed in DeviceSystem: files on disk in one test, recorded calls in the other. Install takes
 * ownership and returns a reference, which the tests keep to inspect results. The install has to
 * precede the static call, which names no target of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/device/DeviceSystem.h"
#include "engine/device/FileShare.h"
#include "engine/device/PngFile.h"
#include "engine/device/ScriptedOpener.h"
#include "engine/device/ScriptedShare.h"
#include "engine/device/Share.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Columns, rows and neighbouring pixels get different values, so swapped axes or channels show up
// in a comparison. At 12 x 7 red peaks at 110 and green at 60; from column 26 on red would wrap
// past 255.
ImageData Checker(int w, int h) {
  ImageData img(w, h, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = static_cast<uint8_t>(x * 10);
      p[1] = static_cast<uint8_t>(y * 10);
      p[2] = ((x + y) & 1) ? 255 : 0;
    }
  return img;
}

// A file that cannot be opened yields an empty string, so a missing note fails the text checks.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The desktop share writes the picture and its texts into the data folder's "Shared" folder,
// never over an earlier share, and asks the opener to show the folder.
TEST(FileShare, WritesPictureAndTextAndShowsTheFolder) {
  engine::testing::Harness h;
  auto& opener = DeviceSystem::Get().Install(std::make_unique<ScriptedOpener>());
  std::filesystem::path folder = DeviceSystem::Get().DataDir() / "Shared";
  auto& share = DeviceSystem::Get().Install(std::make_unique<FileShare>(folder, [] { return &DeviceSystem::Get().opener(); }));
  ImageData photo = Checker(12, 7);
  Share::ShareImage(photo, "Share to Friends", "Come join me!", "Share via...");
  std::filesystem::path first = share.lastPicture();
  Share::ShareImage(photo, "Again", "Second", "Share via...");
  std::filesystem::path second = share.lastPicture();

  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), folder);
  auto back = PngFile::Read(first);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 12);
  EXPECT_EQ(back->height, 7);
  EXPECT_EQ(back->pixels, photo.pixels);
  // The note shares the picture's name apart from the extension; replace_extension edits in place,
  // hence the copy.
  std::string note = ReadFile(std::filesystem::path(first).replace_extension(".txt"));
  EXPECT_NE(note.find("Subject: Share to Friends"), std::string::npos);
  EXPECT_NE(note.find("Chooser: Share via..."), std::string::npos);
  EXPECT_NE(note.find("Come join me!"), std::string::npos);
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{folder.string(), folder.string()}));
}

// Tests see each share with its picture; an empty picture is not shared.
TEST(ScriptedShare, RecordsCalls) {
  engine::testing::Harness h;
  auto& share = DeviceSystem::Get().Install(std::make_unique<ScriptedShare>());
  Share::ShareImage(ImageData(), "s", "t", "c");
  Share::ShareImage(Checker(2, 2), "subject", "text", "chooser");
  // The empty picture went first, so the single record must be the second call's.
  ASSERT_EQ(share.Calls().size(), 1u);
  EXPECT_EQ(share.Calls()[0].subject, "subject");
  EXPECT_EQ(share.Calls()[0].text, "text");
  EXPECT_EQ(share.Calls()[0].chooserTitle, "chooser");
  EXPECT_EQ(share.Calls()[0].image.width, 2);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Nothing to share"));
}
