// A running room fits every shape of screen: a resize lays the HUD out again at once, every
// control stays on the screen, clear of the top banner and of every other control, and a screen
// wider than the layout shows the interface in a centred column.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Util/PlayerPrefsKey.h"
#include "engine/ads/AdPart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIWidget.h"
#include "game/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiSystem;
using engine::Vector2;

struct Size {
  int w, h;
};
// Phones from 9:21 to 9:16, the layout's own 3:5, a tablet's 3:4, a desktop's square-ish and
// landscape windows.
const Size kSizes[] = {{360, 780}, {450, 750}, {600, 800}, {768, 1024}, {1000, 560}, {360, 840}, {800, 800}};

// One control as the player sees it: its name and its rectangle in screen pixels.
struct Control {
  std::string path;
  Rect r;
};

std::string Describe(const Control& c) {
  std::ostringstream s;
  s << c.path << " [" << c.r.x << ", " << c.r.y << " .. " << c.r.xMax() << ", " << c.r.yMax() << "]";
  return s.str();
}

class ScreenShapeTest : public gametest::GameTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
  }
  void StartIn(int id) {
    engine::Prefs::SetInt("GameData_current_scene_id", id);
    const char* const rooms[] = {"", "IndoorScene", "KitchenScene", "OutDoorScene", "BathRoomScene", "BedRoomScene"};
    h().Load(rooms[id]);
    h().Advance(1.0);
    // The first top banner has loaded and its height is applied.
    ASSERT_TRUE(h().RunUntil([] { return PlayerPrefsKey::AlreadySetBanner.get(); }));
    h().Step(2);
  }
  void Resize(Size s) {
    h().platform().SetScreen({s.w, s.h});
    h().Step();  // the frame that sees the new size lays everything out before it draws
  }

  // A widget's rectangle on the screen, in pixels from the bottom-left.
  Rect OnScreen(const engine::UIWidget& w) {
    Vector2 q[4];
    EXPECT_TRUE(h().world().GetSystem<UiSystem>().WidgetLayoutCorners(w, q));
    Vector2 lo = q[0], hi = q[0];
    for (const Vector2& p : q) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const Rect area = UiSystem::InterfaceArea();
    const float k = area.width / 480.0f;
    return {area.x + lo.x * k, area.y + lo.y * k, (hi.x - lo.x) * k, (hi.y - lo.y) * k};
  }

  // The controls shown under `path`: every button (with what it holds) and every card or pill
  // (with what lies on it: the status card, the coins, the feeding bar's carousel).
  void Collect(engine::Transform* t, const std::string& path, std::vector<Control>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    auto* button = go->GetComponent<engine::UIButton>();
    auto* widget = go->GetComponent<engine::UIWidget>();
    if (button && widget && widget->isVisible()) {
      out.push_back({path, OnScreen(*widget)});
      return;
    }
    for (engine::Transform* c : t->children()) {
      GameObject* child = c->gameObject();
      auto* face = child->GetComponent<engine::UIWidget>();
      if ((child->name == "Card" || child->name == "Pill") && face && face->isVisible()) {
        out.push_back({path, OnScreen(*face)});
        return;
      }
    }
    for (engine::Transform* c : t->children()) Collect(c, path + "/" + c->gameObject()->name, out);
  }
  std::vector<Control> Controls() {
    std::vector<Control> out;
    for (const char* root : {"UI Root/TopAds", "UI Root/HUD/Root", "UI Root/KitchenBar/Root"})
      if (GameObject* go = h().Find(root)) Collect(go->transform(), root, out);
    return out;
  }

  // The pixels the top banner takes: the drawn strip's, and the space the layout keeps for it.
  float BannerPixels() {
    float px = PlayerPrefsKey::BannerHeight * UiSystem::InterfaceArea().width / 480.0f;
    if (GameObject* strip = h().Find("Banner Top"))
      if (auto* part = strip->GetComponent<engine::AdPart>()) px = std::max(px, part->rect.height);
    return px;
  }

  // Every control inside the interface's part of the screen, below the banner, apart from the
  // others.
  void ExpectFits(Size s) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    const std::vector<Control> controls = Controls();
    ASSERT_GE(controls.size(), 8u);
    const Rect area = UiSystem::InterfaceArea();
    const float bannerBottom = static_cast<float>(s.h) - BannerPixels();
    const float e = 0.5f;  // half a pixel of rounding
    for (const Control& c : controls) {
      EXPECT_GE(c.r.x, area.x - e) << Describe(c);
      EXPECT_LE(c.r.xMax(), area.xMax() + e) << Describe(c);
      EXPECT_GE(c.r.y, -e) << Describe(c);
      EXPECT_LE(c.r.yMax(), bannerBottom + e) << Describe(c) << " under a banner from " << bannerBottom;
    }
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const Rect& a = controls[i].r;
        const Rect& b = controls[j].r;
        const bool apart = a.xMax() <= b.x + e || b.xMax() <= a.x + e || a.yMax() <= b.y + e || b.yMax() <= a.y + e;
        EXPECT_TRUE(apart) << Describe(controls[i]) << " overlaps " << Describe(controls[j]);
      }
  }

  std::map<std::string, Rect> Layout() {
    std::map<std::string, Rect> out;
    for (const Control& c : Controls()) out[c.path] = c.r;
    return out;
  }
};

}  // namespace

