#pragma once
// An exclusive hold on a data folder for the life of the process: two games
// writing one folder would each replace the other's files with their own
// state. The lock is a kernel lock on a small file in the folder, so it goes
// with the process however it ends (a kill included) and never goes stale.
#include <string>

namespace engine {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Creates the folder when needed and takes the lock without waiting.
  // False when another process (or another FolderLock) holds it, or the
  // folder cannot be used; `why` then says which, naming the holder's
  // process id when it is known.
  bool Acquire(const std::string& folder, std::string& why);
  void Release();
  bool Held() const { return fd_ >= 0; }

  static constexpr const char* kFileName = ".lock";

 private:
  int fd_ = -1;
};

}  // namespace engine
