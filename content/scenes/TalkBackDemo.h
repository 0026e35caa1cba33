#pragma once

namespace content {

// A room in which the pet only listens and repeats: the music plays, the close-up opens at the
// first frame, and a stand-in dog turns blue while it listens and orange while it speaks (each
// change is also logged). For trying the microphone in a window: pethome --scene TalkBackDemo.
void BuildTalkBackDemo();

}  // namespace content
