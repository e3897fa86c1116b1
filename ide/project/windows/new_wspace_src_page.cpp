/*
 * The wizard's source step: SourceListPage supplies the list and its editing, and this page adds
 * what depends on the sheet around it. Activation refills the list against the current project's
 * file and decides whether Add is on; leaving reads the selection and rebuilds the stored sources,
 * so the choice outlives a visit to another step. Back and Next only pass the sheet's mode and
 * kind to the shared step functions. Handlers look the sheet up each time and cope without one.
 */
#include "ide/project/windows/new_wspace_src_page.h"

#include "ide/project/messages.h"
#include "ide/project/new_wspace.h"
#include "ide/project/windows/add_src_dlg.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/workspace.h"
#include "ui/core/string_table.h"
#include "ui/qt/win_app.h"

namespace q3v::ide {

using namespace prjdlg;

ui::DialogTemplate NewWSpaceSrcPageTemplate();

namespace {

wizard::StepState StateOf(const CNewWSpaceSheet& s) {
    wizard::StepState state;
    state.mode = s.mode();
    state.kind = s.stepKind();
    return state;
}

} // namespace

CNewWSpaceSrcPage::CNewWSpaceSrcPage() : SourceListPage(NewWSpaceSrcPageTemplate()) {
    OnNotify(kIdcSrcAdd, ui::kBnClicked, [this] { OnAdd(); });
}

std::string CNewWSpaceSrcPage::BasePath() const {
    const CNewWSpaceSheet* s = NewWSpaceSheetOf(this);
    return s ? s->workspace().GetCurPrjFilePath() : std::string();
}

bool CNewWSpaceSrcPage::OnInitDialog() {
    const bool r = SourceListPage::OnInitDialog();
    BindList();
    if (CNewWSpaceSheet* s = NewWSpaceSheetOf(this)) s->SetFirstStepLabel(*this);
    UpdateButtons();
    return r;
}

bool CNewWSpaceSrcPage::OnSetActive() {
    ui::WaitCursor wait;
    CNewWSpaceSheet* s = NewWSpaceSheetOf(this);
    SetItemText(kIdcStepGuide,
                ui::StringText(msg::kWizGuideSource) + ui::StringText(msg::kWizGuideSourceLater));
    if (s) {
        s->SetWizardButtons(ui::kWizBack | ui::kWizNext);
        s->EnableStepLabels(*this, s->stepKind());
        s->SetStepTitle(msg::kWizStepSource);
    }
    // The project's file may have moved since the last visit, so the shown paths are worked out
    // again on each activation.
    Fill();
    UpdateButtons();
    // The filter stays empty without a sheet, without a current project or when no source type is
    // offered, and Add is then off.
    std::string filter;
    if (s)
        if (const CPrjEntry* e = s->workspace().GetCurrentProject())
            s->workspace().MakeSourceFilter(e, filter);
    EnableItem(kIdcSrcAdd, !filter.empty());
    return SourceListPage::OnSetActive();
}

bool CNewWSpaceSrcPage::OnKillActive() {
    ReadSelection();
    RebuildSources();
    return SourceListPage::OnKillActive();
}

int CNewWSpaceSrcPage::OnWizardBack() {
    const CNewWSpaceSheet* s = NewWSpaceSheetOf(this);
    return s ? wizard::BackStep(wizard::kSourceStep, StateOf(*s)) : 0;
}

int CNewWSpaceSrcPage::OnWizardNext() {
    const CNewWSpaceSheet* s = NewWSpaceSheetOf(this);
    return s ? wizard::NextStep(wizard::kSourceStep, StateOf(*s)) : 0;
}

void CNewWSpaceSrcPage::OnAdd() {
    CNewWSpaceSheet* s = NewWSpaceSheetOf(this);
    if (!s) return;
    CWorkSpace& ws = s->workspace();
    // The start-up file the wizard will register is the project's start-up file already: it
    // is no source.
    std::string startup;
    if (!s->SkipsFileSteps() && s->startup_page().created())
        startup = s->startup_page().GetTargetFile();
    AddThroughDialog(ws, ws.GetCurrentProject(), ws.GetCurPrjFilePath(), {},
                     [&startup](CAddSrcDlg& dlg) {
                         // The callback holds startup by reference, so it has to run before OnAdd
                         // returns. With no start-up file the dialog keeps its own settings.
                         if (startup.empty()) return;
                         dlg.startupFiles = {startup};
                         dlg.useStartupFiles = 1;
                     });
}

} // namespace q3v::ide
