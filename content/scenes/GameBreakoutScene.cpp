/*
 * Builds the breakout scene: synthesised sounds, a walled field seen from above, the power-up
 * templates, the blocks, paddle and first ball, then the controller with its music and interface.
 * Play is left to the components put on these objects; the code here sets their shapes, physics
 * and links. Order matters in two places: the templates come before the blocks that point at them,
 * and MakeAudio comes before the lookup of the AudioManager whose music source the game borrows.
 * The controller is made before the interface, which fills its label and panel fields.
 */
#include "content/scenes/GameBreakoutScene.h"

#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "LittleGame/GameBreakout/Ball.h"
#include "LittleGame/GameBreakout/Block.h"
#include "LittleGame/GameBreakout/ChangeSize.h"
#include "LittleGame/GameBreakout/ChangeSpeed.h"
#include "LittleGame/GameBreakout/DropPowerUpOnHit.h"
#include "LittleGame/GameBreakout/EmitParticlesOnHit.h"
#include "LittleGame/GameBreakout/ExtraBall.h"
#include "LittleGame/GameBreakout/GameBreakManager.h"
#include "LittleGame/GameBreakout/Paddle.h"
#include "LittleGame/GameBreakout/PlayMusic.h"
#include "LittleGame/GameBreakout/PlaySoundOnHit_Pitch.h"
#include "LittleGame/GameBreakout/PlaySoundOnHit_Simple.h"
#include "LittleGame/GameBreakout/RandomColor.h"
#include "Util/CameraAdjust.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIEventListener.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;
using Game = GameBreakManager;
using P = PrimitiveType;

// The field, in world units: the play plane is y = kPlaneY (the balls' centres); the walls'
// inner faces stand at x = +-kFieldHalfWidth and z = kFieldTop. The paddle's freedom (19.25)
// with its half width of 3 reaches the side walls exactly.
constexpr float kPlaneY = 0.5f;
constexpr float kFieldHalfWidth = 22.25f;
constexpr float kFieldTop = 30;
constexpr float kPaddleZ = -22;
constexpr float kPaddleWidth = 6;
constexpr float kBallSize = 1.4f;
constexpr int kColumns = 8, kRows = 6;
// Neighbouring blocks are 5.3 - 4.6 = 0.7 apart across and 2.6 - 2 = 0.6 apart in depth. Both gaps
// are narrower than the ball's 1.4, so a ball cannot slip between two standing blocks.
constexpr float kBlockWidth = 4.6f, kBlockDepth = 2, kColumnStep = 5.3f, kRowStep = 2.6f, kFirstRowZ = 10;

const Color kFloor = Color::Hex(0x34375A);
const Color kBackdrop = Color::Hex(0x2B2D42);

// ---- sounds ----

std::shared_ptr<AudioClip> StartSound() {
  Synth s(0.7f);
  s.Chime(0, Synth::NoteFrequency(3), 0.5f, 0.4f);       // C5
  s.Chime(0.09f, Synth::NoteFrequency(7), 0.5f, 0.4f);   // E5
  s.Chime(0.18f, Synth::NoteFrequency(10), 0.6f, 0.5f);  // G5
  s.Normalize(0.6f);
  return s.ToClip("BreakoutStart");
}

std::shared_ptr<AudioClip> FailedSound() {
  // Three falling notes, G4, D#4 and A#3, the last one held longest; the opposite of the rising
  // start sound.
  Synth s(0.8f);
  s.Tone(0, 0.14f, Synth::NoteFrequency(-2), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.1f});
  s.Tone(0.18f, 0.14f, Synth::NoteFrequency(-6), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.1f});
  s.Tone(0.36f, 0.24f, Synth::NoteFrequency(-11), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.2f});
  s.Normalize(0.5f);
  return s.ToClip("BreakoutFailed");
}

std::shared_ptr<AudioClip> BlockSound() {
  // One short pluck at C5. The blocks play it through PlaySoundOnHit_Pitch, while the walls and
  // paddle use PlaySoundOnHit_Simple.
  Synth s(0.3f);
  s.Pluck(0, Synth::NoteFrequency(3), 0.7f, 0.25f, 5);
  s.Normalize(0.5f);
  return s.ToClip("BreakoutBlock");
}

