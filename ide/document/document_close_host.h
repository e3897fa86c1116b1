// What the one close of an editor document's window needs beyond the document: the
// application's discard flag and playback state, its list of open documents, the status
// panes, the dialogs that close with the last document and the subsystems that forget the
// document. The program implements every function; tests derive from the do-nothing host of
// ide/document/testing/null_document_close_host.h and record the calls.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;

class DocumentCloseHost {
  public:
    virtual ~DocumentCloseHost() = default;
    // The document has a view in a frame.
    virtual bool HasFrame(CQuilloDoc&) = 0;
    virtual bool IsMacroPlaying() = 0;
    // The user's answer not to save, kept by the application between closes.
    virtual bool DiscardFlag() = 0;
    virtual void SetDiscardFlag(bool on) = 0;
    // The project window's document closes through here too but asks nothing.
    virtual bool IsProjectDocument(CQuilloDoc&) = 0;
    virtual bool IsOutputDocument(CQuilloDoc&) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // The view's comment-scan thread has stopped when this returns.
    virtual void StopCommentScan(CQuilloDoc&) = 0;
    virtual void CloseInputMethod(CQuilloDoc&) = 0;
    virtual void RenewMarkJumpList(CQuilloDoc&) = 0;
    virtual void ForgetReplaceHistory(CQuilloDoc&) = 0;
    // Removes the document from the open documents; drops its completion candidates when
    // they are the loaded ones.
    virtual void UnregisterDocument(CQuilloDoc&) = 0;
    virtual void DropCompletionCandidates(CQuilloDoc&) = 0;
    virtual int OpenEditorDocumentCount() = 0;
    // The find, small find, replace, small replace and function-list dialogs.
    virtual void CloseFindDialogs() = 0;
    // "Y: ", "X: ", "L: ".
    virtual void ResetPositionPanes() = 0;
    // The encoding and line-end panes.
    virtual void ClearCodePanes() = 0;
    // Rescans the files' function information from disk and empties the list.
    virtual void RescanFunctionInfo(std::vector<std::string>& files) = 0;
};

} // namespace q3v::ide
