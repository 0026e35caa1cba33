// The guitar game on its real scene: the countdown and the lead-in, the song clock against its
// audio, the strings by keys and by touch, the hit zone, streaks and coins, holds, the end of the
// song with its payout and best score, and the ways out.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MusicGameFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

namespace {

using namespace musicgame;
using engine::GameObject;
using engine::Prefs;

std::string Label(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  return go ? go->GetComponent<engine::UILabel>()->text() : "?";
}

}  // namespace

// The scene opens on the start panel with nothing moving; "Play" counts "4", "3", "2", "1" a beat
// apart from half a beat in, and the song clock starts as "Go" shows, 4.5 beats after the tap, at
// beat -4 (twice the lead-in of two beats). The clip starts two beats later, at beat -2.
TEST_F(MusicGameTest, CountdownThenLeadIn) {
  Open();
  EXPECT_TRUE(Shown("UI Root/PlayPanel"));
  EXPECT_FALSE(Shown("UI Root/FinishPanel"));
  h().Advance(1);
  EXPECT_FALSE(Player().IsPlaying());
  ASSERT_TRUE(Tap("UI Root/PlayPanel/Play"));
  EXPECT_FALSE(Shown("UI Root/PlayPanel"));
  const double tapped = engine::Time::time();
  std::vector<std::string> texts;
  while (!Player().IsPlaying() && engine::Time::time() - tapped < 5) {
    h().Step();
    const std::string text = G().TimeText->text();
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"4", "3", "2", "1", "Go"}));
  EXPECT_NEAR(engine::Time::time() - tapped, 4.5 * 0.5, 2.5 * kFrame);
  EXPECT_NEAR(Player().GetCurrentBeat(), -4, 0.1f);
  EXPECT_FALSE(Source().isPlaying());
  ASSERT_TRUE(h().RunUntil([&] { return Source().isPlaying(); }, 2));
  EXPECT_NEAR(Player().GetCurrentBeat(), -2, 0.1f);
  // "Go" fades over its last beat and goes.
  h().Advance(1);
  EXPECT_EQ(G().TimeText->text(), "");
}

// A song without a lead-in starts its clip at once, at beat 0.
TEST_F(MusicGameTest, NoLeadInStartsTheClipAtOnce) {
  Open();
  auto song = std::make_shared<SongData>(Song());
  song->AudioStartBeatOffset = 0;
  Player().SetSong(song);
  EXPECT_FLOAT_EQ(Player().GetCurrentBeat(), 0);
  Player().Play();
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_FLOAT_EQ(Player().GetCurrentBeat(), 0);
}

// The clock follows frame time, and takes the audio's time when the two are more than 0.1 s
// apart, but never during the lead-in, in the clip's last 3 s, or while the source is silent.
TEST_F(MusicGameTest, ClockCorrectionTable) {
  OpenAndPlay();
  const float len = ClipLength();
  struct Case {
    const char* what;
    float clock, audio;
    bool sounding, takesAudio;
  } cases[] = {
      {"a little ahead", 5.08f, 5, true, false},
      {"a little behind", 4.92f, 5, true, false},
      {"well ahead", 5.15f, 5, true, true},
      {"well behind", 4.8f, 5, true, true},
      {"far behind", 1, 12, true, true},
      {"in the lead-in", -0.5f, 0.4f, true, false},
      {"in the last 3 s", len - 2, len - 2.5f, true, false},
      {"the source silent", 5, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.sounding) {
      if (!Source().isPlaying()) Source().Play();
      Source().SetTime(c.audio);
    } else {
      Source().Stop();
    }
    Player().SmoothAudioTime = c.clock - kFrame;
    h().Step();
    if (c.takesAudio) EXPECT_NEAR(Player().SmoothAudioTime, Source().time(), 0.02f);
    else EXPECT_NEAR(Player().SmoothAudioTime, c.clock, 1e-3f);
    EXPECT_TRUE(Player().IsPlaying());
  }
}

