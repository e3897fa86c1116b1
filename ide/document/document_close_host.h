// What the one close of an editor document's window needs beyond the document: the
// application's discard flag and playback state, its list of open documents, the status
// panes, the dialogs that close with the last document and the subsystems that forget the
// document. The application implements it; a stand-in does nothing ("not playing, nothing
// there"); tests record the calls.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;

class DocumentCloseHost {
  public:
    virtual ~DocumentCloseHost() = default;
    // The document has a view in a frame.
    virtual bool HasFrame(CQuilloDoc&) { return true; }
    virtual bool IsMacroPlaying() { return false; }
    // The user's answer not to save, kept by the application between closes.
    virtual bool DiscardFlag() { return discard_; }
    virtual void SetDiscardFlag(bool on) { discard_ = on; }
    // The project window's document closes through here too but asks nothing.
    virtual bool IsProjectDocument(CQuilloDoc&) { return false; }
    virtual bool IsOutputDocument(CQuilloDoc&) { return false; }
    virtual bool FileExists(const std::string& path);
    // The view's comment-scan thread has stopped when this returns.
    virtual void StopCommentScan(CQuilloDoc&) {}
    virtual void CloseInputMethod(CQuilloDoc&) {}
    virtual void RenewMarkJumpList(CQuilloDoc&) {}
    virtual void ForgetReplaceHistory(CQuilloDoc&) {}
    // Removes the document from the open documents; drops its completion candidates when
    // they are the loaded ones.
    virtual void UnregisterDocument(CQuilloDoc&) {}
    virtual void DropCompletionCandidates(CQuilloDoc&) {}
    virtual int OpenEditorDocumentCount() { return 0; }
    // The find, small find, replace, small replace and function-list dialogs.
    virtual void CloseFindDialogs() {}
    // "Y: ", "X: ", "L: ".
    virtual void ResetPositionPanes() {}
    // The encoding and line-end panes.
    virtual void ClearCodePanes() {}
    // Rescans the files' function information from disk and empties the list.
    virtual void RescanFunctionInfo(std::vector<std::string>& files) { files.clear(); }

  private:
    bool discard_ = false;
};

} // namespace q3v::ide
