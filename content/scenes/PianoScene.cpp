/*
 * Puts the piano little game together: the shared frame and backdrop camera come first, then an
 * object for the phone's turn, then the one component that plays the keyboard. The builder only
 * hands that component its sounds and pictures.
 */
#include "content/scenes/PianoScene.h"

#include "LittleGame/Piano/PhoneOrientChanger.h"
#include "LittleGame/Piano/PianoTouchScript.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/PianoArt.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace engine;

void BuildPianoScene() {
  MakeLittleGameFrame(BackKey::ToRoom);
  MakeBackdropCamera(InterfaceArt::kChocolate);
  GameObject::Create("PhoneOrientChanger")->AddComponent<PhoneOrientChanger>();

  auto* piano = GameObject::Create("Piano")->AddComponent<PianoTouchScript>();
  piano->Instrument1 = ClipRegistry::Load("Sounds/Piano/Instrument1");
  piano->Instrument2 = ClipRegistry::Load("Sounds/Piano/Instrument2");
  piano->Instrument3 = ClipRegistry::Load("Sounds/Piano/Instrument3");
  const PianoArt& art = PianoArt::Get();
  piano->Header = art.header;
  piano->WhiteKey = art.whiteKey;
  piano->WhiteKeyDown = art.whiteKeyDown;
  piano->BlackKey = art.blackKey;
  piano->BlackKeyDown = art.blackKeyDown;
  // For the sustain button the _1 picture is the on state and _2 the off state.
  piano->SustainButton_1 = art.sustainOn;
  piano->SustainButton_2 = art.sustainOff;
  // The first index of `art.instrument` is the instrument counted from 0 and the second is the
  // picture, so Inst3Button_2 takes [2][1].
  piano->Inst1Button_1 = art.instrument[0][0];
  piano->Inst1Button_2 = art.instrument[0][1];
  piano->Inst2Button_1 = art.instrument[1][0];
  piano->Inst2Button_2 = art.instrument[1][1];
  piano->Inst3Button_1 = art.instrument[2][0];
  piano->Inst3Button_2 = art.instrument[2][1];
  piano->BackButton = art.back;
  piano->coin_bg = art.coinBackground;
  piano->coin = art.coin;
  piano->style.background = art.thumb;
  // The back button: a tenth of the screen's width, in the top-right corner.
  piano->_buttonpos = {0, 2};
}

}  // namespace content