// A string pressed while a note of its string lies in the hit zone (0.95 < z < 2.4) hits it; a
// note between z = 0.95 and 0 can no longer be hit and is not yet missed; at z <= 0 it is missed.
TEST_F(MusicGameTest, HitZoneTable) {
  struct Case {
    float z;
    bool press, hit, missed;
  } cases[] = {
      {2.5f, true, false, false},  {2.3f, true, true, false},   {1.0f, true, true, false},   {0.9f, true, false, false},
      {0.05f, true, false, false}, {-0.05f, true, false, true}, {1.6f, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "z " << c.z << (c.press ? " pressed" : ""));
    OpenAndPlay();
    ASSERT_EQ(NoteAt(0).StringIndex, 0);
    PlaceNote(0, c.z);
    if (c.press) h().KeyDown(kKeys[0]);
    h().Step();
    EXPECT_NEAR(NoteZ(0), c.z, 0.01f);
    EXPECT_EQ(G().NumNotesHit, c.hit ? 1 : 0);
    EXPECT_EQ(G().NumNotesMissed, c.missed ? 1 : 0);
    EXPECT_EQ(NoteShown(0), !c.hit && !c.missed);
    EXPECT_FLOAT_EQ(G().Score, c.hit ? 10 : 0);
    h().KeyUp(kKeys[0]);
  }
}

// A hit scores 10 x the multiplier that the streak before it gives (a tenth of the streak,
// rounded up, 1 to 10); from the fifth hit on each hit wins a coin.
TEST_F(MusicGameTest, MultiplierAndCoinTable) {
  struct Case {
    float streak, hitsBefore, score;
    int coins;
  } cases[] = {
      {0, 0, 10, 0},   {10, 3, 10, 0},   {11, 4, 20, 1},   {20, 4, 20, 1},
      {21, 10, 30, 1}, {91, 60, 100, 1}, {200, 5, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "streak " << c.streak << ", hits before " << c.hitsBefore);
    OpenAndPlay();
    G().Streak = c.streak;
    G().NumNotesHit = c.hitsBefore;
    PlaceNote(0, 1.8f);
    h().Step();
    h().KeyDown(kKeys[0]);
    h().Step();
    EXPECT_FLOAT_EQ(G().Score, c.score);
    EXPECT_EQ(G().coin_num, c.coins);
    EXPECT_FLOAT_EQ(G().Streak, c.streak + 1);
    EXPECT_FLOAT_EQ(G().MaxStreak, c.streak + 1);
    EXPECT_EQ(Label("UI Root/GameMain/Score/Value"), std::to_string(static_cast<int>(c.score)));
    EXPECT_EQ(Label("UI Root/GameMain/Coins/Value"), std::to_string(c.coins));
    h().KeyUp(kKeys[0]);
  }
}

// A miss breaks the streak and sets the multiplier back to 1 at once.
TEST_F(MusicGameTest, AMissResetsTheMultiplier) {
  OpenAndPlay();
  G().Streak = 30;
  h().Step();
  ASSERT_FLOAT_EQ(G().Multiplier, 3);
  PlaceNote(0, -0.02f);
  h().Step();
  EXPECT_FLOAT_EQ(G().Multiplier, 1);
  EXPECT_FLOAT_EQ(G().Streak, 0);
  EXPECT_FLOAT_EQ(G().MaxStreak, 0);
  EXPECT_FLOAT_EQ(G().NumNotesMissed, 1);
}

// A key pressed in a frame hits the note of its string in that same frame; in the next frame the
// press is over (a key held on is not pressed again), and a key let go reads released.
TEST_F(MusicGameTest, AKeyPressCountsInItsFrameOnly) {
  OpenAndPlay();
  PlaceNote(0, 1.8f);
  h().Step();
  h().KeyDown(kKeys[0]);
  h().Step();
  EXPECT_FLOAT_EQ(G().NumNotesHit, 1);
  EXPECT_TRUE(Strings().WasButtonJustPressed(0));
  EXPECT_TRUE(Strings().IsButtonPressed(0));
  h().Step();
  EXPECT_FALSE(Strings().WasButtonJustPressed(0));
  EXPECT_TRUE(Strings().IsButtonPressed(0));
  h().KeyUp(kKeys[0]);
  h().Step();
  EXPECT_FALSE(Strings().IsButtonPressed(0));
  EXPECT_FALSE(Strings().WasButtonJustPressed(0));
  EXPECT_FLOAT_EQ(G().NumNotesHit, 1);
}

