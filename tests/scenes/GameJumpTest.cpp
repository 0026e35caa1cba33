// The jump game on its real scene, played by taps as a player would: the drop onto the start,
// hops that land on a platform (scoring by its kind and riding it) or miss it (the run ends once,
// with the freeze), coins picked up once each and paid on every way out, the best score across
// visits, the kept services, the recycled lanes, and the sound limiter and mute switch.
//
// Where a hop must land or miss, the test arranges the lane ahead first, as luck would: it stops
// that lane's platforms and puts one under the landing point, or moves them all aside.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LittleGame/GameJump/CoinManager.h"
#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/GoldController.h"
#include "LittleGame/GameJump/PlaneController.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "LittleGame/GameJump/ScoreManager.h"
#include "LittleGame/GameJump/SoundManager.h"
#include "LittleGame/GameJump/SpawnerController.h"
#include "LittleGame/GameJump/UIManager.h"
#include "LittleGameSceneFixture.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

namespace {

using namespace engine;
using Trovan::CoinManager;
using Trovan::ScoreManager;
using Trovan::SoundManager;

class GameJumpTest : public littlegame::LittleGameSceneTest {
 protected:
  // The scene up to the figure standing on the start, ready to hop.
  void Open() {
    h().Load("GameJump");
    ASSERT_TRUE(h().RunUntil([] { return Shown("UI Root/GameStart"); }, 5)) << "the start panel";
    EXPECT_FALSE(Shown("UI Root/GameMain"));
    ASSERT_TRUE(Tap("UI Root/GameStart/Play"));
    ASSERT_TRUE(h().RunUntil([&] { return !player()->touchDisable; }, 5)) << "the drop";
    EXPECT_TRUE(Shown("UI Root/GameMain"));
    EXPECT_FALSE(UIManager::firstLoad);
    // Coins come only where a test puts them.
    game()->goldFrequency = -1;
    for (GoldController* coin : Object::FindObjectsOfType<GoldController>())
      Object::DestroyImmediate(coin->gameObject());
  }
  static GameJumpManager* game() {
    GameObject* go = GameObject::FindWithTag("GameManager");
    return go ? go->GetComponent<GameJumpManager>() : nullptr;
  }
  static PlayerController* player() { return game()->playerController.get(); }
  static Vector3 Figure() { return player()->transform()->position(); }

  // The lane that lies one hop ahead of the figure.
  static GameObject* LaneAhead() {
    const float z = Figure().z + game()->jumpDistance;
    for (auto* list : {&game()->leftSpawnerList, &game()->rightSpawnerList})
      for (const Ref<GameObject>& lane : *list)
        if (lane && std::fabs(lane->transform()->position().z - z) < 0.1f) return lane.get();
    return nullptr;
  }
  static std::vector<PlaneController*> PlanesOf(GameObject* lane) {
    std::vector<PlaneController*> planes;
    for (Transform* child : lane->transform()->children())
      if (child->gameObject()->activeSelf())
        if (auto* p = child->gameObject()->GetComponent<PlaneController>()) planes.push_back(p);
    return planes;
  }
  // Stops the lane ahead's platforms and moves them away from the landing point; returns them.
  static std::vector<PlaneController*> ClearLaneAhead() {
    GameObject* lane = LaneAhead();
    EXPECT_NE(lane, nullptr);
    if (!lane) return {};
    std::vector<PlaneController*> planes = PlanesOf(lane);
    float x = Figure().x + 9;
    for (PlaneController* p : planes) {
      p->stopMoving = true;
      Vector3 at = p->transform()->position();
      at.x = x;
      p->transform()->SetPosition(at);
      x += 6;
    }
    return planes;
  }
  // A platform of the kind stopped under the landing point of the next hop.
  static PlaneController* PlatformAhead(PlaneType type) {
    std::vector<PlaneController*> planes = ClearLaneAhead();
    EXPECT_FALSE(planes.empty());
    if (planes.empty()) return nullptr;
    PlaneController* p = planes.front();
    p->type = type;
    Vector3 at = p->transform()->position();
    at.x = Figure().x;
    p->transform()->SetPosition(at);
    return p;
  }
  // One tap off the interface, and the hop's landing (with its bounce) over.
  void Hop() {
    h().Tap({240, 240});
    h().RunUntil([] { return !player()->isTouched; }, 2);
    h().Step(2);
  }
  void HopOnto(PlaneType type) {
    ASSERT_NE(PlatformAhead(type), nullptr);
    Hop();
  }
  static int Score() { return ScoreManager::Instance->Score(); }
  // Over 4 s the lane spawns one platform per interval: as many as whole intervals fit, or one
  // more, by where the window falls.
  void ExpectOneStream(GameObject* lane) {
    const int fit = static_cast<int>(4 / lane->GetComponent<SpawnerController>()->waitTime);
    const int spawned = SpawnsOver(lane, 4);
    EXPECT_GE(spawned, fit);
    EXPECT_LE(spawned, fit + 1);
  }
  // Platforms that appear at the lane's own spawn point over the next `seconds` (a pooled one
  // may come back, so each arrival counts).
  int SpawnsOver(GameObject* lane, double seconds) {
    const auto near = [lane] {
      std::set<uint64_t> ids;
      const float x = lane->transform()->position().x;
      for (PlaneController* p : PlanesOf(lane))
        if (std::fabs(p->transform()->position().x - x) < 0.2f) ids.insert(p->GetInstanceID());
      return ids;
    };
    std::set<uint64_t> last = near();
    int arrivals = 0;
    const double until = Time::unscaledTime() + seconds;
    while (Time::unscaledTime() < until - 1e-6) {
      h().Step();
      const std::set<uint64_t> now = near();
      for (uint64_t id : now) arrivals += last.count(id) ? 0 : 1;
      last = now;
    }
    return arrivals;
  }
  static std::string Label(const std::string& path) { return GameObject::Find(path)->GetComponent<UILabel>()->text(); }
};

}  // namespace

