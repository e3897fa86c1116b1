/*
 * Connects the function list, the prototype dialog and the layering command to the main frame and
 * the editor windows. The constructor hands the function list callbacks that find the active
 * document, show a line and keep the window's position. OnCmdMsg answers the two menu commands and
 * passes the active document to RunPrototypes or LayerDocument. The function list dialog is made
 * once and reused, while the other dialogs are made for each run; switches_ and askLayering_ carry
 * choices from one run to the next.
 */
#include "ide/app/windows/source_tools_link.h"

#include "ide/app/app_settings.h"
#include "ide/app/message_box.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/document/auto_layer.h"
#include "ide/document/doc_messages.h"
#include "ide/document/fnc_view_scan.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/tools/windows/fnc_view_dlg.h"
#include "ide/tools/windows/layer_rule_dlg.h"
#include "ide/tools/windows/prototype_dlg.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ide/util/registry_keys.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <QGuiApplication>

#include <filesystem>
#include <utility>

namespace q3v::ide::app {

namespace {

// The result ends in a slash: /work becomes /work/. The error_code form reports failure without
// throwing; the path is then empty and the result is /.
std::string CurrentFolder() {
    std::error_code ec;
    std::string f = std::filesystem::current_path(ec).string();
    if (f.empty() || f.back() != '/') f += '/';
    return f;
}

} // namespace

COrvexSourceTools::COrvexSourceTools(CMainFrame& frame, CEditorWindows& editors)
    : frame_(frame), editors_(editors), fncView_(std::make_unique<tools::CFncViewDlg>(&frame)) {
    tools::RegisterSourceToolStrings();
    fncView_->setObjectName("function-list");
    tools::FncViewServices& s = fncView_->services;
    // anyChild tells whether a child window is active at all, even when the returned pair is null,
    // as for a child that is not a CChildFrame.
    s.activeView = [this](bool* anyChild) -> std::pair<const void*, CQuilloDocCore*> {
        auto* child = dynamic_cast<CChildFrame*>(frame_.MDIGetActive());
        *anyChild = frame_.MDIGetActive() != nullptr;
        QuilloViewWindow* pane = child ? child->ActivePane() : nullptr;
        CQuilloDoc* doc = pane ? editors_.ActiveDocument() : nullptr;
        if (!doc || editors_.IsOutputWindow(doc)) return {nullptr, nullptr};
        return {pane, doc};
    };
    s.showLine = [this](CQuilloDocCore& doc, LINENODE* line) {
        auto& d = static_cast<CQuilloDoc&>(doc);
        // The window is activated before the line is shown, and the views are updated last, after
        // both the line and the caret have moved.
        editors_.ActivateDocWindow(d);
        d.ShowLine(line);
        d.UpdateCaretPos(10);
        d.UpdateAllViews();
    };
    s.bringMainWindowToFront = [this] {
        frame_.raise();
        frame_.activateWindow();
    };
    s.singleFile = [](CQuilloDocCore& doc) { return static_cast<CQuilloDoc&>(doc).singleSource; };
    s.embedsAssembler = [](CQuilloDocCore&) { return false; };
    s.loadPosition = [](QRect& rect) {
        CRegistry reg("Orvex");
        // 0x7fffffff as the default marks a position that was never stored; the caller then gets
        // false and rect is left alone.
        const int x = int(reg.GetDword("Position", "FuncviewX", 0x7fffffff));
        if (x == 0x7fffffff) return false;
        const int y = int(reg.GetDword("Position", "FuncViewY", 0));
        const int r = int(reg.GetDword("Position", "FuncViewRig", 0));
        const int b = int(reg.GetDword("Position", "FuncViewBtm", 0));
        // Right and bottom are stored exclusive, while QRect counts them inclusive: left 100 and
        // right 400 give 100 to 399, a width of 300. storePosition adds the 1 back. With left at
        // 100, a missing right edge reads as 0 and isValid() fails.
        rect = QRect(QPoint(x, y), QPoint(r - 1, b - 1));
        return rect.isValid();
    };
    s.storePosition = [](const QRect& rect) {
        CRegistry reg("Orvex");
        reg.WriteDword("Position", "FuncviewX", uint32_t(rect.left()));
        reg.WriteDword("Position", "FuncViewY", uint32_t(rect.top()));
        reg.WriteDword("Position", "FuncViewRig", uint32_t(rect.right() + 1));
        reg.WriteDword("Position", "FuncViewBtm", uint32_t(rect.bottom() + 1));
    };
    s.messages = &editors_.App().Messages();
    s.settings = &editors_.App().Settings();
    s.listOpen = &listOpen_;
}

COrvexSourceTools::~COrvexSourceTools() = default;

void COrvexSourceTools::OpenFunctionList() { fncView_->Open(); }

void COrvexSourceTools::CloseFunctionList() {
    if (fncView_->IsOpen()) fncView_->Close();
}

bool COrvexSourceTools::FunctionListOpen() const { return fncView_->IsOpen(); }

// Scans the document afresh instead of relying on what the function list holds. If several entries
// share the name, the first one whose jump succeeds wins; a failed jump moves on to the next.
bool COrvexSourceTools::JumpToDefinition(CQuilloDoc& doc, const std::string& name) {
    CFncViewScan scan;
    scan.Options().singleFile = doc.singleSource;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = scan.CollectFunctions(&doc);
    QGuiApplication::restoreOverrideCursor();
    if (!read) return false;
    for (const FNCENTRY* e : scan.List().Entries())
        if (e->name == name && fncView_->JumpToLine(doc, int(e->line))) {
            if (fncView_->services.bringMainWindowToFront) fncView_->services.bringMainWindowToFront();
            return true;
        }
    return false;
}

bool COrvexSourceTools::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    if (id != kIdPrototypes && id != kIdLayerDocument) return false;
    // A probe asks just whether the command is handled here, so it is answered before looking for
    // a document.
    if (phase == ui::CommandPhase::probe) return true;
    CQuilloDoc* doc = editors_.ActiveDocument();
    // An output window counts as no document, so both commands are disabled there and do nothing.
    if (doc && editors_.IsOutputWindow(doc)) doc = nullptr;
    if (phase == ui::CommandPhase::update) {
        bool on = doc != nullptr;
        if (on && id == kIdLayerDocument) {
            // An editor view of a writable document, while the analysis tool is not busy.
            FrameServices* services = frame_.Services();
            on = !editors_.App().m_docList.empty() && !doc->GetBuffer()->IsReadOnly() &&
                 !(services && services->AnalysisBusy());
        }
        if (cmd_ui) cmd_ui->Enable(on);
        return true;
    }
    // Returning true still claims the command, though there is nothing to run it on.
    if (!doc) return true;
    if (id == kIdLayerDocument) LayerDocument(*doc);
    else RunPrototypes(*doc);
    return true;
}

