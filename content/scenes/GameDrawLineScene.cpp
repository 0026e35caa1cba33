/*
 * Builds the object tree of a puzzle in which lines join dots on a grid: painted sprites,
 * synthesised sounds, missions with their levels, inactive templates, the board and the widget
 * interface. BuildGameDrawLine makes the art first, because missions and templates share its
 * sprites, and the palette before the missions, because the level maker needs its size.
 * GameManager comes near the end and receives templates, missions, sounds and labels through its
 * public fields. The code runs once per build; what stays behind to run later is the button
 * handlers, which reach GameManager and UIEvents through Ref handles.
 */
#include "content/scenes/GameDrawLineScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "LittleGame/GameDrawLine/AudioSources.h"
#include "LittleGame/GameDrawLine/BlackArea.h"
#include "LittleGame/GameDrawLine/GameManager.h"
#include "LittleGame/GameDrawLine/GridCell.h"
#include "LittleGame/GameDrawLine/LevelsManager.h"
#include "LittleGame/GameDrawLine/Line.h"
#include "LittleGame/GameDrawLine/Mission.h"
#include "LittleGame/GameDrawLine/Timer2.h"
#include "LittleGame/GameDrawLine/UIEvents.h"
#include "content/scenes/DrawLineLevels.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/draw/UiImage.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/elements/Text.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIProgressBar.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;

// The grid's area in world units (the camera shows 6 x 10), centred a little below the middle.
constexpr float kGridSide = 5.4f, kGridCentreY = -0.25f;
constexpr int kPicture = 96;  // pixels of a board picture, one world unit

// Width, height and pixels per unit are all 96, so a picture measures 96 / 96 = 1 world unit, and
// the scale of the object that shows it reads directly as its size in world units.
std::shared_ptr<Sprite> Picture(const std::string& name, const std::function<void(UiPainter&)>& paint) {
  return PaintedSprite(name, kPicture, kPicture, kPicture, paint);
}

// One set is made per build and shared by pointer: the templates and every dot pair of every level
// show the same pictures.
struct BoardArt {
  std::shared_ptr<Sprite> cell, tint, dot, connected, blob, cover, board;
};

// The cell and the board carry their own colours. The others are painted white so that the colour
// of the renderer showing them can tint them; the black shadow under a dot stays black whatever
// the tint.
BoardArt MakeBoardArt() {
  const float k = kPicture;
  BoardArt art;
  // The inset of 4 pixels leaves 88 of 96, so two cells side by side at full scale show a gap of 8
  // pixels.
  art.cell = Picture("cell", [k](UiPainter& p) {
    p.FillRoundedRect({4, 4, k - 8, k - 8}, 14, Color::Hex(0xFFFDF8));
    p.StrokeRoundedRect({4, 4, k - 8, k - 8}, 14, 2, Color::Hex(0xEADBC4));
  });
  art.tint = Picture("cell_tint", [k](UiPainter& p) { p.FillRoundedRect({4, 4, k - 8, k - 8}, 14, Color::white); });
  art.dot = Picture("dot", [k](UiPainter& p) {
    p.FillCircle({k / 2, k / 2 + 3}, k * 0.42f, Color(0, 0, 0, 0.18f));
    p.FillCircle({k / 2, k / 2}, k * 0.42f, Color::white);
    p.FillCircle({k * 0.38f, k * 0.36f}, k * 0.1f, Color(1, 1, 1, 0.45f));
  });
  art.connected = Picture("dot_connected", [k](UiPainter& p) {
    // The shadow is painted before the disc, which then hides all but its edge. Its reach is 0.46
    // * 96 + 3 = 47.2 pixels from the centre, just inside the 48 to the picture's border; a larger
    // radius would be cut off.
    p.FillCircle({k / 2, k / 2 + 3}, k * 0.46f, Color(0, 0, 0, 0.18f));
    p.FillCircle({k / 2, k / 2}, k * 0.46f, Color::white);
    p.StrokeCircle({k / 2, k / 2}, k * 0.34f, 5, Color(1, 1, 1, 0.7f));
  });
  art.blob = Picture("blob", [k](UiPainter& p) { p.FillCircle({k / 2, k / 2}, k * 0.48f, Color::white); });
  art.cover = Picture("cover", [k](UiPainter& p) { p.FillRect({0, 0, k, k}, Color::white); });
  // A brown plate with a cream one painted over it, 3 pixels in. The board object is scaled to
  // 5.6, so that border becomes 3 / 96 * 5.6 = 0.175 world units wide.
  art.board = Picture("board", [k](UiPainter& p) {
    p.FillRoundedRect({0, 0, k, k}, 8, Color::Hex(0x8A5A30));
    p.FillRoundedRect({3, 3, k - 6, k - 6}, 6, Color::Hex(0xF3E3C8));
  });
  return art;
}