// The interface is the whole screen up to the layout's 3:5, and a centred column of that shape
// on anything wider, as high as the screen.
TEST_F(ScreenShapeTest, WideScreensLetterBoxTheInterface) {
  struct Case {
    Size s;
    Rect area;
  };
  const Case cases[] = {{{450, 750}, {0, 0, 450, 750}},     {{360, 780}, {0, 0, 360, 780}},
                        {{600, 800}, {60, 0, 480, 800}},     {{768, 1024}, {77, 0, 614, 1024}},
                        {{1000, 560}, {332, 0, 336, 560}}};
  StartIn(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s.w << "x" << c.s.h);
    Resize(c.s);
    EXPECT_EQ(UiSystem::InterfaceArea(), c.area);
    // A tap beside the column reaches the room, not the interface.
    if (c.area.x > 0) {
      EXPECT_FALSE(engine::UICamera::Raycast({c.area.x / 2, c.s.h / 2.0f}));
    }
  }
}

// Resized between phone, tablet, square and landscape shapes, the living room, the kitchen with
// its feeding bar open and the bedroom keep every HUD control on the screen, below the banner
// and apart from the others, from the frame of the resize on; back at its first size the room
// is laid out exactly as it started.
TEST_F(ScreenShapeTest, ResizedRoomsKeepEveryControlInSight) {
  for (int room : {1, 2, 5}) {
    SCOPED_TRACE(testing::Message() << "room " << room);
    Fresh();
    h().platform().SetScreen({450, 750});
    StartIn(room);
    if (room == 2) {
      ASSERT_TRUE(engine::testing::TapWidget(h(), "UI Root/KitchenBar/Root/ToggleFood"));
    }
    h().Step(30);
    const std::map<std::string, Rect> start = Layout();
    ExpectFits({450, 750});
    for (Size s : kSizes) {
      Resize(s);
      ExpectFits(s);
      // The buttons still answer where they are drawn.
      EXPECT_TRUE(engine::testing::IsWidgetTappable(h(), "UI Root/HUD/Root/DownButtons/3"));
    }
    Resize({450, 750});
    const std::map<std::string, Rect> back = Layout();
    ASSERT_EQ(back.size(), start.size());
    for (const auto& [path, r] : start) {
      SCOPED_TRACE(path);
      ASSERT_TRUE(back.count(path));
      EXPECT_NEAR(back.at(path).x, r.x, 0.01f);
      EXPECT_NEAR(back.at(path).y, r.y, 0.01f);
    }
  }
}

// A resize fits the room camera's view again at once: the same angle as a room started at that
// size.
TEST_F(ScreenShapeTest, TheRoomCameraFitsTheNewShape) {
  StartIn(1);
  auto* camera = h().Find("Main Camera")->GetComponent<engine::Camera>();
  Resize({1080, 1920});
  EXPECT_NEAR(camera->fieldOfView, 64, 1e-3);
  Resize({1536, 2048});
  EXPECT_NEAR(camera->fieldOfView, 75, 1e-3);
  Resize({480, 800});
  EXPECT_NEAR(camera->fieldOfView, 60, 1e-3);
}

// Turning a phone on its side swaps the screen's sides from the next frame; the room lays its
// HUD out for the new shape in that frame, and again when the phone is turned back.
TEST_F(ScreenShapeTest, ARotationFitsTheRoomAgain) {
  StartIn(1);
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  h().Step(2);
  ASSERT_EQ(engine::Screen::width(), 750);
  ExpectFits({750, 450});
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  h().Step(2);
  ASSERT_EQ(engine::Screen::width(), 450);
  ExpectFits({450, 750});
}

// After a resize the food still flies to where the bowl shows: the flight's end is where a
// kitchen started at that size puts it.
TEST_F(ScreenShapeTest, TheFoodStillFliesToTheBowl) {
  const char* end = "UI Root/KitchenBar/Flight/SpriteEnd";
  for (Size s : {Size{1000, 560}, Size{360, 780}, Size{768, 1024}}) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    Fresh();
    h().platform().SetScreen({s.w, s.h});
    StartIn(2);
    // In layout units: the end within its flight, the flight within the bar.
    auto where = [&] {
      engine::Transform* t = h().Find(end)->transform();
      return t->localPosition() + t->parent()->localPosition();
    };
    const engine::Vector3 fresh = where();
    Fresh();
    StartIn(2);
    Resize(s);
    EXPECT_LT(engine::Distance(where(), fresh), 0.01f) << fresh.x << ", " << fresh.y;
  }
}
