/*
 * Builds a small scene by hand, one object for each kind of thing the renderer draws. The helpers
 * make coloured primitives and a checked texture; the rest is set up in place. Two cameras share
 * the picture: the main one draws the still life, and an orthographic one draws a badge over it.
 * Their culling masks and depths have to agree for that to work.
 */
#include "content/scenes/RenderDemo.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

namespace content {
namespace {

using namespace engine;

GameObject* Shape(PrimitiveType type, const char* name, Vector3 pos, Vector3 scale, Color color) {
  GameObject* go = Primitives::CreateObject(type, name);
  go->transform()->SetPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// Integer division gives each texel its cell, and an odd sum of column and row takes `a`. With 8
// cells a cell is 16 texels wide, so texel (16, 0) is in cell (1, 0) and gets `a`, while the
// corner cell gets `b`.
std::shared_ptr<Texture2D> Checks(Color a, Color b, int cells) {
  const int n = 128;
  auto t = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) t->SetPixel(x, y, ((x * cells / n) + (y * cells / n)) % 2 ? a : b);
  t->Apply();
  return t;
}

}  // namespace

void BuildRenderDemo() {
  RenderSettings::SetAmbientLight(Color(0.36f, 0.40f, 0.50f));
  auto sky = Material::Create("Skybox/Procedural");
  RenderSettings::SetSkybox(sky);

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClearFlags::Skybox;
  cam->transform()->SetPosition({0, 3.2f, -7.5f});
  cam->transform()->SetEulerAngles({18, 0, 0});

  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 1.0f;
  sun->transform()->SetEulerAngles({50, -30, 0});

  GameObject* floor = Shape(PrimitiveType::Plane, "Floor", {0, 0, 0}, {1, 1, 1}, Color::Hex(0xF3E3C8));
  auto floorMat = floor->GetComponent<MeshRenderer>()->material();
  floorMat->SetMainTexture(Checks(Color::Hex(0xFFFFFF), Color::Hex(0xE8D2B0), 8));
  // Four repeats of 8 cells make 32 checks along each side of the floor.
  floorMat->SetMainTextureScale({4, 4});

  Shape(PrimitiveType::Cube, "Cube", {-1.6f, 0.5f, 0.5f}, {1, 1, 1}, Color::Hex(0xFF9F43))->transform()->SetEulerAngles({0, 30, 0});
  Shape(PrimitiveType::Sphere, "Sphere", {0, 0.6f, 1.2f}, {1.2f, 1.2f, 1.2f}, Color::Hex(0x54A0FF));
  Shape(PrimitiveType::Capsule, "Capsule", {1.6f, 1.0f, 0.4f}, {1, 1, 1}, Color::Hex(0x2ECC71));
  Shape(PrimitiveType::Cylinder, "Cylinder", {2.6f, 0.5f, 2.6f}, {1, 0.5f, 1}, Color::Hex(0xEE5253));
  // This cube gets a new material in place of the one Shape coloured, so the colour has to be set
  // again on the new one.
  Shape(PrimitiveType::Cube, "Glow", {-2.8f, 0.3f, 2.6f}, {0.6f, 0.6f, 0.6f}, Color::Hex(0xFECA57))
      ->GetComponent<MeshRenderer>()
      ->SetSharedMaterial([] {
        auto m = Material::Create("Self-Illumin/Diffuse");
        m->SetColor(Color::Hex(0xFECA57));
        return m;
      }());

  GameObject* line = GameObject::Create("Line");
  auto* lr = line->AddComponent<LineRenderer>();
  // The points lie 0.05 above the floor at y 0, so that the line does not share its plane and
  // flicker.
  lr->SetPositions({{-3, 0.05f, -1.5f}, {-1, 0.05f, -2.0f}, {1, 0.05f, -1.5f}, {3, 0.05f, -2.0f}});
  lr->SetWidth(0.12f, 0.12f);
  lr->SetColors(Color::Hex(0x8E7CC3), Color::Hex(0x1DD1A1));

  GameObject* puff = GameObject::Create("Puff");
  puff->transform()->SetPosition({0, 1.6f, 1.2f});
  // A pitch of -90 turns the forward axis straight up, so the puff rises.
  puff->transform()->SetEulerAngles({-90, 0, 0});
  auto* ps = puff->AddComponent<ParticleSystem>();
  ps->startSpeed = 1.2f;
  ps->startSize = 0.35f;
  ps->startLifetime = 2;
  // At 20 particles a second, each living 2 seconds, about 40 are alive once the puff has settled.
  ps->emissionRate = 20;
  ps->startColor = Color(1, 1, 1, 0.8f);
  ps->endColorFactor = Color(1, 1, 1, 0);

  GameObject* title = GameObject::Create("Title");
  title->transform()->SetPosition({0, 2.9f, 1.2f});
  auto* text = title->AddComponent<TextMesh>();
  text->text = "pethome";
  text->fontStyle = FontStyle::Bold;
  text->characterSize = 0.6f;
  text->anchor = TextAnchor::MiddleCenter;
  text->alignment = TextAlignment::Center;
  text->color = Color::Hex(0x4A3428);

  // The overlay: an orthographic camera that sees only layer 5 and draws over the scene.
  GameObject* ui = GameObject::Create("UICamera");
  ui->tag = "UICamera";
  auto* uc = ui->AddComponent<Camera>();
  uc->orthographic = true;
  uc->orthographicSize = 5;
  uc->depth = 1;
  // Only depth is cleared, so the picture of the main camera stays behind the badge. Clearing
  // colour here would wipe it.
  uc->clearFlags = CameraClearFlags::Depth;
  uc->cullingMask = 1 << 5;
  // The main camera leaves out the same bit that the overlay keeps (1 << 5 is 32). If the layer
  // changes, both masks and the badge's layer must change together.
  c->cullingMask = ~(1 << 5);
  ui->transform()->SetPosition({100, 0, -10});

  auto badge = std::make_shared<Texture2D>(64, 64);
  badge->Fill(Color::Hex(0xFF9F43));
  // The border is 4 texels wide on each side: 0 to 3 and 60 to 63.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (x < 4 || y < 4 || x >= 60 || y >= 60) badge->SetPixel(x, y, Color::Hex(0xFFF6E5));
  badge->Apply();
  GameObject* icon = GameObject::Create("Badge");
  icon->layer = 5;
  // The overlay camera stands at x 100, so the badge is placed from there. An orthographic size of
  // 5 shows y -5 to 5, and the badge, one unit high, covers 3.5 to 4.5.
  icon->transform()->SetPosition({100 - 2.2f, 4.0f, 0});
  auto* sr = icon->AddComponent<SpriteRenderer>();
  // 64 texels at 64 to the unit make the badge one unit wide.
  sr->sprite = Sprite::Create(badge, {}, {0.5f, 0.5f}, 64);
}

}  // namespace content
