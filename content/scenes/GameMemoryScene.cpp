/*
 * Builds the memory game's scene, painting its pictures and synthesising its sounds instead of
 * loading them. The drawing functions return sprites at one pixel per layout unit for the cards,
 * and BuildGameMemory passes these and the clips to the controller. MakeInterface then creates the
 * playing screen and two hidden sheets and stores their labels, bar and root objects in the
 * controller, which must already exist. Button presses go back to it through a Ref, and the
 * rewarded offer calls it directly when a continue is earned.
 */
#include "content/scenes/GameMemoryScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "LittleGame/GameMemory/GameMemeoyController.h"
#include "LittleGame/RewardedContinue.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/draw/UiImage.h"
#include "engine/ui/draw/UiPainter.h"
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
using Game = GameMemeoyController;

// Card pictures in pixels; one pixel is one layout unit of the deck.
constexpr int kCardW = 192, kCardH = 256;
// Faces are drawn smaller: the card shows them 1.15 times as large, inside the back's outline.
constexpr int kFaceW = 166, kFaceH = 222;
// The table's width in world units; the deck is scaled to it.
constexpr float kTableWidth = 4.4f;

// Draws the card outlines and small details of the faces, such as the fish's eye and the door.
const Color kInk = Art::kChocolate;

// Two circles make the lobes and a triangle the point. The painter's y grows downwards, so the
// lobes lie at -0.2 r and the tip at +1.05 r: for the face's heart, with r 44 at y 104, the tip is
// at about y 150.
void Heart(UiPainter& p, Vector2 c, float r, Color color) {
  p.FillCircle(c + Vector2(-r * 0.5f, -r * 0.2f), r * 0.56f, color);
  p.FillCircle(c + Vector2(r * 0.5f, -r * 0.2f), r * 0.56f, color);
  p.FillPolygon({c + Vector2(-r * 1.02f, 0), c + Vector2(r * 1.02f, 0), c + Vector2(0, r * 1.05f)}, color);
}

void Star(UiPainter& p, Vector2 c, float r, Color color) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    const float a = Mathf::PI * (-0.5f + static_cast<float>(i) / 5);
    const float rr = i % 2 == 0 ? r : r * 0.45f;
    points.push_back(c + Vector2(std::cos(a), std::sin(a)) * rr);
  }
  p.FillPolygon(points, color);
}

