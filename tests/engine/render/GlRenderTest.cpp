#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"

using namespace engine;
using rendertest::SdlEngine;

namespace {

#define NEED_GL(e)                                                      \
  if (!(e).graphicsOk()) GTEST_SKIP() << "no GL context can be made here"

void ExpectColor(const Texture2D& shot, int x, int y, const Color& want, float tol = 0.03f) {
  Color got = shot.GetPixel(x, y);
  EXPECT_NEAR(got.r, want.r, tol) << "at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, tol) << "at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, tol) << "at " << x << "," << y;
}

GameObject* MakeCamera(const char* name, Vector3 pos, Color background) {
  GameObject* go = GameObject::Create(name);
  auto* c = go->AddComponent<Camera>();
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = background;
  go->transform()->SetPosition(pos);
  return go;
}

GameObject* Unlit(PrimitiveType type, Vector3 pos, Color color, const char* shader = "Unlit/Color") {
  GameObject* go = Primitives::CreateObject(type);
  go->transform()->SetPosition(pos);
  auto m = Material::Create(shader);
  m->SetColor(color);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
  return go;
}

const Color kSky = Color::Hex(0x54A0FF);

// The scene of the probe test: primitives under a light, a perspective camera, and an
// orthographic overlay that sees layer 5 only.
void BuildProbeScene() {
  RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
  GameObject* cam = MakeCamera("Main Camera", {0, 0, -6}, kSky);
  cam->tag = "MainCamera";
  cam->GetComponent<Camera>()->cullingMask = ~(1 << 5);
  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::white;
  sun->transform()->SetEulerAngles({0, 0, 0});  // shining along +z, onto faces that look at the camera
  Unlit(PrimitiveType::Cube, {1.2f, 0, 0}, Color::red);
  Unlit(PrimitiveType::Sphere, {-1.2f, 0, 0}, Color::green);
  GameObject* lit = Primitives::CreateObject(PrimitiveType::Cube, "Lit");
  lit->transform()->SetPosition({0, -1.6f, 0});
  lit->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});

  GameObject* ui = MakeCamera("UICamera", {50, 0, -10}, Color::black);
  auto* uc = ui->GetComponent<Camera>();
  uc->orthographic = true;
  uc->orthographicSize = 5;
  uc->depth = 1;
  uc->clearFlags = CameraClearFlags::Depth;
  uc->cullingMask = 1 << 5;
  GameObject* badge = Unlit(PrimitiveType::Quad, {50 - 2, 4, 0}, Color::yellow);
  badge->layer = 5;
}

}  // namespace

// An unlit cube drawn offscreen reads back in its colour over the background.
TEST(GlRender, ColouredCubeReadsBack) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlCube", [] {
    MakeCamera("Cam", {0, 0, -3}, Color::black);
    Unlit(PrimitiveType::Cube, {0, 0, 0}, Color(1, 0, 0));
  });
  e.Load("GlCube");
  auto shot = e.FrameAndCapture();
  ASSERT_EQ(shot->width(), 200);
  ExpectColor(*shot, 100, 100, Color(1, 0, 0));
  ExpectColor(*shot, 5, 5, Color::black);
  EXPECT_GT(World::Get().GetSystem<RenderSystem>().stats().drawCalls, 0);
}

