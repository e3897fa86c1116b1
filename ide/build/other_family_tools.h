// The other chip family's two analysis programs, offered in its Tools menu: the object dump
// tool "zdump" and the stack-size tool "zstack". Both lie in the folder of the project's
// compiler plug-in. The environment checks that their inputs exist and are up to date,
// writes a job file in the project folder, runs the program there and waits for it (Esc
// ends it), keeps the previous result once as ".bak" and opens the new result.
#pragma once

#include "ide/editor/editor_host.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

inline constexpr unsigned kIdToolDump = 33061;
inline constexpr unsigned kIdToolStack = 33063;

inline constexpr int kMsgF0604 = 2257; // no load module
inline constexpr int kMsgE1718 = 2256; // the load module is out of date
inline constexpr int kMsgF0601 = 2237; // no object
inline constexpr int kMsgE1714 = 2243; // the object is out of date
inline constexpr int kMsgE1713 = 2242; // the assembler file is out of date
inline constexpr int kMsgF0600 = 2236; // no assembler file
inline constexpr int kMsgE1706 = 2165; // the program could not be started

inline constexpr const char* kDumpJob = "zdump.job";
inline constexpr const char* kDumpTemp = "zdump.tmp";
inline constexpr const char* kStackJob = "zstack.job";
inline constexpr const char* kStackTemp = "zstack.tmp";

// What the two commands need of the current project; paths are absolute.
class OtherFamilyProject {
  public:
    virtual ~OtherFamilyProject() = default;
    virtual std::string ProjectFile() const = 0;
    // Sources and include files, the OS files among them.
    virtual std::vector<std::string> SourceFiles() const = 0;
    virtual std::vector<std::string> IncludeFiles() const = 0;
    // The folder of the plug-in that takes ".c" files.
    virtual std::string ToolFolder() const = 0;
};

// The screen's side of a run.
struct OtherFamilyScreen {
    std::function<void(const std::string& text)> setStatus;
    // The result opened in an editor window at line 1.
    std::function<void(const std::string& path)> openResult;
};

// What the dump dialog chose: the two paths it showed and the mode (1 the load module, 0 the
// object); `source` is the active source the object was made from.
struct DumpRequest {
    std::string loadModule, object, source;
    int mode = 1;
};

// The assembler file generated for a source: true with its path when it exists; false with
// the path expected, or with `out` empty when a folder setting of the project file cannot be
// resolved.
bool FindAsmFileOfSource(const std::string& projectFile, const std::string& source,
                         std::string& out);

// The result file replaced by the new one, the previous result kept as result + ".bak"
// (an older backup goes). False only when that backup name would be too long; failing
// renames are ignored.
bool ReplaceFileWithBackup(const std::string& newFile, const std::string& resultFile);

// The lines of "zstack.job" for the assembler files (one with a blank in double quotes).
std::string StackJobText(const std::vector<std::string>& asmFiles, const std::string& outputFile);

// The two commands after their checks' inputs are known; every failure is shown.
void RunDumpTool(const OtherFamilyProject& project, const DumpRequest& request,
                 MessageSink& messages, const OtherFamilyScreen& screen);
void RunStackTool(const OtherFamilyProject& project, MessageSink& messages,
                  const OtherFamilyScreen& screen);

} // namespace q3v::ide
