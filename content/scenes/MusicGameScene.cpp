/*
 * Builds the guitar game's scene in code: a camera tilted over a neck, the string buttons at its
 * near end, and the interface. Input components sit on "Guitar", while the song, the play and the
 * menu sit on "GameController". The builder joins them by filling public fields with the buttons,
 * note template, playlist, labels and panels. Interface buttons reach the menu through references
 * checked at each press. A second registered scene adds an object that starts play and holds two
 * strings by itself.
 */
#include "content/scenes/MusicGameScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "GameManager/AudioManager.h"
#include "LittleGame/Guitar/ControlInput.h"
#include "LittleGame/Guitar/GuitarGameplay.h"
#include "LittleGame/Guitar/KeyboardControl.h"
#include "LittleGame/Guitar/MainMenu.h"
#include "LittleGame/Guitar/SongData.h"
#include "LittleGame/Guitar/SongPlayer.h"
#include "LittleGame/Guitar/StringButton.h"
#include "LittleGame/Guitar/TouchControl.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/sounds/GuitarSong.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/LittleGameArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/widgets/UIButton.h"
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
using Art = InterfaceArt;
using P = PrimitiveType;

const Color kStage = Color::Hex(0x241C2E);
// The strings, left to right: their colours and keys.
const Color kStringColors[5] = {Art::kGreen, Art::kRed, Art::kYellow, Art::kBlue, Art::kOrange};
// The colours, keys and key names are read with the same string index, so the three tables must
// keep one order; otherwise a cap would show a letter that does not play it.
const KeyCode kStringKeys[5] = {KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::G};
const char* const kKeyNames[5] = {"A", "S", "D", "F", "G"};
// The buttons sit in the middle of the hit zone.
constexpr float kButtonZ = (GuitarGameplay::kHitZoneBeginning + GuitarGameplay::kHitZoneEnd) / 2;
// In world units. The strings stand at x = -2 to 2, which leaves 0.75 of wood outside each outer
// one. The texture and the neck's scale both use this value, so the painted strings stay under the
// buttons.
constexpr float kNeckWidth = 5.5f;

GameObject* Shape(P type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale,
                  std::shared_ptr<Material> material) {
  GameObject* go = Primitives::CreateObject(type, name);
  // Without a parent the object stays at the root, and `pos` and `scale` are then world values.
  if (parent) go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return go;
}

// Makes a new material on each call, so repainting one object leaves the others as they are.
std::shared_ptr<Material> Lit(Color c) {
  auto m = Material::Create("Standard");
  m->SetColor(c);
  return m;
}

// The neck's wood, one picture for six beats: a fret line at every beat and the five strings
// along it. The neck is turned about, so the picture's v runs toward the player and the lines
// come down with the notes as the offset grows.
std::shared_ptr<Texture2D> NeckTexture() {
  // The height divides evenly by the six beats: 192 / 6 = 32 rows each. Another height should also
  // be a multiple of six, or the last beat will differ in length.
  constexpr int w = 128, h = 192;
  auto t = std::make_shared<Texture2D>(w, h);
  const Color wood = Color::Hex(0x4A3428), grain = Color::Hex(0x553D2F), fret = Color::Hex(0xC9B8A6),
              string = Color::Hex(0xE9E2D8), edge = Color::Hex(0x2E2019);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Integer division makes grain flecks 3 pixels wide and 17 tall, one column in five. Each 17
      // rows up they move 3 pixels to the left: x = 15 to 17 in the first band, 12 to 14 in the
      // next.
      Color c = (x / 3 + y / 17) % 5 == 0 ? grain : wood;
      // Later tests paint over earlier ones: fret over wood, string over fret, edge over
      // everything. This one colours rows 0 to 2, 32 to 34 and so on.
      if (y % (h / 6) < 3) c = fret;
      for (int i = 0; i < 5; ++i) {
        // One world unit is 128 / 5.5 = 23.3 pixels, so string 0 is centred at 64 - 46.5 = 17.5
        // and string 4 at 110.5, matching the buttons' spacing of one unit.
        const float sx = w / 2.0f + (static_cast<float>(i) - 2) * w / kNeckWidth;
        // Measured from the pixel's middle, which makes each line two or three pixels wide.
        if (std::abs(static_cast<float>(x) + 0.5f - sx) < 1.2f) c = string;
      }
      if (x < 4 || x >= w - 4) c = edge;
      t->SetPixel(x, y, c);
    }
  t->Apply();
  return t;
}

