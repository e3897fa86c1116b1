/*
 * Writes the start-up file and the link-directive file of a new project and registers them once
 * both are in place. WriteFinishFiles drives the rest: each step refuses a copy onto its own
 * source, backs up the target and then writes it, and a false from either leads to restoring the
 * backups instead of registering. The two BackupRecord objects belong to the caller and carry the
 * state needed for that restore, so a step must fill its record before it touches the target.
 */
#include "ide/project/new_wspace_finish.h"

#include "ide/project/messages.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "platform/version_record.h"
#include "ui/core/prompt.h"

#include <filesystem>
#include <system_error>

namespace q3v::ide::wizard {

namespace {

using platform::cp932::equal_nocase;

// The user's answer is dropped, so this suits messages that leave nothing to choose.
void Show(int id, std::vector<std::string> args = {}) {
    ui::Prompt(id, std::move(args), msg::PromptStyleOf(id));
}

// A copy onto its own source would lose the file.
bool SameAsSource(const std::string& source, const std::string& target) {
    // Compared as text ignoring case, so "P/CRTN.S" and "p/crtN.s" count as one file. An empty
    // source means that nothing is copied and never matches.
    if (source.empty() || !equal_nocase(source, target)) return false;
    Show(msg::kE1029);
    return true;
}

} // namespace

bool CopySampleFile(const std::string& source, const std::string& target) {
    if (!CFileUtil::IsFileExist(source) || CFileUtil::IsFolder(source)) {
        Show(kMsgFileNotFound, {source});
        return false;
    }
    // With an error code copy_file reports failure here instead of throwing through Finish.
    std::error_code ec;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec || !CFileUtil::IsFileExist(target)) {
        Show(msg::kF0130, {source, target});
        return false;
    }
    return true;
}

std::string GetVersionComment(const std::string& programFile) {
    if (programFile.empty()) return {};
    const auto record = platform::read_version_record(programFile);
    if (!record) return {};
    const auto it = record->find("Comments");
    return it == record->end() ? std::string() : it->second;
}

// The check against the source comes before the backup, so a refused copy touches nothing. A
// failed backup stops the copy through the short circuit, and the target is then not overwritten.
bool MakeStartupFile(const StartupFinish& s, const std::string& prjDir, BackupRecord& backup) {
    if (SameAsSource(s.copySource, s.target)) return false;
    if (s.target.empty() || !s.record) return true;
    if (s.copySource.empty()) return true;
    return BackupExistingFile(prjDir, s.target, backup) && CopySampleFile(s.copySource, s.target);
}

bool MakeLinkDirectiveFile(const LinkFinish& l, const std::string& prjDir, BackupRecord& backup) {
    if (SameAsSource(l.copySource, l.resultFile)) return false;
    if (l.choice == kLinkSample || l.choice == kLinkCopy) {
        if (!BackupExistingFile(prjDir, l.resultFile, backup)) return false;
    }
    if (l.choice == kLinkSample) {
        // The caller's request is const; the copy takes its target from `resultFile`, whatever the
        // sample held.
        LinkDirectiveRequest request = l.sample;
        request.target = l.resultFile;
        return WriteLinkDirectiveFromTemplate(request);
    }
    if (l.choice == kLinkCopy && !l.copySource.empty() && !l.resultFile.empty())
        return CopySampleFile(l.copySource, l.resultFile);
    return true;
}

void RegisterRelatedFile(CWorkSpace& ws, RelatedFileRecord record) {
    // The path is kept rather than the index, and looked up again after the new record has been
    // added. If adding gives 0 the earlier entry stays.
    std::string earlier;
    if (const int n = ws.FindCurPrjRelatedFileOfType(record.typeIndex); n >= 0)
        earlier = ws.GetCurrentProject()->data.GetRelatedFile(n)->path;
    if (ws.AddCurPrjRelatedFile(record) == 0 || earlier.empty()) return;
    // The earlier entry comes first, also when it names the same file.
    if (const int old = ws.FindCurPrjRelatedFile(earlier); old >= 0)
        ws.RemoveCurPrjRelatedFile(old, false);
}

FinishFiles WriteFinishFiles(CWorkSpace& ws, const StartupFinish& startup, const LinkFinish& link,
                             BackupRecord& startupBackup, BackupRecord& linkBackup,
                             int deleteFailed, int renameFailed) {
    const std::string prjDir = ws.GetCurPrjDir();
    // A step that is not available counts as written, so it does not hold back the other.
    bool written = !startup.available || MakeStartupFile(startup, prjDir, startupBackup);
    bool linkTried = false;
    if (written && link.available) {
        linkTried = true;
        written = MakeLinkDirectiveFile(link, prjDir, linkBackup);
    }
    if (!written) {
        // Every record is tried, also after an earlier one failed.
        bool restored = RestoreBackup(startupBackup, deleteFailed, renameFailed);
        // RestoreBackup stands first in the condition so that it runs even when `restored` is
        // already false. A link step that was never tried has no backup of this run to restore.
        if (linkTried) restored = RestoreBackup(linkBackup, deleteFailed, renameFailed) && restored;
        return restored ? FinishFiles::failed : FinishFiles::restoreFailed;
    }
    if (startup.available && !startup.target.empty() && startup.record) {
        RegisterRelatedFile(ws, *startup.record);
        // Other modes, such as 32, leave the project's setting as it is.
        if (startup.regMode == 22 || startup.regMode == 26)
            ws.SetCurPrjRegMode(startup.regMode == 22 ? "22" : "26");
    }
    if (link.available && link.record) RegisterRelatedFile(ws, *link.record);
    return FinishFiles::written;
}

} // namespace q3v::ide::wizard
