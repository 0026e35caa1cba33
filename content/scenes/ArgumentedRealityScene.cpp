/*
 * Builds the photo scene, in which the pet stands in front of the live camera picture.
 * BuildArgumentedReality creates the 3D side first, then the two control components, then three
 * interface panels, and last the pet's spawner and the opening fade. The panel builders both read
 * and fill the controls: buttons call CamerControl or PetTouchControl, and widgets those two need
 * later are stored in their fields. The controls must therefore exist before the panels are made.
 */
#include "content/scenes/ArgumentedRealityScene.h"

#include <string>

#include "AR/CamerControl.h"
#include "AR/FadeIn.h"
#include "AR/PetTouchControl.h"
#include "content/scenes/KeptControllers.h"
#include "content/scenes/PetSpawn.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;

// Top and bottom edges of the interface, measured from its centre; the button rows are placed
// relative to them.
constexpr float kTop = 400, kBottom = -400;

// A round-cornered button with an icon and a small caption under it.
UIButton* ViewButton(GameObject* parent, const std::string& name, Vector2 pos, float size, const std::string& sprite,
                     const std::string& icon, const std::string& caption, int depth) {
  UIButton* button = UIFactory::Button(parent, name, pos, {size, size}, {}, sprite, depth);
  // Icon and caption offsets follow the button's size, while the caption's font stays at 14. On a
  // 112 button the icon is about 58 wide and the caption sits about 36 below the centre, still on
  // the button's face.
  Icon(button->gameObject(), "Icon", icon, {0, size * 0.08f}, size * 0.52f, depth + 1);
  Text(button->gameObject(), "Caption", caption, {0, -size * 0.32f}, 14, true, depth + 2,
       sprite == "button_white" ? Art::kChocolate : Color::white);
  return button;
}

void MakeViewCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 60;
  camera->clearFlags = CameraClearFlags::SolidColor;
  // This colour fills the view behind the pet as long as the camera picture is hidden.
  camera->backgroundColor = Art::kChocolate;
  camera->farClipPlane = 100;

  RenderSettings::SetAmbientLight(Color(0.50f, 0.52f, 0.58f));
  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  sun->transform()->SetEulerAngles({35, -25, 0});
}

// The camera picture: a plane (10 x 10, turned upright by CamerControl) under a holder that
// makes it 24 x 30 units, drawn without lighting; hidden until the first picture comes.
MeshRenderer* MakeCameraQuad() {
  GameObject* holder = GameObject::Create("CameraPicture");
  // The picture stands 26 units from the camera (z 16 against -10), where a 60 degree vertical
  // view is 2 * 26 * tan(30), about 30 units high. That matches its 30 unit side, so moving the
  // picture or changing the field of view means rescaling the holder. The pet, at z 0, stays in
  // front of it.
  holder->transform()->SetPosition({0, 0, 16});
  holder->transform()->SetLocalScale({3, 3, 3});
  GameObject* quad = Primitives::CreatePrimitive(PrimitiveType::Plane, "Quad");
  quad->transform()->SetParent(holder->transform(), false);
  quad->transform()->SetLocalEulerAngles({0, -90, 90});
  quad->transform()->SetLocalScale({1, 1, 0.8f});
  auto* renderer = quad->GetComponent<MeshRenderer>();
  // Unlit, so the scene's ambient light and sun, which are meant for the pet, do not tint the
  // camera picture.
  renderer->material()->SetShader(Shader::Find("Unlit/Texture"));
  renderer->material()->SetColor(Color::white);
  renderer->SetEnabled(false);
  return renderer;
}

GameObject* MakeMainButtons(GameObject* root, CamerControl* view, PetTouchControl* touch) {
  // The panels are layered by depth: these buttons at 10, the photo preview at 20 and the help at
  // 30, so each covers the ones before it.
  GameObject* main = UIFactory::Panel(root, "Main", 10)->gameObject();
  Ref<CamerControl> v(view);
  Ref<PetTouchControl> p(touch);
  On(ViewButton(main, "ButtonBack", {-184, kTop - 64}, 72, "button_orange", "arrow_left", "Back", 2), v,
     [](CamerControl& c, GameObject*) { c.Back(); });
  On(ViewButton(main, "ButtonInfo", {184, kTop - 64}, 72, "button_blue", "question", "Help", 2), v,
     [](CamerControl& c, GameObject*) { c.Info(); });
  On(ViewButton(main, "ButtonExchange", {184, kTop - 150}, 72, "button_blue", "camera", "Switch", 2), v,
     [](CamerControl& c, GameObject*) { c.ExchangeCamera(); });
  UIButton* pause = ViewButton(main, "ButtonPause", {-150, kBottom + 84}, 80, "button_white", "zanting", "Pause", 2);
  On(pause, p, [](PetTouchControl& t, GameObject*) { t.PauseAnimation(); });
  // The touch control keeps this button as well as receiving its clicks, so it can reach the
  // widget itself.
  touch->button_pause = pause;
  On(ViewButton(main, "ButtonPhoto", {0, kBottom + 92}, 112, "button_orange", "camera", "Photo", 2), v,
     [](CamerControl& c, GameObject*) { c.Photo(); });
  On(ViewButton(main, "ButtonReset", {150, kBottom + 84}, 80, "button_white", "house", "Reset", 2), p,
     [](PetTouchControl& t, GameObject*) { t.ResetPOsition(); });
  return main;
}