void COrvexSourceTools::RunPrototypes(CQuilloDoc& doc) {
    tools::PrototypeDlgServices s;
    s.askSwitchable = [this](int message) {
        CMessageDlg dlg(&frame_);
        dlg.m_nKind = 5;
        dlg.m_strText = ui::FormatMessageText(ui::StringText(message), {});
        dlg.m_bShowCheckBox = true;
        ConfirmAnswer a;
        // 10 is taken as Yes; any other end code counts as No.
        a.yes = dlg.DoModal() == 10;
        a.doNotShow = dlg.m_nCheckState != 0;
        return a;
    };
    s.newDocument = [this]() -> CQuilloDocCore* {
        // Relies on OnFileNew leaving the new document active, as the active one is what gets
        // returned.
        editors_.App().OnFileNew();
        return editors_.ActiveDocument();
    };
    s.singleFile = [](CQuilloDocCore& d) { return static_cast<CQuilloDoc&>(d).singleSource; };
    s.embedsAssembler = [](CQuilloDocCore&) { return false; };
    s.showLine = [](CQuilloDocCore& d, LINENODE* line) {
        auto& qd = static_cast<CQuilloDoc&>(d);
        qd.ShowLine(line);
        qd.UpdateCaretPos(10);
    };
    s.currentFolder = CurrentFolder();
    // Points at a member, so what the dialog changes there is still set at the next run.
    s.switches = &switches_;
    tools::CPrototypeDlg dlg(doc, std::move(s), &frame_);
    dlg.setObjectName("prototype-dialog");
    dlg.DoModal();
}

