#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

// A renderer's material() is its own copy: changing it leaves every other user of the shared
// material alone, and later calls give the same copy.
TEST(Material, RendererMaterialIsItsOwnCopy) {
  engine::testing::Harness h;
  auto shared = Material::Create("Standard");
  shared->SetColor(Color::white);
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(shared);
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(shared);
  auto own = a->material();
  own->SetColor(Color::red);
  EXPECT_EQ(shared->color(), Color::white);
  EXPECT_EQ(b->sharedMaterial()->color(), Color::white);
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);  // from now on the renderer draws with its copy
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, shared->name + " (Instance)");
}

// A shared material changes every renderer that uses it.
TEST(Material, SharedMaterialChangesEveryUser) {
  engine::testing::Harness h;
  auto shared = Material::Create("Unlit/Color");
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(shared);
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(shared);
  a->sharedMaterial()->SetColor(Color::blue);
  EXPECT_EQ(b->sharedMaterial()->color(), Color::blue);
}

// A clone shares its original's materials until it asks for its own.
TEST(Material, CloneSharesUntilItAsksForItsOwn) {
  engine::testing::Harness h;
  GameObject* original = Primitives::CreateObject(PrimitiveType::Cube);
  auto* r = original->GetComponent<MeshRenderer>();
  auto own = r->material();
  own->SetColor(Color::green);
  GameObject* copy = Object::Instantiate(original);
  auto* cr = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(cr->sharedMaterial(), own);
  auto cloneOwn = cr->material();
  EXPECT_NE(cloneOwn, own);
  EXPECT_EQ(cloneOwn->color(), Color::green);
  cloneOwn->SetColor(Color::red);
  EXPECT_EQ(own->color(), Color::green);
}

// materials() gives own copies of every slot; SetMaterial installs one without another copy.
TEST(Material, EverySlotAndSetMaterial) {
  engine::testing::Harness h;
  auto s0 = Material::Create("Standard"), s1 = Material::Create("Standard");
  auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
  r->SetSharedMaterials({s0, s1});
  auto mats = r->materials();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_NE(mats[0], s0);
  EXPECT_NE(mats[1], s1);
  EXPECT_EQ(r->materials(), mats);
  auto mine = Material::Create("Unlit/Texture");
  r->SetMaterial(mine);
  EXPECT_EQ(r->material(), mine);
  EXPECT_EQ(r->sharedMaterials()[1], mats[1]);
}

// Unset properties read their defaults; named offsets, scales and textures are kept per name.
TEST(Material, PropertiesAndDefaults) {
  auto m = Material::Create("Standard");
  EXPECT_EQ(m->color(), Color::white);
  EXPECT_EQ(m->GetFloat("_Rotation"), 0);
  EXPECT_EQ(m->mainTexture(), nullptr);
  EXPECT_EQ(m->GetTextureScale("_BumpMap"), Vector2(1, 1));
  EXPECT_FALSE(m->HasProperty("_TintColor"));
  m->SetTextureOffset("_MainTex", {0.25f, 0.5f});
  m->SetTextureOffset("_BumpMap", {1, 2});
  m->SetFloat("_Rotation", 90);
  m->SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 1));
  auto tex = std::make_shared<Texture2D>(2, 2);
  m->SetMainTexture(tex);
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(m->GetTextureOffset("_BumpMap"), Vector2(1, 2));
  EXPECT_EQ(m->GetFloat("_Rotation"), 90);
  EXPECT_EQ(m->GetTexture("_MainTex"), tex);
  EXPECT_EQ(m->drawColor(), Color(0.5f, 0.5f, 0.5f, 1));
  Material copy(*m);
  copy.SetFloat("_Rotation", 10);
  EXPECT_EQ(m->GetFloat("_Rotation"), 90);
}

// Shaders are found by name with their queues; an unknown name gives null and a warning, and a
// material asked for one falls back to the lit default.
TEST(Material, ShadersByNameAndRenderQueue) {
  engine::testing::Harness h;
  struct Case {
    const char* name;
    int queue;
    ShaderProgram program;
    BlendMode blend;
  };
  const Case cases[] = {
      {"Standard", 2000, ShaderProgram::Lit, BlendMode::Opaque},
      {"Self-Illumin/Diffuse", 2000, ShaderProgram::Lit, BlendMode::Opaque},
      {"Unlit/Texture", 2000, ShaderProgram::Unlit, BlendMode::Opaque},
      {"Sprites/Default", 3000, ShaderProgram::Unlit, BlendMode::Alpha},
      {"Particles/Additive", 3000, ShaderProgram::Unlit, BlendMode::Additive},
      {"Skybox/Panoramic", 1000, ShaderProgram::Sky, BlendMode::Opaque},
  };
  for (const Case& c : cases) {
    auto s = Shader::Find(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->renderQueue(), c.queue) << c.name;
    EXPECT_EQ(s->program(), c.program) << c.name;
    EXPECT_EQ(s->blend(), c.blend) << c.name;
  }
  EXPECT_EQ(Shader::Find("No/Such"), nullptr);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "No/Such"));
  auto m = Material::Create("No/Such");
  EXPECT_EQ(m->shader()->name(), "Standard");
  m->SetShader(Shader::Find("Sprites/Default"));
  EXPECT_EQ(m->renderQueue(), 3000);
  m->SetRenderQueue(2450);
  EXPECT_EQ(m->renderQueue(), 2450);
  m->SetRenderQueue(-1);
  EXPECT_EQ(m->renderQueue(), 3000);
}

// Global shader values are seen by every material and start again with a restart.
TEST(Material, GlobalFloatsLastUntilARestart) {
  engine::testing::Harness h;
  Shader::SetGlobalFloat("_reflectionFactor", 0.4f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_reflectionFactor"), 0.4f);
  EXPECT_EQ(Shader::GetGlobalFloat("_never"), 0);
  h.Restart();
  EXPECT_EQ(Shader::GetGlobalFloat("_reflectionFactor"), 0);
}