// The pitch rises from 500 to 1100 Hz in 0.07 s. The clip lasts 0.12 s, which leaves 0.05 s for
// the tone to fade instead of being cut.
std::shared_ptr<AudioClip> Bubble() {
  Synth s(0.12f);
  s.Glide(0, 0.07f, 500, 1100, 0.5f, Waveform::Sine, {0.003f, 0.03f, 0.3f, 0.04f});
  s.Normalize(0.4f);
  return s.ToClip("DrawLineBubble");
}

// The second note enters after 0.08 s, while the first still rings. Normalize comes after both,
// since the peak of the mix is known only once they are added together.
std::shared_ptr<AudioClip> Connected() {
  Synth s(0.7f);
  s.Chime(0, Synth::NoteFrequency(7), 0.5f, 0.4f);       // E5
  s.Chime(0.08f, Synth::NoteFrequency(14), 0.6f, 0.5f);  // B5
  s.Normalize(0.6f);
  return s.ToClip("DrawLineConnected");
}

SpriteRenderer* AddSprite(GameObject* go, const std::shared_ptr<Sprite>& sprite, int order,
                          Color color = Color::white) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  sr->color = color;
  return sr;
}

// The templates the board is built from; inactive, so no find sees them.
struct Templates {
  GameObject *cell, *line, *dot, *blob;
};

Templates MakeTemplates(const BoardArt& art) {
  GameObject* root = GameObject::Create("Templates");
  // The root is switched off before it has children, so no template is ever active in the scene.
  // The templates' own flags are left alone; only the parent holds them inactive.
  root->SetActive(false);
  Templates t{};
  t.cell = GameObject::Create("GridCell", root->transform());
  t.cell->tag = "GridCell";
  AddSprite(t.cell, art.cell, 0);
  t.cell->AddComponent<BoxCollider2D>()->size = {1, 1};
  t.cell->AddComponent<GridCell>();
  GameObject* background = GameObject::Create("background", t.cell->transform());
  background->transform()->SetLocalPosition({0, 0, -0.5f});
  // The tint lies over the cell picture but its renderer starts disabled, so a fresh cell shows
  // plain cream until the tint is enabled and coloured.
  AddSprite(background, art.tint, 1)->SetEnabled(false);

  // The piece is made before the line, because the Line component is given a pointer to it as its
  // prefab.
  GameObject* piece = GameObject::Create("LinePiece", root->transform());
  auto* lr = piece->AddComponent<LineRenderer>();
  lr->sortingOrder = 2;
  t.line = GameObject::Create("Line", root->transform());
  t.line->tag = "GridLine";
  t.line->AddComponent<Line>()->linePiecePrefab = piece;

  t.dot = GameObject::Create("Dot", root->transform());
  t.dot->tag = "GridCellContent";
  AddSprite(t.dot, art.dot, 3);
  GameObject* number = GameObject::Create("Number", t.dot->transform());
  number->transform()->SetLocalPosition({0, 0, -0.1f});
  auto* text = number->AddComponent<TextMesh>();
  text->anchor = TextAnchor::MiddleCenter;
  text->alignment = TextAlignment::Center;
  text->fontStyle = FontStyle::Bold;
  text->characterSize = 0.45f;
  text->sortingOrder = 4;

  t.blob = GameObject::Create("DraggingElement", root->transform());
  AddSprite(t.blob, art.blob, 6);
  GameObject* effect = GameObject::Create("ColorsEffect", t.blob->transform());
  auto* ps = effect->AddComponent<ParticleSystem>();
  // The particles wait for an explicit start instead of playing as soon as a blob appears. At 24 a
  // second and a life of 0.5 s, about 12 are alive at once, each shrinking to nothing.
  ps->playOnAwake = false;
  ps->startLifetime = 0.5f;
  ps->startSpeed = 1.2f;
  ps->startSize = 0.12f;
  ps->emissionRate = 24;
  ps->shape = ParticleShape::Sphere;
  ps->shapeRadius = 0.2f;
  ps->endSizeFactor = 0;
  ps->sortingOrder = 7;
  return t;
}

