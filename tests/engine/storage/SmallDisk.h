#pragma once
// A small file system of its own (a 1 MB tmpfs) that a test can fill up or make read-only.
// Mounting needs the right to; without it Mounted() is false and the test skips.

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"

namespace engine::testing_support {

class SmallDisk {
 public:
  SmallDisk() {
    if (geteuid() != 0) return;
    mounted_ = mount("pethome-test", dir_.Path().c_str(), "tmpfs", 0, "size=1m") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(dir_.Path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  // The data folder on the disk.
  std::filesystem::path Path() const { return dir_.Path() / "data"; }

  // Takes every free byte of the disk.
  void Fill() {
    std::ofstream out(dir_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
    }
  }
  void Free() { std::filesystem::remove(dir_ / "filler"); }
  bool Remount(bool readOnly) {
    return mount("pethome-test", dir_.Path().c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=1m") ==
           0;
  }

 private:
  TempDir dir_;
  bool mounted_ = false;
};

}  // namespace engine::testing_support
