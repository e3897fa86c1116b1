#include "ide/app/windows/tag_jump_commands.h"
#include "ide/util/messages.h"

#include "ide/app/windows/build_services.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/qlw_ini.h"
#include "ide/document/quillo_doc.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/editor/key_record.h"
#include "ide/tools/windows/tag_jump_file_select.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"

namespace q3v::ide::app {

CTagJumpCommands::CTagJumpCommands(CMainFrame& frame, CEditorWindows& editors)
    : frame_(frame), editors_(editors) {}

bool CTagJumpCommands::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    if (id != kCmdTagJump && id != kCmdNextTagJump && id != kCmdBackTagJump &&
        id != kCmdUpwardNextTagJump)
        return false;
    if (phase == ui::CommandPhase::probe) return true;
    CQuilloDoc* active = editors_.ActiveDocument();
    if (phase == ui::CommandPhase::update) {
        bool on = false;
        switch (id) {
        case kCmdTagJump: on = tagJump_.CanTagJump(active); break;
        case kCmdBackTagJump: on = tagJump_.CanBackTagJump(active); break;
        case kCmdNextTagJump: on = tagJump_.CanNextTagJump(false); break;
        default: on = tagJump_.CanNextTagJump(true); break;
        }
        if (cmd_ui) cmd_ui->Enable(on);
        return true;
    }
    switch (id) {
    case kCmdTagJump:
        if (active) tagJump_.OnTagJump(*active);
        break;
    case kCmdBackTagJump: tagJump_.OnBackTagJump(); break;
    case kCmdNextTagJump: tagJump_.OnNextTagJump(false); break;
    default: tagJump_.OnNextTagJump(true); break;
    }
    return true;
}

MessageSink& CTagJumpCommands::Messages() { return editors_.App().Messages(); }
SettingsReader& CTagJumpCommands::Settings() { return editors_.App().Settings(); }

std::vector<CQuilloDocCore*> CTagJumpCommands::OpenDocuments() {
    std::vector<CQuilloDocCore*> v;
    for (CQuilloDoc* d : editors_.OpenDocuments()) v.push_back(d);
    return v;
}

std::string CTagJumpCommands::DocumentName(CQuilloDocCore& doc) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    return b.IsUntitled() ? "Untitled" + std::to_string(b.untitledNumber) : b.pathName;
}

bool CTagJumpCommands::IsOutputWindow(CQuilloDocCore* doc) {
    return doc && editors_.IsOutputWindow(static_cast<CQuilloDoc*>(doc));
}

std::string CTagJumpCommands::CurrentProjectFolder() {
    return editors_.projectFolder ? editors_.projectFolder() : std::string();
}

std::string CTagJumpCommands::CurrentFolder() { return CFileUtil::GetCurrentFolder(); }

CQuilloDocCore* CTagJumpCommands::OpenDocument(const std::string& path, bool readOnly) {
    return editors_.OpenFileInNewWindow(path, readOnly);
}

int CTagJumpCommands::SourceSplitMode(CQuilloDocCore& doc) {
    return static_cast<CQuilloDoc&>(doc).singleSource ? 1 : 0;
}

int CTagJumpCommands::GetMemberIndex(const std::string& layered, const std::string& source) {
    return GetQlwMemberIndex(layered, source, &Messages());
}

bool CTagJumpCommands::IsIniLayeredFile(const std::string& path) {
    return IsIniStyleDocument(path);
}

int CTagJumpCommands::ChooseQlwFile(std::string& chosen) {
    switch (tools::ChooseQlwFileForTagJump(&frame_, chosen)) {
    case tools::kQlwFileChosen: return kQlwChosen;
    case tools::kQlwFileOpenSource: return kQlwOpenSource;
    default: return kQlwCancelled;
    }
}

int CTagJumpCommands::AskWrap(int messageId) {
    CMessageDlg dlg(&frame_);
    dlg.m_nKind = 2;
    const unsigned command = messageId == kMsgWrapToBottom ? kCmdUpwardNextTagJump : kCmdNextTagJump;
    dlg.m_nRepeatCommand = int(command);
    dlg.m_strText = FormatMessage(messageId, {command == kCmdNextTagJump ? "F11" : "Shift+F11"});
    return dlg.DoModal();
}

void CTagJumpCommands::ShowTagText(const std::string& cp932Text) {
    frame_.ShowTagJumpText(platform::cp932_to_utf8(cp932Text).value_or(cp932Text));
}

void CTagJumpCommands::ActivateDocWindow(CQuilloDocCore& doc) {
    auto& d = static_cast<CQuilloDoc&>(doc);
    editors_.ActivateDocWindow(d);
    // The keys go to the window jumped to.
    if (CChildFrame* child = editors_.WindowOf(d))
        if (QuilloViewWindow* pane = child->ActivePane()) pane->viewport()->setFocus();
}

void CTagJumpCommands::ShowLine(CQuilloDocCore& doc, LINENODE* line) {
    static_cast<CQuilloDoc&>(doc).ShowLine(line);
}

void CTagJumpCommands::RefreshCaret(CQuilloDocCore& doc) {
    auto& d = static_cast<CQuilloDoc&>(doc);
    d.UpdateCaretPos(10);
    d.UpdateAllViews();
}

bool CTagJumpCommands::UseExternalEditor() { return editors_.App().m_set.UseExEditor != 0; }

void CTagJumpCommands::OpenFileAtLine(const std::string& path, int line) {
    OpenInUsersEditor(editors_.App().m_set, path, line);
}

void CTagJumpCommands::RecordKeyword(int keyword) {
    if (IsKeyRecording()) RecordCommandKeyword(uint16_t(keyword));
}

} // namespace q3v::ide::app