// Mission-1 to Mission-4 with their levels; their colours tint the finger's blob.
GameObject* MakeMissions(const BoardArt& art, int colours) {
  GameObject* missions = GameObject::Create("Missions");
  const Color tints[4] = {Art::kOrange, Art::kBlue, Art::kGreen, Art::kViolet};
  const std::vector<DrawLineMission>& list = DrawLineMissions();
  for (size_t m = 0; m < list.size(); ++m) {
    const DrawLineMission& d = list[m];
    // Object names count from 1 while the list counts from 0, so entry 0 becomes "Mission-1".
    GameObject* go = GameObject::Create("Mission-" + std::to_string(m + 1), missions->transform());
    auto* levels = go->AddComponent<LevelsManager>();
    levels->defaultSprite = art.dot;
    levels->numberOfRows = d.rows;
    levels->numberOfCols = d.cols;
    // The colour count is the size of the same palette that GameManager gets as color_cell, 8
    // here, so the levels and the manager agree on how many colours exist.
    levels->levels = MakeDrawLineLevels(d.rows, d.cols, d.pairs, d.levels, d.seed, colours);
    // The level maker is given no art, so the sprites are filled in afterwards. Both loops go by
    // reference; with copies the sprites would be lost at the end of each turn.
    for (Level& level : levels->levels)
      for (Level::DotsPair& pair : level.dotsPairs) {
        pair.sprite = art.dot;
        pair.connectSprite = art.connected;
      }
    auto* mission = go->AddComponent<Mission>();
    // The remainder keeps the index inside the four tints: a fifth mission would start again with
    // orange.
    mission->missionColor = tints[m % 4];
    mission->isLocked = false;
  }
  return missions;
}

// The black cover of the reload: clear until "Running" is set, then it darkens in 0.3 s.
void MakeBlackArea(const BoardArt& art) {
  GameObject* go = GameObject::Create("BlackArea");
  // Depth -8 lies between the dragged blob at -6 and the camera at -10, so the cover is in front
  // of the whole board. At 8 x 12 it overlaps the 6 x 10 view by one unit on each side.
  go->transform()->SetPosition({0, 0, -8});
  go->transform()->SetLocalScale({8, 12, 1});
  SpriteRenderer* cover = AddSprite(go, art.cover, 100, Color(0.09f, 0.06f, 0.04f, 0));
  // The renderer starts disabled on top of its zero alpha, so the animation shows only once the
  // renderer is enabled.
  cover->SetEnabled(false);
  auto clear = std::make_shared<AnimationClip>("Clear");
  clear->SetFloatKeys("", "_Alpha", {{0, 0}});
  auto dark = std::make_shared<AnimationClip>("Dark");
  dark->SetFloatKeys("", "_Alpha", {{0, 0}, {0.3f, 1}});
  auto controller = std::make_shared<AnimatorController>("BlackArea");
  controller->AddParameter("Running", AnimatorControllerParameterType::Bool);
  // The transitions have no blend time, so the 0.3 s fade comes from the keys of the dark clip
  // alone. Clearing "Running" drops the alpha back to 0 in one step.
  controller->AddState("Clear", clear).AddTransition("Dark").If("Running").SetDuration(0);
  controller->AddState("Dark", dark).AddTransition("Clear").IfNot("Running").SetDuration(0);
  go->AddComponent<Animator>()->SetController(controller);
  go->AddComponent<BlackArea>();
}