// Two notes of one string in the hit zone at once: one press hits the first; the other waits
// for the next press.
TEST_F(MusicGameTest, OnePressHitsOneNoteOfItsString) {
  Open();
  auto song = std::make_shared<SongData>(Song());
  song->Notes = {{0, 0, 0}, {0.25f, 0, 0}};
  G().Playlist = {song};
  ASSERT_TRUE(Tap("UI Root/PlayPanel/Play"));
  ASSERT_TRUE(h().RunUntil([&] { return Source().isPlaying(); }, 5));
  PlaceNote(0, 1.1f);
  h().Step();
  ASSERT_LT(NoteZ(1), GuitarGameplay::kHitZoneBeginning);
  h().KeyDown(kKeys[0]);
  h().Step();
  EXPECT_FLOAT_EQ(G().NumNotesHit, 1);
  EXPECT_FALSE(NoteShown(0));
  EXPECT_TRUE(NoteShown(1));
  h().KeyUp(kKeys[0]);
  h().Step();
  h().KeyDown(kKeys[0]);
  h().Step();
  EXPECT_FLOAT_EQ(G().NumNotesHit, 2);
  EXPECT_FALSE(NoteShown(1));
}

// A hold scores 10 a second (times the multiplier) while its string stays held, until its length
// has run, with its trail shrinking and the string's sparks on; let go early, it stops for good.
TEST_F(MusicGameTest, AHoldScoresWhileHeld) {
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "let go early" : "held to the end");
    OpenAndPlay();
    int hold = -1;
    for (size_t i = 0; i < Song().Notes.size() && hold < 0; ++i)
      if (Song().Notes[i].Length > 0) hold = static_cast<int>(i);
    ASSERT_GE(hold, 0);
    const Note note = NoteAt(hold);
    const int s = note.StringIndex;
    PlaceNote(hold, 1.8f);
    h().Step();
    h().KeyDown(kKeys[s]);
    h().Step();
    ASSERT_FLOAT_EQ(G().NumNotesHit, 1);
    const float hitBeat = Player().GetCurrentBeat();
    auto* sparks = StringPart(s, "Sparks")->GetComponent<engine::ParticleSystem>();
    auto* trail = NoteObject(hold).transform()->Find("Trail")->gameObject()->GetComponent<engine::Renderer>();
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_TRUE(trail->enabled());
    const float fullLength = trail->transform()->localScale().z;
    h().Advance(0.2);
    EXPECT_LT(trail->transform()->localScale().z, fullLength);
    // The hold runs until the beat is one before its end.
    const float heldSeconds =
        early ? 0.2f : MyMath::BeatsToSeconds(note.Time + note.Length - 1 - hitBeat, Song().BeatsPerMinute);
    if (early) {
      h().KeyUp(kKeys[s]);
      h().Step();
    } else {
      h().Advance(heldSeconds - 0.2f + 0.1f);
    }
    EXPECT_NEAR(G().Score, 10 + 10 * heldSeconds, 0.4f);
    EXPECT_FALSE(trail->enabled());
    EXPECT_FALSE(sparks->isEmitting());
    // Pressing again does not take the hold up again.
    const float score = G().Score;
    h().KeyUp(kKeys[s]);
    h().Step();
    h().KeyDown(kKeys[s]);
    h().Advance(0.3);
    EXPECT_FLOAT_EQ(G().Score, score);
    h().KeyUp(kKeys[s]);
  }
}