// The world the figure drops into: lanes at z = 3, 9, 15 carrying platforms toward -x from
// x = 20 and at z = 6, 12, 18 toward +x from x = -30, each spaced as its stream; the first hop
// adds a left lane at z = 21, the second a right lane at z = 24.
TEST_F(GameJumpTest, LanesLieOnePerHopAlternating) {
  Open();
  GameJumpManager* g = game();
  const auto zs = [](const std::vector<Ref<GameObject>>& lanes) {
    std::vector<float> out;
    for (const Ref<GameObject>& lane : lanes) out.push_back(lane->transform()->position().z);
    return out;
  };
  EXPECT_EQ(zs(g->leftSpawnerList), (std::vector<float>{3, 9, 15}));
  EXPECT_EQ(zs(g->rightSpawnerList), (std::vector<float>{6, 12, 18}));
  for (const Ref<GameObject>& lane : g->leftSpawnerList) {
    auto* s = lane->GetComponent<SpawnerController>();
    EXPECT_EQ(s->planeMoveDirection, GameJumpManager::kLeft);
    EXPECT_EQ(lane->transform()->position().x, 20);
    EXPECT_GE(s->planeSpeed, 4);
    EXPECT_LE(s->planeSpeed, 6);
    // The fastest lane every 0.95 s, the slowest every 1.3 s, linearly between.
    EXPECT_NEAR(s->waitTime, 1.3f - 0.35f * (s->planeSpeed - 4) / 2, 1e-4f);
  }
  for (const Ref<GameObject>& lane : g->rightSpawnerList) {
    EXPECT_EQ(lane->GetComponent<SpawnerController>()->planeMoveDirection, GameJumpManager::kRight);
    EXPECT_EQ(lane->transform()->position().x, -30);
  }
  EXPECT_NEAR(Figure().z, 0, 1e-4f);
  HopOnto(PlaneType::One);
  EXPECT_EQ(zs(g->leftSpawnerList).back(), 21);
  HopOnto(PlaneType::One);
  EXPECT_EQ(zs(g->rightSpawnerList).back(), 24);
}

