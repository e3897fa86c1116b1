/*
 * Runs the close of an editor window as a fixed order of host calls, with two questions whose
 * cancel answer keeps the window. Forgetting the search document and closing the read-only copies
 * come before both questions, so a cancel does not bring them back. Recent-file state, output
 * window and recording are touched only after the document's own close went through.
 */
#include "ide/app/child_frame_close.h"
#include "ide/build/vss_commands.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/editor_host.h"

namespace q3v::ide::app {

namespace {

constexpr size_t kCopiesLooked = 64;

void CloseReadOnlyCopies(ChildCloseHost& host, CQuilloDoc& doc) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    if (b.primaryDoc || b.copyCount == 0) return;
    // The copies are collected before the first one closes, because closing may change the host's
    // list of open documents.
    std::vector<CQuilloDoc*> copies;
    const std::vector<CQuilloDoc*> open = host.OpenDocuments();
    for (size_t i = 0; i < open.size() && i < kCopiesLooked; ++i)
        if (open[i] != &doc && open[i]->GetBuffer()->primaryDoc == &doc &&
            open[i]->GetBuffer()->IsReadOnly())
            copies.push_back(open[i]);
    for (CQuilloDoc* copy : copies) {
        copy->CloseDocumentWindow(false, false);
        host.CloseDocument(*copy);
    }
}

} // namespace

std::string DocumentRecordName(const CQuilloDoc& doc, bool fileOnly) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    if (b.IsUntitled() || b.pathName.empty()) return "Untitled" + std::to_string(b.untitledNumber);
    // Without a slash, npos + 1 wraps to 0 and the whole name is returned; "/w/x/a.c" gives "a.c".
    return fileOnly ? b.pathName.substr(b.pathName.find_last_of('/') + 1) : b.pathName;
}

bool RunChildFrameClose(ChildCloseHost& host, CQuilloDoc& doc) {
    host.ForgetSearchDocument(doc);
    CloseReadOnlyCopies(host, doc);
    if (host.SourceControlOn() && host.CheckedOutHere(doc) && host.CheckinOnClose()) {
        const int answer = host.Ask(vssmsg::kCheckInOnClose, {DocumentRecordName(doc, true)});
        if (answer == kIdCancel) return false;
        if (answer == kIdYes) host.CheckInFile(doc);
    }
    // The close lets the application forget which document was the output window.
    const bool output = host.IsOutputDocument(doc);
    const int answer = doc.CloseDocumentWindow(true, false);
    if (answer == kIdCancel) return false;
    host.SaveRecentFileState(doc);
    if (output) {
        host.SaveOutputWindowPos();
        host.ForgetOutputWindow(doc);
    }
    OperationRecorder& rec = host.Recorder();
    if (rec.IsKeyRecording())
        rec.RecordOperation("closefile", "",
                            answer == kIdNo ? std::vector<std::string>{"nosave"}
                                            : std::vector<std::string>{});
    // After the answer No the changes are given up, so the document must not count as modified any
    // longer.
    doc.SetModifiedFlag(false);
    return true;
}

} // namespace q3v::ide::app
