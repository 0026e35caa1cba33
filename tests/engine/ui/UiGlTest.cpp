// The interface through the GL renderer on SDL's offscreen driver: the demo panel as the player
// sees it (kept as build/screenshots/ui_demo_gl.png), and the GUI pass drawing over it.

#include "DemoPanel.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlFixture.h"

namespace uitest {
namespace {

bool Near(Color a, Color b, float tol = 0.08f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// The captured screen's pixel at a layout point from the centre (rows from the bottom).
Color At(const Texture2D& shot, Vector2 layout) {
  Vector2 s = ToScreen(layout);
  return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

class Fade : public GUIBehaviour {
 public:
  void OnGUI() override {
    GUI::SetColor(Color(1, 0, 0, 1));
    GUI::DrawTexture({0, 0, 60, 40}, GUI::WhiteTexture());
  }
};

void BuildScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = Color::Hex(0x9BD4F5);
  BuildDemo();
  GameObject::Create("Fade")->AddComponent<Fade>();
}

TEST(UiGlTest, DemoPanelDrawsOverTheCameraAndTheGuiOverIt) {
  SceneRegistry::Clear();
  SceneRegistry::Register("UiGl", BuildScene);
  rendertest::SdlEngine e(450, 750);
  if (!e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  e.Load("UiGl");
  e.Step(2);
  auto shot = e.FrameAndCapture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(shot->SavePNG(std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots" / "ui_demo_gl.png"));
  EXPECT_TRUE(Near(At(*shot, {-150, 40}), InterfaceArt::kCream));
  EXPECT_TRUE(Near(At(*shot, {-230, 0}), Color::Hex(0x9BD4F5)));
  EXPECT_TRUE(Near(At(*shot, {-120, -20}), InterfaceArt::kBlue, 0.12f));
  EXPECT_FALSE(Near(At(*shot, {60, -20}), InterfaceArt::kBlue, 0.12f));
  EXPECT_TRUE(Near(At(*shot, {-100, 75}), InterfaceArt::kOrange, 0.12f));
  // The GUI's red box sits at the screen's top-left corner, over everything.
  EXPECT_TRUE(Near(shot->GetPixel(20, 750 - 20), Color::red));
  EXPECT_TRUE(Near(shot->GetPixel(100, 750 - 20), Color::Hex(0x9BD4F5)));
  SceneRegistry::Clear();
}

}  // namespace
}  // namespace uitest
