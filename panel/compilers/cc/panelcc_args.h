// panelcc's command line: the location file and six switches with values, checked as they
// are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::cc {

struct CcCompileArgs {
    std::string location;       // as given
    std::string program_folder; // without a trailing '/'
    std::string output_folder;
    std::string work_folder;
    std::string board_folder;
    int columns = 0;
    int rows = 0;
    int clock = 0; // the "-c" number minus 1
    std::string location_name;
};

enum class ArgOutcome { Ready, Incomplete, Refused };

struct ParsedArgs {
    ArgOutcome outcome = ArgOutcome::Incomplete;
    std::string message; // why an argument was refused
    CcCompileArgs args;
    std::optional<bool> japanese; // "-jpn" or "-eng"
};

// `argv` without the program name.
ParsedArgs ParseArguments(const std::vector<std::string>& argv);

// The file name cut at its last ".loc" (any case); empty without ".loc".
std::string LocationName(std::string_view location);

// True when the path exists and is a folder (`folder`) or exists and is none.
bool PathExists(const std::string& path, bool folder);

extern const char* const kUsageText;

} // namespace q3v::panel::cc
