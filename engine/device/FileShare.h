#pragma once
// The desktop's share: the picture goes into a PNG and the subject, text and chooser title
// into a text file beside it, in the folder given (the data folder's "Shared"); then the
// desktop's opener is asked to show that folder.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/device/ShareService.h"

namespace engine {

class AddressOpener;

class FileShare : public ShareService {
 public:
  // `opener` gives the opener to show the folder with (may give null: nothing is shown).
  FileShare(std::filesystem::path folder, std::function<AddressOpener*()> opener)
      : folder_(std::move(folder)), opener_(std::move(opener)) {}
  void Share(const ImageData& image, const std::string& subject, const std::string& text,
             const std::string& chooserTitle) override;

  const std::filesystem::path& folder() const { return folder_; }
  // The picture written last, empty before the first share.
  const std::filesystem::path& lastPicture() const { return lastPicture_; }

 private:
  std::filesystem::path folder_;
  std::function<AddressOpener*()> opener_;
  std::filesystem::path lastPicture_;
};

}  // namespace engine