// At most two strings are held: a third key is refused while two are down, and taken as soon as
// one of them is let go. A held string is lit and its key cap raised.
TEST_F(MusicGameTest, ThreeKeysHoldTwoStrings) {
  OpenAndPlay();
  for (int i : {0, 1, 2}) h().KeyDown(kKeys[i]);
  h().Step();
  EXPECT_TRUE(Strings().IsButtonPressed(0));
  EXPECT_TRUE(Strings().IsButtonPressed(1));
  EXPECT_FALSE(Strings().IsButtonPressed(2));
  EXPECT_EQ(Strings().GetNumButtonsPressed(), 2);
  EXPECT_TRUE(StringPart(0, "Light")->GetComponent<engine::Light>()->enabled());
  EXPECT_FALSE(StringPart(2, "Light")->GetComponent<engine::Light>()->enabled());
  EXPECT_FLOAT_EQ(StringPart(0, "Paddle")->transform()->position().y, ControlInput::kPaddleUp);
  EXPECT_FLOAT_EQ(StringPart(2, "Paddle")->transform()->position().y, ControlInput::kPaddleDown);
  h().KeyUp(kKeys[0]);
  h().Step();
  EXPECT_FALSE(Strings().IsButtonPressed(0));
  EXPECT_TRUE(Strings().IsButtonPressed(2));
  EXPECT_TRUE(Strings().WasButtonJustPressed(2));
  EXPECT_FALSE(StringPart(0, "Light")->GetComponent<engine::Light>()->enabled());
  EXPECT_FLOAT_EQ(StringPart(0, "Paddle")->transform()->position().y, ControlInput::kPaddleDown);
}

// A finger held still on a string holds it from the frame after it lands; lifting it releases
// the string in that same frame. Fingers and keys play together: a finger's string is not let go
// by a key, nor a key's string by the fingers.
TEST_F(MusicGameTest, TouchHoldsAString) {
  OpenAndPlay();
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 at = camera->WorldToScreenPoint(StringPart(2, "Paddle")->transform()->position());
  const engine::Vector2 point{at.x, at.y};
  h().Press(point);
  h().Step();
  EXPECT_FALSE(Strings().IsButtonPressed(2));
  h().Step();
  EXPECT_TRUE(Strings().IsButtonPressed(2));
  EXPECT_TRUE(Strings().WasButtonJustPressed(2));
  h().KeyDown(kKeys[4]);
  h().Step();
  EXPECT_FALSE(Strings().WasButtonJustPressed(2));
  EXPECT_TRUE(Strings().IsButtonPressed(2));
  EXPECT_TRUE(Strings().IsButtonPressed(4));
  h().Step(3);
  EXPECT_TRUE(Strings().IsButtonPressed(4));
  EXPECT_FALSE(Strings().WasButtonJustPressed(4));
  h().Release(point);
  h().Step();
  EXPECT_FALSE(Strings().IsButtonPressed(2));
  EXPECT_TRUE(Strings().IsButtonPressed(4));
}

// The song played through: every note passes (none played), and at the clip's end the clock
// stops once, the coins are paid once, a score above the best is saved and the finish panel
// shows; nothing more happens after.
TEST_F(MusicGameTest, TheSongEndsOnce) {
  OpenAndPlay();
  G().coin_num = 7;
  G().Score = 123;
  ASSERT_TRUE(h().RunUntil([&] { return Shown("UI Root/FinishPanel"); }, ClipLength() + 2));
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_FALSE(Source().isPlaying());
  EXPECT_FLOAT_EQ(G().NumNotesMissed, static_cast<float>(Song().Notes.size()));
  EXPECT_EQ(Purse(), kPurse + 7);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Sound_Game", -1), 123);
  EXPECT_EQ(Label("UI Root/FinishPanel/Coins"), "7");
  h().Advance(3);
  EXPECT_EQ(Purse(), kPurse + 7);
  EXPECT_FLOAT_EQ(Player().SmoothAudioTime, ClipLength());
}

// The best score ("Sound_Game", a float) is saved only when beaten; the best label follows the
// score only while it is above the stored best.
TEST_F(MusicGameTest, BestSavedOnlyWhenBeaten) {
  struct Case {
    float score;
    const char* label;
    float saved;
  } cases[] = {{40, "50", 50}, {50, "50", 50}, {60.5f, "60", 60.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    Prefs::SetFloat("Sound_Game", 50);
    OpenAndPlay();
    EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "50");
    G().Score = c.score;
    h().Step();
    EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), c.label);
    ASSERT_TRUE(RunToEnd());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Sound_Game", -1), c.saved);
  }
}