// The probe scene: background, primitives in their colours, a lit face brighter than the
// ambient, and the overlay drawn on top.
TEST(GlRender, ProbeSceneWithOverlay) {
  SdlEngine e(240, 400);
  NEED_GL(e);
  SceneRegistry::Register("GlProbe", BuildProbeScene);
  e.Load("GlProbe");
  auto shot = e.FrameAndCapture();
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  auto at = [&](Vector3 w) {
    Vector3 s = main->WorldToScreenPoint(w);
    return std::pair<int, int>(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  auto [cx, cy] = at({1.2f, 0, -0.5f});
  ExpectColor(*shot, cx, cy, Color::red);
  auto [sx, sy] = at({-1.2f, 0, -0.5f});
  ExpectColor(*shot, sx, sy, Color::green);
  ExpectColor(*shot, 120, 5, kSky);
  // The lit cube's front faces the light: white light plus ambient saturates to white.
  auto [lx, ly] = at({0, -1.6f, -0.4f});
  ExpectColor(*shot, lx, ly, Color::white, 0.05f);
  // The overlay's quad, in the orthographic camera's top-left.
  Camera* ui = GameObject::Find("UICamera")->GetComponent<Camera>();
  Vector3 q = ui->WorldToScreenPoint({50 - 2, 4, 0});
  ExpectColor(*shot, static_cast<int>(q.x), static_cast<int>(q.y), Color::yellow);
  const RenderStats& st = World::Get().GetSystem<RenderSystem>().stats();
  EXPECT_EQ(st.camerasRendered, 2);
  EXPECT_EQ(st.drawItems, 4);
  EXPECT_LE(st.drawCalls, st.drawItems + 2);  // one per renderer and pass
}

// The same scene headless draws nothing and makes no GL call, but sees the same renderers.
TEST(GlRender, HeadlessRunMakesNoGlCall) {
  engine::testing::Harness h;
  SceneRegistry::Register("GlProbe", BuildProbeScene);
  h.Load("GlProbe");
  h.Step();
  const RenderStats& st = h.world().GetSystem<RenderSystem>().stats();
  EXPECT_EQ(st.camerasRendered, 2);
  EXPECT_EQ(st.renderersSeen, 4);
  EXPECT_EQ(st.drawItems, 0);
  EXPECT_EQ(st.drawCalls, 0);
  EXPECT_EQ(h.world().GetSystem<RenderSystem>().gl(), nullptr);
}

// Faces wind so that a lit cube shows its lit outside from every side (a wrong winding would
// show the unlit inside of the far faces).
TEST(GlRender, CubeShowsItsOutsideFromEverySide) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlSides", [] {
    RenderSettings::SetAmbientLight(Color::black);
    MakeCamera("Cam", {0, 0, 0}, Color::black);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->color = Color::white;
    Primitives::CreateObject(PrimitiveType::Cube, "Cube");
  });
  e.Load("GlSides");
  GameObject* cam = GameObject::Find("Cam");
  GameObject* sun = GameObject::Find("Sun");
  const Vector3 eyes[] = {{0, 0, -3}, {0, 0, 3}, {3, 0, 0}, {-3, 0, 0}, {0, 3, 0.01f}, {0, -3, 0.01f}};
  for (const Vector3& eye : eyes) {
    cam->transform()->SetPosition(eye);
    cam->transform()->LookAt(Vector3(0));
    sun->transform()->SetRotation(cam->transform()->rotation());  // light from the eye
    auto shot = e.FrameAndCapture();
    Color c = shot->GetPixel(100, 100);
    EXPECT_GT(c.r, 0.8f) << "seen from " << eye.x << "," << eye.y << "," << eye.z;
  }
}

// A camera draws into a render texture that a material then shows; the texture can be read back.
TEST(GlRender, RenderTextureAsTarget) {
  SdlEngine e;
  NEED_GL(e);
  static std::shared_ptr<RenderTexture> target;
  target = std::make_shared<RenderTexture>(64, 64, 24);
  SceneRegistry::Register("GlTarget", [] {
    GameObject* off = MakeCamera("Offscreen", {100, 0, -3}, Color::black);
    off->GetComponent<Camera>()->targetTexture = target;
    off->GetComponent<Camera>()->depth = -1;
    Unlit(PrimitiveType::Cube, {100, 0, 0}, Color::blue);
    MakeCamera("Main", {0, 0, -2}, Color::white)->GetComponent<Camera>()->farClipPlane = 50;
    GameObject* screen = Unlit(PrimitiveType::Quad, {0, 0, 0}, Color::white, "Unlit/Texture");
    screen->GetComponent<MeshRenderer>()->sharedMaterial()->SetMainTexture(target);
  });
  e.Load("GlTarget");
  auto shot = e.FrameAndCapture();
  ExpectColor(*shot, 100, 100, Color::blue);
  // Read the target itself.
  e.platform().PumpEvents();
  e.engine().world().Frame(1.0 / 60);
  Texture2D read(64, 64);
  RenderTexture::SetActive(target.get());
  read.ReadPixels(Rect{0, 0, 64, 64}, 0, 0);
  RenderTexture::SetActive(nullptr);
  e.platform().EndFrame(-1);
  ExpectColor(read, 32, 32, Color::blue);
  ExpectColor(read, 1, 1, Color::black);
  target.reset();
}

