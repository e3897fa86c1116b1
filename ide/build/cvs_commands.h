// The CVS commands of the Project menu: update, commit, log, status and diff of the file the
// user works on. A command line is a template with "%f" (the file) and "%m" (the commit
// message); the template is split into words first and the placeholders then go into single
// words, so neither the path nor the message can split or add arguments. The program word
// "cvs.exe" runs as `cvs` found on PATH, in the target file's folder, through the build
// engine's single-command runner. The last ten lines of each command live in the registry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRegistry;

namespace q3v::ide {

class CMakeEngine;
class BuildFrame;

inline constexpr unsigned kIdCvsUpdate = 33075;
inline constexpr unsigned kIdCvsCommit = 33076;
inline constexpr unsigned kIdCvsLog = 33077;
inline constexpr unsigned kIdCvsStatus = 33078;
inline constexpr unsigned kIdCvsDiff = 33079;

inline constexpr int kCvsHistorySize = 10;
inline constexpr const char kCvsHistoryKey[] = "CVS";

// The history of a command word, most recent first, empty values skipped.
std::vector<std::string> LoadCvsHistory(const CRegistry& registry, std::string_view word);
// Writes the lines to positions 0 up to their count minus one; later positions stay.
void SaveCvsHistory(CRegistry& registry, std::string_view word,
                    const std::vector<std::string>& lines);
// The history after OK: the typed line first, then the listed lines that are not empty and
// differ from it without regard to case, up to ten.
std::vector<std::string> NextCvsHistory(const std::string& typed,
                                        const std::vector<std::string>& listed);

// The line a dialog offers when its history is empty.
std::string CvsDefaultLine(std::string_view word, bool hasTarget);
std::string CvsCommitDefaultLine(bool hasTarget);
// The diff command's line.
inline constexpr const char kCvsDiffTemplate[] = "cvs.exe diff \"%f\"";

// What runs: the line the output window shows, the argument vector and its folder.
struct CvsCommand {
    std::string echo;
    std::vector<std::string> argv;
    std::string folder;
};

// The template split into words; then the first "%m" (when a message is given) and after
// it the first "%f" are replaced inside the word that holds them. A program word ending in
// ".exe" loses it. The folder is the target's folder part (empty without one).
CvsCommand ExpandCvsLine(std::string_view line, std::string_view target,
                         const std::string* message);

// What the active view offers as the target file.
struct CvsActiveView {
    enum Kind { kNone, kEditor, kProject } kind = kNone;
    std::string editorFile; // the file behind the editor view (the member file it shows)
    bool filesPageActive = false;
    bool nodeSelected = false;
    bool nodeIsProject = false;
    std::string nodePath;
};
std::string GetCvsTargetFile(const CvsActiveView& view);

// A CVS command is enabled with a target file, while the tool link keeps the menus on and
// no build runs.
bool CvsCommandEnabled(const std::string& target, bool menusOff, bool building);

// The save check before commit and diff.
class CvsSaveCheckHost {
  public:
    virtual ~CvsSaveCheckHost() = default;
    virtual bool ActiveViewIsEditor() = 0;
    // The active editor frame, view and document all exist.
    virtual bool ActiveEditorFound() = 0;
    virtual bool ActiveModified() = 0;
    virtual bool ActiveUntitled() = 0;
    virtual std::string ActiveFileName() = 0; // without folder
    // Q2000 with the name: kAnswerYes, kAnswerNo or kAnswerCancel.
    virtual int AskSaveChanges(const std::string& name) = 0;
    // The editor's Save; 2 when the save was cancelled.
    virtual int SaveActive() = 0;
};
bool ConfirmSaveActive(CvsSaveCheckHost& host);

// Hands a command over to the engine's single-command runner: dropped (false) while a
// build or another command runs; else the output window is cleared (opened when there is
// none) and the command starts.
bool ExecuteCvs(CMakeEngine& engine, BuildFrame& frame, const CvsCommand& command);

} // namespace q3v::ide
