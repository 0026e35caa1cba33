/*
 * Builds the whole quiz scene in code. Small helpers place rectangles, pictures, words and
 * buttons, the sound functions synthesise short clips, and each window function assembles one
 * screen and stores in the controller the widgets it has to change later. BuildGameMath fixes the
 * order: frame, camera and art first, then the controller and its sounds, then the canvas, because
 * the windows need a controller to fill and the menu needs its atlas. Taps travel back through
 * closures that hold a Ref to the controller and do nothing once it is gone.
 */
#include "content/scenes/GameMathScene.h"

#include <functional>
#include <memory>
#include <string>

#include "GameManager/AudioManager.h"
#include "LittleGame/GameMath/scripts/GameMathController.h"
#include "LittleGame/GameMath/scripts/SoundController.h"
#include "LittleGame/GameMath/scripts/TextUnicode.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/LittleGameArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "content/ui/InterfaceArt.h"
#include "engine/ui/elements/Button.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/elements/Slider.h"
#include "engine/ui/elements/Text.h"

namespace content {
namespace {

using namespace engine;
using Art = InterfaceArt;
using Game = GameMathController;

// The default colour of Words, also used to tint the speaker picture.
const Color kInk = Art::kChocolate;

// Each widget in this scene starts here, so a position is an offset within its parent, not a
// screen coordinate. Callers go on through gameObject() to add what the rectangle shows.
RectTransform* Place(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Pass sliced for panels, bars and buttons that are stretched to a given size, and false for
// pictures that keep their own proportions, such as the coin.
ImageElement* Image(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 pos,
                    Vector2 size, bool sliced, Color color = Color::white, const char* atlas = "Interface") {
  auto* img = Place(parent, name, pos, size)->gameObject()->AddComponent<ImageElement>();
  img->SetSprite(atlas, sprite);
  if (sliced) img->SetType(ImageElement::Type::Sliced);
  img->SetColor(color);
  return img;
}

// T is a template parameter so the sound switch can ask for a TextUnicode; a type used here must
// offer the same setters as Text.
template <class T = Text>
T* Words(GameObject* parent, const std::string& name, const std::string& words, Vector2 pos, Vector2 size,
         int fontSize, bool bold, Color color = kInk) {
  auto* t = Place(parent, name, pos, size)->gameObject()->template AddComponent<T>();
  t->SetText(words);
  t->SetFontSize(fontSize);
  t->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // A long score spills past its rectangle instead of being wrapped or cut.
  t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  t->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  t->SetColor(color);
  // Words often lie on top of a button, so they must not catch the tap meant for it.
  t->SetRaycastTarget(false);
  return t;
}

// A raised button with a caption; a tap plays the button sound, then the handler.
Button* Press(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos, Vector2 size,
              const char* sprite, std::function<void()> handler) {
  // The picture is also the button's target graphic, and the caption and any icons become its
  // children.
  ImageElement* img = Image(parent, name, sprite, pos, size, true);
  auto* button = img->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(img);
  button->AddOnClick([handler = std::move(handler)] {
    AudioManager::Click();
    handler();
  });
  if (!caption.empty()) Words(img->gameObject(), "Caption", caption, {0, 0}, size, 56, true, Color::white);
  return button;
}

// A title over a number.
Text* Counter(GameObject* parent, const std::string& name, const std::string& title, Vector2 pos) {
  // The title sits 40 above the group's centre and the number 30 below it. Only the number is
  // returned, as the title stays the same during play.
  GameObject* group = Place(parent, name, pos, {300, 160})->gameObject();
  Words(group, "Title", title, {0, 40}, {300, 60}, 40, false);
  return Words(group, "Value", "0", {0, -30}, {300, 90}, 72, true);
}

// Wraps an action on the controller as a click handler. It keeps a Ref instead of a raw pointer
// and looks it up at each tap, so a button that outlives the controller does nothing.
template <class F>
std::function<void()> Call(Game* game, F f) {
  Ref<Game> ref(game);
  return [ref, f] {
    if (Game* g = ref.get()) f(*g);
  };
}

// ---- sounds ----

std::shared_ptr<AudioClip> Tick() {
  Synth s(0.06f);
  s.Tone(0, 0.01f, 2400, 0.5f, Waveform::Sine, {0.001f, 0.02f, 0, 0.02f});
  s.Noise(0, 0.005f, 0.2f, {0.0005f, 0.005f, 0, 0.005f}, 7000, 31);
  s.Normalize(0.4f);
  return s.ToClip("MathTick");
}

std::shared_ptr<AudioClip> Wrong() {
  Synth s(0.4f);
  // The pitch slides down from 330 to 220, which sets this sound apart from the rising notes of
  // LevelUp.
  s.Glide(0, 0.25f, 330, 220, 0.5f, Waveform::Square, {0.005f, 0.05f, 0.5f, 0.1f});
  s.Normalize(0.4f);
  return s.ToClip("MathWrong");
}

std::shared_ptr<AudioClip> LevelUp() {
  Synth s(0.9f);
  const float notes[3] = {3, 7, 10};  // C5 E5 G5
  // NoteFrequency takes semitones, twelve to the octave, so 3 is C5 and 15 in Best is C6. The
  // three notes start at 0, 0.09 and 0.18 seconds and ring into each other.
  for (int i = 0; i < 3; ++i) s.Chime(0.09f * static_cast<float>(i), Synth::NoteFrequency(notes[i]), 0.6f, 0.5f);
  s.Normalize(0.7f);
  return s.ToClip("MathLevelUp");
}

std::shared_ptr<AudioClip> Best() {
  Synth s(0.4f);
  s.Chime(0, Synth::NoteFrequency(15), 0.5f, 0.3f);  // C6
  s.Normalize(0.5f);
  return s.ToClip("MathBest");
}

std::shared_ptr<AudioClip> Over() {
  Synth s(1.0f);
  const float notes[3] = {7, 3, -2};  // E5 C5 G4
  // Falling notes start at 0, 0.18 and 0.36 seconds. Each is held for 0.16, so the next begins
  // just after it is let go.
  for (int i = 0; i < 3; ++i)
    s.Tone(0.18f * static_cast<float>(i), 0.16f, Synth::NoteFrequency(notes[i]), 0.5f, Waveform::Triangle,
           {0.01f, 0.05f, 0.6f, 0.15f});
  s.Normalize(0.6f);
  return s.ToClip("MathGameOver");
}

// ---- windows ----

void MakeMenu(GameObject* canvas, Game* game) {
  // The only window left active, so it is the one on show when the scene has been built.
  GameObject* menu = Place(canvas, "Menu", {0, 0}, {1080, 1920})->gameObject();
  Words(menu, "Title", "Quick Sums", {0, 560}, {1000, 160}, 120, true);
  Image(menu, "Picture", "game_math", {0, 220}, {400, 400}, false, Color::white, kLittleGameAtlas);
  Words(menu, "Hint", "Tap the right answer before the bar runs out!", {0, -60}, {1000, 80}, 40, false);
  Press(menu, "Play", "Play", {0, -240}, {560, 170}, "button_green", Call(game, [](Game& g) { g.StartPlay(); }));
  // Read once while building and copied into the handler, so a later change of the setting does
  // not reach this button.
  const std::string address = Settings::GetString("addresses.storePage");
  Press(menu, "MoreGames", "More games", {0, -450}, {560, 140}, "button_blue",
        Call(game, [address](Game& g) { g.goToUrl(address); }));
  Press(menu, "Back", "Back", {0, -640}, {560, 140}, "button_orange",
        Call(game, [](Game& g) { g.BackTOSelectGameScene(); }));
  game->menuWindow = menu;
}

void MakeQuiz(GameObject* canvas, Game* game) {
  GameObject* quiz = Place(canvas, "Game", {0, 0}, {1080, 1920})->gameObject();
  Image(quiz, "Header", "panel", {0, 730}, {1020, 240}, true);
  game->scoreValue = Counter(quiz, "Score", "Score", {-330, 740});
  game->bestScoreValue = Counter(quiz, "Best", "Best", {0, 740});
  game->coinValue = Counter(quiz, "Coins", "Coins", {330, 740});
  // Level with the "Coins" title: the counter is at y 740 and its title 40 higher, which gives
  // 780.
  Image(quiz, "CoinIcon", "coin", {222, 780}, {50, 50}, false);

  // The time bar: not for dragging.
  ImageElement* back = Image(quiz, "TimeBar", "bar_bg", {0, 560}, {940, 60}, true);
  auto* bar = back->gameObject()->AddComponent<Slider>();
  bar->SetInteractable(false);
  // Anchors from corner to corner with a zero size delta make the fill as large as the bar,
  // whatever size the bar has. The zero size given here is therefore not what is seen.
  RectTransform* fill = Image(back->gameObject(), "Fill", "bar_green", {0, 0}, {0, 0}, true)->rectTransform();
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({0, 0});
  bar->SetFillRect(fill);
  bar->SetValue(1);
  game->slider = bar;

  Image(quiz, "Board", "panel_white", {0, 340}, {760, 280}, true);
  game->expression = Words(quiz, "Expression", "", {0, 340}, {760, 260}, 170, true);
  // Upper left, upper right, lower left, lower right. With buttons 460 wide and centres 490 apart,
  // 30 units stay free between the columns; the rows are 470 apart and leave 10.
  const Vector2 places[4] = {{-245, -10}, {245, -10}, {-245, -480}, {245, -480}};
  for (int i = 0; i < 4; ++i) {
    // The loop index is copied into the handler, so button 2 reports CheckAnswer(2).
    Button* answer = Press(quiz, "Answer" + std::to_string(i), {}, places[i], {460, 460}, "button_white",
                           Call(game, [i](Game& g) { g.CheckAnswer(i); }));
    // Pushed in the same order as the buttons are made: answers[i] must be the text on the button
    // that reports i, or a tap would be judged against another number.
    game->answers.push_back(
        Words(answer->gameObject(), "Text", "", {0, 0}, {440, 440}, 210, true, Color::white));
  }
  Press(quiz, "Menu", "Menu", {0, -790}, {400, 120}, "button_orange", Call(game, [](Game& g) { g.gotoMenu(); }));
  game->gameWindow = quiz;
  // Hidden only after its children exist and the controller has its pointers.
  quiz->SetActive(false);
}

void MakeFail(GameObject* canvas, Game* game) {
  GameObject* fail = Place(canvas, "Fail", {0, 0}, {1080, 1920})->gameObject();
  Image(fail, "Card", "panel", {0, 20}, {900, 1140}, true);
  Words(fail, "Title", "Time's up!", {0, 460}, {860, 140}, 96, true);
  Words(fail, "ScoreTitle", "Score", {-200, 270}, {360, 70}, 48, false);
  game->ResultScoreValue = Words(fail, "Score", "0", {-200, 160}, {360, 120}, 100, true);
  Words(fail, "CoinTitle", "Coins", {200, 270}, {360, 70}, 48, false);
  game->ResultCoinValue = Words(fail, "Coins", "0", {200, 160}, {360, 120}, 100, true);
  // Starts a round through the same StartPlay as the menu's button, so whatever a new round must
  // reset belongs there.
  Press(fail, "Play", "Play again", {0, -60}, {600, 160}, "button_green", Call(game, [](Game& g) { g.StartPlay(); }));
  Press(fail, "Menu", "Menu", {0, -250}, {600, 140}, "button_blue", Call(game, [](Game& g) { g.gotoMenu(); }));
  Press(fail, "Back", "Back", {0, -430}, {600, 140}, "button_orange",
        Call(game, [](Game& g) { g.BackTOSelectGameScene(); }));
  game->failWindow = fail;
  fail->SetActive(false);
}

void MakeSoundSwitch(GameObject* canvas, SoundController* sounds) {
  // Call serves only the game controller, so this button keeps its own Ref. It hangs on the canvas
  // and not in a window, and so stays in place while the windows change. At x 440 it clears the
  // quiz's Menu button in the same row, which ends at x 200.
  Ref<SoundController> ref(sounds);
  Button* button = Press(canvas, "Sound", {}, {440, -790}, {140, 140}, "button_white", [ref] {
    if (SoundController* s = ref.get()) s->switchSound();
  });
  sounds->soundPicture = Image(button->gameObject(), "Picture", "speaker", {0, 4}, {90, 90}, false, kInk);
  // The icon font's code point for the state; drawn see-through, the picture shows the state.
  sounds->soundIcon = Words<TextUnicode>(button->gameObject(), "Icon", SoundController::kIconOn, {0, 0},
                                         {120, 120}, 80, false, Color::clear);
}

}  // namespace

void BuildGameMath() {
  MakeLittleGameFrame(BackKey::ToRoom);
  MakeAudio("Sounds/MusicLoop");
  MakeBackdropCamera(Color::Hex(0xE6F7EE));
  // Must come before MakeMenu, whose picture is looked up in kLittleGameAtlas.
  RegisterLittleGameArt();

  GameObject* go = GameObject::Create("GameMathController");
  auto* tick = go->AddComponent<AudioSource>();
  // The source and its clip are ready before the controller joins the same object.
  tick->SetClip(Tick());
  auto* game = go->AddComponent<Game>();
  game->randomColors = {Art::kOrange, Art::kBlue, Art::kGreen, Art::kViolet};

  GameObject* soundGo = GameObject::Create("SoundController");
  soundGo->AddComponent<AudioSource>();
  auto* sounds = soundGo->AddComponent<SoundController>();
  sounds->wrong = Wrong();
  sounds->levelUp = LevelUp();
  sounds->bestScore = Best();
  sounds->gameover = Over();

  GameObject* canvas = GameObject::Create("Canvas");
  auto* c = canvas->AddComponent<Canvas>();
  // Laid out in full-HD phone units: 1080 wide and, on the game's 480 x 800 screen, 1800 high.
  c->SetReferenceResolution({1080, 1920});
  MakeMenu(canvas, game);
  MakeQuiz(canvas, game);
  MakeFail(canvas, game);
  MakeSoundSwitch(canvas, sounds);
}

}  // namespace content
