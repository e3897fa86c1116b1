// The commands that act on every open editor document at once: save all, save the modified
// ones, save and close all, close all, discard and close all; the save of a layered
// document's generated sources; and the application's close of all documents (Q2009).
// The documents' own save and close and the refreshes stand behind DocumentGroupHost.
#pragma once

#include <string>
#include "ide/util/command_ids.h"
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr int kMsgCloseAllFiles = 2105; // Q2009: close every open file?

class DocumentGroupHost {
public:
    virtual ~DocumentGroupHost() = default;
    // The open editor documents in opening order, the output document among them.
    virtual std::vector<CQuilloDoc*> Documents() = 0;
    virtual bool IsOutputDocument(CQuilloDoc&) = 0;
    // The active view was opened by the debugger link or the global replace.
    virtual bool HasSpecialView(CQuilloDoc&) = 0;
    virtual bool OpenedByDebugger(CQuilloDoc&) = 0;
    // 1 saved; anything else: not saved.
    virtual int SaveDocument(CQuilloDoc&) = 0;
    // The close routine and, unless it returned 2 (the document stays), the window's end.
    virtual int CloseDocument(CQuilloDoc&, bool askSave) = 0;
    // Set while one of the commands walks the documents: a document's own save then leaves
    // the project window and the candidates to the command.
    virtual void SetGroupOperation(bool) = 0;
    virtual void RefreshProjectView() = 0;
    virtual bool IsWorkspaceDocument(CQuilloDoc&) = 0;
    virtual void BuildCandidates(CQuilloDoc&) = 0;
    virtual bool ProjectWindowOpen() = 0;
    virtual bool HasMainWindow() = 0;
    // The functions of the files read again from disk; the list emptied.
    virtual void RescanFunctionInfo(std::vector<std::string>& files) = 0;
    // The project window's tree is built again (the generated sources were written).
    virtual void SetProjectRebuild() = 0;
    virtual int Ask(int id, const std::vector<std::string>& args) = 0;
};

void OnFileSaveAll(DocumentGroupHost& host);
void OnFileSaveModified(DocumentGroupHost& host);
void OnFileSaveCloseAll(DocumentGroupHost& host);
void OnFileCloseAll(DocumentGroupHost& host);
void OnFileDiscardCloseAll(DocumentGroupHost& host);
// Every generated source of the layered document is written with it.
void OnFileSaveAllSources(DocumentGroupHost& host, CQuilloDoc& doc);
// With `quiet` off, Q2009 is asked first when a document other than the output window and
// the debugger's is open; declining closes nothing.
void CloseAllDocuments(DocumentGroupHost& host, bool quiet);

} // namespace q3v::ide::app
