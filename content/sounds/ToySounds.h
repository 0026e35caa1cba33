#pragma once
// The garden toys' sounds, synthesised: the frisbee's throw (a rising whoosh) and its far-off
// whirr, and the heading ball's rubbery bounce, registered under "Sounds/Toy/NAME".

namespace content {

class ToySounds {
 public:
  static void Register();
};

}  // namespace content