std::shared_ptr<AudioClip> WallSound() {
  Synth s(0.05f);
  // The envelope's sustain is 0, so the noise dies within its decay and leaves only a tick.
  s.Noise(0, 0.02f, 0.5f, {0.001f, 0.012f, 0, 0.01f}, 2500, 31);
  s.Normalize(0.35f);
  return s.ToClip("BreakoutWall");
}

std::shared_ptr<AudioClip> PaddleSound() {
  Synth s(0.15f);
  // A quick slide down from 330 to 220 Hz, which sets the paddle's knock apart from the walls'
  // tick.
  s.Glide(0, 0.06f, 330, 220, 0.6f, Waveform::Triangle, {0.002f, 0.04f, 0.3f, 0.05f});
  s.Normalize(0.45f);
  return s.ToClip("BreakoutPaddle");
}

std::shared_ptr<AudioClip> PowerUpSound(const char* name, float fromHz, float toHz) {
  // The direction of the slide tells the power-ups apart: the callers pass an octave up for grow
  // (440 to 880) and extra ball, and an octave down for shrink (660 to 330) and slow.
  Synth s(0.4f);
  s.Glide(0, 0.25f, fromHz, toHz, 0.5f, Waveform::Sine, {0.01f, 0.05f, 0.8f, 0.1f});
  s.Normalize(0.5f);
  return s.ToClip(name);
}

// A gentle loop in C major: a plucked arpeggio over a soft bass, eight seconds.
std::shared_ptr<AudioClip> Music() {
  Synth s(8);
  // Lets tails that run past the end ring on at the start, so the loop has no seam. The last pluck
  // starts at 7.75 s and lasts 0.6 s, which is 0.35 s past the clip's eight. It has to be set
  // before any note is written.
  s.SetWrap(true);
  const int chords[4][3] = {{3, 7, 10}, {-2, 3, 7}, {0, 5, 8}, {-2, 2, 5}};  // C, F, G... as steps above A4
  const int bass[4] = {-21, -16, -14, -16};
  for (int bar = 0; bar < 4; ++bar) {
    // Four bars of two seconds fill the clip exactly; a change to the bar count or length needs
    // the Synth's length changed too.
    const float t0 = static_cast<float>(bar) * 2;
    s.Tone(t0, 1.8f, Synth::NoteFrequency(static_cast<float>(bass[bar])), 0.25f, Waveform::Sine,
           {0.05f, 0.3f, 0.6f, 0.2f});
    // Eight plucks a quarter second apart fill the bar. They climb the chord's three notes, going
    // up an octave after every third: in bar 0, i = 0 gives 3 + 0 - 12 = -9, i = 3 gives 3 and i =
    // 7 gives 7 + 24 - 12 = 19.
    for (int i = 0; i < 8; ++i)
      s.Pluck(t0 + 0.25f * static_cast<float>(i),
              Synth::NoteFrequency(static_cast<float>(chords[bar][i % 3] + (i / 3) * 12 - 12)), 0.25f, 0.6f,
              static_cast<uint32_t>(bar * 8 + i + 1));
  }
  s.Normalize(0.35f);
  return s.ToClip("BreakoutMusic");
}

// ---- the world ----