// One drawing per face, each its own shape and colour, centred on (83, 111).
const std::vector<std::function<void(UiPainter&)>>& FaceDrawings() {
  // Built on the first call and kept, so the returned reference stays valid. The length of this
  // list decides how many faces there are, and the order decides their names: the first drawing
  // becomes "face_1". A new drawing must keep clear of the card's outline.
  static const std::vector<std::function<void(UiPainter&)>> drawings = {
      [](UiPainter& p) {  // paw
        p.FillEllipse({83, 130}, {30, 25}, Art::kOrange);
        // Only the first entry has to name the pair type; the others take it from there.
        for (auto [x, y] : {std::pair{50.0f, 95.0f}, {70.0f, 78.0f}, {96.0f, 78.0f}, {116.0f, 95.0f}})
          p.FillEllipse({x, y}, {12, 15}, Art::kOrange);
      },
      [](UiPainter& p) {  // bone
        p.Line({55, 135}, {111, 87}, 18, Color::Hex(0xE8D2B0));
        // Two knobs at each end of the line, overlapping it so that the parts read as one shape.
        for (auto [x, y] : {std::pair{46.0f, 132.0f}, {58.0f, 146.0f}, {108.0f, 76.0f}, {120.0f, 90.0f}})
          p.FillCircle({x, y}, 13, Color::Hex(0xE8D2B0));
        p.StrokeCircle({83, 111}, 62, 2, Color::Hex(0xD4B98C));
      },
      [](UiPainter& p) {  // ball
        p.FillCircle({83, 111}, 46, Art::kRed);
        p.Line({40, 100}, {126, 122}, 8, Color::white);
        // Painted last, as a half-clear highlight over the finished ball.
        p.FillCircle({66, 92}, 9, Color(1, 1, 1, 0.6f));
      },
      [](UiPainter& p) {
        Heart(p, {83, 104}, 44, Color::Hex(0xFF6B9A));
      },
      [](UiPainter& p) {
        Star(p, {83, 114}, 52, Art::kYellow);
      },
      [](UiPainter& p) {  // fish
        p.FillEllipse({78, 111}, {42, 26}, Art::kBlue);
        // The tail starts at x 112 while the body reaches 120, so no gap shows between them.
        p.FillPolygon({{112, 111}, {138, 88}, {138, 134}}, Art::kBlue);
        p.FillCircle({58, 104}, 5, kInk);
      },
      [](UiPainter& p) {  // house
        p.FillRect({48, 108, 70, 52}, Art::kTeal);
        // The roof's base at y 112 overlaps the wall's top at 108, which hides the seam.
        p.FillPolygon({{38, 112}, {83, 66}, {128, 112}}, Art::kRed);
        p.FillRoundedRect({74, 128, 18, 32}, 3, kInk);
      },
      [](UiPainter& p) {  // moon
        p.FillCircle({83, 111}, 44, Art::kViolet);
        // A white disc covers part of the violet one and leaves a crescent. This works only while
        // the card's ground is the same white.
        p.FillCircle({104, 96}, 38, Color::white);
      },
      [](UiPainter& p) {  // flower
        for (int i = 0; i < 6; ++i) {
          // Petals stand 60 degrees apart and 26 from the middle, so neighbouring centres are also
          // 26 apart and the discs of radius 18 overlap into a closed ring. The yellow disc then
          // covers the middle.
          const float a = Mathf::PI * static_cast<float>(i) / 3;
          p.FillCircle(Vector2(83, 111) + Vector2(std::cos(a), std::sin(a)) * 26.0f, 18, Color::Hex(0xFF8FB1));
        }
        p.FillCircle({83, 111}, 15, Art::kYellow);
      },
      [](UiPainter& p) {  // sun
        for (int i = 0; i < 8; ++i) {
          // Eight rays, 45 degrees apart, run from 38 to 56. The disc has radius 30, so a white
          // gap stays between it and the rays.
          const float a = Mathf::PI * static_cast<float>(i) / 4;
          const Vector2 d(std::cos(a), std::sin(a));
          p.Line(Vector2(83, 111) + d * 38.0f, Vector2(83, 111) + d * 56.0f, 7, Art::kOrange);
        }
        p.FillCircle({83, 111}, 30, Art::kYellow);
      },
      [](UiPainter& p) {  // leaf
        p.FillEllipse({83, 111}, {28, 48}, Art::kGreen);
        p.Line({83, 70}, {83, 160}, 4, Color::Hex(0x1E9E55));
      },
  };
  return drawings;
}

// Paints one card per drawing: the ground first, the picture on top. The painter takes i by
// reference, so it may be used only during the PaintedSprite call and must not be kept.
std::vector<std::shared_ptr<Sprite>> Faces() {
  std::vector<std::shared_ptr<Sprite>> faces;
  const auto& drawings = FaceDrawings();
  for (size_t i = 0; i < drawings.size(); ++i)
    faces.push_back(PaintedSprite("face_" + std::to_string(i + 1), kFaceW, kFaceH, 1, [&](UiPainter& p) {
      p.FillRoundedRect({2, 2, kFaceW - 4.0f, kFaceH - 4.0f}, 14, kInk);
      // Inset 3 pixels further than the ink below it, which leaves a 3-pixel outline.
      p.FillRoundedRect({5, 5, kFaceW - 10.0f, kFaceH - 10.0f}, 12, Color::white);
      drawings[i](p);
    }));
  return faces;
}

