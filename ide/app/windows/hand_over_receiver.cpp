/*
 * Handles files that reach the running program, either handed over one at a time or dropped as a
 * group. Both ways raise the main window and have the active view check its file before anything
 * opens. A hand-over then opens its file as the workspace or as a document at a given line. A drop
 * sorts workspace files to the front, settles the workspace first and then opens the rest until
 * the document limit stops it.
 */
#include "ide/app/windows/hand_over_receiver.h"

#include "ide/app/messages.h"
#include "ide/util/file_util.h"

#include <strings.h>

namespace q3v::ide::app {

namespace {

const std::vector<std::string> kWorkspaceExtensions = {".prw", ".prj"};

std::string FileNameOf(const std::string& path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

// Steps of a drop for the files that are no workspace; false stops the drop (64 open).
bool OpenOneDropped(ReceiverHost& host, const std::string& path) {
    if (host.EditorDocumentCount() >= kMaxEditorDocuments) {
        host.ShowMessage(kMsgTooManyWindows, {});
        return false;
    }
    host.SetLastOpenedPath(path);
    CQuilloDoc* existing = nullptr;
    const int open = host.ActivateOpenFileEx(path, &existing);
    if (open == 2) return true;
    // Only result 3 keeps the found document as the one to link to; after 0 the new document opens
    // unlinked.
    if (open != 3) existing = nullptr;
    bool readOnly = false;
    if (!host.SkipReadOnlyCheck() && host.IsReadOnlyFile(path)) {
        readOnly = true;
        host.ShowMessage(kMsgFileReadOnly, {FileNameOf(path)});
    }
    // Cleared after one file has passed the check, so the next file is checked again. A file that
    // was merely activated returned earlier and leaves the flag set.
    host.ClearSkipReadOnlyCheck();
    host.OpenDroppedDocument(path, existing, readOnly);
    return true;
}

} // namespace

bool IsWorkspaceFileName(const std::string& path) {
    std::string ext;
    if (!CFileUtil::GetExtension(path, ext)) return false;
    for (const std::string& w : kWorkspaceExtensions)
        if (strcasecmp(ext.c_str(), w.c_str()) == 0) return true;
    return false;
}

void ReceiveHandOver(ReceiverHost& host, HandOverFile* file) {
    host.BringMainWindowToFront();
    if (!file) return;
    host.CheckActiveViewFile();
    OpenHandOverFile(host, *file);
}

void OpenHandOverFile(ReceiverHost& host, HandOverFile& file) {
    if (IsWorkspaceFileName(file.path)) {
        host.OpenWorkSpace(file.path, 0);
    } else if (host.OpenFile(file.path, !host.VersionControlMode()) && file.line != 0) {
        host.OpenFileAtLine(file.path, file.line, 0);
    }
    // Emptied last, because the calls above take the path by reference.
    file = HandOverFile{};
}

void OpenDroppedFiles(ReceiverHost& host, const std::vector<std::string>& dropped) {
    host.BringMainWindowToFront();
    std::vector<std::string> sorted;
    std::vector<unsigned> starts;
    CFileUtil::SortFilesByExtension(dropped, kWorkspaceExtensions, sorted, starts);
    // Both the number of workspace files and the index of the first other file: for a.c and p.prw
    // it is 1, and the loop below starts at sorted[1].
    const size_t workspaces = starts.back();
    host.CloseUnusedUntitled();
    host.CheckActiveViewFile();
    if (workspaces > 1) {
        host.ShowMessage(kMsgSeveralWorkspaces, {});
    } else if (workspaces == 1) {
        if (host.IsUserProgramRunning()) {
            host.ShowMessage(kMsgUserProgramRunning, {});
            return;
        }
        if (!host.OpenWorkSpace(sorted.front(), 0)) return;
    }
    for (size_t i = workspaces; i < sorted.size(); ++i)
        if (!OpenOneDropped(host, sorted[i])) break;
    host.BringMainWindowToFront();
}

} // namespace q3v::ide::app