GameObject* Shape(P type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale, Color color,
                  bool collider = false) {
  // Only shapes asked for with `collider` can be hit; the others are just for show. MakeBall
  // relies on this, since it fetches the Collider right after.
  GameObject* go = collider ? Primitives::CreatePrimitive(type, name) : Primitives::CreateObject(type, name);
  // The parent is set first, so position and scale are in its space. With no parent they are world
  // values, as for the first ball.
  if (parent) go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

void MakeCameraAndLights() {
  // Looking 80 degrees down from 77.5 above the play plane, the view's middle meets it 77.5 / tan
  // 80 = 13.7 further on, at about z 0.7, between the paddle at -22 and the top wall at 30.
  MakeGameCamera(kBackdrop, {0, 78, -13}, {80, 0, 0}, 300)->gameObject()->AddComponent<CameraAdjust>();
  MakeSunAndFill(Color(0.5f, 0.52f, 0.6f), {60, -25, 0}, 1.0f);
}

// Walls and the floor; the walls click when a ball meets them.
void MakeField(const std::shared_ptr<AudioClip>& wallSound) {
  GameObject* field = GameObject::Create("Field");
  // Made without a collider. The floor's top is at y 0, while a ball of radius 0.7 centred at 0.5
  // reaches down to -0.2, so a solid floor would be in constant contact with it.
  Shape(P::Cube, "Floor", field, {0, -0.25f, 0}, {2 * kFieldHalfWidth, 0.5f, 70}, kFloor);
  const float thick = 1.5f, length = kFieldTop + 36;
  struct Wall {
    const char* name;
    Vector3 pos, scale;
  };
  // Each wall is moved out by half its thickness so that its inner face lies on the field's edge:
  // the left one is centred at -23 and spans -23.75 to -22.25. The side walls run from z 30 down
  // to -36, and the top wall is widened by two thicknesses to close the corners.
  const Wall walls[3] = {
      {"WallLeft", {-kFieldHalfWidth - thick / 2, 1, kFieldTop - length / 2}, {thick, 2, length}},
      {"WallRight", {kFieldHalfWidth + thick / 2, 1, kFieldTop - length / 2}, {thick, 2, length}},
      {"WallTop", {0, 1, kFieldTop + thick / 2}, {2 * kFieldHalfWidth + 2 * thick, 2, thick}},
  };
  for (const Wall& w : walls) {
    GameObject* wall = Shape(P::Cube, w.name, field, w.pos, w.scale, Art::kCream, true);
    wall->AddComponent<AudioSource>();
    wall->AddComponent<PlaySoundOnHit_Simple>()->Sound = wallSound;
  }
  // Below the paddle: a ball that gets here is lost.
  GameObject* bottom = GameObject::Create("Bottom", field->transform());
  // Centred at z -30 and 4 deep, the trigger spans -32 to -28. The side walls reach to -36, so a
  // ball is still between them when it arrives.
  bottom->transform()->SetPosition({0, kPlaneY, kPaddleZ - 8});
  auto* trigger = bottom->AddComponent<BoxCollider>();
  // Twice the field's width, so a ball cannot pass beside it.
  trigger->size = {4 * kFieldHalfWidth, 4, 4};
  trigger->isTrigger = true;
}

std::shared_ptr<PhysicMaterial> Bouncy() {
  // The combine modes let the ball's values win over the other surface: the lower friction is 0
  // and the higher bounciness is 1. So the walls need no material of their own, and a ball keeps
  // its speed through bounces.
  auto m = std::make_shared<PhysicMaterial>("Bouncy");
  m->dynamicFriction = m->staticFriction = 0;
  m->frictionCombine = PhysicMaterialCombine::Minimum;
  m->bounciness = 1;
  m->bounceCombine = PhysicMaterialCombine::Maximum;
  return m;
}

// Makes both the ball in play and the original that extra balls are copied from, so a change to
// the physics here reaches both.
GameObject* MakeBall(const std::string& name, GameObject* parent, Vector3 pos, Color color) {
  GameObject* ball = Shape(P::Sphere, name, parent, pos, {kBallSize, kBallSize, kBallSize}, color, true);
  ball->GetComponent<Collider>()->sharedMaterial = Bouncy();
  auto* body = ball->AddComponent<Rigidbody>();
  // Without gravity or drag nothing slows the ball between hits.
  body->SetUseGravity(false);
  body->SetDrag(0);
  body->SetAngularDrag(0);
  // Holding y keeps the centre in the play plane even when a hit is slightly off level; holding
  // the rotation stops hits from turning speed into spin.
  body->SetConstraints(FreezePositionY | FreezeRotation);
  ball->AddComponent<Ball>();
  return ball;
}

GameObject* MakePaddle(const std::shared_ptr<AudioClip>& sound) {
  GameObject* paddle = GameObject::Create("Paddle");
  paddle->transform()->SetPosition({0, kPlaneY, kPaddleZ});
  // The one collider sits on the unscaled parent, and the cubes below are children without any, so
  // this box alone decides what the paddle meets.
  paddle->AddComponent<BoxCollider>()->size = {kPaddleWidth, 1, 1};
  // Kinematic, so that balls bounce off the paddle without pushing it away.
  paddle->AddComponent<Rigidbody>()->SetIsKinematic(true);
  paddle->AddComponent<Paddle>();
  paddle->AddComponent<AudioSource>();
  paddle->AddComponent<PlaySoundOnHit_Simple>()->Sound = sound;
  paddle->AddComponent<EmitParticlesOnHit>();
  Shape(P::Cube, "Model", paddle, {0, 0, 0}, {kPaddleWidth, 1, 1}, Art::kOrange);
  // The model's top is at 0.5, and the stripe spans 0.50 to 0.52, just proud of it, so that it
  // shows from above.
  Shape(P::Cube, "Stripe", paddle, {0, 0.51f, 0}, {kPaddleWidth - 0.6f, 0.02f, 0.3f}, Art::Shade(Art::kOrange, 0.4f));
  MakeSparkBurst(paddle, "Sparks", 0.45f, 9, 0.5f);
  return paddle;
}

// A falling power-up: a token (a flat disc seen from above) whose trigger box the paddle catches.
template <class Effect>
Effect* MakePowerUp(const std::string& name, GameObject* parent, Color color, std::shared_ptr<AudioClip> sound) {
  GameObject* go = Shape(P::Cylinder, name, parent, {0, kPlaneY, 0}, {1.6f, 0.25f, 1.6f}, color);
  auto* box = go->AddComponent<BoxCollider>();
  // The size is in the token's scaled space: 1 x 2 x 1 becomes 1.6 x 0.5 x 1.6 units, the drawn
  // disc. Centred at y 0.5 it lies within the paddle's height of 0 to 1, so the two can meet.
  box->size = {1, 2, 1};
  // A trigger, so balls pass through the token instead of bouncing off it.
  box->isTrigger = true;
  // Kinematic, so neither gravity nor a hit moves the token; its motion has to come from a script.
  go->AddComponent<Rigidbody>()->SetIsKinematic(true);
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* effect = go->AddComponent<Effect>();
  // Whatever type is used as Effect needs a `Sound` field that takes a clip.
  effect->Sound = std::move(sound);
  return effect;
}

// Plain pointers into the scene: the objects belong to the "Templates" root, which has to stay for
// as long as a block may still drop one.
struct Templates {
  GameObject* grow;
  GameObject* shrink;
  GameObject* slow;
  GameObject* extraBall;
};

// The originals that copies are made of, kept under an inactive object so that none of them
// plays.
Templates MakeTemplates() {
  GameObject* root = GameObject::Create("Templates");
  // Switched off before any child is made. Shape parents each object before the scripts are added,
  // so the scripts go on objects that are already inactive.
  root->SetActive(false);
  GameObject* ball = MakeBall("Ball", root, {0, kPlaneY, 0}, Color::white);
  // Only the original for extra balls gets this; the first ball stays white.
  ball->AddComponent<RandomColor>();

  auto* grow = MakePowerUp<ChangeSize>("PowerUpGrow", root, Art::kGreen, PowerUpSound("BreakoutGrow", 440, 880));
  grow->SizeIncrease = {0.5f, 0, 0};
  auto* shrink = MakePowerUp<ChangeSize>("PowerUpShrink", root, Art::kRed, PowerUpSound("BreakoutShrink", 660, 330));
  shrink->SizeIncrease = {-0.3f, 0, 0};
  auto* slow = MakePowerUp<ChangeSpeed>("PowerUpSlow", root, Art::kBlue, PowerUpSound("BreakoutSlow", 520, 260));
  auto* extra = MakePowerUp<ExtraBall>("PowerUpBall", root, Color::white, PowerUpSound("BreakoutBall", 660, 1320));
  // Points at the inactive ball above, which is why that one is made first.
  extra->BallPrefab = ball;
  return {grow->gameObject(), shrink->gameObject(), slow->gameObject(), extra->gameObject()};
}

std::shared_ptr<AnimationClip> Woggle() {
  // A twist about the vertical axis, which is what shows from above: 9 degrees one way, 7 back, 4
  // again, then still at 0.3 s. It starts and ends at 0, so the block is left square in its row.
  auto clip = std::make_shared<AnimationClip>("Woggle");
  clip->SetRotationKeys(
      "", {{0, {0, 0, 0}}, {0.06f, {0, 9, 0}}, {0.14f, {0, -7, 0}}, {0.22f, {0, 4, 0}}, {0.3f, {0, 0, 0}}},
      AnimationClip::Interpolation::Smooth);
  return clip;
}

void MakeBlocks(const Templates& t) {
  GameObject* wall = GameObject::Create("Blocks");
  // One colour for each row; raising kRows calls for more entries here.
  const Color rows[kRows] = {Art::kBlue, Art::kTeal, Art::kGreen, Art::kViolet, Art::kOrange, Art::kRed};
  // Which blocks hold a power-up, by row and column.
  struct Drop {
    int row, column;
    GameObject* effect;
  };
  // Eight of the 48 blocks hold something, two for each kind of power-up. An entry outside the
  // grid would match no block and be passed over without a word.
  const Drop drops[] = {{0, 1, t.grow}, {0, 6, t.slow},   {1, 3, t.extraBall}, {2, 0, t.shrink},
                        {2, 7, t.grow}, {3, 4, t.shrink}, {4, 2, t.slow},      {5, 5, t.extraBall}};
  // One clip and one sound are made here and shared by all the blocks.
  const auto clip = Woggle();
  const auto sound = BlockSound();
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Centres the columns on x 0: column 0 gets (0 - 3.5) * 5.3 = -18.55 and column 7 gets
      // 18.55. With half a block of 2.3 the wall of blocks ends at 20.85, leaving 1.4 to the side
      // walls, the width of a ball.
      const float x = (static_cast<float>(c) - (kColumns - 1) / 2.0f) * kColumnStep;
      // Row 0 is the nearest to the paddle, at z 10, and row 5 lies at 23. Its far edge at 24
      // leaves six units under the top wall where a ball can bounce about behind the blocks.
      const float z = kFirstRowZ + static_cast<float>(r) * kRowStep;
      GameObject* effect = nullptr;
      for (const Drop& d : drops)
        if (d.row == r && d.column == c) effect = d.effect;
      GameObject* go = Shape(P::Cube, "Block_" + std::to_string(r) + "_" + std::to_string(c), wall, {x, kPlaneY, z},
                             {kBlockWidth, 1, kBlockDepth}, effect ? Art::kGold : rows[r], true);
      auto* animation = go->AddComponent<Animation>();
      animation->AddClip(clip);
      // Otherwise the whole wall would twist as soon as the scene opens.
      animation->playAutomatically = false;
      go->AddComponent<AudioSource>();
      go->AddComponent<PlaySoundOnHit_Pitch>()->Sound = sound;
      // Set for rows 1, 3 and 5, so the two kinds of block alternate by row.
      go->AddComponent<Block>()->FallDown = r % 2 == 1;
      if (effect) go->AddComponent<DropPowerUpOnHit>()->effect_obj = effect;
    }
  }
}

