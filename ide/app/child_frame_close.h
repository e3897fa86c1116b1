// The close of an editor document's child window as a sequence without a window: the
// search engine forgets the document, read-only copies close with their document, a
// checked-out file may be checked in (message 2125), the document's own close asks its
// questions, the window's state goes into its recent-file record, the output window keeps
// its position, and the close is recorded. The frame and the subsystems stand behind
// ChildCloseHost; tests record the calls.
#pragma once

#include "ide/app/child_frame_rules.h"

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {


class ChildCloseHost {
public:
    virtual ~ChildCloseHost() = default;
    virtual void ForgetSearchDocument(CQuilloDoc&) = 0;
    virtual std::vector<CQuilloDoc*> OpenDocuments() = 0;
    virtual bool SourceControlOn() = 0;
    virtual bool CheckedOutHere(CQuilloDoc&) = 0;
    virtual bool CheckinOnClose() = 0;
    virtual int Ask(int id, const std::vector<std::string>& args) = 0;
    virtual void CheckInFile(CQuilloDoc&) = 0;
    virtual void SaveRecentFileState(CQuilloDoc&) = 0;
    virtual bool IsOutputDocument(CQuilloDoc&) = 0;
    virtual void SaveOutputWindowPos() = 0;
    virtual void ForgetOutputWindow(CQuilloDoc&) = 0;
    // Another document's window goes after its close routine ran (a read-only copy).
    virtual void CloseDocument(CQuilloDoc&) = 0;
    // The macro recorder the close is recorded by ("closefile", "nosave").
    virtual OperationRecorder& Recorder() = 0;
};

// True when the window may go (the document's close routine ran); false keeps it.
bool RunChildFrameClose(ChildCloseHost& host, CQuilloDoc& doc);

// The document's name in recordings and questions: "Untitled<n>" for a document never
// saved, else its full path (or, with `fileOnly`, the file name without folder).
std::string DocumentRecordName(const CQuilloDoc& doc, bool fileOnly = false);

} // namespace q3v::ide::app
