// The build of the generated project: the steps of makeprj.sh run directly, each tool's
// output appended to the error log, stopping at the first step that fails.
#pragma once

#include <string>

#include "panel/compilers/cc/error_log.h"
#include "panel/compilers/cc/project_files.h"

namespace q3v::panel::cc {

struct BuildOutcome {
    bool built = false;
    int status = 0;           // the failed step's exit status (-1: it could not be started)
    std::string failed_step;  // its command, words joined by blanks
};

// In the output folder: refuses to start when a symbolic link stands at a name a tool would
// write (<name>.lmf, <name>.map, <name>.hex, obj or an object of obj), with a log line for
// each; removes obj/*.rel and the old <name>.lmf, <name>.map and <name>.hex, then compiles
// every source module, links and converts. On a failure the command path (the output folder
// in QuoteBlankPathParts form and "/makeprj.sh") and the failed step go to the log, the
// later steps do not run, and no <name>.lmf or <name>.hex is left.
BuildOutcome RunBuild(const ProjectValues& v, const ErrorLog& log);

// Removes the translator's files from the output folder: PANEL.inc, PANEL.loc, var.inc.
void RemoveIntermediateFiles(const std::string& output_folder);

} // namespace q3v::panel::cc
