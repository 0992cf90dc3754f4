#include "engine/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "engine/core/file_io.h"

namespace engine {

FolderLock::~FolderLock() { Release(); }

bool FolderLock::Acquire(const std::string& folder, std::string& why) {
  Release();
  if (!EnsureDirectory(folder)) {
    why = fmt::format("the folder {} cannot be created", folder);
    return false;
  }
  const std::string path = folder + "/" + kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = fmt::format("cannot open {}: {}", path, std::strerror(errno));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    char holder[32] = {};
    const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    if (err == EWOULDBLOCK) {
      const std::string pid = n > 0 ? std::string(holder, static_cast<std::size_t>(n)) : std::string();
      why = pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty()
                ? fmt::format("the data folder {} is in use by another running game (process {})", folder, pid)
                : fmt::format("the data folder {} is in use by another running game", folder);
    } else {
      why = fmt::format("cannot lock {}: {}", path, std::strerror(err));
    }
    return false;
  }
  // The holder's id, for the message another start shows; the lock itself
  // is what counts.
  const std::string pid = std::to_string(static_cast<long>(::getpid()));
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  fd_ = fd;
  return true;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

}  // namespace engine