// Makes two backs, one orange and one blue, each with its own pattern. The ink shows as a 4-pixel
// outline, from the inset of 2 to the inset of 6.
std::vector<std::shared_ptr<Sprite>> Backs() {
  std::vector<std::shared_ptr<Sprite>> backs;
  const Color bodies[2] = {Art::kOrange, Art::kBlue};
  for (int b = 0; b < 2; ++b)
    backs.push_back(PaintedSprite("back_" + std::to_string(b + 1), kCardW, kCardH, 1, [&](UiPainter& p) {
      p.FillRoundedRect({2, 2, kCardW - 4.0f, kCardH - 4.0f}, 16, kInk);
      p.FillRoundedRect({6, 6, kCardW - 12.0f, kCardH - 12.0f}, 13, bodies[b]);
      p.StrokeRoundedRect({18, 18, kCardW - 36.0f, kCardH - 36.0f}, 9, 3, Color(1, 1, 1, 0.7f));
      // Derived from the body colour, so a new body colour brings a matching mark.
      const Color mark = Art::Shade(bodies[b], 0.35f);
      if (b == 0) {  // a paw in the middle
        p.FillEllipse({96, 142}, {24, 20}, mark);
        for (auto [x, y] : {std::pair{70.0f, 114.0f}, {86.0f, 100.0f}, {106.0f, 100.0f}, {122.0f, 114.0f}})
          p.FillEllipse({x, y}, {9, 12}, mark);
      } else {  // dots
        for (int r = 0; r < 5; ++r)
          for (int c = 0; c < 3; ++c) {
            // Odd rows shift by 21, half the column step of 42: even rows have dots at x 44, 86
            // and 128, odd rows at 65, 107 and 149. With radius 8 the last dot ends at 157, inside
            // the inner frame.
            const float x = 44 + 42.0f * static_cast<float>(c) + static_cast<float>(r % 2) * 21.0f;
            p.FillCircle({x, 52 + 38.0f * static_cast<float>(r)}, 8, mark);
          }
      }
    }));
  return backs;
}

std::shared_ptr<Sprite> CardShadow() {
  // As large as a card back, so the same scale fits both. The 8-pixel inset leaves room for the
  // soft edge, which would otherwise be cut off at the picture's border.
  return PaintedSprite("card_shadow", kCardW, kCardH, 1, [](UiPainter& p) {
    p.FillSoftRoundedRect({8, 8, kCardW - 16.0f, kCardH - 16.0f}, 16, 6, Color(0, 0, 0, 0.28f));
  });
}

std::shared_ptr<Sprite> TableTop() {
  // The wood is painted first and the green cloth 7 pixels inside it, so the wood remains as a
  // rim.
  return PaintedSprite("table", 244, 292, 200, [](UiPainter& p) {
    p.FillRoundedRect({0, 0, 244, 292}, 18, Color::Hex(0x8A5A30));
    p.FillRoundedRect({7, 7, 230, 278}, 13, Color::Hex(0x3FA66B));
    p.StrokeRoundedRect({14, 14, 216, 264}, 9, 2, Color(1, 1, 1, 0.25f));
  });
}

// ---- sounds ----

std::shared_ptr<AudioClip> DealSound() {
  Synth s(0.12f);
  s.Noise(0, 0.06f, 0.5f, {0.005f, 0.04f, 0, 0.04f}, 3000, 21);
  s.Normalize(0.5f);
  return s.ToClip("MemoryDeal");
}

std::shared_ptr<AudioClip> FlipSound() {
  Synth s(0.1f);
  s.Noise(0, 0.02f, 0.4f, {0.002f, 0.015f, 0, 0.02f}, 5000, 22);
  s.Tone(0, 0.02f, 1200, 0.3f, Waveform::Triangle, {0.002f, 0.02f, 0, 0.02f});
  s.Normalize(0.5f);
  return s.ToClip("MemoryFlip");
}

