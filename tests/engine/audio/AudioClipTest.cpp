#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "AudioTestClips.h"
#include "ToneOgg.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/OggFile.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The strongest bin of a 1024-bin spectrum of one channel of the clip, from frame `from`.
int PeakBin(const AudioClip& clip, int channel, int from) {
  std::vector<float> window(2048);
  for (size_t i = 0; i < window.size(); ++i)
    window[i] = clip.data()[(static_cast<size_t>(from) + i) * clip.channels() + channel];
  std::vector<float> bins(1024);
  AudioSpectrum::Compute(window, bins);
  return static_cast<int>(std::max_element(bins.begin() + 1, bins.end()) - bins.begin());
}

std::vector<uint8_t> Bytes(std::initializer_list<const char*> parts) {
  std::vector<uint8_t> out;
  for (const char* p : parts) out.insert(out.end(), p, p + std::strlen(p));
  return out;
}

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// A WAVE file with the given format fields and raw data bytes, plus an unknown chunk of odd size
// before the data, as some writers leave.
std::vector<uint8_t> Wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                          const std::vector<uint8_t>& data, bool extensible = false) {
  std::vector<uint8_t> fmt;
  uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  Put(fmt, extensible ? 0xFFFE : format, 2);
  Put(fmt, channels, 2);
  Put(fmt, rate, 4);
  Put(fmt, rate * align, 4);
  Put(fmt, align, 2);
  Put(fmt, bits, 2);
  if (extensible) {
    Put(fmt, 22, 2);
    Put(fmt, bits, 2);
    Put(fmt, 0, 4);
    Put(fmt, format, 2);
    for (int i = 0; i < 14; ++i) fmt.push_back(0);
  }
  std::vector<uint8_t> out = Bytes({"RIFF"});
  Put(out, 0, 4);  // the RIFF size is not trusted
  for (const char* t : {"WAVE", "fmt "}) out.insert(out.end(), t, t + 4);
  Put(out, static_cast<uint32_t>(fmt.size()), 4);
  out.insert(out.end(), fmt.begin(), fmt.end());
  for (char c : std::string("LIST")) out.push_back(static_cast<uint8_t>(c));
  Put(out, 3, 4);
  out.insert(out.end(), {'a', 'b', 'c', 0});  // padded to even
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  Put(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace

// A clip made from samples reports its shape, and GetData/SetData wrap around its end, so a span
// of a looping recording can be read and written in one call.
TEST(AudioClip, SamplesWrapAroundTheEnd) {
  auto clip = AudioClip::Create("c", 10, 2, 10000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 10);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 10000);
  EXPECT_FLOAT_EQ(clip->length(), 0.001f);

  std::vector<float> write(8);
  for (size_t i = 0; i < write.size(); ++i) write[i] = static_cast<float>(i + 1);
  ASSERT_TRUE(clip->SetData(write, 8));  // frames 8, 9, then 0, 1
  std::vector<float> read(8);
  ASSERT_TRUE(clip->GetData(read, 8));
  EXPECT_EQ(read, write);
  EXPECT_FLOAT_EQ(clip->data()[0], 5.0f);  // frame 0 left got the fifth value
  EXPECT_FLOAT_EQ(clip->data()[16], 1.0f);
}

// Bad sizes and offsets are refused with a warning; nothing is thrown.
TEST(AudioClip, RefusesBadShapesAndOffsets) {
  LogCapture log;
  EXPECT_FALSE(AudioClip::Create("x", 0, 1, 44100));
  EXPECT_FALSE(AudioClip::Create("x", 10, 0, 44100));
  EXPECT_FALSE(AudioClip::FromSamples("x", {}, 1, 44100));
  auto clip = AudioClip::Create("x", 4, 1, 44100);
  std::vector<float> buf(2);
  EXPECT_FALSE(clip->GetData(buf, 4));
  EXPECT_FALSE(clip->SetData(buf, -1));
  EXPECT_GE(log.Count("refused"), 3);
}

// Writing a clip as WAV and reading it back keeps its rate, channels, length and samples (within
// the 16-bit step, or exactly as float), also through a file.
TEST(AudioClip, WavRoundTrip) {
  auto clip = audiotest::Sine(440, 0.25f, 22050, 0.8f, 2);
  clip->mutableData()[1] = -1.0f;  // full scale survives
  for (auto encoding : {WavFile::Encoding::Pcm16, WavFile::Encoding::Float32}) {
    auto back = WavFile::Decode(WavFile::Encode(*clip, encoding), "back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frequency(), 22050);
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->samples(), clip->samples());
    float tolerance = encoding == WavFile::Encoding::Float32 ? 0.0f : 1.0f / 32767;
    for (size_t i = 0; i < clip->data().size(); ++i) ASSERT_NEAR(back->data()[i], clip->data()[i], tolerance) << i;
  }
  auto path = std::filesystem::temp_directory_path() / "pethome_audio_roundtrip.wav";
  ASSERT_TRUE(WavFile::Save(*clip, path));
  auto loaded = AudioClip::Load(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name(), "pethome_audio_roundtrip");
  EXPECT_EQ(loaded->samples(), clip->samples());
}

// Every sample encoding a WAV file may hold decodes to the same values.
TEST(AudioClip, WavDecodesEverySampleEncoding) {
  struct Case {
    const char* what;
    uint16_t format, bits;
    std::vector<uint8_t> data;
    bool extensible;
  };
  // Each holds the values 0.5 and -1.
  const Case cases[] = {
      {"8-bit", 1, 8, {192, 0}, false},
      {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0x80}, false},
      {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}, false},
      {"32-bit", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0x80}, false},
      {"float", 3, 32, {0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF}, false},
      {"double", 3, 64, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 0, 0, 0, 0, 0, 0, 0xF0, 0xBF}, false},
      {"extensible 16-bit", 1, 16, {0x00, 0x40, 0x00, 0x80}, true},
  };
  for (const Case& c : cases) {
    auto clip = WavFile::Decode(Wave(c.format, 1, 8000, c.bits, c.data, c.extensible), c.what);
    ASSERT_TRUE(clip) << c.what;
    ASSERT_EQ(clip->samples(), 2) << c.what;
    EXPECT_NEAR(clip->data()[0], 0.5f, 1e-6f) << c.what;
    EXPECT_NEAR(clip->data()[1], -1.0f, 1e-6f) << c.what;
    EXPECT_EQ(clip->frequency(), 8000) << c.what;
  }
}

