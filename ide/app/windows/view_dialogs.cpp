#include "ide/app/windows/view_dialogs.h"

#include "ide/app/message_box.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/document/doc_messages.h"
#include "ide/document/source_rename.h"
#include "ide/project/windows/source_rename_dlg.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/tools/windows/jump_line_dlg.h"
#include "ide/tools/windows/level_dlg.h"
#include "ide/tools/windows/source_jump_dlg.h"
#include "ide/util/registry_keys.h"

#include <QGuiApplication>
#include <QMdiSubWindow>

#include <algorithm>

namespace q3v::ide::app {

namespace {

// Lines reachable through open layers, as the go-to-line command counts them.
int ShownLineCount(CQuilloDoc& doc) {
    int count = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && count < kMaxWalk; l = GetNextLine(l, false))
        ++count;
    return count;
}

void RestoreIfMinimised(QWidget& view) {
    for (QWidget* w = view.parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->isMinimized()) sub->showNormal();
            return;
        }
}

CRegistry& Settings() {
    static CRegistry registry("Orvex");
    return registry;
}

// The rename dialogs' messages: the environment's message box and its beep, and the two
// questions in the common message dialog.
class RenamePrompts : public SrcRenamePrompts {
public:
    explicit RenamePrompts(QWidget* owner) : owner_(owner) {}
    void ShowError(int id, const std::vector<std::string>& args) override { ShowMessageBoxWith(id, args); }
    void Beep() override { BeepIfEnabled(); }
    int Ask(int id, const std::string& name, const char* checkText, bool& checked) override {
        CMessageDlg dlg(owner_);
        dlg.m_nKind = id == kMsgSrcFileExists ? 7 : 8;
        dlg.m_strText = FormatMessage(id, {name});
        dlg.m_bShowCheckBox = checkText != nullptr;
        const int code = dlg.DoModal();
        checked = dlg.m_nCheckState != 0;
        return code;
    }

private:
    QWidget* owner_;
};

} // namespace

void InstallViewDialogs(QuilloViewWindow& window, SrcRenameSizes& renameSizes) {
    CQuilloView::DialogServices& dialogs = window.View().m_dialogServices;
    dialogs.goToLine = [&window](CQuilloView& view) {
        CQuilloDoc* doc = view.GetDocPtr();
        if (!doc) return;
        tools::CJumpLineDlg dlg(ShownLineCount(*doc), &window);
        if (dlg.DoModal() != ui::kIdOk) return;
        RestoreIfMinimised(window);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        view.GoToLine(doc, dlg.m_chosen, false);
        QGuiApplication::restoreOverrideCursor();
    };
    dialogs.askLevel = [&window](CQuilloView&, bool fold, int& level, bool& fromCaret) {
        std::unique_ptr<tools::CLevelDlg> dlg;
        if (fold) dlg = std::make_unique<tools::CCloseLevelDlg>(&window);
        else dlg = std::make_unique<tools::COpenLevelDlg>(&window);
        dlg->m_level = level;
        dlg->m_belowCaret = fromCaret ? 1 : 0;
        if (dlg->DoModal() != ui::kIdOk) return false;
        level = dlg->m_level;
        fromCaret = dlg->m_belowCaret != 0;
        return true;
    };
    dialogs.renameSources = [&window, &renameSizes](CQuilloView& view, CQuilloView::SrcRenameSetup& setup) {
        CQuilloDoc* doc = view.GetDocPtr();
        if (!doc) return int(ui::kIdCancel);
        RenamePrompts prompts(&window);
        CSrcRenameDlg dlg(*doc, view.SourceRenameState(), prompts, renameSizes, &window);
        dlg.m_model.noSplit = setup.noSplit;
        dlg.m_model.forcedSingle = setup.forcedSingle;
        dlg.m_model.deleteOld = setup.deleteOld ? 1 : 0;
        dlg.m_model.backupExt = Settings().GetString("Quillo_Env", "BkFileExt_QLW", ".bkl");
        const int code = dlg.DoModal();
        setup.noSplit = dlg.m_model.noSplit;
        return code;
    };
    dialogs.sourceJump = [&window](CQuilloView&, const std::vector<std::string>& paths, int& index,
                                   int& line) {
        tools::CSourceJumpDlg dlg(&Settings(), &window);
        dlg.m_paths = paths;
        dlg.m_index = index;
        if (dlg.DoModal() != ui::kIdOk) return false;
        index = dlg.m_index;
        line = dlg.m_line;
        return true;
    };
}

} // namespace q3v::ide::app