std::shared_ptr<AudioClip> PairSound() {
  Synth s(0.8f);
  // The second note is seven semitones above the first, a rising fifth, and starts while the first
  // still rings.
  s.Chime(0, Synth::NoteFrequency(3), 0.6f, 0.5f);      // C5
  s.Chime(0.1f, Synth::NoteFrequency(10), 0.7f, 0.6f);  // G5
  s.Normalize(0.7f);
  return s.ToClip("MemoryPair");
}

std::shared_ptr<AudioClip> NoPairSound() {
  Synth s(0.5f);
  // The mirror image of PairSound: the second note is four semitones lower, and starts at 0.14
  // seconds, after the first has been held for 0.1.
  s.Tone(0, 0.1f, Synth::NoteFrequency(-5), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.1f});
  s.Tone(0.14f, 0.12f, Synth::NoteFrequency(-9), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.12f});
  s.Normalize(0.5f);
  return s.ToClip("MemoryNoPair");
}

// ---- interface ----

// A button with an icon and a caption; a press plays the button sound, then the game's handler.
void Button(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos, const char* sprite,
            const char* icon, int depth, Ref<Game> game, void (*handler)(Game&)) {
  // The handler is a plain function pointer, so the lambdas passed in may capture nothing; the
  // game comes from the Ref, and a press without a living game is ignored.
  CaptionButton(parent, name, caption, pos, 200, sprite, icon, depth, [game, handler] {
    if (Game* g = game.get()) handler(*g);
  });
}

// A title over a number, as the playing screen's header shows them.
UILabel* Counter(GameObject* parent, const std::string& name, const std::string& title, Vector2 pos) {
  // Only the number is returned, for the controller to rewrite.
  GameObject* group = Group(parent, name, pos);
  Text(group, "Title", title, {0, 16}, 16, false, 3);
  return Text(group, "Value", "0", {0, -12}, 26, true, 3);
}

// A panel over the table: a veil, a card, its title and two result lines.
GameObject* Sheet(GameObject* uiRoot, const std::string& name, const std::string& title, int depth) {
  // The sheet has a panel of its own, so its depth lifts all its parts together over the playing
  // screen, which is at 5. Inside it the veil is at 0, the card at 1 and the words at 3. Callers
  // add their own lines and buttons, and hide the sheet when it is complete.
  GameObject* root = Group(uiRoot, name);
  root->AddComponent<UIPanel>()->SetDepth(depth);
  UISprite* veil = UIFactory::Sprite(root, "Veil", "white", {0, 0}, {480, 1400}, 0);
  veil->SetColor(Color(0.16f, 0.10f, 0.06f, 0.45f));
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, {400, 480}, 1);
  Text(root, "Title", title, {0, 180}, 32, true, 3);
  return root;
}

