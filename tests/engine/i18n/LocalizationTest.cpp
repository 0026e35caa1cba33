// Localised interface texts: terms from content/i18n, the player's language, missing terms.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/UILocalize.h"
#include "engine/testing/Harness.h"
#include "engine/ui/elements/Text.h"
#include "engine/ui/widgets/UILabel.h"

namespace {

using namespace engine;

// Language and terms are static state, so they are reset before and after each test. The harness
// is a member, so it is already built when SetUp runs and outlives TearDown.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Reset();
    SceneRegistry::Clear();
    SceneRegistry::Register("Shop", [] {
      // The label and the UILocalize sit on the same object: the tests set a term on one and read
      // the resulting text from the other.
      GameObject* title = GameObject::Create("Title");
      title->AddComponent<UILabel>();
      title->AddComponent<UILocalize>()->SetTerm("POTIONS");
    });
  }
  void TearDown() override {
    SceneRegistry::Clear();
    Localization::Reset();
  }
  engine::testing::Harness h;
};

TEST_F(LocalizationTest, ContentTermsShowInTheFirstLanguage) {
  h.Load("Shop");
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(h.Find("Title")->GetComponent<UILabel>()->text(), "Potions");
  EXPECT_EQ(Localization::Get("bathroom"), "Bathroom");
}

// The key is requested three times, twice through the component and once directly, yet only one
// warning may be logged. The key itself serves as the visible text.
TEST_F(LocalizationTest, MissingTermShowsItsKeyAndWarnsOnce) {
  h.Load("Shop");
  auto* loc = h.Find("Title")->GetComponent<UILocalize>();
  loc->SetTerm("sofa_9_unheard_of");
  EXPECT_EQ(h.Find("Title")->GetComponent<UILabel>()->text(), "sofa_9_unheard_of");
  loc->SetTerm("sofa_9_unheard_of");
  EXPECT_EQ(Localization::Get("sofa_9_unheard_of"), "sofa_9_unheard_of");
  EXPECT_EQ(h.Log().Count("sofa_9_unheard_of"), 1);
}

TEST_F(LocalizationTest, ChangingTheLanguageRefreshesLocalisedLabels) {
  h.Load("Shop");
  // The label is neither reloaded nor given its term again, so the language change itself has to
  // refresh it. An unknown language is then refused with a warning and leaves Deutsch in force.
  ASSERT_TRUE(Localization::SetLanguage("Deutsch"));
  EXPECT_EQ(h.Find("Title")->GetComponent<UILabel>()->text(), "Tränke");
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  EXPECT_EQ(Localization::language(), "Deutsch");
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Klingon"));
}

TEST_F(LocalizationTest, LaterTermsAddToAndReplaceEarlierOnes) {
  // Quoted cells keep commas, quotes and line breaks; an empty cell falls back to the first
  // language's text.
  ASSERT_TRUE(Localization::LoadCsv("Key,English,Deutsch\n"
                                    "greet,\"Hello, \"\"friend\"\"\",Hallo\n"
                                    "two,\"one\nline two\",\n"
                                    "POTIONS,Magic Drinks,Zaubertränke\n"));
  // Inside a quoted cell a doubled quote stands for one quote, and the comma does not end the
  // cell.
  EXPECT_EQ(Localization::Get("greet"), "Hello, \"friend\"");
  EXPECT_EQ(Localization::Get("two"), "one\nline two");
  EXPECT_EQ(Localization::Get("POTIONS"), "Magic Drinks");
  Localization::SetLanguage("Deutsch");
  EXPECT_EQ(Localization::Get("two"), "one\nline two");
  EXPECT_EQ(Localization::Get("greet"), "Hallo");
  // A header with a key column alone names no language, so the load reports failure.
  EXPECT_FALSE(Localization::LoadCsv("just one column\n"));
}

// Same component as in the shop scene, but beside a Text instead of a UILabel: UILocalize has to
// serve both kinds.
TEST_F(LocalizationTest, InterfaceElementTextsCanBeLocalisedToo) {
  SceneRegistry::Register("Room", [] {
    GameObject* go = GameObject::Create("Name");
    go->AddComponent<Text>();
    go->AddComponent<UILocalize>()->SetTerm("kitchen");
  });
  h.Load("Room");
  EXPECT_EQ(h.Find("Name")->GetComponent<Text>()->text(), "Kitchen");
}

TEST_F(LocalizationTest, RestartForgetsTheLanguageAndWarnings) {
  Localization::SetLanguage("Deutsch");
  Localization::Get("nope");
  h.Restart();
  EXPECT_EQ(Localization::language(), "English");
  // Drops the warning logged before the restart. The count of 1 below then shows that the list of
  // keys already warned about was forgotten too; had it survived, the count would be 0.
  h.Log().Clear();
  Localization::Get("nope");
  EXPECT_EQ(h.Log().Count("nope"), 1);
}

}  // namespace

// A quote left open in the terms file is reported with the line it opens on; the terms before
// that line still load, and nothing after it is taken as a term's text.
TEST_F(LocalizationTest, AnUnclosedQuoteIsReportedWithItsLineAndEarlierTermsLoad) {
  // Must exist before the load, since it is what the expected error message is counted in.
  LogCapture log;
  Localization::LoadCsv("Key,English\r\n"
                        "greet,\"Hello,\nthere\"\n"
                        "POTIONS,Magic Drinks\n"
                        "broken,\"never closed\n"
                        "later,Later text\n",
                        "terms.csv");
  EXPECT_EQ(Localization::Get("greet"), "Hello,\nthere");
  EXPECT_EQ(Localization::Get("POTIONS"), "Magic Drinks");
  EXPECT_FALSE(Localization::Has("broken"));
  // The open quote swallows the rest of the text, so this row never becomes a term of its own.
  EXPECT_FALSE(Localization::Has("later"));
  // Lines are counted as they stand in the text, not as rows: the header is 1, the two-line
  // greeting 2 and 3, POTIONS 4 and the broken row 5, although that is only the fourth row.
  EXPECT_EQ(log.Count("terms.csv, line 5: a quote is opened and never closed"), 1);
}