void MakeCameraAndLights() {
  // From 6.4 above the ground at 38 degrees down, the middle of the view meets the ground 6.4 /
  // tan 38 = 8.2 units ahead, at about z = 5.
  MakeGameCamera(kStage, {0, 6.4f, -3.2f}, {38, 0, 0}, 100);
  MakeSunAndFill(Color(0.45f, 0.42f, 0.55f), {55, -20, 0}, 0.9f);
}

ParticleSystem* Particles(GameObject* parent, const char* name, Color color) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition({0, 0.2f, 0});
  go->transform()->SetLocalEulerAngles({-90, 0, 0});  // the cone opens upward
  auto* ps = go->AddComponent<ParticleSystem>();
  // Nothing is emitted until the game plays the system.
  ps->playOnAwake = false;
  ps->startColor = color;
  ps->simulationSpace = ParticleSimulationSpace::World;
  // Keeps the colour but takes the alpha to zero, so particles fade out as they shrink to 0.3 of
  // their size.
  ps->endColorFactor = Color(1, 1, 1, 0);
  ps->endSizeFactor = 0.3f;
  return ps;
}

// A string's button at the hit zone: its socket, its key cap, the light that shows it held, its
// key's letter, a flame for a hit and sparks for a hold. Its collider reaches from the neck's
// near end over the hit zone, so a finger anywhere on the string's end holds it.
void MakeString(GameObject* guitar, int i) {
  // Names count from 1 while indices count from 0: string 0 is "StringButton1". BuildMusicGame
  // looks the buttons up by these names, so both places must change together.
  GameObject* go = GameObject::Create("StringButton" + std::to_string(i + 1), guitar->transform());
  go->transform()->SetLocalPosition({static_cast<float>(i) - 2, 0, kButtonZ});
  auto* box = go->AddComponent<BoxCollider>();
  // Strings are one unit apart, so 0.98 leaves a gap of 0.02 and neighbouring colliders never
  // overlap. Along z the box runs from -2.4 to 1.2 around the button (-0.6 plus or minus 1.8).
  box->size = {0.98f, 0.6f, 3.6f};
  box->center = {0, 0, -0.6f};
  auto* button = go->AddComponent<StringButton>();
  button->Color = kStringColors[i];
  button->Key = kStringKeys[i];
  // Each string has its own materials: the game paints them in the string's colour.
  Shape(P::Cylinder, "Socket", go, {0, -0.12f, 0}, {0.9f, 0.06f, 0.9f}, Lit(Color::white));
  Shape(P::Cylinder, "Paddle", go, {0, ControlInput::kPaddleDown, 0}, {0.66f, 0.08f, 0.66f}, Lit(Color::white));
  GameObject* light = GameObject::Create("Light", go->transform());
  light->transform()->SetLocalPosition({0, 0.9f, 0});
  auto* l = light->AddComponent<Light>();
  l->type = LightType::Point;
  l->range = 3;
  l->intensity = 2;
  // Starts dark, as no string is held yet.
  l->SetEnabled(false);
  GameObject* label = GameObject::Create("KeyCode Label", go->transform());
  label->transform()->SetLocalPosition({0, 0.05f, -0.7f});
  label->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* text = label->AddComponent<TextMesh>();
  text->text = kKeyNames[i];
  text->characterSize = 0.1f;
  text->anchor = TextAnchor::MiddleCenter;
  ParticleSystem* flame = Particles(go, "Flame", kStringColors[i]);
  flame->loop = false;
  flame->duration = 0.3f;
  // With no steady rate, the burst alone emits: 24 particles at time 0, once per play because
  // looping is off.
  flame->emissionRate = 0;
  flame->bursts = {{0, 24}};
  flame->startLifetime = 0.35f;
  flame->startLifetimeVariation = 0.3f;
  flame->startSpeed = 5;
  flame->startSpeedVariation = 0.4f;
  flame->startSize = 0.35f;
  flame->shapeAngle = 20;
  flame->shapeRadius = 0.25f;
  ParticleSystem* sparks = Particles(go, "Sparks", Color::Lerp(kStringColors[i], Color::white, 0.5f));
  // A steady stream, unlike the flame: 40 a second living 0.3 seconds keeps about 12 sparks in the
  // air.
  sparks->emissionRate = 40;
  sparks->startLifetime = 0.3f;
  sparks->startSpeed = 3;
  sparks->startSpeedVariation = 0.5f;
  sparks->startSize = 0.15f;
  sparks->shapeAngle = 35;
  sparks->shapeRadius = 0.2f;
}

