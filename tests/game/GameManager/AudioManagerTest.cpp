#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"
#include "engine/storage/Prefs.h"
#include "game/GameFixture.h"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::GameObject;
using engine::Prefs;

namespace {

// A clip that holds one level throughout, so the mix reads back as the sum of what sounds.
std::shared_ptr<AudioClip> Level(const char* name, float value, float seconds) {
  const int rate = 48000;
  return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * rate), value), 1, rate);
}

constexpr float kMusic = 0.25f;
constexpr float kClick = 0.125f;
constexpr float kBuy = 0.0625f;

class AudioManagerTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Output().SetKeepOutput(true);
    engine::SceneRegistry::Register("Sounds", [] { MakeAudio("Audio"); });
    engine::SceneRegistry::Register("TwoManagers", [] {
      MakeAudio("Audio");
      MakeAudio("Audio (copy)");
    });
    engine::SceneRegistry::Register("Quiet", [] { GameObject::Create("Nothing"); });
  }
  void TearDown() override {
    GameTest::TearDown();
    engine::SceneRegistry::Clear();
    content::Install();
  }

  // A sound object as a scene holds it: the manager, and its music and effect sources below it.
  static AudioManager* MakeAudio(const std::string& name, bool withEffects = true) {
    GameObject* go = GameObject::Create(name);
    auto* audio = go->AddComponent<AudioManager>();
    auto* music = GameObject::Create("Music", go->transform())->AddComponent<AudioSource>();
    music->SetLoop(true);
    music->SetPlayOnAwake(false);
    audio->musicSource = music;
    audio->musicList = {Level("music", kMusic, 2), Level("other music", 0.9f, 2)};
    if (withEffects) {
      auto* effects = GameObject::Create("Effects", go->transform())->AddComponent<AudioSource>();
      effects->SetPlayOnAwake(false);
      audio->soundSource = effects;
    }
    audio->buttonClick = Level("click", kClick, 1);
    audio->buyClick = Level("buy", kBuy, 1);
    return audio;
  }

  engine::HeadlessAudioDevice& Output() { return *h().world().GetSystem<engine::AudioSystem>().headlessOutput(); }
  // The left channel of the newest mixed sample.
  float Heard() {
    const auto& out = Output().output();
    return out.size() >= 2 ? out[out.size() - 2] : 0.0f;
  }
  AudioManager& Audio() { return *AudioManager::instance; }
};

}  // namespace

