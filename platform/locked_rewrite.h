// Rewrites a settings file (profile, project, workspace) in place of the old one: under an
// exclusive advisory lock on the file, the new text goes to a temporary in the same folder,
// is flushed and renamed over the file, keeping its mode. A failure at any step leaves the
// old file as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

// `change` receives the file's text (nullopt when the file does not exist) and answers the
// new text, or nullopt to leave the file alone (the call then answers `true` unless
// `refused` is set by it). False when the file cannot be read, locked or written.
using RewriteChange = std::function<std::optional<std::string>(const std::optional<std::string>&,
                                                               bool& refused)>;
bool rewrite_file_locked(const std::string& path, const RewriteChange& change);

// Writes all of `data` to the descriptor (retrying short writes); false on an error.
bool write_fully(int fd, std::string_view data);

// Writes `text` as the whole file the same way; a file that already holds exactly `text` is
// not written (its time stays).
bool replace_file_locked(const std::string& path, const std::string& text);

} // namespace q3v::platform
