/*
 * Turns a vertex and a fragment source into a linked GL program, from a stored driver binary where
 * possible and by compiling otherwise. The constructor decides once whether binaries can be used
 * and records the driver's strings. Link hashes those strings with the sources into a key, tries
 * the entry under it, and on a miss or a refusal compiles and stores the new binary under the same
 * key. A failed load or store only costs time, since Link still returns the compiled program.
 */
#include "engine/render/gl/gl_program_cache.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

#include "engine/core/disk_cache.h"
#include "engine/core/log.h"

namespace engine::gl {
namespace {

GLuint Compile(GLenum type, const char* src) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("render: shader does not compile: {}", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint CompileAndLink(const char* vs, const char* fs, bool retrievable) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vs);
  const GLuint f = Compile(GL_FRAGMENT_SHADER, fs);
  // Both stages are compiled before this test, so one attempt logs the errors of both. The one
  // that did compile is deleted here.
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  const GLuint p = glCreateProgram();
  // Asked before linking, or the driver may not keep what a binary needs.
  if (retrievable) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // A linked program keeps its own executable. Detaching first lets the deletes below free the
  // shaders now, not when the program is deleted.
  glDetachShader(p, v);
  glDetachShader(p, f);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error("render: program does not link: {}", log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Entry payload: the binary's format, then the driver's bytes.
constexpr std::size_t kFormatBytes = 4;

}  // namespace

ProgramCache::ProgramCache(const DiskCache* cache) : cache_(cache) {
  if (!cache_ || !cache_->enabled()) return;
  if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  offered_ = formats > 0;
  if (offered_) driver_ = CurrentDriver();
}

std::string ProgramCache::CurrentDriver() {
  auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s ? s : "");
  };
  // Separated by a byte no driver string holds, so parts cannot run together.
  return text(GL_VENDOR) + '\n' + text(GL_RENDERER) + '\n' + text(GL_VERSION);
}

std::uint64_t ProgramCache::Key(std::string_view vertex, std::string_view fragment, std::string_view driver) {
  static constexpr char kBuild[] = __DATE__ " " __TIME__;
  std::uint64_t key = DiskCache::Hash(kBuild, sizeof kBuild);
  // Each part's length is hashed before its bytes, so text cannot move across a boundary
  // unnoticed: "ab" then "c" feeds 2, ab, 1, c, while "a" then "bc" feeds 1, a, 2, bc.
  for (const std::string_view part : {vertex, fragment, driver}) {
    const std::uint64_t size = part.size();
    key = DiskCache::Hash(&size, sizeof size, key);
    key = DiskCache::Hash(part.data(), part.size(), key);
  }
  return key;
}

unsigned ProgramCache::Link(const char* vertex, const char* fragment) {
  // offered_ becomes true only with a non-null, enabled cache, so this test also guards the uses
  // of cache_ below.
  if (!offered_) {
    const GLuint p = CompileAndLink(vertex, fragment, false);
    if (p) ++stats_.compiled;
    return p;
  }
  const std::uint64_t key = Key(vertex, fragment, driver_);
  std::vector<std::uint8_t> entry;
  // At least one byte must follow the format; a shorter entry counts as a miss, not as a
  // rejection.
  if (cache_->Load(kKind, key, entry) && entry.size() > kFormatBytes) {
    std::uint32_t format = 0;
    std::memcpy(&format, entry.data(), kFormatBytes);
    const GLuint p = glCreateProgram();
    glProgramBinary(p, format, entry.data() + kFormatBytes, static_cast<GLsizei>(entry.size() - kFormatBytes));
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    // A format the driver does not know is an error as well as a failed link.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (ok) {
      ++stats_.loaded;
      return p;
    }
    glDeleteProgram(p);
    ++stats_.rejected;
    Log::Info("render: a stored program was refused by the driver; compiling it again");
  }
  const GLuint p = CompileAndLink(vertex, fragment, true);
  if (!p) return 0;
  ++stats_.compiled;
  GLint length = 0;
  glGetProgramiv(p, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return p;
  // Sized for the reported length, then cut to what was written: length 1000 with 900 written
  // gives 1004 bytes, then 904.
  entry.assign(kFormatBytes + static_cast<std::size_t>(length), 0);
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(p, length, &written, &format, entry.data() + kFormatBytes);
  if (glGetError() != GL_NO_ERROR || written <= 0) return p;
  const auto format32 = static_cast<std::uint32_t>(format);
  std::memcpy(entry.data(), &format32, kFormatBytes);
  entry.resize(kFormatBytes + static_cast<std::size_t>(written));
  if (cache_->Store(kKind, key, entry.data(), entry.size())) ++stats_.stored;
  return p;
}

}  // namespace engine::gl
