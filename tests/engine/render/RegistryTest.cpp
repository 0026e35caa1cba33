#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRegistry.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;

// A material loaded by path is made once per world and shared by every loader; a restart
// makes it afresh; an unknown path gives null and a warning.
TEST(Registry, MaterialsByPathAreSharedWithinAWorld) {
  engine::testing::Harness h;
  int made = 0;
  MaterialRegistry::Register("Materials/2", [&] {
    ++made;
    auto m = Material::Create("Standard");
    m->SetColor(Color::Hex(0xEEE4DA));
    return m;
  });
  auto a = MaterialRegistry::Load("Materials/2");
  auto b = MaterialRegistry::Load("Materials/2");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a->name, "2");
  h.Restart();
  EXPECT_NE(MaterialRegistry::Load("Materials/2"), a);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(MaterialRegistry::Load("Materials/4096"), nullptr);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Materials/4096"));
}

// A texture path without a generator is read from a picture file under the content roots;
// paths that climb out of the roots are refused.
TEST(Registry, TexturesFromGeneratorsOrFiles) {
  engine::testing::Harness h;
  auto root = std::filesystem::temp_directory_path() / "pethome-texture-registry";
  std::filesystem::create_directories(root / "Textures");
  Texture2D picture(2, 2);
  picture.Fill(Color::red);
  ASSERT_TRUE(picture.SavePNG(root / "Textures" / "Red.png"));
  auto saved = Resources::ContentRoots();
  Resources::SetContentRoots({root});
  auto t = TextureRegistry::Load("Textures/Red");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetPixel(1, 1), Color::red);
  EXPECT_EQ(TextureRegistry::Load("Textures/Red"), t);
  EXPECT_EQ(TextureRegistry::Load("../etc/passwd"), nullptr);
  TextureRegistry::Register("Generated/Dot", [] { return Texture2D::softDotTexture(); });
  EXPECT_EQ(TextureRegistry::Load("Generated/Dot"), Texture2D::softDotTexture());
  Resources::SetContentRoots(saved);
  std::filesystem::remove_all(root);
}
