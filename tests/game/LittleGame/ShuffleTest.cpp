// The memory game's shuffle: Fisher-Yates from the end with each index drawn from a fresh
// cryptographic source by rejection, so that no index is favoured; too long a list is refused.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <numeric>
#include <vector>

#include "LittleGame/GameMemory/Extensions.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ScriptedRandomBytes.h"
#include "game/GameFixture.h"

namespace {

class ShuffleTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    bytes_ = &engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedRandomBytes>());
  }
  engine::ScriptedRandomBytes& bytes() { return *bytes_; }

 private:
  engine::ScriptedRandomBytes* bytes_ = nullptr;
};

std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

}  // namespace

// Each draw picks the index to swap into the last open place; bytes at or above the largest
// multiple of the open count are drawn again.
TEST_F(ShuffleTest, DrawsByRejectionFromTheEnd) {
  std::vector<char> list{'a', 'b', 'c'};
  // n = 3 takes 0..254: 255 is drawn again, 1 swaps b with c; n = 2 takes 0..253: 0 swaps a with c.
  bytes().Script({255, 1, 0});
  ASSERT_TRUE(Extensions::Shuffle(list));
  EXPECT_EQ(list, (std::vector<char>{'c', 'a', 'b'}));
  EXPECT_EQ(bytes().ScriptLeft(), 0u);
  EXPECT_EQ(bytes().SourcesMade(), 1);
}

// For 14 elements the first draw accepts 0 to 251 only.
TEST_F(ShuffleTest, FourteenAcceptsUpTo251) {
  std::vector<int> list = Iota(14);
  bytes().Script({252, 253, 254, 255, 251});
  ASSERT_TRUE(Extensions::Shuffle(list));
  EXPECT_EQ(bytes().ScriptLeft(), 0u) << "four bytes drawn again, then 251 taken";
  EXPECT_EQ(list[13], 251 % 14);
}

// Short lists, a fresh source per call, every element kept, and the longest list taken.
TEST_F(ShuffleTest, Lengths) {
  std::vector<int> empty, one{7};
  EXPECT_TRUE(Extensions::Shuffle(empty));
  EXPECT_TRUE(Extensions::Shuffle(one));
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(bytes().ScriptLeft(), 0u);
  for (int n : {2, 14, 255}) {
    SCOPED_TRACE(n);
    std::vector<int> list = Iota(n);
    const int made = bytes().SourcesMade();
    ASSERT_TRUE(Extensions::Shuffle(list));
    EXPECT_EQ(bytes().SourcesMade(), made + 1);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(n));
  }
}

// A list of 256 or more is refused and left in order, with a log line.
TEST_F(ShuffleTest, TooLongIsRefused) {
  std::vector<int> list = Iota(256);
  EXPECT_FALSE(Extensions::Shuffle(list));
  EXPECT_EQ(list, Iota(256));
  EXPECT_TRUE(h().Log().Contains("cannot be shuffled"));
}