// ---- interface ----

// A button with an icon and a caption; a press plays the button sound, then the game's handler.
UIButton* Button(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos,
                 const char* sprite, const char* icon, int depth, const Ref<Game>& game, void (*handler)(Game&)) {
  // The press looks the game up through the Ref and does nothing once it is gone. `handler` is a
  // plain function pointer, so the lambdas passed for it cannot capture anything.
  return CaptionButton(parent, name, caption, pos, 200, sprite, icon, depth, [game, handler] {
    if (Game* g = game.get()) handler(*g);
  });
}

// A results panel: a veil over the field, a card with its title.
GameObject* Sheet(GameObject* uiRoot, const std::string& name, const std::string& title, const char* picture,
                  int depth) {
  // The picture and title fill the card's upper part and AgainAndBack puts its buttons at -70 and
  // -150, so a caller has the space between the title at 90 and the first button for its scores.
  GameObject* root = Group(uiRoot, name);
  root->AddComponent<UIPanel>()->SetDepth(depth);
  UISprite* veil = UIFactory::Sprite(root, "Veil", "white", {0, 0}, {480, 1400}, 0);
  veil->SetColor(Color(0.08f, 0.08f, 0.14f, 0.5f));
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, {400, 460}, 1);
  Icon(root, "Picture", picture, {0, 150}, 64, 3);
  Text(root, "Title", title, {0, 90}, 32, true, 3);
  return root;
}