// Layers outside a camera's culling mask are not drawn; a transparent sprite blends over what
// lies behind it.
TEST(GlRender, CullingMaskAndBlending) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlBlend", [] {
    GameObject* cam = MakeCamera("Cam", {0, 0, -3}, Color::black);
    cam->GetComponent<Camera>()->cullingMask = ~(1 << 3);
    Unlit(PrimitiveType::Cube, {0, 0, 2}, Color::red)->layer = 3;
    auto tex = std::make_shared<Texture2D>(8, 8);
    tex->Fill(Color(1, 1, 1, 0.5f));
    GameObject* s = GameObject::Create("Sprite");
    s->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 8);
  });
  e.Load("GlBlend");
  auto shot = e.FrameAndCapture();
  ExpectColor(*shot, 100, 100, Color(0.5f, 0.5f, 0.5f), 0.04f);  // white at half over black
  ExpectColor(*shot, 5, 5, Color::black);
}

// 3D text draws glyphs in its colour; the sky material fills what a skybox camera leaves.
TEST(GlRender, TextAndSky) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlText", [] {
    GameObject* cam = MakeCamera("Cam", {0, 0, -4}, Color::black);
    cam->GetComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
    RenderSettings::SetSkybox(Material::Create("Skybox/Procedural"));
    GameObject* t = GameObject::Create("Text");
    auto* text = t->AddComponent<TextMesh>();
    text->text = "MMMM";
    text->anchor = TextAnchor::MiddleCenter;
    text->color = Color::red;
    text->characterSize = 0.5f;
  });
  e.Load("GlText");
  auto shot = e.FrameAndCapture();
  int red = 0;
  for (int y = 80; y < 120; ++y)
    for (int x = 40; x < 160; ++x) {
      Color c = shot->GetPixel(x, y);
      if (c.r > 0.8f && c.g < 0.2f && c.b < 0.2f) ++red;
    }
  EXPECT_GT(red, 200);
  Color top = shot->GetPixel(100, 195);
  EXPECT_GT(top.b, top.r);  // sky blue above
  EXPECT_GT(top.b, 0.5f);
}

// ScreenCapture writes the frame as a PNG at the end of the frame.
TEST(GlRender, ScreenshotToPng) {
  SdlEngine e(120, 160);
  NEED_GL(e);
  SceneRegistry::Register("GlShot", [] { MakeCamera("Cam", {0, 0, -3}, kSky); });
  e.Load("GlShot");
  auto path = e.dir() / "shot.png";
  ScreenCapture::CaptureScreenshot(path);
  e.Step();
  DecodedImage image;
  ASSERT_TRUE(ImageCodec::Load(path, image));
  EXPECT_EQ(image.width, 120);
  EXPECT_EQ(image.height, 160);
  EXPECT_NEAR(image.rgba[0] / 255.0f, kSky.r, 0.02f);
  EXPECT_NEAR(image.rgba[2] / 255.0f, kSky.b, 0.02f);
}

namespace {
// The floor reflection's way of drawing: after the main camera renders, a disabled camera
// copies it, renders elsewhere into a texture, and a screen quad shows that texture.
struct MirrorPass : Behaviour {
  Ref<Camera> reflection;
  std::shared_ptr<RenderTexture> target;
  std::shared_ptr<Material> floor;
  void OnPostRender() override {
    reflection->CopyFrom(*GetComponent<Camera>());
    reflection->targetTexture = target;
    reflection->transform()->SetPosition({100, 0, -3});
    reflection->Render();
    Graphics::DrawScreenQuad(*floor, {Vector2(1, 0), Vector2(1, 1), Vector2(0, 1), Vector2(0, 0)});
  }
};
}  // namespace

