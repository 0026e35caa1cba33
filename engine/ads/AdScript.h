#pragma once
// How a test (or the command line) tells the advertising stand-ins to behave.

#include <string>

namespace engine {

struct AdScript {
  // How a load ends: with an advertisement, with an error, or (first service only) with
  // neither; after `latency` seconds of real time.
  enum class Load { Ad, Error, Nothing };
  struct LoadStep {
    Load outcome = Load::Ad;
    double latency = 1.0;
    std::string message = "No fill";
  };

  // How a show ends. Player: the placeholder waits for the player's Close or Watch, or for
  // its countdown. The others end it at the first frame after it opened: watched to the end,
  // closed early, failing before it opens, watched with the close reported before the reward,
  // ending in the video service's indeterminate state, or clicked and then watched.
  enum class Show { Player, Complete, CloseEarly, FailToShow, CloseBeforeReward, Indeterminate, ClickThenComplete };

  // How an initialisation ends: completed, failed (second service only) or never.
  enum class Init { Complete, Fail, Silent };
  struct InitStep {
    Init outcome = Init::Complete;
    double latency = 0.5;
    std::string message = "Initialisation failed";
  };
};

}  // namespace engine
