// The C project made from the translator's var.inc and PANEL.inc: the code appended to the
// board's panel.c (declarations, panel_init0 and panel), then the config.h and panel.h
// appendices.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/config_headers.h"
#include "panel/compilers/cc/error_log.h"
#include "panel/compilers/cc/line_converter.h"

namespace q3v::panel::cc {

// panel.c's appended text in its two stages. `declarations_ok` is false when var.inc holds
// a line of no known kind: the first stage is then complete and the second empty.
struct PanelCode {
    std::string declarations; // the declaration block, the SECT_DECL texts, the separator
    std::string functions;    // panel_init0 and panel
    bool declarations_ok = true;
    std::string unknown_line;
    std::string bad_text;     // an LCD line without a CP932 form; nothing is written then
};

// Converts the two files' texts; `pull_ups` receives the pull-ups the DGIN and DGOUT lines ask for.
PanelCode GeneratePanelCode(std::string_view var_inc, std::string_view panel_inc, LineConverter& converter,
                            std::vector<std::string>& pull_ups);

// The pull-up a "DGIN"/"DGOUT" line asks for with "PU1", set in its port's entry; a port
// without an entry (no pull-up register) is left alone.
void ApplyPullUp(std::string_view line, std::vector<std::string>& pull_ups);

struct ProjectRequest {
    std::string output_folder;
    std::string compiler_version;
    ConfigValues config; // usage and kinds are filled by the generation
    // For the project files and the build: the location name, the work folder (where the
    // error log is) and the board's device names.
    std::string name, work_folder, device, device_text;
};

using LogLine = std::function<void(const std::string&)>;

// The module lists the generated sources need, final once the headers are written.
struct ProjectModules {
    std::vector<std::string> sources, headers, libraries;
};

// The first stage: writes into the output folder's src/panel.c, include/config.h and
// include/panel.h, each of which must exist. False, after a log line naming the file or the
// text, on any failure.
bool GenerateCSources(ProjectRequest& request, const LogLine& log, ProjectModules* modules = nullptr);

// The whole generation: the sources, then the project files, the build and the removal of
// the translator's files. True when every file was written and the build made the hex file.
bool GenerateCProject(ProjectRequest request, const ErrorLog& log);

} // namespace q3v::panel::cc