// The saved switches decide what is heard: sound off silences the effects and the music through
// the listener; music off silences only the music. An empty store has both on, at full volume.
TEST_F(AudioManagerTest, SwitchMatrix) {
  struct Case {
    int music, sound;  // saved switch, -1 for an empty store
    float musicVolume, listener, heardMusic, heardBoth;
  };
  const Case cases[] = {
      {-1, -1, 1, 1, kMusic, kMusic + kClick},
      {1, 1, 1, 1, kMusic, kMusic + kClick},
      {0, 1, 0, 1, 0, kClick},
      {1, 0, 1, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
    TearDown();
    SetUp();
    if (c.music >= 0) Prefs::SetInt("GameData_Is_Music", c.music);
    if (c.sound >= 0) Prefs::SetInt("GameData_Is_Sound", c.sound);
    h().Load("Sounds");
    h().Step(2);
    EXPECT_EQ(AudioManager::GetMusicVolume(), c.musicVolume);
    EXPECT_EQ(AudioManager::GetSFXVolume(), c.listener);
    EXPECT_EQ(Audio().musicSource->volume(), c.musicVolume);
    EXPECT_EQ(AudioListener::volume(), c.listener);
    EXPECT_TRUE(Audio().musicSource->isPlaying()) << "a silenced source keeps playing";
    EXPECT_EQ(Audio().musicSource->clip()->name(), "music");
    EXPECT_NEAR(Heard(), c.heardMusic, 1e-5f);
    Audio().PlayButtonClick();
    h().Step(2);
    EXPECT_NEAR(Heard(), c.heardBoth, 1e-5f);
  }
}

// The settings' setters change what is heard at once: the music through its source, everything
// through the listener.
TEST_F(AudioManagerTest, SettersChangeWhatIsHeard) {
  h().Load("Sounds");
  h().Step(2);
  AudioManager::SetMusicVolume(0);
  h().Step(2);
  EXPECT_NEAR(Heard(), 0, 1e-6f);
  AudioManager::SetMusicVolume(1);
  AudioManager::SetSFXVolume(0);
  Audio().PlayButtonBuy();
  h().Step(2);
  EXPECT_EQ(Heard(), 0.0f);
  AudioManager::SetSFXVolume(1);
  h().Step(2);
  EXPECT_NEAR(Heard(), kMusic + kBuy, 1e-5f);
  EXPECT_EQ(Audio().soundSource->clip(), Audio().buyClick);
}

// A second AudioManager in one scene destroys its whole object; the first keeps playing.
TEST_F(AudioManagerTest, SecondManagerInASceneRemovesItsObject) {
  h().Load("TwoManagers");
  h().Step(2);
  ASSERT_TRUE(AudioManager::instance);
  EXPECT_EQ(Audio().gameObject()->name, "Audio");
  EXPECT_EQ(h().Find("Audio (copy)"), nullptr);
  EXPECT_EQ(engine::Object::FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_TRUE(Audio().musicSource->isPlaying());
  EXPECT_NEAR(Heard(), kMusic, 1e-5f) << "one music, not two";
}

// The manager of a scene that has gone does not count: the next scene's one takes its place.
TEST_F(AudioManagerTest, NextSceneBringsItsOwnManager) {
  h().Load("Sounds");
  const uint64_t first = AudioManager::instance->GetInstanceID();
  h().Load("Quiet");
  EXPECT_FALSE(AudioManager::instance) << "gone with its scene";
  h().Load("Sounds");
  h().Step();
  ASSERT_TRUE(AudioManager::instance);
  EXPECT_NE(AudioManager::instance->GetInstanceID(), first);
  EXPECT_NE(h().Find("Audio"), nullptr);
}

// One-shots overlap on the shared source; a plain play restarts it, cutting off the effect.
TEST_F(AudioManagerTest, OneShotsOverlapAndPlainPlaysRestart) {
  Prefs::SetInt("GameData_Is_Music", 0);
  h().Load("Sounds");
  h().Step();
  auto shot = Level("shot", 0.2f, 1);
  Audio()._PlaySound(shot, true);
  h().Step();
  Audio().PlaySound(shot, true);
  h().Step(2);
  EXPECT_NEAR(Heard(), 0.4f, 1e-5f);

  Audio().soundSource->Stop();
  Audio()._PlaySound(Audio().buttonClick, false);
  h().Step(10);
  Audio()._PlaySound(Audio().buttonClick, false);
  h().Step();
  EXPECT_NEAR(Heard(), kClick, 1e-5f) << "the first click was cut off";
  EXPECT_NEAR(Audio().soundSource->time(), 1.0f / 60, 1e-3f) << "the second started from the beginning";
}

// Without an effect source nothing is played and nothing is reported; without music or with
// music off for the scene, nothing plays either.
TEST_F(AudioManagerTest, MissingSourceOrMusicPlaysNothing) {
  engine::SceneRegistry::Register("NoEffects", [] { MakeAudio("Audio", false); });
  engine::SceneRegistry::Register("NoMusicList", [] { MakeAudio("Audio")->musicList.clear(); });
  engine::SceneRegistry::Register("MusicOff", [] { MakeAudio("Audio")->playMusic = false; });

  h().Load("NoEffects");
  h().Step();
  h().Log().Clear();
  Audio().PlayButtonClick();
  Audio()._PlaySound(Audio().buyClick, true);
  h().Step(2);
  EXPECT_NEAR(Heard(), kMusic, 1e-5f);
  EXPECT_TRUE(h().Log().Entries().empty());

  for (const char* scene : {"NoMusicList", "MusicOff"}) {
    h().Load(scene);
    h().Step(2);
    EXPECT_FALSE(Audio().musicSource->isPlaying()) << scene;
    EXPECT_EQ(Heard(), 0.0f) << scene;
  }
}

// The volumes start at 0.75 in every process until a manager or a setter sets them; the music
// setter works without a manager.
TEST_F(AudioManagerTest, VolumesAreProcessWide) {
  EXPECT_EQ(AudioManager::GetMusicVolume(), 0.75f);
  EXPECT_EQ(AudioManager::GetSFXVolume(), 0.75f);
  AudioManager::SetMusicVolume(0.5f);
  EXPECT_EQ(AudioManager::GetMusicVolume(), 0.5f);
  h().Load("Sounds");
  EXPECT_EQ(AudioManager::GetMusicVolume(), 1.0f);
  h().Restart();
  EXPECT_EQ(AudioManager::GetMusicVolume(), 0.75f);
  EXPECT_EQ(AudioManager::GetSFXVolume(), 0.75f);
}