// The note template: a round gem lying on the neck, kept under an inactive object so that it
// takes no part in play. The game turns each copy -90 degrees about x, so the mesh stands on its
// side here (its thin axis z).
GameObject* MakeNotePrefab() {
  GameObject* root = GameObject::Create("Templates");
  // Switched off before the note is added, so the note is never active here, even for a moment.
  // The note's own active flag is left alone.
  root->SetActive(false);
  auto mesh = Primitives::Build(P::Sphere);
  std::vector<Vector3> vertices = mesh->vertices();
  // The flattening goes into the vertices, not the transform, so the template's scale stays at one
  // and can be changed without knowing the gem's shape.
  for (Vector3& v : vertices) v = {v.x * 0.8f, v.y * 0.8f, v.z * 0.34f};
  mesh->SetVertices(std::move(vertices));
  // Uneven scaling tilts the surface and shrinks its extent, so the sphere's old normals and
  // bounds no longer fit.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  GameObject* note = GameObject::Create("Note", root->transform());
  note->AddComponent<MeshFilter>(mesh);
  note->AddComponent<MeshRenderer>(Lit(Color::white));
  return note;
}

UIButton* Button(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos,
                 const char* sprite, const char* icon, int depth, const Ref<MainMenu>& menu,
                 void (*handler)(MainMenu&)) {
  // The lambda holds a Ref, not a bare pointer, and looks it up at the press. If the menu is gone
  // by then, only the button sound plays.
  return CaptionButton(parent, name, caption, pos, 220, sprite, icon, depth, [menu, handler] {
    if (MainMenu* m = menu.get()) handler(*m);
  });
}

// Each card has its own panel, and the depth orders whole cards: the header uses 5, the start card
// 20 and the finish card 30, so a later stage covers an earlier one.
GameObject* Card(GameObject* uiRoot, const std::string& name, Vector2 size, int depth) {
  GameObject* root = Group(uiRoot, name);
  root->AddComponent<UIPanel>()->SetDepth(depth);
  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, size, 1);
  return root;
}

// Builds the header, the start card and the finish card. Labels whose text changes during play go
// to `game`; the two cards go to `menu`. Both components must exist before this runs.
void MakeInterface(GuitarGameplay* game, MainMenu* menu, const SongData& song) {
  GameObject* uiRoot = UIFactory::Root("UI Root");
  Ref<MainMenu> ref(menu);

  GameObject* main = Group(uiRoot, "GameMain");
  main->AddComponent<UIPanel>()->SetDepth(5);
  const GameHeader header = MakeGameHeader(main, [ref] {
    if (MainMenu* m = ref.get()) m->EndLittleGame();
  });
  game->score_label = header.score;
  game->score_best_label = header.best;
  game->coin_label = header.coins;
  // Empty at first, so nothing shows in the middle of the screen until the game writes to it.
  game->TimeText = Text(main, "TimeText", "", {0, 130}, 96, true, 3, Color::white);
  game->TimeText->SetEffect(UILabel::Effect::Shadow, Color(0, 0, 0, 0.45f), {0, -4});

  GameObject* start = Card(uiRoot, "PlayPanel", {400, 430}, 20);
  Icon(start, "Picture", "game_guitar", {0, 140}, 96, 3, kLittleGameAtlas);
  Text(start, "Title", song.Name, {0, 62}, 32, true, 3);
  Text(start, "Band", song.Band, {0, 26}, 20, false, 3);
  Text(start, "Hint", "Press a string as its note", {0, -18}, 20, false, 3);
  Text(start, "Hint2", "reaches the buttons", {0, -44}, 20, false, 3);
  Text(start, "Keys", "Keys A S D F G, or hold the string", {0, -78}, 16, false, 3);
  Button(start, "Play", "Play", {0, -150}, "button_green", "arrow_right", 3, ref,
         [](MainMenu& m) { m.PlayStartGame(); });
  // The start card is left active, so the scene opens on it.
  menu->play_panel = Ref<GameObject>(start);

  GameObject* finish = Card(uiRoot, "FinishPanel", {400, 430}, 30);
  Icon(finish, "Picture", "star", {0, 150}, 64, 3);
  Text(finish, "Title", "Song complete!", {0, 94}, 32, true, 3);
  Icon(finish, "CoinIcon", "coin", {-40, 36}, 40, 3);
  game->coin_finished_label = Text(finish, "Coins", "0", {20, 36}, 34, true, 3);
  Text(finish, "CoinTitle", "coins won", {0, -4}, 18, false, 3);
  Button(finish, "Restart", "Play again", {0, -80}, "button_green", "arrow_right", 3, ref,
         [](MainMenu& m) { m.RestartGame(); });
  Button(finish, "Back", "Back", {0, -160}, "button_orange", "arrow_left", 3, ref,
         [](MainMenu& m) { m.EndLittleGame(); });
  // Hidden once its contents are in place; the menu keeps a reference through which it can be
  // shown.
  finish->SetActive(false);
  menu->finished_panel = Ref<GameObject>(finish);
}