GameObject* MakeInfoPanel(GameObject* root, CamerControl* view) {
  GameObject* panel = UIFactory::Panel(root, "PanelInfo", 30)->gameObject();
  // The veil is 1400 high against a layout of 800, so it still covers the view on screens taller
  // than the layout.
  UISprite* veil = UIFactory::Sprite(panel, "Veil", "white", {0, 0}, {480, 1400}, 0);
  veil->SetColor(Color(0, 0, 0, 0.35f));
  UIFactory::Sprite(panel, "Card", "panel", {0, 0}, {408, 460}, 1);
  Icon(panel, "Icon", "camera", {0, 160}, 64, 2);
  Text(panel, "Title", "Photo with your dog", {0, 100}, 28, true, 2);
  const char* lines[] = {"Drag the dog to move it.", "Drag beside it to turn it.", "Pinch with two fingers",
                         "to make it bigger or smaller.", "Then take a photo and share it!"};
  // Five lines, 34 apart, run from y 44 down to -92. A sixth would land at -126, almost touching
  // the close button, whose top edge is at -140.
  float y = 44;
  for (const char* line : lines) {
    Text(panel, "Line", line, {0, y}, 20, false, 2);
    y -= 34;
  }
  UIButton* ok = UIFactory::Button(panel, "ButtonClose", {0, -172}, {200, 64}, {}, "button_green", 2);
  Text(ok->gameObject(), "Caption", "Got it", {0, 0}, 24, true, 3, Color::white);
  // The same Info call sits behind the Help button of the main panel, so it is made both while
  // this panel is hidden and while it is shown.
  On(ok, Ref<CamerControl>(view), [](CamerControl& c, GameObject*) { c.Info(); });
  panel->SetActive(false);
  return panel;
}

GameObject* MakePhotoPreview(GameObject* root, CamerControl* view) {
  GameObject* preview = UIFactory::Panel(root, "Photo", 20)->gameObject();
  UISprite* veil = UIFactory::Sprite(preview, "Veil", "white", {0, 0}, {480, 1400}, 0);
  veil->SetColor(Color(Art::kChocolate.r, Art::kChocolate.g, Art::kChocolate.b, 0.92f));
  // The frame leaves a 14 unit border left and right of the 336 x 560 picture. As the picture sits
  // 2 higher than the frame, the border is 12 at the top and 16 at the bottom. The picture's 3:5
  // shape is that of a 480 x 800 screen.
  UIFactory::Sprite(preview, "Frame", "panel_white", {0, 40}, {364, 588}, 1);
  GameObject* picture = Group(preview, "Picture", {0, 42});
  auto* texture = picture->AddComponent<UITexture>();
  texture->SetDimensions(336, 560);
  texture->SetDepth(2);
  view->texture_pothto = texture;

  GameObject* notice = Group(preview, "Saved", {0, 40});
  // Depths 4 and 5 put the notice above the picture at depth 2. It starts hidden, and the view
  // keeps it in saved_notice.
  UIFactory::Sprite(notice, "Back", "button_green", {0, 0}, {180, 64}, 4);
  Text(notice, "Caption", "Saved", {0, 0}, 26, true, 5, Color::white);
  notice->SetActive(false);
  view->saved_notice = notice;

  Ref<CamerControl> v(view);
  const float y = kBottom + 70;
  // This Back button calls CloseObjMain, unlike the one on the main panel, which calls Back. The
  // four buttons stand 112 apart around the centre, and their top edge at -292 stays clear of the
  // frame's lower edge at -254.
  On(ViewButton(preview, "ButtonClose", {-168, y}, 76, "button_orange", "arrow_left", "Back", 2), v,
     [](CamerControl& c, GameObject*) { c.CloseObjMain(); });
  On(ViewButton(preview, "ButtonDelete", {-56, y}, 76, "button_red", "close", "Delete", 2), v,
     [](CamerControl& c, GameObject*) { c.Deleat(); });
  On(ViewButton(preview, "ButtonSave", {56, y}, 76, "button_green", "arrow_down", "Save", 2), v,
     [](CamerControl& c, GameObject*) { c.SaveImage(); });
  On(ViewButton(preview, "ButtonShare", {168, y}, 76, "button_blue", "arrow_up", "Share", 2), v,
     [](CamerControl& c, GameObject*) { c.Share(); });
  preview->SetActive(false);
  return preview;
}

}  // namespace

void BuildArgumentedReality() {
  MakeKeptControllers();
  MakeViewCamera();
  MeshRenderer* quad = MakeCameraQuad();
  MakeAudio("Sounds/MusicLoop");

  // The touch handler publishes itself before the spawner hands it the pet.
  GameObject* controls = GameObject::Create("ARControl");
  auto* touch = controls->AddComponent<PetTouchControl>();
  auto* view = controls->AddComponent<CamerControl>();
  // The view gets the renderer itself, which is still disabled at this point, not just its
  // texture.
  view->camera_texture = quad;
  view->shareLink = Settings::GetString("addresses.shareLink");

  GameObject* root = UIFactory::Root("UI Root");
  // Each builder returns its panel's root object for the view to keep. The main panel starts
  // active, the other two inactive.
  view->ObjMain = MakeMainButtons(root, view, touch);
  view->ObjPhoto = MakePhotoPreview(root, view);
  view->panel_info = MakeInfoPanel(root, view);

  // Places the pet 3 units below the centre of the view, 10 units in front of the camera, and
  // turns it by 180 degrees to face the player.
  AddPlayerChangeSet(PetControl::SceneType::AR, {0, -3, 0}, {0, 180, 0});

  auto* fade = GameObject::Create("FadeIn")->AddComponent<FadeIn>();
  fade->BaseColor = Art::kCream;
  fade->Duration = 0.6f;
}

}  // namespace content
