// The frame's macro commands and what recording and playback reach through it.
#include "ide/app/windows/frame_macro_commands.h"

#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/undo_group.h"
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/recorded_key.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "platform/process.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/qt/command_actions.h"
#include "ide/macro/macro_registry.h"
#include "ide/macro/windows/macro_file_dlg.h"

#include <QApplication>
#include <QKeyEvent>

#include <ctime>

namespace q3v::ide::app {

namespace {
constexpr int kMsgInfoText = 2421; // a macro's own text in an information box
} // namespace

// Between playback steps: typed keys are dropped, Esc is noted.
class EscapeWatch : public QObject {
public:
    bool escape = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            escape = true;
        return true;
    }
};

const ui::CommandEntry<FrameMacroCommands> FrameMacroCommands::kCommands[] = {
    ui::Command(kIdMacroRecord, &FrameMacroCommands::OnToggleRecording,
                &FrameMacroCommands::OnUpdateRecording),
    ui::Command(kIdMacroPlay, &FrameMacroCommands::OnPlay, &FrameMacroCommands::OnUpdatePlayOrSave),
    ui::Command(kIdMacroSave, &FrameMacroCommands::OnSave, &FrameMacroCommands::OnUpdatePlayOrSave),
    ui::Command(kIdMacroLoad, &FrameMacroCommands::OnLoad),
    ui::Command(kIdMacroRun, &FrameMacroCommands::OnRun),
    ui::Command(kIdMacroRegister, &FrameMacroCommands::OnMacroRegister,
                &FrameMacroCommands::OnUpdateMacroRegister),
    ui::CommandRange(kIdFirstRegisteredCommand, kIdLastRegisteredCommand,
                     &FrameMacroCommands::OnRegisteredMacro),
};

std::span<const ui::CommandEntry<FrameMacroCommands>> FrameMacroCommands::CommandTable() { return kCommands; }

FrameMacroCommands::FrameMacroCommands(CMainFrame& frame, CEditorWindows& editors,
                                       ui::CommandActions& actions)
    : frame_(frame), editors_(editors), actions_(actions), recorder_(*this),
      escape_(std::make_unique<EscapeWatch>()) {
    previous_sink_ = SetKeyRecordSink(this);
    actions_.router().SetDispatchHook([this](unsigned id) {
        recorder_.SetCurrentCommand(static_cast<uint16_t>(id));
    });
    static const ui::StringEntry kTexts[] = {{kMsgInfoText, "%s"}};
    ui::RegisterStrings(kTexts);
    recorder_.ReadRegisteredMacros();
}

FrameMacroCommands::~FrameMacroCommands() {
    if (frame_.MacroCommands() == this) frame_.SetMacroCommands(nullptr);
    actions_.router().SetDispatchHook({});
    SetKeyRecordSink(previous_sink_);
}

bool FrameMacroCommands::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

void FrameMacroCommands::OnToggleRecording() { recorder_.ToggleRecording(); }

void FrameMacroCommands::OnUpdateRecording(ui::CmdUI& cmd) {
    cmd.Enable(true);
    cmd.SetCheck(recorder_.IsRecording() ? 1 : 0);
}

void FrameMacroCommands::OnUpdatePlayOrSave(ui::CmdUI& cmd) { cmd.Enable(recorder_.HasRecording()); }

void FrameMacroCommands::OnPlay() { recorder_.Play(); }

void FrameMacroCommands::OnSave() {
    if (recorder_.HasRecording()) recorder_.OnMacroFileCommand(kIdMacroSave);
}

void FrameMacroCommands::OnLoad() { recorder_.OnMacroFileCommand(kIdMacroLoad); }

void FrameMacroCommands::OnRun() { recorder_.OnMacroFileCommand(kIdMacroRun); }

void FrameMacroCommands::OnMacroRegister() {
    macro::MacroRegServices s;
    s.shortcutText = [this](uint32_t id) { return shortcutText ? shortcutText(id) : std::string(); };
    s.showMessage = [this](int id) { ShowMessage(id, {}); };
    s.beep = [this] {
        if (editors_.App().m_set.SrchMessage) BeepIfEnabled(0);
    };
    s.refreshMenus = [this] {
        if (refreshMenus) refreshMenus();
    };
    macro::CMacroRegDlg dlg(recorder_, std::move(s), reg_size_, &frame_);
    dlg.setObjectName("macro-registration");
    dlg.DoModal();
}

void FrameMacroCommands::OnRegisteredMacro(unsigned id) { recorder_.RunRegisteredMacro(id); }

// ---- the macro folder and the macro file dialog ----

std::string FrameMacroCommands::MacroFolderSetting() { return editors_.App().m_set.MacroDir; }

void FrameMacroCommands::SetMacroFolderSetting(const std::string& folder) {
    editors_.App().m_set.MacroDir = folder;
}

