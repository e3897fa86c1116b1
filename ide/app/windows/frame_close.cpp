/*
 * Decides whether the main frame may go away, storing settings and closing documents through the
 * CloseHost on the way. Both entry points return false at the first refusal, and what was stored
 * or closed before that point stays so. The close message walks the documents in three passes, the
 * shut-down query in one. Either marks the frame as closing only once no question is left to ask.
 */
#include "ide/app/windows/frame_close.h"

namespace q3v::ide::app {

namespace {

enum class Pass { modified, allButOutput, rest };

bool Takes(CloseHost& host, CQuilloDoc& doc, Pass pass) {
    switch (pass) {
    case Pass::modified: return host.IsModified(doc);
    case Pass::allButOutput: return !host.IsOutputDocument(doc);
    case Pass::rest: return true;
    }
    return false;
}

// One pass over the documents open when it starts; false when a save question was cancelled.
bool ClosePass(CloseHost& host, Pass pass) {
    // Documents() returns a vector by value, so CloseDocument may shrink the host's own list
    // without upsetting this loop.
    for (CQuilloDoc* doc : host.Documents()) {
        if (!Takes(host, *doc, pass)) continue;
        if (pass == Pass::rest && host.IsOutputDocument(*doc)) {
            host.SaveOutputWindowPos(*doc);
            host.ForgetOutputWindow();
            host.CloseDocument(*doc);
            continue;
        }
        if (host.AskSave(*doc) == kCloseCancelled) return false;
        host.SaveRecentFileState(*doc);
        host.CloseDocument(*doc);
    }
    return true;
}

} // namespace

bool RunFrameClose(CloseHost& host) {
    host.RunPreviewClose();
    // State 1 gives message 2130, any other busy state, such as 5, gives 2131.
    if (const int build = host.BuildState(); build != kBuildIdle) {
        host.ShowMessage(build == kBuildMakingMakefile ? kMsgMakefileRunning : kMsgBuildRunning);
        return false;
    }
    if (host.AnalysisBusy()) {
        host.ShowMessage(kMsgAnalysisRunning);
        return false;
    }
    if (host.WorkspaceOpen() && !host.CloseWorkspace()) return false;
    host.SaveBarLayout();
    host.SaveExTools();
    host.ClearExTools();
    if (host.HasProjectDocument()) {
        if (host.ProjectDocumentHasView()) host.SaveProjectWindowPosition();
        host.CloseProjectDocument();
    }
    if (host.VersionControlMode() && host.VssCheckInFile() == kCloseCancelled) return false;
    // Each pass fetches the list anew, so a document closed by an earlier pass is not met again.
    for (Pass pass : {Pass::modified, Pass::allButOutput, Pass::rest})
        if (!ClosePass(host, pass)) return false;
    if (host.KeyAssignmentChanged() && host.AskStoreKeyAssignments()) host.StoreKeyAssignments();
    host.SaveFramePosition();
    host.SetClosing();
    return true;
}

bool RunShutdownQuery(CloseHost& host) {
    if (host.VersionControlMode() && host.VssCheckInFile() == kCloseCancelled) return false;
    for (CQuilloDoc* doc : host.Documents()) {
        if (host.AskSave(*doc) == kCloseCancelled) return false;
        if (host.IsOutputDocument(*doc)) host.ForgetOutputWindow();
        host.SaveRecentFileState(*doc);
        host.CloseDocument(*doc);
    }
    host.SaveFramePosition();
    host.SetClosing();
    return true;
}

} // namespace q3v::ide::app
