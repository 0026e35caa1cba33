#pragma once
// Puts the advertising placeholders on the screen: every AdPart of the loaded scenes (banner
// strips, then cards) drawn over the interface and the GUI, through the interface's draw path
// (UiDrawer): soft-shadowed rounded panels and buttons with a lighter top edge, and DejaVu text
// centred in its part from the toolkit's glyph cache. Made by the stand-ins when they first lay a
// part out; draws nothing where the renderer draws nothing (headless).

#include "engine/core/World.h"
#include "engine/ui/draw/UiDrawList.h"
#include "engine/ui/draw/UiMesh.h"
#include "engine/ui/draw/UiImage.h"

namespace engine {

class AdPart;
class GameObject;

class AdPartDrawer : public System {
 public:
  // Above the interface (UiSystem) and the GUI, below the visibility test.
  static constexpr int kOrder = 300;
  int Order() const override { return kOrder; }
  void Render() override;

  // The frame's parts as triangles in screen pixels from the bottom-left (what Render draws).
  const UiDrawList& Build(Vector2 screenPixels);

 private:
  void AddTree(const GameObject& object);
  void AddPart(const AdPart& part);
  void AddRoundedRect(Rect r, float radius, Color c);
  void AddText(const AdPart& part);

  UiImageRef corner_;  // a white disc: rounded corners come from slicing it
  UiDrawList list_;
  UiMesh mesh_;  // one part's pieces at a time, kept from frame to frame
};

}  // namespace engine
