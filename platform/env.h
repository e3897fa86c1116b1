// Environment variables, environment lists and the temporary folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

// The variable's value; nullopt when it is not set.
std::optional<std::string> get_env(const char* name);

// The elements of a ':'-separated list (PATH, INCQ3V0, LIBQ3V0); empty elements are dropped.
std::vector<std::string> split_env_list(std::string_view list);

// The temporary folder: the tool's option when given and non-empty, then TMP, then TMPDIR
// (each when set and non-empty), then "/tmp". Returned as found, without an added separator.
std::string temp_dir(std::optional<std::string_view> option = std::nullopt);

// The user's home folder: HOME when set and non-empty, else the password database's.
std::string home_dir();

} // namespace q3v::platform