// A landing on a platform scores by its kind (1, 2, 3), puts the figure on it so that it rides
// along, and saves a new best the moment the score passes the old one.
TEST_F(GameJumpTest, LandingScoresAndRides) {
  Prefs::SetInt("HIGHSCORE", 2);
  Open();
  EXPECT_EQ(ScoreManager::Instance->HighScore(), 2);
  struct Case {
    PlaneType type;
    int points;
  } cases[] = {{PlaneType::One, 1}, {PlaneType::Two, 2}, {PlaneType::Three, 3}};
  int score = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const float fromZ = Figure().z;
    PlaneController* plane = PlatformAhead(c.type);
    ASSERT_NE(plane, nullptr);
    Hop();
    score += c.points;
    EXPECT_EQ(Score(), score);
    EXPECT_NEAR(Figure().z, fromZ + 3, 1e-3f);
    EXPECT_TRUE(player()->transform()->IsChildOf(plane->transform())) << "riding the platform";
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE", 0), std::max(2, score)) << "saved at once";
    EXPECT_EQ(Label("UI Root/GameMain/Score/Value"), std::to_string(score));
    // The platform moves on, and the figure with it.
    const float x = Figure().x;
    plane->stopMoving = false;
    h().Advance(0.25);
    EXPECT_NEAR(Figure().x - x, plane->dir.x * plane->speed * 0.25f, 0.15f);
    plane->stopMoving = true;
  }
  EXPECT_TRUE(ScoreManager::Instance->HasNewHighScore());
  EXPECT_FALSE(game()->gameOver);
}

// Taps while a hop or its landing bounce runs do nothing; a tap on the interface is no hop.
TEST_F(GameJumpTest, OneHopAtATime) {
  Open();
  ASSERT_NE(PlatformAhead(PlaneType::One), nullptr);
  h().Tap({240, 240});
  h().Step(3);
  h().Tap({240, 240});
  h().RunUntil([] { return !player()->isTouched; }, 2);
  EXPECT_EQ(player()->count, 1);
  EXPECT_EQ(Score(), 1);
  ASSERT_TRUE(Tap("UI Root/GameMain/Header"));
  h().Step(30);
  EXPECT_EQ(player()->count, 1) << "the header is interface";
}

// A hop over no platform: the figure falls, the run ends once, everything freezes for 2 s, and
// the game-over panel shows the run 1 s after the end; taps hop no more.
TEST_F(GameJumpTest, MissedHopEndsTheRunOnce) {
  Open();
  HopOnto(PlaneType::Two);
  int overs = 0;
  GameJumpManager::NewGameEvent.Add(game()->gameObject(), "count", [&](GameEvent e) {
    if (e == GameEvent::GameOver) ++overs;
  });
  ClearLaneAhead();
  h().Tap({240, 240});
  ASSERT_TRUE(h().RunUntil([] { return game()->gameOver; }, 2));
  EXPECT_TRUE(game()->playerHasFallen);
  EXPECT_FALSE(player()->rigidBody->isKinematic());
  h().Step(2);
  EXPECT_TRUE(game()->freezeAllMovement);
  // A platform that moved before stands still now.
  PlaneController* moving = nullptr;
  for (PlaneController* p : Object::FindObjectsOfType<PlaneController>())
    if (!p->stopMoving) moving = p;
  ASSERT_NE(moving, nullptr);
  const float x = moving->transform()->position().x;
  h().Advance(0.5);
  EXPECT_EQ(moving->transform()->position().x, x);
  EXPECT_FALSE(Shown("UI Root/GameOver"));
  h().Advance(0.6);
  EXPECT_TRUE(Shown("UI Root/GameOver"));
  EXPECT_FALSE(Shown("UI Root/GameMain"));
  EXPECT_EQ(Label("UI Root/GameOver/Score"), "2");
  h().Advance(1.2);
  EXPECT_FALSE(game()->freezeAllMovement);
  h().Tap({240, 240});
  h().Advance(2);
  EXPECT_EQ(player()->count, 2);
  EXPECT_EQ(overs, 1) << "the fall and the figure leaving the view end one run";
  EXPECT_LT(Figure().y, -3);
}

