#pragma once
// A share for tests: records each call with its picture.

#include <string>
#include <vector>

#include "engine/device/ShareService.h"

namespace engine {

class ScriptedShare : public ShareService {
 public:
  struct Call {
    ImageData image;
    std::string subject, text, chooserTitle;
  };
  void Share(const ImageData& image, const std::string& subject, const std::string& text,
             const std::string& chooserTitle) override {
    calls_.push_back({image, subject, text, chooserTitle});
  }
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};

}  // namespace engine
