#pragma once
// The gift offer that a room's gift box opens (AdsVedio), over the room's interface:
//
//   content::BuildGiftOffer(uiRoot);
//
// Under "UI Root":
//   GiftOffer/Offer/{Watch,Close}                  panel1: watch a video for a gift
//   GiftOffer/Gifts/{Hint,1,2,3,4}                 panel2; box n carries Reveal/Amount
//   GiftOffer/Gifts/n/Reveal/Amount                the amount under box n, shown once revealed

namespace engine {
class GameObject;
}
class AdsVedio;

namespace content {

AdsVedio* BuildGiftOffer(engine::GameObject* uiRoot);

}  // namespace content