// A button with an icon and a caption; a press plays the button sound, then the handler.
template <class T>
void Button(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos, const char* sprite,
            const char* icon, int depth, Ref<T> target, void (*handler)(T&)) {
  UIButton* b = UIFactory::Button(parent, name, pos, {200, 68}, {}, sprite, depth);
  Icon(b->gameObject(), "Icon", icon, {-66, 0}, 36, depth + 1);
  Text(b->gameObject(), "Caption", caption, {20, 0}, 22, true, depth + 1, Color::white);
  // The click is played first, so the press is heard whatever the handler does next.
  On(b, target, [handler](T& t, GameObject*) {
    AudioManager::Click();
    handler(t);
  });
}

// Only the value label is returned, because the icon and title never change; it reads "0" until
// the game writes to it.
UILabel* Counter(GameObject* parent, const std::string& name, const std::string& title, Vector2 pos, const char* icon) {
  GameObject* group = Group(parent, name, pos);
  Icon(group, "Icon", icon, {-34, 16}, 24, 3);
  Text(group, "Title", title, {10, 16}, 16, false, 3);
  return Text(group, "Value", "0", {0, -14}, 28, true, 3);
}

}  // namespace

void BuildGameDrawLine() {
  MakeLittleGameFrame(BackKey::ReadByGame);
  MakeAudio("Sounds/MusicLoop");

  MakeFlatGameCamera(Color::Hex(0xDCEBFF), {0, 0, -10});

  // The kept sound holder: a music slot and the effects source whose volume the board's sounds take.
  GameObject* holder = GameObject::Create("AudioSources");
  // The two sources are alike and differ only by their place in the component order. AudioSources
  // is added after them, so both exist when it is created.
  holder->AddComponent<AudioSource>();
  holder->AddComponent<AudioSource>();
  holder->AddComponent<AudioSources>();

  const BoardArt art = MakeBoardArt();
  const std::vector<Color> colours = {Art::kRed,    Art::kBlue, Art::kGreen,  Art::kYellow,
                                      Art::kViolet, Art::kTeal, Art::kOrange, Color::Hex(0xFF6B9A)};
  GameObject* missions = MakeMissions(art, static_cast<int>(colours.size()));
  const Templates templates = MakeTemplates(art);

  GameObject* scene = GameObject::Create("GameScene");
  GameObject* grid = GameObject::Create("Grid", scene->transform());
  grid->transform()->SetPosition({0, kGridCentreY, 0});
  GameObject* board = GameObject::Create("Board", grid->transform());
  board->transform()->SetLocalPosition({0, 0, 1});
  board->transform()->SetLocalScale({kGridSide + 0.2f, kGridSide + 0.2f, 1});
  AddSprite(board, art.board, -5);
  // No field below receives this object, nor the pivots or "GridLines", so their names and places
  // in the tree are their only handles and should be kept.
  GameObject::Create("Contents", grid->transform());
  GameObject* top = GameObject::Create("GridTopPivot", scene->transform());
  // The two pivots mark opposite corners of the grid: top left at (-2.7, 2.45) and bottom right at
  // (2.7, -2.95), from half of 5.4 around the centre at -0.25.
  top->transform()->SetPosition({-kGridSide / 2, kGridCentreY + kGridSide / 2, 0});
  GameObject* bottom = GameObject::Create("GridBottomPivot", scene->transform());
  bottom->transform()->SetPosition({kGridSide / 2, kGridCentreY - kGridSide / 2, 0});
  GameObject::Create("GridLines", scene->transform());
  MakeBlackArea(art);

  // The count-up clock, a text of the engine's own interface.
  GameObject* canvas = GameObject::Create("Canvas");
  // 480 x 800 has the same shape as the 6 x 10 view, 80 canvas units to a world unit. The grid's
  // top at 2.45 thus lies at 196, and the clock at 262 stays above it.
  canvas->AddComponent<Canvas>()->SetReferenceResolution({480, 800});
  GameObject* time = GameObject::Create("Time", canvas->transform());
  auto* rt = time->AddComponent<RectTransform>();
  rt->SetSizeDelta({200, 30});
  rt->SetAnchoredPosition({0, 262});
  // The engine:: prefix is needed, since plain Text here means the label helper from widgets.
  auto* clock = time->AddComponent<engine::Text>();
  clock->SetFontSize(16);
  clock->SetAlignment(TextAnchor::MiddleCenter);
  clock->SetColor(Art::kChocolate);
  clock->SetRaycastTarget(false);
  time->AddComponent<Timer2>();

  GameObject* uiRoot = UIFactory::Root("UI Root");
  GameObject* main = Group(uiRoot, "GameMain");
  main->AddComponent<UIPanel>()->SetDepth(5);
  UIFactory::Sprite(main, "Header", "panel", {0, 330}, {456, 124}, 1);
  UILabel* cups = Counter(main, "Cups", "Cups", {-150, 350}, "star");
  UILabel* best = Counter(main, "Best", "Best", {0, 350}, "star");
  UILabel* coins = Counter(main, "Coins", "Coins", {150, 350}, "coin");
  UIProgressBar* bar = UIFactory::ProgressBar(main, "TimeBar", {0, 296}, {400, 18}, "bar_green", 3);
  bar->SetValue(1);

  GameObject* over = Group(uiRoot, "GameOver");
  over->AddComponent<UIPanel>()->SetDepth(30);
  // The veil is 1400 high against a reference height of 800, so it still covers a screen that is
  // taller in proportion.
  UISprite* veil = UIFactory::Sprite(over, "Veil", "white", {0, 0}, {480, 1400}, 0);
  veil->SetColor(Color(0.16f, 0.10f, 0.06f, 0.45f));
  UIFactory::Sprite(over, "Card", "panel", {0, 0}, {400, 420}, 1);
  Text(over, "Title", "Time's up!", {0, 150}, 32, true, 3);
  Icon(over, "CoinIcon", "coin", {-40, 80}, 30, 3);
  Text(over, "CoinTitle", "Coins", {20, 80}, 20, false, 3);
  UILabel* coinOver = Text(over, "Coins", "0", {0, 36}, 32, true, 3);
  // The panel is hidden once its parts are in place; GameManager gets a direct pointer to it
  // below.
  over->SetActive(false);

  GameObject* events = GameObject::Create("UIEvents");
  auto* ui = events->AddComponent<UIEvents>();

  GameObject* go = GameObject::Create("GameManager");
  // The fields are filled after the component is added, so code in GameManager that reads them
  // must not run before this function has finished.
  auto* game = go->AddComponent<GameManager>();
  game->gridCellPrefab = templates.cell;
  game->gridLinePrefab = templates.line;
  game->cellContentPrefab = templates.dot;
  game->draggingElementPrefab = templates.blob;
  game->gridCellZPosition = 0;
  // The dragged blob is held nearer to the camera than the cells at 0, yet behind the black cover
  // at -8.
  game->draggingElementZPosition = -6;
  game->color_cell = colours;
  game->waterBubbleSFX = Bubble();
  game->connectedSFX = Connected();
  game->obj_value = missions;
  game->cup1 = cups;
  game->cup2_best = best;
  game->coin = coins;
  game->coin_over = coinOver;
  game->over_obj = over;
  game->progress = bar;

  Ref<GameManager> gameRef(game);
  Ref<UIEvents> uiRef(ui);
  // The plus sign turns each lambda into a plain function pointer. Button is a template, and T
  // cannot be deduced from a lambda, so the call would not compile without it.
  Button(
      main, "Refresh", "Clear", {-110, -300}, "button_blue", "close", 2, gameRef,
      +[](GameManager& g) { g.RefreshGrid(); });
  Button(
      main, "Back", "Back", {110, -300}, "button_orange", "arrow_left", 2, uiRef,
      +[](UIEvents& e) { e.BackTOSelectGameScene(); });
  Button(
      over, "Replay", "Replay", {0, -40}, "button_green", "arrow_right", 3, uiRef,
      +[](UIEvents& e) { e.LoadGameScene(); });
  Button(
      over, "Back", "Back", {0, -120}, "button_orange", "arrow_left", 3, uiRef,
      +[](UIEvents& e) { e.BackTOSelectGameScene(); });
}

}  // namespace content