// A results panel's two ways on: another game, or back to the menu.
void AgainAndBack(GameObject* sheet, const Ref<Game>& ref) {
  Button(sheet, "Restart", "Play again", {0, -70}, "button_green", "arrow_right", 3, ref, [](Game& g) { g.Restart(); });
  Button(sheet, "Back", "Back", {0, -150}, "button_orange", "arrow_left", 3, ref,
         [](Game& g) { g.BackTOSelectGameScene(); });
}

void MakeInterface(Game* game) {
  GameObject* uiRoot = UIFactory::Root("UI Root");
  Ref<Game> ref(game);

  GameObject* main = Group(uiRoot, "GameMain");
  main->AddComponent<UIPanel>()->SetDepth(5);
  const GameHeader header = MakeGameHeader(main, [ref] {
    if (Game* g = ref.get()) g->BackTOSelectGameScene();
  });
  game->label_score = header.score;
  game->label_best_score = header.best;
  game->label_coin = header.coins;
  game->_objmain = main;

  GameObject* feedback = Group(uiRoot, "Feedback");
  // One below the main panel's 5, so the header covers the message, and the sheets at 30 cover
  // both.
  feedback->AddComponent<UIPanel>()->SetDepth(4);
  game->FeedbackText = Text(feedback, "Text", "", {0, -90}, 24, true, 2, Art::kCream);

  GameObject* win = Sheet(uiRoot, "GameWin", "You win!", "star", 30);
  const widgets::ResultCounts counts = widgets::ScoreAndCoins(win, 3);
  // The game writes its results straight into these labels; the failure sheet below has only a
  // score and no coins.
  game->win_you_score = counts.score;
  game->win_you_coin = counts.coins;
  AgainAndBack(win, ref);
  game->_objwin = win;

  GameObject* failure = Sheet(uiRoot, "GameFailed", "Game over", "ball", 30);
  Text(failure, "ScoreTitle", "Score", {0, 40}, 20, false, 3);
  game->failue_you_score = Text(failure, "Score", "0", {0, 6}, 30, true, 3);
  AgainAndBack(failure, ref);
  game->_objfailue = failure;
}

}  // namespace