int FrameMacroCommands::RunMacroFileDialog(const macro::MacroFileRequest& request, std::string& title,
                                           std::string& path) {
    macro::MacroFileDlgServices s;
    s.showMessage = [this](int id) { ShowMessage(id, {}); };
    s.beep = [] { BeepIfEnabled(0); };
    return macro::RunMacroFileDialog(request, title, path, std::move(s), &frame_);
}

bool FrameMacroCommands::IsEditorDocumentPath(const std::string& path) {
    for (CQuilloDoc* doc : editors_.App().m_docList)
        if (!doc->GetBuffer()->IsUntitled() && platform::cp932::equal_nocase(doc->GetBuffer()->pathName, path))
            return true;
    return false;
}

// ---- the application's flags ----

bool FrameMacroCommands::IsKeyRecording() { return editors_.App().IsKeyRecording(); }

void FrameMacroCommands::SetKeyRecordingFlag(bool on) { editors_.App().m_keyRecording = on; }

bool FrameMacroCommands::IsPlaying() { return editors_.App().m_macroPlaying != 0; }

void FrameMacroCommands::SetPlaying(bool on) {
    editors_.App().m_macroPlaying = on;
    if (on) qApp->installEventFilter(escape_.get());
    else qApp->removeEventFilter(escape_.get());
    escape_->escape = false;
}

void FrameMacroCommands::SetSelecting(bool on) { editors_.App().m_macroSelecting = on; }

bool FrameMacroCommands::IsMacroSelecting() { return editors_.App().m_macroSelecting != 0; }

bool FrameMacroCommands::StopRequested() { return MacroStopRequest != 0; }

void FrameMacroCommands::SetStopRequest(bool on) { MacroStopRequest = on ? 1 : 0; }

void FrameMacroCommands::UpdateAllTitles() {
    CQuilloApp& app = editors_.App();
    for (CQuilloDoc* doc : app.m_docList) doc->keyRecording = app.m_keyRecording != 0;
    app.UpdateAllTitles();
    frame_.UpdateFrameTitle();
}

void FrameMacroCommands::RefreshCaretPanes() {
    if (CQuilloView* view = ActiveEditorView()) {
        CQuilloDoc* doc = view->GetDocPtr();
        if (doc && doc->GetBuffer()->caretLine)
            doc->GetBuffer()->SetCaretLine(doc->GetBuffer()->caretLine, true);
    }
}

// ---- messages ----

int FrameMacroCommands::ShowMessage(int id, const std::vector<std::string>& texts) {
    macro::FormatMacroMessage(id, {}); // the macro texts are registered
    return ShowMessageBoxWith(id, texts);
}

int FrameMacroCommands::ShowErrorDialog(const std::string& text) {
    CMessageDlg dlg(&frame_);
    dlg.m_nKind = 0;
    dlg.m_strText = text;
    return dlg.DoModal();
}

void FrameMacroCommands::OpenMacroFileAtLine(const std::string& path, int line) {
    CQuilloApp& app = editors_.App();
    if (frame_.isMinimized()) frame_.showNormal();
    CQuilloDoc* found = nullptr;
    for (CQuilloDoc* doc : app.m_docList)
        if (CFileUtil::IsSamePath(doc->GetBuffer()->pathName, path)) found = doc;
    if (!found) {
        if (app.m_docList.size() >= CQuilloApp::kMaxDocuments) {
            ShowMessageBox(kMsgTooManyWindows, 1043);
            SetStopRequest(true);
            return;
        }
        found = editors_.OpenFileInNewWindow(path);
    }
    if (found) {
        editors_.ActivateDocWindow(*found);
        editors_.ShowFileLine(path, line);
        CQuilloBuffer& b = *found->GetBuffer();
        LINENODE* l = b.firstLine;
        for (int n = 1; n < line && l; ++n) l = l->next;
        if (l) {
            b.SetCaretLine(l, true);
            b.SetCaretLineNumber(line);
            b.SetCaretColumn(0);
            found->UpdateCaretPos(0);
        }
    }
    SetStopRequest(true);
}

// ---- steps ----

void FrameMacroCommands::SendCommand(uint32_t id) {
    const ui::CommandResult result = actions_.Dispatch(static_cast<unsigned>(id), ui::CommandSource::macro);
    // A played command that nothing carries out, though an editor view puts every target in
    // the route, does not pass unnoticed. Without an editor the view's commands have no
    // target and are passed over, as the frame passes them over.
    if (result == ui::CommandResult::unhandled && IsPlaying() && HasEditorView())
        recorder_.ReportUnplayable();
}

void FrameMacroCommands::PostCommand(uint32_t id) {
    QMetaObject::invokeMethod(&frame_, [this, id] { SendCommand(id); }, Qt::QueuedConnection);
}

void FrameMacroCommands::FileNew() { editors_.App().OnFileNew(); }