// For pictures: presses "Play" at once and, a few beats into the song, holds two strings.
class MusicGameShowOff : public Behaviour {
 public:
  // Finds its targets by the names BuildMusicGame gives them, so renaming "GameController" or
  // "Guitar" there must be followed here.
  void Start() override {
    if (auto* menu = GameObject::Find("GameController")->GetComponent<MainMenu>()) menu->PlayStartGame();
    StartRoutine("Hold", Hold());
  }

 private:
  Routine Hold() {
    // Counted from this object's start, so any lead-in before the song's first note is part of the
    // 4.5 seconds.
    co_await WaitForSeconds{4.5f};
    if (auto* input = GameObject::Find("Guitar")->GetComponent<ControlInput>()) {
      // Indices 0 and 2 are the green and yellow strings. This routine sends no release for
      // either.
      input->OnStringChange(0, true);
      input->OnStringChange(2, true);
    }
  }
};

}  // namespace

void RegisterMusicGameScenes() {
  SceneRegistry::Register("MusicGame", BuildMusicGame);
  SceneRegistry::Register("MusicGame_Playing", [] {
    // The whole scene is built first, so the objects ShowOff looks up by name already exist.
    BuildMusicGame();
    GameObject::Create("ShowOff")->AddComponent<MusicGameShowOff>();
  });
}

void BuildMusicGame() {
  MakeLittleGameFrame(BackKey::ReadByGame);
  RegisterLittleGameArt();
  // The check keeps a second visit to the scene from registering the name again. The texture is a
  // single black pixel at half alpha.
  if (!TextureRegistry::Has("BlackTransparent"))
    TextureRegistry::Register("BlackTransparent", [] {
      auto t = std::make_shared<Texture2D>(1, 1);
      t->SetPixel(0, 0, Color(0, 0, 0, 0.5f));
      t->Apply();
      return t;
    });
  MakeCameraAndLights();
  // The plane mesh is 10 units across, so a scale of 4 gives a floor 40 by 40. It lies 0.3 down,
  // well clear of the neck at -0.02.
  Shape(P::Plane, "Stage", nullptr, {0, -0.3f, 8}, {4, 1, 4}, Lit(Color::Hex(0x32283E)));

  // The input first: the strings are made before the game's object, so every frame clears,
  // reads and then plays in the order the components declare.
  GameObject* guitar = GameObject::Create("Guitar");
  auto* input = guitar->AddComponent<ControlInput>();
  // The colour, key and name tables hold five entries, so NumStrings must not exceed five unless
  // they grow too.
  for (int i = 0; i < ControlInput::NumStrings; ++i) {
    MakeString(guitar, i);
    // MakeString returns nothing, so the button is fetched by its path. The slot must match the
    // string's index, since input is reported by index.
    input->StringButtons[static_cast<size_t>(i)] =
        Ref<GameObject>(GameObject::Find("Guitar/StringButton" + std::to_string(i + 1)));
  }
  guitar->AddComponent<KeyboardControl>();
  guitar->AddComponent<TouchControl>();

  GameObject* go = GameObject::Create("GameController");
  auto neck = Material::Create("Standard");
  neck->SetMainTexture(NeckTexture());
  // Centred at half its length, the neck runs from z = 0 to kNeckLength. Dividing by 10 turns
  // units into the plane's scale: 5.5 wide is 0.55.
  Shape(P::Plane, "Guitar Neck", go, {0, -0.02f, GuitarGameplay::kNeckLength / 2},
        {kNeckWidth / 10, 1, GuitarGameplay::kNeckLength / 10}, neck)
      ->transform()
      ->SetLocalEulerAngles({0, 180, 0});
  // The song has to wait for the start card, so the source must not sound when the scene opens.
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  go->AddComponent<SongPlayer>();
  auto* game = go->AddComponent<GuitarGameplay>();
  auto* menu = go->AddComponent<MainMenu>();
  game->NotePrefab = Ref<GameObject>(MakeNotePrefab());
  // Must be set before MakeInterface is called below, which reads the first song's name and band
  // for the start card; an empty list would leave it nothing to read.
  game->Playlist = {GuitarSong::Song()};

  MakeAudio("Sounds/MusicLoop");
  // The manager is still wanted for the button sounds, but its music would play over the song, so
  // its list is emptied.
  if (GameObject* audio = GameObject::Find("AudioManager")) audio->GetComponent<AudioManager>()->musicList.clear();
  MakeInterface(game, menu, *game->Playlist.front());
}

}  // namespace content