void BuildGameBreakout() {
  MakeLittleGameFrame(BackKey::ToRoom);
  MakeCameraAndLights();
  MakeField(WallSound());
  const Templates templates = MakeTemplates();
  MakeBlocks(templates);
  MakePaddle(PaddleSound());
  // The paddle's near face is at z -21.5, and the ball, centred at -20.5 with radius 0.7, reaches
  // down to -21.2. So it starts 0.3 clear of the paddle instead of inside it.
  MakeBall("Ball", nullptr, {0, kPlaneY, kPaddleZ + 1.5f}, Color::white);

  GameObject* go = GameObject::Create("GameController");
  go->AddComponent<AudioSource>();
  auto* game = go->AddComponent<Game>();
  game->GameNotStartedText = "Tap to launch the ball";
  game->GameCompletedText = "Every block cleared!";
  game->GameFailedText = "No balls left";
  game->StartSound = StartSound();
  game->FailedSound = FailedSound();
  // The interface sounds and the music switch are the scene's AudioManager's; the music is the
  // game's own, on the manager's music source, so that it slows down with the game clock.
  MakeAudio("Sounds/MusicLoop");
  // Found by name and used at once, so MakeAudio must already have run in this scene.
  AudioManager* sounds = GameObject::Find("AudioManager")->GetComponent<AudioManager>();
  // Emptied so that the manager has no track of its own for the source that PlayMusic is given
  // below.
  sounds->musicList.clear();
  auto* music = go->AddComponent<PlayMusic>();
  music->BackgroundMusic = Music();
  music->_localAudio = sounds->musicSource;
  MakeInterface(game);
}

}  // namespace content