// The finish panel's "Play again" loads the scene afresh, on its start panel.
TEST_F(MusicGameTest, PlayAgainReloads) {
  OpenAndPlay();
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(Tap("UI Root/FinishPanel/Restart"));
  h().Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MusicGame");
  EXPECT_TRUE(Shown("UI Root/PlayPanel"));
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(Menu().is_ads_shaow());
}

// Leaving in the middle of the song pays nothing and saves no best: "Back" goes through the
// advertisement, the back key straight to the menu.
TEST_F(MusicGameTest, LeavingMidSongPaysNothing) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "Back button");
    OpenAndPlay();
    h().Advance(3);
    G().coin_num = 5;
    G().Score = 500;
    if (backKey) h().PressKey(KeyCode::Escape);
    else ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
    bool advertised = false;
    ASSERT_TRUE(ReachesMenu(&advertised));
    EXPECT_EQ(advertised, !backKey);
    EXPECT_EQ(Purse(), kPurse);
    EXPECT_FALSE(Prefs::HasKey("Sound_Game"));
  }
}

// The game's song can be played: its notes lie on the five strings in order of time, never ask
// for more than the two strings that can be held at once, never bring two notes of one string
// into the hit zone together, and end a beat before its clip does.
TEST_F(MusicGameTest, TheSongIsPlayable) {
  Open();
  const std::vector<Note>& notes = Song().Notes;
  ASSERT_FALSE(notes.empty());
  const float zoneBeats = (GuitarGameplay::kHitZoneBeginning - GuitarGameplay::kHitZoneEnd) *
                          GuitarGameplay::kBeatsOnNeck / GuitarGameplay::kNeckLength;
  float end = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "note " << i << " at beat " << notes[i].Time);
    EXPECT_GE(notes[i].StringIndex, 0);
    EXPECT_LT(notes[i].StringIndex, ControlInput::NumStrings);
    if (i > 0) {
      EXPECT_GE(notes[i].Time, notes[i - 1].Time);
    }
    // The strings held at this note's beat: the holds still running, and the notes due now.
    int held = 0;
    for (const Note& other : notes)
      if (other.Time == notes[i].Time || (other.Time < notes[i].Time && other.Time + other.Length - 1 >= notes[i].Time))
        ++held;
    EXPECT_LE(held, 2);
    for (size_t j = i + 1; j < notes.size() && notes[j].Time - notes[i].Time <= zoneBeats; ++j)
      EXPECT_NE(notes[j].StringIndex, notes[i].StringIndex);
    end = std::max(end, notes[i].Time + notes[i].Length);
  }
  EXPECT_LE(end + Song().AudioStartBeatOffset + 1, Song().GetLengthInBeats());
}

// Song records: a note added at the time of another goes after it; a note is found only at its
// exact time; one beyond the song is refused; a song without a clip is 0 long.
TEST(GuitarSongData, EditingKeepsTheOrder) {
  SongData song;
  song.BeatsPerMinute = 120;
  EXPECT_EQ(song.GetLengthInSeconds(), 0);
  EXPECT_EQ(song.AddNote(1, 0, 0), -1);
  song.BackgroundTrack = engine::AudioClip::Create("Silence", 44100 * 4, 1, 44100);  // 8 beats
  EXPECT_FLOAT_EQ(song.GetLengthInBeats(), 8);
  EXPECT_EQ(song.AddNote(2, 1, 0), 0);
  EXPECT_EQ(song.AddNote(1, 3, 0), 0);
  EXPECT_EQ(song.AddNote(2, 4, 1), 2);
  EXPECT_EQ(song.AddNote(8.5f, 0, 0), -1);
  EXPECT_EQ(song.GetNoteIndex(2, 4), 2);
  EXPECT_EQ(song.GetNoteIndex(2, 1), 1);
  EXPECT_EQ(song.GetNoteIndex(2.01f, 4), -1);
  EXPECT_EQ(song.GetNoteIndex(1, 1), -1);
  song.RemoveNote(2, 1);
  song.RemoveNote(7);
  ASSERT_EQ(song.Notes.size(), 2u);
  EXPECT_EQ(song.Notes[1].StringIndex, 4);
}