// A camera rendered from another's OnPostRender draws into its texture, and a screen quad
// then blends that texture over the main view by the global "_reflectionFactor".
TEST(GlRender, CameraRenderedAfterAnotherAndScreenQuad) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlMirror", [] {
    GameObject* main = MakeCamera("Main", {0, 0, -3}, Color::black);
    Unlit(PrimitiveType::Cube, {0, 0, 0}, Color::red);
    Unlit(PrimitiveType::Cube, {100, 0, 0}, Color::blue);
    GameObject* refl = GameObject::Create("ReflectionCamera");
    auto* rc = refl->AddComponent<Camera>();
    rc->SetEnabled(false);
    auto* pass = main->AddComponent<MirrorPass>();
    pass->reflection = rc;
    pass->target = std::make_shared<RenderTexture>(200, 200, 24);
    pass->floor = Material::Create("FX/Mirror Reflection");
    pass->floor->SetTexture("_ReflectionTex", pass->target);
    pass->floor->SetRenderQueue(2450);
  });
  Shader::SetGlobalFloat("_reflectionFactor", 0.5f);
  e.Load("GlMirror");
  auto shot = e.FrameAndCapture();
  ExpectColor(*shot, 100, 100, Color(0.5f, 0, 0.5f), 0.04f);
  ExpectColor(*shot, 3, 3, Color::black);
  Shader::SetGlobalFloat("_reflectionFactor", 0);
}

// Screen batches (the interface and the GUI) draw over the cameras, measured from the
// top-left, clipped to their rectangle.
TEST(GlRender, ScreenBatchesFromTheTopLeft) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlBatch", [] { MakeCamera("Cam", {0, 0, -3}, Color::black); });
  e.Load("GlBatch");
  e.platform().PumpEvents();
  e.engine().world().Frame(1.0 / 60);
  ScreenBatch b;
  Color c = Color::green;
  b.vertices = {{{10, 10}, {0, 0}, c}, {{60, 10}, {1, 0}, c}, {{60, 40}, {1, 1}, c}, {{10, 40}, {0, 1}, c}};
  b.indices = {0, 1, 2, 0, 2, 3};
  b.clip = Rect{0, 0, 40, 200};
  Graphics::DrawScreen(b);
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  e.platform().EndFrame(-1);
  ExpectColor(*shot, 20, 200 - 1 - 20, Color::green);
  ExpectColor(*shot, 50, 200 - 1 - 20, Color::black);  // clipped away
  ExpectColor(*shot, 20, 20, Color::black);
}

// A point light lights what lies within its range only; a self-lit surface shows its colour
// without any light.
TEST(GlRender, PointLightRangeAndSelfIllumination) {
  SdlEngine e;
  NEED_GL(e);
  SceneRegistry::Register("GlPoint", [] {
    RenderSettings::SetAmbientLight(Color::black);
    MakeCamera("Cam", {0, 0, -3}, Color::black);
    GameObject* bulb = GameObject::Create("Bulb");
    auto* l = bulb->AddComponent<Light>();
    l->type = LightType::Point;
    l->range = 3;
    l->color = Color::white;
    bulb->transform()->SetPosition({0, 0, -1.2f});
    Primitives::CreateObject(PrimitiveType::Cube, "Cube");
    GameObject* glow = Primitives::CreateObject(PrimitiveType::Cube, "Glow");
    glow->transform()->SetPosition({5, 0, 0});
    auto m = Material::Create("Self-Illumin/Diffuse");
    m->SetColor(Color(0, 0, 1));
    glow->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
  });
  e.Load("GlPoint");
  auto lit = e.FrameAndCapture();
  EXPECT_GT(lit->GetPixel(100, 100).r, 0.3f);
  GameObject::Find("Bulb")->GetComponent<Light>()->range = 0.5f;
  auto dark = e.FrameAndCapture();
  EXPECT_LT(dark->GetPixel(100, 100).r, 0.02f);
  GameObject::Find("Cam")->transform()->SetPosition({5, 0, -3});
  auto glow = e.FrameAndCapture();
  Color g = glow->GetPixel(100, 100);
  EXPECT_GT(g.b, 0.4f);
  EXPECT_LT(g.r, 0.02f);
}
