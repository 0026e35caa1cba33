// The saved breed name picks the dog; a name that names no breed never leaves a room empty.

#include <gtest/gtest.h>

#include "PetRoomFixture.h"
#include "Pet/PetControl.h"
#include "engine/storage/Prefs.h"

// An empty saved breed name brings the default dog, as an unknown name does, with a warning.
namespace pettest {

TEST_F(PetRoomTest, AnEmptyBreedNameBringsTheDefaultDog) {
  engine::Prefs::SetString("PlayerSkinName", "");
  h.Load("PetRoom");
  ASSERT_NE(Pet(), nullptr) << "the room has a dog";
  EXPECT_EQ(Pet()->gameObject()->name.rfind("Dog", 0), 0u) << Pet()->gameObject()->name;
  EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Warning, "the saved breed name is empty"));
}

}  // namespace pettest
