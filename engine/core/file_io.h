#pragma once
// File helpers for everything the game writes. Writes are atomic: the text
// goes to a temporary file beside the target (named per process, so two
// processes on one folder never share it), is flushed to storage, renamed over
// the target, and the folder is synced so the rename itself survives a power
// cut. A crash at any moment leaves either the old or the new file.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
// Returns false (and logs a warning) when the file could not be replaced.
bool WriteFileAtomic(const std::string& path, std::string_view contents);
// The same without logging, for threads that must not log: on failure the
// old file is untouched and `error` says why (only then is it written).
bool ReplaceFileAtomic(const std::string& path, std::string_view contents, std::string& error);
bool FileExists(const std::string& path);
// Renames a damaged file out of the way so the game can start fresh without
// losing it. Returns the new path, or nothing when the rename failed.
std::optional<std::string> MoveAside(const std::string& path, std::string_view reason);
// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

}  // namespace engine