// The other ends of a run: the close button, ignored once the run is over; the platform the
// figure rides being freed (the run ends as a ride out of view: no freeze); a landing on
// something that is no platform, after which the figure may hop again.
TEST_F(GameJumpTest, OtherEndsAndLandings) {
  {
    Open();
    PlaneController* plane = PlatformAhead(PlaneType::One);
    Hop();
    ASSERT_TRUE(player()->transform()->IsChildOf(plane->transform()));
    plane->BecomeFreePlane();
    EXPECT_FALSE(plane->gameObject()->activeSelf());
    EXPECT_TRUE(player()->gameObject()->activeInHierarchy()) << "set down, not switched off with it";
    h().Step(2);
    EXPECT_TRUE(game()->gameOver);
    EXPECT_FALSE(game()->playerHasFallen);
    EXPECT_FALSE(game()->freezeAllMovement);
    // Freed twice, it is pooled once.
    plane->BecomeFreePlane();
    int pooled = 0;
    for (const Ref<GameObject>& r : GameJumpManager::freePlanes) pooled += r.get() == plane->gameObject();
    EXPECT_EQ(pooled, 1);
    h().Advance(0.5);
    EXPECT_TRUE(plane->IsAlive());
  }
  {
    Open();
    ClearLaneAhead();
    GameObject* box = GameObject::Create("Crate");
    box->transform()->SetPosition(Figure() + Vector3(0, -0.5f, 3));
    box->AddComponent<BoxCollider>()->size = {2, 1, 2};
    h().Step();
    Hop();
    EXPECT_FALSE(player()->isTouched) << "the hop is over";
    EXPECT_FALSE(game()->gameOver);
    EXPECT_EQ(Score(), 0);
    Object::Destroy(box);
    HopOnto(PlaneType::Three);
    EXPECT_EQ(Score(), 3) << "and the next hop lands";
  }
  {
    Open();
    ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
    h().Step();
    EXPECT_TRUE(game()->gameOver);
    const int overs = game()->IsRoutineRunning("CRGameOver");
    game()->uiManager->GameMainClose();
    EXPECT_EQ(game()->IsRoutineRunning("CRGameOver"), overs);
    h().Advance(1.2);
    EXPECT_TRUE(Shown("UI Root/GameOver"));
  }
}

// A coin on a platform is picked up once when the figure reaches it, shown on the HUD, and paid
// with the run's other coins on the way out, also through the advertisement.
TEST_F(GameJumpTest, CoinsPickedUpOnceAndPaidOnEveryWayOut) {
  Open();
  for (int i = 0; i < 2; ++i) {
    PlaneController* plane = PlatformAhead(PlaneType::One);
    GameObject* coin = Object::Instantiate(game()->gold.get());
    coin->transform()->SetPosition(plane->transform()->position() + Vector3(0, 1.9f, 0));
    coin->transform()->SetParent(plane->transform(), true);
    Ref<GameObject> ref(coin);
    Hop();
    h().Advance(0.3);
    EXPECT_FALSE(ref) << "taken";
    EXPECT_EQ(CoinManager::Instance->Coins(), i + 1) << "one coin each";
  }
  EXPECT_EQ(Label("UI Root/GameMain/Coins/Value"), "2");
  ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
  h().Advance(1.2);
  EXPECT_EQ(Label("UI Root/GameOver/Coins"), "2");
  ASSERT_TRUE(Tap("UI Root/GameOver/Back"));
  EXPECT_EQ(Purse(), kPurse + 2) << "paid before the advertisement";
  EXPECT_EQ(CoinManager::Instance->Coins(), 0);
  bool advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_TRUE(advertised);
}

// Play again pays the run's coins and reloads 0.2 s later: the new run starts at 0 with the best
// score kept, which a later visit and a new process still show.
TEST_F(GameJumpTest, BestScoreKeptAcrossVisits) {
  Open();
  HopOnto(PlaneType::Three);
  CoinManager::Instance->AddCoins(4);
  ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
  h().Advance(1.2);
  ASSERT_TRUE(Tap("UI Root/GameOver/Restart"));
  EXPECT_EQ(Purse(), kPurse + 4);
  const GameJumpManager* before = game();
  h().Advance(0.1);
  EXPECT_EQ(game(), before) << "not yet";
  h().Advance(0.2);
  EXPECT_NE(game(), before) << "reloaded";
  Open();
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(ScoreManager::Instance->HighScore(), 3);
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "3");
  h().Restart();
  Open();
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "3");
}

