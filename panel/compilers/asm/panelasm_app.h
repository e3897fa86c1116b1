// panelasm's command line and its run: copy the location file into the output folder,
// clear old results, copy the board's templates, read the board description, append the
// chip set-up to CONF.inc and translate the design into PANEL.inc and PANEL_init.inc.
#pragma once

#include "panel/compilers/asm/conf_include.h"

#include <optional>
#include <string>
#include <vector>

namespace q3v::panel::asmroute {

inline constexpr int kCommandLineError = 255;

struct AsmCompileArgs {
    std::string location;
    std::string output_folder;
    std::string work_folder;
    std::string board_folder;
    int columns = 0, rows = 0;
    ClockSource clock = ClockSource::Ring;
    std::optional<bool> japanese;  // set by "-jpn" / "-eng"
};

// nullopt for an unusable command line: no location file, "-x" reading as 0, a value
// switch without its value, or no "-o" or "-t".
std::optional<AsmCompileArgs> ParseArguments(const std::vector<std::string>& args);

// Japanese when the user's locale is (LC_ALL, then LANG beginning with "ja").
bool user_language_is_japanese();

// The name the copy of the location file gets: its file name cut at the last ".loc" (any
// case).
std::string location_name(const std::string& path);

// The exit code of the run.
int CompilePanel(const std::vector<std::string>& args);

} // namespace q3v::panel::asmroute
