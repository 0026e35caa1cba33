#pragma once
// The room interface around the pet, laid out for the 480 × 800 portrait screen:
//  - in every room, the need bubbles (a hungry bubble to the kitchen, a sleepy bubble to the
//    bedroom, placed over the pet's head while they show) and the heading-ball reward bar under
//    the HUD's status card;
//  - in the living room, the naming panel, the drag hint's finger and the ball offer on the left
//    above the HUD's dressing-room and camera doors.
//
//   content::BuildNeedBubbles(uiRoot);
//   content::BuildLivingRoomHints(uiRoot, ball);   // `ball`: the ball toy's object
//
// Under "UI Root":
//   NeedBubbles/{PanelEat,PanelSleep}, NeedBubbles/RewardProgress/{Fill,SmallGray,BigGray}
//   LoadName/Root/Card/{InputName,ButtonOk}
//   DragGuide/Finger
//   BallOffer                                        (a button carrying UIItem)

namespace engine {
class GameObject;
}
class UIpanelAlerm;

namespace content {

UIpanelAlerm* BuildNeedBubbles(engine::GameObject* uiRoot);
void BuildLivingRoomHints(engine::GameObject* uiRoot, engine::GameObject* ball);

}  // namespace content
