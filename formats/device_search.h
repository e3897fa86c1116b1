// Finding a device file: each tool tries a list of places in its own order; the first
// candidate that opens for reading wins.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::formats {

enum class SearchStep {
    OptionDirs, // the tool's -y folders, in command-line order
    ProgramDev, // the program's folder + "../dev" (PREFIX/dev when installed)
    ProgramDir, // the program's own folder
    CurrentDir, // "."
    PathEnv,    // each folder of PATH, split at ':'
    AsGiven,    // the name itself, unchanged
    Provided,   // folders from SearchOrder::provider (registry lookups and the like)
};

struct SearchOrder {
    std::vector<SearchStep> steps;
    size_t max_dirs = 0;         // folders kept in the list, 0 = no limit (AsGiven not counted)
    size_t max_option_dirs = 0;  // -y folders taken, 0 = no limit
    size_t max_path_element = 0; // PATH elements longer than this are cut, 0 = no limit
    std::function<std::vector<std::string>()> provider; // for Provided
};

enum class DeviceTool; // device_file.h
// The order each tool searches in.
SearchOrder device_search_order(DeviceTool tool);

struct SearchInput {
    std::string name;                     // file name to find, e.g. "dq3v0a12.q3v"
    std::vector<std::string> option_dirs; // -y
    std::string program_dir;              // empty: the running program's folder
    const char* path_env = nullptr;       // nullptr: the PATH variable
};

struct SearchResult {
    bool found = false;
    std::string path;                    // the file found; else the last name tried
    std::string dir;                     // folder it was found in ("" for AsGiven)
    std::vector<std::string> candidates; // every name tried, in order
};

// The folder list of `order` for `in` (without the AsGiven step).
std::vector<std::string> search_dirs(const SearchOrder& order, const SearchInput& in);
// Tries each candidate in order until one opens for reading.
SearchResult find_device_file(const SearchOrder& order, const SearchInput& in);

} // namespace q3v::formats
