/*
 * Holds the building blocks that little games' scenes share, and the builder of the menu they are
 * chosen from. A game's builder calls the frame first, then takes a camera, the lights and the
 * header as it needs them, and passes the returned labels to its own controller. Buttons take
 * plain callbacks, so they know nothing of the game behind them. The functions keep no state of
 * their own between calls.
 */
#include "content/scenes/LittleGameScenes.h"

#include <string>

#include "GameManager/AudioManager.h"
#include "LittleGame/LittleGameControl.h"
#include "LittleGame/LittleGameExit.h"
#include "content/scenes/KeptControllers.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/LittleGameArt.h"
#include "content/ui/PlayGameBuilder.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/draw/UiImage.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIEventListener.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
}  // namespace

void MakeLittleGameFrame(BackKey backKey) {
  MakeKeptControllers();
  // With ReadByGame no second reader is added, so one press of the back key is not answered twice.
  if (backKey == BackKey::ToRoom) GameObject::Create("LittleGameControl")->AddComponent<LittleGameControl>();
}

void BuildSelectLittleGameScene() {
  MakeKeptControllers();
  MakeBackdropCamera(InterfaceArt::kCream);
  BuildPlayGameMenu(UIFactory::Root("UI Root"));
  MakeAudio("Sounds/MusicLoop");
}

engine::UIButton* CaptionButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                engine::Vector2 pos, float width, const char* sprite, const char* icon, int depth,
                                std::function<void()> onPress) {
  UIButton* b = UIFactory::Button(parent, name, pos, {width, 68}, {}, sprite, depth);
  // Measured from the button's left edge: the icon's middle stays 34 units inside it at any width.
  // A width of 220 gives x = 34 - 110 = -76.
  Icon(b->gameObject(), "Icon", icon, {34 - width / 2, 0}, 36, depth + 1);
  Text(b->gameObject(), "Caption", caption, {20, 0}, 22, true, depth + 1, Color::white);
  // The callback moves into the button's handler and lives there, so whatever it captures must
  // stay valid until a press or be checked at the press.
  b->AddOnClick([onPress = std::move(onPress)](GameObject*) {
    // The sound comes first, because onPress may leave the scene.
    AudioManager::Click();
    onPress();
  });
  return b;
}

engine::UILabel* HeaderCounter(engine::GameObject* parent, const std::string& name, const std::string& title,
                               engine::Vector2 pos) {
  GameObject* group = Group(parent, name, pos);
  Text(group, "Title", title, {0, 14}, 16, false, 3);
  return Text(group, "Value", "0", {0, -12}, 26, true, 3);
}

GameHeader MakeGameHeader(engine::GameObject* main, std::function<void()> onBack) {
  // The listener is fetched only for its presence on the panel, which makes the panel itself take
  // presses. The panel sits at depth 1, under the back button at 2 and the labels at 3.
  UIEventListener::Get(UIFactory::Sprite(main, "Header", "panel", {0, 352}, {456, 84}, 1)->gameObject());
  UIButton* back = UIFactory::Button(main, "Back", {-184, 352}, {64, 60}, {}, "button_orange", 2);
  Icon(back->gameObject(), "Icon", "arrow_left", {0, 0}, 36, 3);
  back->AddOnClick([onBack = std::move(onBack)](GameObject*) {
    AudioManager::Click();
    onBack();
  });
  // The struct gives its pointers no starting values, so a field added to it must be filled here
  // too.
  GameHeader header;
  header.score = HeaderCounter(main, "Score", "Score", {-70, 352});
  header.best = HeaderCounter(main, "Best", "Best", {50, 352});
  // Built by hand rather than by HeaderCounter, because the title moves 12 to the right to make
  // room for the coin. The heights, 14 and -12, must match HeaderCounter's to keep the row level.
  GameObject* coins = Group(main, "Coins", {165, 352});
  Icon(coins, "Icon", "coin", {-26, 14}, 22, 3);
  Text(coins, "Title", "Coins", {12, 14}, 16, false, 3);
  header.coins = Text(coins, "Value", "0", {0, -12}, 26, true, 3);
  return header;
}

engine::Camera* MakeFlatGameCamera(engine::Color background, engine::Vector3 position) {
  using namespace engine;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(position);
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = background;
  return camera;
}

engine::Camera* MakeGameCamera(engine::Color background, engine::Vector3 position, engine::Vector3 eulerAngles,
                               float farClipPlane) {
  using namespace engine;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(position);
  cam->transform()->SetEulerAngles(eulerAngles);
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 60;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = background;
  camera->farClipPlane = farClipPlane;
  return camera;
}

void MakeSunAndFill(engine::Color ambient, engine::Vector3 eulerAngles, float intensity) {
  using namespace engine;
  // Ambient light is a global render setting, not part of the sun object, so a later call replaces
  // it.
  RenderSettings::SetAmbientLight(ambient);
  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = intensity;
  sun->transform()->SetEulerAngles(eulerAngles);
}

// Runs `paint` at once on a temporary image, then copies the result into a texture, so the
// callback may capture locals by reference. At 64 pixels per unit, a picture 128 wide covers two
// world units.
std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& name, int w, int h, float pixelsPerUnit,
                                              const std::function<void(engine::UiPainter&)>& paint) {
  using namespace engine;
  UiImage image(w, h);
  UiPainter painter(image);
  paint(painter);
  // The painter counts rows from the top, the texture from the bottom.
  auto texture = std::make_shared<Texture2D>(w, h);
  // Turns the rows over: with h = 4, image row 0 goes to texture row 3 and row 3 to row 0. A
  // straight copy would show the picture upside down.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) texture->SetPixel(x, h - 1 - y, image.GetPixel(x, y));
  texture->Apply();
  auto sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, pixelsPerUnit);
  sprite->name = name;
  return sprite;
}

}  // namespace content