void MakeInterface(Game* game) {
  GameObject* uiRoot = UIFactory::Root("UI Root");
  Ref<Game> ref(game);

  // Playing: the header and the way out.
  GameObject* main = Group(uiRoot, "GameMain");
  main->AddComponent<UIPanel>()->SetDepth(5);
  UIFactory::Sprite(main, "Header", "panel", {0, 330}, {456, 124}, 1);
  game->label_socre = Counter(main, "Score", "Score", {-150, 350});
  game->label_bestscore = Counter(main, "Best", "Best", {0, 350});
  // Put together by hand instead of by Counter, because the title moves 12 to the right to make
  // room for the coin.
  GameObject* coins = Group(main, "Coins", {150, 350});
  Icon(coins, "Icon", "coin", {-30, 16}, 24, 3);
  Text(coins, "Title", "Coins", {12, 16}, 16, false, 3);
  game->label_coin = Text(coins, "Value", "0", {0, -12}, 26, true, 3);
  Text(main, "StepsTitle", "Steps", {-170, 298}, 16, false, 3);
  // Centred at 10 and 250 wide, the bar runs from -115 to 135, between its title at -170 and the
  // number at 175.
  game->slider_step = UIFactory::ProgressBar(main, "StepBar", {10, 298}, {250, 18}, "bar_orange", 3);
  game->label_step = Text(main, "Steps", "0", {175, 298}, 20, true, 3);
  Button(main, "Back", "Back", {0, -350}, "button_orange", "arrow_left", 2, ref,
         [](Game& g) { g.BackTOSelectGameScene(); });
  game->gamemain = main;

  // The continue offer at a game over.
  GameObject* ads = Sheet(uiRoot, "GameAds", "Out of steps!", 30);
  Icon(ads, "Picture", "camera", {0, 100}, 72, 3);
  Text(ads, "Line1", "Watch a video to get", {0, 30}, 20, false, 3);
  Text(ads, "Line2", "all your steps back?", {0, 2}, 20, false, 3);
  Button(ads, "Continue", "Continue", {0, -70}, "button_green", "bofang", 3, ref, [](Game& g) { g.ShowRewardedAd(); });
  Button(ads, "NoThanks", "No thanks", {0, -150}, "button_red", "close", 3, ref, [](Game& g) { g.CloseGameAds(); });
  // Starts hidden; the controller gets the root object and can switch the whole sheet with it.
  ads->SetActive(false);
  game->gameads = ads;

  // The results.
  GameObject* over = Sheet(uiRoot, "GameOver", "Game over", 30);
  Icon(over, "Picture", "star", {0, 110}, 64, 3);
  // The shared helper lays out both result lines and hands back just the two labels that change.
  const widgets::ResultCounts counts = widgets::ScoreAndCoins(over, 3);
  game->label_youscore = counts.score;
  game->label_youcoin = counts.coins;
  Button(over, "Restart", "Play again", {0, -70}, "button_green", "arrow_right", 3, ref,
         [](Game& g) { g.RestartGame(); });
  Button(over, "Back", "Back", {0, -150}, "button_orange", "arrow_left", 3, ref,
         [](Game& g) { g.BackTOSelectGameScene(); });
  over->SetActive(false);
  game->gameover = over;
}

}  // namespace

void BuildGameMemory() {
  MakeLittleGameFrame(BackKey::ToRoom);
  MakeAudio("Sounds/MusicLoop");

  // The table under the deck: the camera sees the world's origin a little below the screen's
  // centre, leaving room for the header.
  MakeFlatGameCamera(Color::Hex(0xFFEBD6), {0, 0.45f, -10});
  GameObject* table = GameObject::Create("Table");
  // The picture is 244 by 292 pixels at 200 per unit, or 1.22 by 1.46 units. Scaled by 4.4 it
  // becomes about 5.4 by 6.4, so the table extends past a deck 4.4 wide.
  table->transform()->SetLocalScale({kTableWidth, kTableWidth, 1});
  auto* top = table->AddComponent<SpriteRenderer>();
  top->sprite = TableTop();
  // Draws the table under sprites left at the default order of 0.
  top->sortingOrder = -10;

  GameObject* go = GameObject::Create("GameController");
  go->AddComponent<AudioSource>();
  auto* game = go->AddComponent<Game>();
  // The fields are filled after AddComponent, so code that runs while the component is being added
  // can't rely on them yet.
  game->spriteCardsBack = Backs();
  game->spriteCardsFront = Faces();
  game->spriteCardShadow = CardShadow();
  game->cardsPadding = 12;
  // Shadow offsets use the deck's layout units, the same as card pixels: 6 to the right and 6
  // down.
  game->shadowOffsetX = 6;
  game->shadowOffsetY = -6;
  game->soundDealCard = DealSound();
  game->soundUncoverCard = FlipSound();
  game->soundFoundPair = PairSound();
  game->soundNoPair = NoPairSound();
  auto* offer = go->AddComponent<RewardedContinue>();
  // The two are linked both ways: the offer calls RewardContinueGame, and the controller holds the
  // offer so it can start it.
  offer->OnContinue(game, &Game::RewardContinueGame);
  game->offer = offer;
  MakeInterface(game);
}

}  // namespace content
