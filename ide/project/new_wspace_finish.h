// What the new-workspace wizard's Finish does with the files of the other family's project:
// the start-up file (copied or used where it lies) and the link-directive file (a sample
// written from a template, copied, or used where it lies), each backed up before it is
// written, and their registration as project-related files. Both files are written before
// either is registered, so a failure leaves the project as it was and puts every replaced
// file back.
#pragma once

#include "ide/project/new_wspace.h"
#include "ide/project/prj_data.h"

#include <optional>
#include <string>

namespace q3v::ide {
class CWorkSpace;
}

namespace q3v::ide::wizard {

// Choices of the link-directive step.
inline constexpr int kLinkExisting = 2;
inline constexpr int kLinkNone = 3;
inline constexpr int kLinkSample = 4;
inline constexpr int kLinkCopy = 5;

// The name of the environment's program file in its folder, and the folder of the
// link-directive templates there.
inline constexpr const char* kProgramName = "orvex";
inline constexpr const char* kTemplateFolder = "w_data";

// Copies `source` onto `target`, replacing it. E1001 (with the source) when the source is
// no file, F0130 (with both) when the copy fails or leaves no target.
bool CopySampleFile(const std::string& source, const std::string& target);

// The "Comments" of the program file's version record; empty when it has none.
std::string GetVersionComment(const std::string& programFile);

// What the start-up step leaves for Finish.
struct StartupFinish {
    bool available = false;                  // the step's input type is available
    std::string target;                      // empty: no start-up file
    std::string copySource;                  // empty: the target is used where it lies
    std::optional<RelatedFileRecord> record; // none: nothing is registered
    int regMode = 0; // 22 or 26 are written into the project; others nothing
};

// What the link-directive step leaves for Finish.
struct LinkFinish {
    bool available = false;
    int choice = kLinkNone;
    std::string resultFile; // empty for kLinkNone
    std::string copySource; // kLinkCopy only
    std::optional<RelatedFileRecord> record;
    // kLinkSample: what the sample is written from (its target is `resultFile`).
    LinkDirectiveRequest sample;
};

// Writes the start-up file: E1029 when the copy source is the target; a copy backs the
// target up into `backup` first (temporary names in `prjDir`). True when there is nothing
// to write.
bool MakeStartupFile(const StartupFinish& startup, const std::string& prjDir, BackupRecord& backup);
// Writes the link-directive file likewise: E1029, the backup, then the sample or the copy.
bool MakeLinkDirectiveFile(const LinkFinish& link, const std::string& prjDir, BackupRecord& backup);

// Makes the record the current project's related file of its input type; an earlier file
// of that type is dropped without telling the plug-ins.
void RegisterRelatedFile(CWorkSpace& ws, RelatedFileRecord record);

enum class FinishFiles {
    written,       // both files written and registered
    failed,        // nothing registered, the replaced files are back
    restoreFailed, // as failed, but a replaced file could not be put back
};
// Writes the start-up file, then the link-directive file (each only when its input type is
// available); when one fails, the backups of both are restored (start-up first) with the
// first step's messages `deleteFailed` and `renameFailed`. Only when both are written are
// they registered and the register mode written.
FinishFiles WriteFinishFiles(CWorkSpace& ws, const StartupFinish& startup, const LinkFinish& link,
                             BackupRecord& startupBackup, BackupRecord& linkBackup,
                             int deleteFailed, int renameFailed);

} // namespace q3v::ide::wizard
