// A close host with nothing behind it: the document has a frame, no macro plays, no project
// or output window, no other open document; files are looked for on disk; the discard flag
// is kept as the program keeps it.
#pragma once

#include "ide/document/document_close_host.h"

#include <sys/stat.h>

namespace q3v::ide {

class NullDocumentCloseHost : public DocumentCloseHost {
  public:
    bool HasFrame(CQuilloDoc&) override { return true; }
    bool IsMacroPlaying() override { return false; }
    bool DiscardFlag() override { return discard_; }
    void SetDiscardFlag(bool on) override { discard_ = on; }
    bool IsProjectDocument(CQuilloDoc&) override { return false; }
    bool IsOutputDocument(CQuilloDoc&) override { return false; }
    bool FileExists(const std::string& path) override {
        struct stat st{};
        return ::stat(path.c_str(), &st) == 0;
    }
    void StopCommentScan(CQuilloDoc&) override {}
    void CloseInputMethod(CQuilloDoc&) override {}
    void RenewMarkJumpList(CQuilloDoc&) override {}
    void ForgetReplaceHistory(CQuilloDoc&) override {}
    void UnregisterDocument(CQuilloDoc&) override {}
    void DropCompletionCandidates(CQuilloDoc&) override {}
    int OpenEditorDocumentCount() override { return 0; }
    void CloseFindDialogs() override {}
    void ResetPositionPanes() override {}
    void ClearCodePanes() override {}
    void RescanFunctionInfo(std::vector<std::string>& files) override { files.clear(); }

  private:
    bool discard_ = false;
};

} // namespace q3v::ide