void FrameMacroCommands::FileOpen() { editors_.App().OnFileOpen(); }

CQuilloView* FrameMacroCommands::ActiveEditorView() {
    ui::MdiChildWnd* child = frame_.MDIGetActive();
    return child ? dynamic_cast<CQuilloView*>(child->GetActiveView()) : nullptr;
}

bool FrameMacroCommands::HasActiveView() {
    ui::MdiChildWnd* child = frame_.MDIGetActive();
    return child && child->GetActiveView();
}

bool FrameMacroCommands::HasEditorView() { return ActiveEditorView() != nullptr; }

void FrameMacroCommands::SendChar(uint32_t ch, uint32_t) {
    if (CQuilloView* view = ActiveEditorView()) view->OnChar(ch, 1);
}

void FrameMacroCommands::SendKeyDown(uint32_t vk, uint32_t) {
    if (CQuilloView* view = ActiveEditorView()) view->OnKeyDown(vk, 1, 0);
}

void FrameMacroCommands::SendKeyUp(uint32_t vk, uint32_t) {
    if (CQuilloView* view = ActiveEditorView()) view->OnKeyUp(vk, 1, 0);
}

bool FrameMacroCommands::IsOverwriteMode() { return frame_.IsOverwriteMode(); }

void FrameMacroCommands::SetInsertMode() { frame_.SetInsertMode(); }

void FrameMacroCommands::SetOverwriteMode() { frame_.SetOverwriteMode(); }

void FrameMacroCommands::LineStartTabs(bool add) {
    if (CQuilloView* view = ActiveEditorView()) {
        if (CQuilloDoc* doc = view->GetDocPtr()) {
            if (add) doc->InsertLineStartTabs();
            else doc->RemoveLineStartTabs();
        }
    }
}

bool FrameMacroCommands::PollEscape() {
    QCoreApplication::processEvents();
    const bool escape = escape_->escape;
    escape_->escape = false;
    return escape;
}

void FrameMacroCommands::Exec(const std::vector<std::string>& argv) {
    platform::ProcessOptions options;
    options.argv = argv;
    if (auto child = platform::ChildProcess::start(options)) child->detach();
}

void FrameMacroCommands::InfoBox(const std::string& text) {
    ui::Prompt(kMsgInfoText, {text}, ui::kMbOk | ui::kMbIconInformation);
}

std::tm FrameMacroCommands::Now() {
    std::time_t t = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) t = std::time_t(std::atoll(epoch));
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

bool FrameMacroCommands::GetCaret(macro::MacroCaret& caret) {
    CQuilloView* view = ActiveEditorView();
    CQuilloDoc* doc = view ? view->GetDocPtr() : nullptr;
    if (!doc || !doc->GetBuffer()->caretLine) return false;
    CQuilloBuffer& b = *doc->GetBuffer();
    LINENODE* line = b.caretLine;
    doc->GetLineString(line, 0, caret.line);
    caret.column = b.caretColumn;
    caret.hasPrevious = GetPrevLine(line, false) != nullptr;
    caret.hasNext = GetNextLine(line, false) != nullptr;
    caret.isTitle = IsTitleLine(line);
    caret.isOpenTitle = IsOpenTitle(line);
    caret.tabSize = view->GetTabSize(doc);
    caret.displayLine = b.caretLineNumber;
    int absolute = 1;
    for (LINENODE* l = b.firstLine; l && l != line; l = GetNextLine(l, true)) ++absolute;
    caret.absoluteLine = absolute;
    return true;
}

bool FrameMacroCommands::ActivateWindow(const std::string& name, bool readOnly, uint32_t number) {
    for (CQuilloDoc* doc : editors_.App().m_docList) {
        CQuilloBuffer& b = *doc->GetBuffer();
        const std::string docName =
            b.IsUntitled() ? "Untitled" + std::to_string(b.untitledNumber) : b.pathName;
        if (b.IsReadOnly() != readOnly) continue;
        if (readOnly && uint32_t(b.copyNumber) != number) continue;
        if (!platform::cp932::equal_nocase(docName, name)) continue;
        editors_.ActivateDocWindow(*doc);
        return true;
    }
    return false;
}

void FrameMacroCommands::BeginPlayedStep() { UndoGroup::Begin(); }

void FrameMacroCommands::EndPlayedStep() { UndoGroup::End(); }

bool FrameMacroCommands::RunObjectStep(uint16_t keyword, macro::CMacroRecorder& recorder) {
    auto step = playedSteps.find(keyword);
    if (step == playedSteps.end() || !step->second) {
        recorder.ReportUnplayable();
        return false;
    }
    return step->second(recorder);
}

// ---- recording ----

void FrameMacroCommands::Record(const KeyRecord& record) {
    macro::RecordKeyOp(recorder_, record);
}

} // namespace q3v::ide::app