void COrvexSourceTools::LayerDocument(CQuilloDoc& doc) {
    CQuilloBuffer& b = *doc.GetBuffer();
    // The update phase disables the command for a read-only document, but OnCmdMsg does not repeat
    // that test when the command runs, so it is made here.
    if (b.IsReadOnly()) return;
    CQuilloApp& app = editors_.App();
    CRegistry reg("Orvex");
    RegistrySettingsReader reader(reg);
    tools::CLayerRuleDlg dlg(&frame_);
    dlg.m_rules = ide::LayerRules::Read(reader);
    bool marked = b.selectionMode != 0;
    // marked is shared with the dialog by pointer and read again after it closes; the range option
    // starts on when there is a selection.
    dlg.m_markedRange = &marked;
    dlg.m_rangeOnly = marked ? 1 : 0;
    if (dlg.DoModal() != ui::kIdOk) return;
    // OK saves the rules before any run, so they stay chosen even when the run is then declined or
    // no rule is on.
    WriteLayerCommandRules(reg, dlg.m_rules);
    app.m_layerRules = dlg.m_rules;
    // The command's own run goes by the ten rules alone.
    ide::LayerRules rules = dlg.m_rules;
    rules.allOn = false;
    // Both must hold: a selection alone does not limit the run if the range option was switched
    // off.
    rules.blockOnly = marked && dlg.m_rangeOnly != 0;
    if (!rules.AnyOn()) return;
    // Made before the question, so the path that declines it has to destroy the bar as well.
    ProgressBar* bar = editors_.CreateProgress();
    if (askLayering_) {
        // A Yes/No question whose box switches it off until the next start.
        CMessageDlg ask(&frame_);
        ask.m_nKind = 1;
        ask.m_strText = ui::FormatMessageText(ui::StringText(kMsgLayeringClearsUndo), {});
        ask.m_bShowCheckBox = true;
        if (ask.DoModal() != 10) {
            editors_.DestroyProgress(bar);
            return;
        }
        if (ask.m_nCheckState) askLayering_ = false;
    }
    // Comes after the question, so declining keeps the undo history.
    doc.ClearUndo();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The setting is zero only while the layering runs; exchange hands back the old value, which
    // is restored whatever the result.
    const int layerAllOn = std::exchange(app.m_set.LayerAllOn, 0);
    // Read before the run, because SetModified below would hide whether this command made the
    // first change, and the title is updated only then.
    const bool wasModified = b.IsModified();
    const bool changed = CAutoLayer(doc, rules).AutoLayerLines(bar, false);
    app.m_set.LayerAllOn = layerAllOn;
    // The layering itself cannot be undone.
    doc.ClearUndo();
    // Without a change the document is neither marked as modified nor locked here; the progress
    // bar and the cursor are still cleaned up below.
    if (changed) {
        b.SetAutoSavePending();
        b.SetModified();
        if (!wasModified) doc.UpdateTitle("", 12);
        editors_.LockDocFile(doc);
        doc.CountVisibleLines();
        doc.UpdateAllViews();
    }
    editors_.DestroyProgress(bar);
    QGuiApplication::restoreOverrideCursor();
}

// Writes the ten rules as 1 or 0 in a fixed order, finding each rule's value through the member
// pointer of its key; a name without a key is skipped. allOn and blockOnly are not among the
// names, so they are not saved here.
void WriteLayerCommandRules(CRegistry& reg, const ide::LayerRules& rules) {
    static constexpr const char* kOrder[] = {"If", "Switch", "Do", "Case", "While",
                                             "For", "Func", "Const", "Struct", "Ifdef"};
    for (const char* name : kOrder)
        if (const ide::LayerRuleKey* k = ide::FindLayerRuleKey(name))
            reg.WriteDword(ide::kLayerRuleSection, k->name, rules.*(k->rule) ? 1u : 0u);
}

} // namespace q3v::ide::app
