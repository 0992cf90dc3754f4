#include "engine/core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

bool WriteFileAtomic(const std::string& path, std::string_view contents) {
  // The temporary name lives on the stack: periodic saves allocate nothing.
  char tempBuffer[4096];
  if (path.size() + 5 > sizeof tempBuffer) {
    Log::Warning("could not write {}: the path is too long", path);
    return false;
  }
  std::memcpy(tempBuffer, path.data(), path.size());
  std::memcpy(tempBuffer + path.size(), ".tmp", 5);
  const char* temp = tempBuffer;
  const int fd = ::open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Warning("could not write {}: {}", path, std::strerror(errno));
    return false;
  }
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Warning("could not write {}: {}", path, std::strerror(errno));
      ::close(fd);
      ::unlink(temp);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(temp, path.c_str()) != 0) {
    Log::Warning("could not replace {}: {}", path, std::strerror(errno));
    ::unlink(temp);
    return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view reason) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = fmt::format("{}.{}-{}", path, reason, n);
    if (std::filesystem::exists(aside)) continue;
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      Log::Warning("could not move {} aside: {}", path, ec.message());
      return std::nullopt;
    }
    return aside;
  }
  return std::nullopt;
}

bool EnsureDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

}  // namespace engine
