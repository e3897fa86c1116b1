// The tag-jump commands of the editor windows (tag jump, next, upward next, back): the
// application's side of the tag jump, over the editor windows and the main frame.
#pragma once

#include "ide/editor/tag_jump.h"
#include "ui/core/command.h"

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;

class CTagJumpCommands : public ui::CommandTarget, public TagJumpHost {
public:
    CTagJumpCommands(CMainFrame& frame, CEditorWindows& editors);
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    // The tag jump of a double-click on a line of the output window.
    void TagJumpFrom(CQuilloDocCore& doc) { tagJump_.OnTagJump(doc); }
    TagJump& Jumps() { return tagJump_; }

    // TagJumpHost
    MessageSink& Messages() override;
    SettingsReader& Settings() override;
    std::vector<CQuilloDocCore*> OpenDocuments() override;
    std::string DocumentName(CQuilloDocCore& doc) override;
    bool IsOutputWindow(CQuilloDocCore* doc) override;
    // The current project's folder, where the names in the output window's lines lie.
    std::string CurrentProjectFolder() override;
    std::string CurrentFolder() override;
    CQuilloDocCore* OpenDocument(const std::string& path, bool readOnly) override;
    int SourceSplitMode(CQuilloDocCore& doc) override;
    int GetMemberIndex(const std::string& layered, const std::string& source) override;
    bool IsIniLayeredFile(const std::string& path) override;
    // The file dialog "QLWﾌｧｲﾙの選択" with its source-file button.
    int ChooseQlwFile(std::string& chosen) override;
    int AskWrap(int messageId) override;
    void ShowTagText(const std::string& cp932Text) override;
    void ActivateDocWindow(CQuilloDocCore& doc) override;
    void ShowLine(CQuilloDocCore& doc, LINENODE* line) override;
    void RefreshCaret(CQuilloDocCore& doc) override;
    void RecordKeyword(int keyword) override;
    // The user's external editor ("UseExEditor"), handed the file and line as the build's
    // jumps hand them.
    bool UseExternalEditor() override;
    void OpenFileAtLine(const std::string& path, int line) override;

private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
    TagJump tagJump_{*this};
};

} // namespace q3v::ide::app
