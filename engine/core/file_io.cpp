#include "engine/core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

bool ReplaceFileAtomic(const std::string& path, std::string_view contents, std::string& error) {
  // Names live on the stack: periodic saves allocate nothing.
  char temp[4096];
  const int n = std::snprintf(temp, sizeof temp, "%s.%ld.tmp", path.c_str(), static_cast<long>(::getpid()));
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof temp) {
    error = "the path is too long";
    return false;
  }
  auto fail = [&](const char* step, bool removeTemp) {
    error = fmt::format("{}: {}", step, std::strerror(errno));
    if (removeTemp) ::unlink(temp);
    return false;
  };
  const int fd = ::open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create the temporary file", false);
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t w = ::write(fd, contents.data() + done, contents.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return fail("cannot write", true);
    }
    done += static_cast<std::size_t>(w);
  }
  if (::fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("cannot sync", true);
  }
  if (::close(fd) != 0) return fail("cannot close", true);
  if (std::rename(temp, path.c_str()) != 0) return fail("cannot replace", true);

  // Sync the folder so the new name is on storage, not only the new bytes.
  char folder[4096];
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    std::memcpy(folder, ".", 2);
  } else {
    const std::size_t len = slash == 0 ? 1 : slash;
    std::memcpy(folder, path.data(), len);
    folder[len] = '\0';
  }
  const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail("cannot open the folder to sync it", false);
  // Some file systems cannot sync a folder (EINVAL); the rename stands.
  const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
  const int saved = errno;
  ::close(dir);
  errno = saved;
  if (!synced) return fail("cannot sync the folder", false);
  return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view contents) {
  std::string error;
  if (ReplaceFileAtomic(path, contents, error)) return true;
  Log::Warning("could not write {}: {}", path, error);
  return false;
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