// The coin, score and sound services made by the first visit stay across scene loads; later
// visits bring copies that remove themselves, so there is always one of each.
TEST_F(GameJumpTest, ServicesKeptAndNotDuplicated) {
  Open();
  CoinManager* coins = CoinManager::Instance.get();
  ScoreManager* scores = ScoreManager::Instance.get();
  SoundManager* sounds = SoundManager::Instance.get();
  ASSERT_TRUE(coins && scores && sounds);
  ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
  h().Advance(1.2);
  ASSERT_TRUE(Tap("UI Root/GameOver/Back"));
  ASSERT_TRUE(ReachesMenu());
  EXPECT_EQ(CoinManager::Instance.get(), coins) << "kept in the menu";
  for (int visit = 0; visit < 2; ++visit) {
    Open();
    EXPECT_EQ(CoinManager::Instance.get(), coins);
    EXPECT_EQ(ScoreManager::Instance.get(), scores);
    EXPECT_EQ(SoundManager::Instance.get(), sounds);
    EXPECT_EQ(Object::FindObjectsOfType<CoinManager>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<ScoreManager>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<SoundManager>().size(), 1u);
  }
}

// From the third hop on the oldest lane of the side is recycled: it stops spawning, slides back
// and waits in the pool; taken back for a lane ahead, it spawns one stream, one platform per
// interval.
TEST_F(GameJumpTest, RecycledLaneSpawnsOnePlaneAtATime) {
  Open();
  GameJumpManager* g = game();
  Ref<GameObject> oldest = g->leftSpawnerList.front();
  for (int i = 0; i < 3; ++i) HopOnto(PlaneType::One);
  EXPECT_EQ(g->leftCount, 1);
  EXPECT_TRUE(oldest->GetComponent<SpawnerController>()->stopRandom);
  ASSERT_TRUE(h().RunUntil([&] { return oldest->transform()->position().z <= -20; }, 3));
  h().Step();
  EXPECT_EQ(GameJumpManager::freeSpawners.size(), 1u);
  HopOnto(PlaneType::One);  // the fourth hop adds a right lane: the pooled one
  ASSERT_EQ(g->rightSpawnerList.back(), oldest);
  EXPECT_NEAR(oldest->transform()->position().z, 30, 1e-4f);
  auto* lane = oldest->GetComponent<SpawnerController>();
  EXPECT_FALSE(lane->stopRandom);
  EXPECT_EQ(lane->planeMoveDirection, GameJumpManager::kRight);
  ExpectOneStream(oldest.get());

  // A lane taken back while its earlier stream still waits for its next platform.
  Ref<GameObject> quick = g->leftSpawnerList.back();
  ASSERT_TRUE(h().RunUntil([&] { return SpawnsOver(quick.get(), 1.0 / 60) > 0; }, 3)) << "just spawned";
  quick->GetComponent<SpawnerController>()->stopRandom = true;
  GameJumpManager::freeSpawners.emplace_back(quick);
  ASSERT_EQ(g->CreateSpawner(GameJumpManager::kLeft), quick->GetComponent<SpawnerController>());
  ExpectOneStream(quick.get());
}

// A sound plays at most maxSimultaneousSounds copies at once, each counted for 0.7 of its length;
// the mute switch is saved as 1 or -1, and no saved value means not muted.
TEST_F(GameJumpTest, SoundLimitAndMuteSwitch) {
  Open();
  SoundManager* sounds = SoundManager::Instance.get();
  ASSERT_EQ(sounds->maxSimultaneousSounds, 3);
  sounds->hitItem.simultaneousPlayCount = 0;
  for (int i = 0; i < 4; ++i) sounds->PlaySound(sounds->hitItem, true, 1);
  EXPECT_EQ(sounds->hitItem.simultaneousPlayCount, 3);
  h().Advance(0.7 * sounds->hitItem.clip->length() + 0.05);
  EXPECT_EQ(sounds->hitItem.simultaneousPlayCount, 0);

  EXPECT_FALSE(SoundManager::IsMuted());
  ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
  h().Advance(1.2);
  ASSERT_TRUE(Tap("UI Root/GameOver/Restart"));
  ASSERT_TRUE(h().RunUntil([] { return Shown("UI Root/GameStart"); }, 5));
  ASSERT_TRUE(Tap("UI Root/GameStart/Sound"));
  EXPECT_EQ(Prefs::GetInt("MutePreference", 0), 1);
  EXPECT_TRUE(sounds->audioSource->mute());
  EXPECT_EQ(GameObject::Find("UI Root/GameStart/Sound/Icon")->GetComponent<UISprite>()->spriteName(), "speaker_off");
  ASSERT_TRUE(Tap("UI Root/GameStart/Sound"));
  EXPECT_EQ(Prefs::GetInt("MutePreference", 0), -1);
  EXPECT_FALSE(sounds->audioSource->mute());
}
