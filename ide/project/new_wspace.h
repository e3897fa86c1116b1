// The new-workspace wizard's logic without windows: the checks of the file and folder names
// the user types, the step kinds and where Next and Back lead, the sample link-directive
// writer and the summary text. The wizard's pages call these; messages go through the
// prompt service (ui/core/prompt.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide::wizard {

// Dialog ids of the steps.
inline constexpr int kInfoStep = 652;
inline constexpr int kProjectStep = 700;
inline constexpr int kRtosStep = 694;
inline constexpr int kStartupStep = 695;
inline constexpr int kRegModeStep = 696;
inline constexpr int kLinkStep = 697;
inline constexpr int kSourceStep = 653;
inline constexpr int kDebuggerStep = 698;
inline constexpr int kSummaryStep = 699;
inline constexpr int kFinish = 0; // Next on the summary step: the wizard finishes

// Modes of the sheet.
inline constexpr int kWorkspaceMode = 1;
inline constexpr int kProjectMode = 2;

// Step kinds.
inline constexpr int kKindQ3V = 0;
inline constexpr int kKindLibrary = 1;
inline constexpr int kKindEmptyWorkspace = 2;
inline constexpr int kKindM4J2Sample = 3;
inline constexpr int kKindM4J2 = 4;

// The series key names a library series: in upper case it holds "LIB" (an empty key counts).
bool IsLibrarySeries(std::string_view seriesKey);
// The series key begins with "M4J2".
bool IsM4J2Series(std::string_view seriesKey);
// The kind the first step computes from its selection: 1 without series or devices or for
// a library series, 3 for the other family, else 0. An empty workspace is kind 2, set by the
// step itself.
int ComputeStepKind(bool haveSeries, std::string_view seriesKey, bool deviceListEmpty);
// Steps 1 to 8 whose labels are on for a kind: bit n-1 for step n. A kind outside 1 to 4 is
// taken as kind 0.
unsigned StepLabelsOn(int kind);
bool SkipsFileSteps(int kind);
bool SkipsDebuggerStep(int kind);
bool SkipsRegModeStep(int kind);

// The device list of a series: the value names of its device key, without "dir" (any
// case). A series whose device key is empty has no devices: the list is emptied, so that no
// project is made with a device of the series chosen before.
std::vector<std::string> DeviceListOf(std::string_view deviceKey,
                                      const std::vector<std::string>& valueNames);

// Where Next and Back lead from a step (a dialog id above; kFinish for Next on the summary).
// `copiesSample`: the start-up step's choice is to copy the sample start-up file.
struct StepState {
    int mode = kWorkspaceMode;
    int kind = kKindQ3V;
    bool copiesSample = false;
};
int NextStep(int from, const StepState& state);
int BackStep(int from, const StepState& state);

// Checks a typed file name against the extension `extension` (".prw", ".prj"); a name
// without extension gets it. Shows E1712, E1021 or E1006 and answers false on failure.
bool CheckFileName(std::string& name, std::string_view extension);
// True when the folder is absolute (it begins with "/").
bool IsAbsoluteFolder(std::string_view folder);
// Checks an absolute folder; a missing one is created after Yes to Q2011. Shows E1006,
// E1719 or E1025 and answers false on failure (also after No).
bool CheckFolder(const std::string& folder);
// The workspace folder: E1026 for a relative one, before any other check; then CheckFolder.
bool CheckWorkspaceFolder(const std::string& folder);

// A file a creation is about to replace: its ".bak" backup and a temporary file holding an
// older backup of that name. Empty paths: nothing to restore.
struct BackupRecord {
    std::string file;
    std::string backup;
    std::string temp;
};
// Moves an existing `file` to its ".bak" name, after an older ".bak" has been moved to a
// temporary file created in `folder` (prefix "Orv"). No rename replaces an existing file.
// Shows E1022 (the file or its backup is read-only) or F0122 and answers false, the record
// emptied; without the file the record names only the file.
bool BackupExistingFile(const std::string& folder, const std::string& file, BackupRecord& record);
// Deletes what the creation wrote and moves the backups back; shows `deleteFailed` (with the
// file) or `renameFailed` (with the names from and to) and answers false on failure. The
// record is empty afterwards.
bool RestoreBackup(BackupRecord& record, int deleteFailed, int renameFailed);
// Deletes the temporary file of the record when it names an existing file.
void RemoveBackupTempFile(const BackupRecord& record);

// The template of the sample link-directive file for the real-time OS `osName` and the
// memory usage (1 internal memory only, 2 external too); empty for usage 0.
std::string SelectRtosDataFile(std::string_view osName, int memoryUsage);
// Every bit from bit 31 down to the highest set bit of `start`; all bits for 0.
uint32_t RamAddressMask(uint32_t start);

struct LinkDirectiveRequest {
    std::string target;         // the file to write
    std::string deviceFile;     // the project's device file
    std::string deviceName;     // the project's device
    std::string osName;         // the real-time OS chosen, empty for none
    int memoryUsage = 1;        // 1 internal memory only, 2 external memory too
    std::string templateFolder; // the "w_data" folder
    std::string versionComment; // the environment's version comment
};
// Writes the sample link-directive file from its template, each line ending in CR LF.
// False when the device file cannot serve (no message), or after F0128 (no internal RAM
// area, or one starting below 8000H), F0126 (no template), F0127 (a template without the
// version or without a memory placeholder) or F0125 (the target cannot be written).
bool WriteLinkDirectiveFromTemplate(const LinkDirectiveRequest& request);

// What the summary step shows.
struct SummaryInput {
    int mode = kWorkspaceMode;
    int kind = kKindQ3V;
    bool hasProject = true;      // false only for an empty new workspace
    std::string workspaceName;   // workspace mode
    std::string workspaceFolder; // workspace mode
    std::string group;           // the current project's group
    std::string projectFileName; // project mode
    std::string projectFolder;   // project mode
    std::string projectTitle;    // project mode
    bool hasCurrentProject = true;
    std::string seriesName;
    std::string deviceName;
    std::string osName; // empty: none
    std::string startupFile;
    bool startupCopied = false; // the start-up step copies an existing file
    std::string startupSource;
    int regMode = 0; // 22, 26 or 32
    std::string linkFile;
    bool linkCopied = false; // the link-directive step copies an existing file
    std::string linkSource;
    std::string debuggerName;
    std::string debuggerPath;
    std::string debuggerOptions;
    std::string projectFile; // sources are shown relative to it
    std::vector<std::string> sources;
};
// The summary text, at most 60000 bytes.
std::string BuildSummaryText(const SummaryInput& in);

} // namespace q3v::ide::wizard