// Broken or foreign files give no clip and a warning that says why.
TEST(AudioClip, BadWavFilesAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* why;
  };
  const Case cases[] = {
      {"empty", {}, "not a RIFF WAVE"},
      {"text", Bytes({"hello, this is not a sound file"}), "not a RIFF WAVE"},
      {"no chunks", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no format chunk"},
      {"adpcm", Wave(2, 1, 8000, 4, {1, 2, 3, 4}), "unsupported"},
      {"no samples", Wave(1, 1, 8000, 16, {}), "no samples"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(WavFile::Decode(c.bytes, c.what)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why)) << c.what;
  }
}

// An Ogg Vorbis file decodes to its rate, channels and length, with each channel's tone where it
// was encoded.
TEST(AudioClip, OggDecodesItsTones) {
  auto clip = OggFile::Decode(std::span<const uint8_t>(kToneOgg, sizeof kToneOgg), "tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), 11025);
  // Bins of 22050 / 2048 Hz: 1000 Hz lies in bin 93, 2000 Hz in bin 186.
  EXPECT_EQ(PeakBin(*clip, 0, 4000), 93);
  EXPECT_EQ(PeakBin(*clip, 1, 4000), 186);
  float peak = 0;
  for (int i = 4000; i < 6000; ++i) peak = std::max(peak, std::abs(clip->data()[2 * i]));
  EXPECT_NEAR(peak, 0.5f, 0.05f);
}

// Bytes that are not Ogg Vorbis (or a file cut short) give no clip and a warning.
TEST(AudioClip, BadOggBytesAreRefused) {
  LogCapture log;
  EXPECT_FALSE(OggFile::Decode({}, "empty"));
  auto text = Bytes({"OggS but then nothing sensible follows at all"});
  EXPECT_FALSE(OggFile::Decode(text, "text"));
  EXPECT_FALSE(OggFile::Decode(std::span<const uint8_t>(kToneOgg, 200), "cut"));
  EXPECT_EQ(log.Count("OGG"), 3);
}

// Loading picks the decoder by extension; a missing file or unknown kind is a warning.
TEST(AudioClip, LoadByPath) {
  auto dir = std::filesystem::temp_directory_path();
  auto ogg = dir / "pethome_audio_tone.ogg";
  {
    std::ofstream out(ogg, std::ios::binary);
    out.write(reinterpret_cast<const char*>(kToneOgg), sizeof kToneOgg);
  }
  auto clip = AudioClip::Load(ogg);
  std::filesystem::remove(ogg);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "pethome_audio_tone");
  LogCapture log;
  EXPECT_FALSE(AudioClip::Load(dir / "pethome_no_such_sound.wav"));
  EXPECT_FALSE(AudioClip::Load(dir / "pethome_no_such_sound.mp3"));
  EXPECT_EQ(log.Count("AudioClip.Load"), 2);
}
