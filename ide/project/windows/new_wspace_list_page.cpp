/*
 * Collects what the earlier wizard steps hold and turns it into the summary text and, on Finish,
 * into files and project settings. Nothing chosen is cached here: the ...OfSteps methods read the
 * other pages through the sheet at each call, so going back and changing a choice shows up on
 * return. The backup records are the state the page keeps for itself. Finish works in a fixed
 * order, with the start-up and link-directive files first, then sources, debugger, saving and
 * removal of the backups' temporary files, so a failure while writing the files stops it before
 * the project is touched further.
 */
#include "ide/project/windows/new_wspace_list_page.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ide/util/file_util.h"
#include "ui/qt/win_app.h"

namespace q3v::ide {

ui::DialogTemplate NewWSpaceListPageTemplate();

CNewWSpaceListPage::CNewWSpaceListPage() : ui::PropertyPage(NewWSpaceListPageTemplate()) {}

CNewWSpaceSheet* CNewWSpaceListPage::Sheet() const {
    return NewWSpaceSheetOf(this);
}

bool CNewWSpaceListPage::OnInitDialog() {
    const bool r = ui::PropertyPage::OnInitDialog();
    if (CNewWSpaceSheet* s = Sheet()) s->SetFirstStepLabel(*this);
    return r;
}

bool CNewWSpaceListPage::OnSetActive() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return false;
    // Filled at each activation rather than in OnInitDialog, since the user may have gone back and
    // changed a step.
    FillSummary();
    s->SetWizardButtons(ui::kWizBack | ui::kWizFinish);
    s->EnableStepLabels(*this, s->stepKind());
    s->SetStepTitle(msg::kWizStepSummary);
    return ui::PropertyPage::OnSetActive();
}

int CNewWSpaceListPage::OnWizardBack() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return -1;
    // An empty workspace came here straight from the information step, so Back must lead there.
    // This is tested first because such a workspace has no project for the later steps to work on.
    if (s->IsNewWorkspace() && s->info_page().emptyWorkspace()) return wizard::kInfoStep;
    if (s->SkipsDebuggerStep()) return wizard::kSourceStep;
    return 0;
}

bool CNewWSpaceListPage::HasProject() const {
    // Without a sheet this gives true. SummaryOfSteps and OnWizardFinish both return before asking
    // in that case.
    CNewWSpaceSheet* s = Sheet();
    return !(s && s->IsNewWorkspace() && s->info_page().emptyWorkspace());
}

wizard::SummaryInput CNewWSpaceListPage::SummaryOfSteps() const {
    wizard::SummaryInput in;
    CNewWSpaceSheet* s = Sheet();
    if (!s) return in;
    CWorkSpace& ws = s->workspace();
    const CPrjEntry* prj = ws.GetCurrentProject();
    in.mode = s->IsNewProject() ? wizard::kProjectMode : wizard::kWorkspaceMode;
    in.kind = s->stepKind();
    in.hasProject = HasProject();
    in.workspaceName = s->info_page().workspaceName();
    in.workspaceFolder = s->info_page().folder();
    in.hasCurrentProject = prj != nullptr;
    // With no current project the group, title, series and device keep their default values, and
    // hasCurrentProject tells the summary so.
    if (prj) {
        in.group = ws.GetCurPrjSystemName();
        in.projectFileName = s->prj_page().projectFileName();
        in.projectFolder = s->prj_page().projectFolder();
        in.projectTitle = ws.GetCurPrjTitle();
        in.seriesName = prj->data.GetSeriesName();
        in.deviceName = prj->data.GetDevice();
        in.projectFile = prj->data.GetFilePath();
    }
    // From here on the pages are read even for an empty workspace. Its summary still shows just
    // the name and folder, so dropping the rest is left to BuildSummaryText, which gets hasProject
    // and kind for that.
    in.osName = s->rtos_page().chosen_os();
    const CNewWSpaceStartupFilePage& startup = s->startup_page();
    in.startupFile = startup.GetTargetFile();
    in.startupCopied = startup.mode() == CNewWSpaceStartupFilePage::kCopyExisting;
    in.startupSource = startup.GetCopySource();
    in.regMode = s->regmode_page().reg_mode();
    const CNewWSpaceLinkdPage& link = s->linkd_page();
    in.linkFile = link.GetLinkDirectiveFile();
    in.linkCopied = link.choice() == wizard::kLinkCopy;
    in.linkSource = link.GetCopySource();
    const CNewWSpaceDbgPage& dbg = s->dbg_page();
    in.debuggerName = dbg.GetDebuggerName();
    in.debuggerPath = dbg.GetDebuggerPath();
    in.debuggerOptions = dbg.GetDebuggerOption();
    in.sources = SourcesOfSteps();
    return in;
}

void CNewWSpaceListPage::FillSummary() {
    SetItemText(kIdcStepGuide, wizard::BuildSummaryText(SummaryOfSteps()));
}

wizard::StartupFinish CNewWSpaceListPage::StartupOfSteps() const {
    wizard::StartupFinish f;
    CNewWSpaceSheet* s = Sheet();
    if (!s) return f;
    const CNewWSpaceStartupFilePage& page = s->startup_page();
    f.available = page.IsInputTypeAvailable();
    f.target = page.GetTargetFile();
    f.copySource = page.GetCopySource();
    RelatedFileRecord record;
    if (page.GetRelatedFileRecord(record)) f.record = record;
    // A skipped register-mode step gives 0 here, while SummaryOfSteps passes on the page's own
    // value in either case.
    f.regMode = s->SkipsRegModeStep() ? 0 : s->regmode_page().reg_mode();
    return f;
}

std::vector<std::string> CNewWSpaceListPage::SourcesOfSteps() const {
    CNewWSpaceSheet* s = Sheet();
    return s ? s->src_page().sourceFiles : std::vector<std::string>();
}

wizard::LinkFinish CNewWSpaceListPage::LinkOfSteps() const {
    wizard::LinkFinish l;
    CNewWSpaceSheet* s = Sheet();
    if (!s) return l;
    const CNewWSpaceLinkdPage& page = s->linkd_page();
    l.available = page.InputTypeAvailable();
    l.choice = page.choice();
    l.resultFile = page.GetLinkDirectiveFile();
    l.copySource = page.GetCopySource();
    RelatedFileRecord record;
    if (page.GetRelatedFileRecord(record)) l.record = record;
    CWorkSpace& ws = s->workspace();
    if (const CPrjEntry* prj = ws.GetCurrentProject()) {
        l.sample.deviceFile = prj->data.GetDeviceFilePath();
        l.sample.deviceName = prj->data.GetDevice();
    }
    l.sample.osName = s->rtos_page().chosen_os();
    l.sample.memoryUsage = page.memoryUsage();
    // Without a host the program folder is empty, and the template and program paths are built
    // from that empty folder.
    const std::string programDir = s->host() ? s->host()->ProgramDir() : std::string();
    l.sample.templateFolder = CFileUtil::AppendPath(programDir, wizard::kTemplateFolder);
    l.sample.versionComment =
        wizard::GetVersionComment(CFileUtil::AppendPath(programDir, wizard::kProgramName));
    return l;
}

bool CNewWSpaceListPage::OnWizardFinish() {
    ui::WaitCursor wait;
    CNewWSpaceSheet* s = Sheet();
    if (!s) return false;
    CWorkSpace& ws = s->workspace();
    const bool projectMode = s->IsNewProject();
    if (HasProject()) {
        if (!s->SkipsFileSteps()) {
            // The restore messages are those of the first step of the mode.
            const wizard::FinishFiles written = wizard::WriteFinishFiles(
                ws, StartupOfSteps(), LinkOfSteps(), startupBackup_, linkBackup_,
                projectMode ? msg::kF0300 : msg::kF0123, projectMode ? msg::kF0301 : msg::kF0124);
            // The cancel is posted, not carried out here: this call still returns false, and the
            // wizard closes once the event loop runs.
            if (written == wizard::FinishFiles::restoreFailed) s->PostCancel();
            if (written != wizard::FinishFiles::written) return false;
        }
        const std::string prjPath = ws.GetCurPrjFilePath();
        if (const std::vector<std::string> sources = SourcesOfSteps(); !sources.empty())
            ws.AddSourceFileEntries(prjPath, sources);
        if (!s->SkipsDebuggerStep()) {
            const CNewWSpaceDbgPage& dbg = s->dbg_page();
            // Without a debugger path the project keeps its present debugger and options, so
            // options typed alone are not stored. The targets are updated either way.
            if (CPrjEntry* prj = ws.GetCurrentProject(); prj && !dbg.GetDebuggerPath().empty()) {
                prj->data.debugger = dbg.GetDebuggerPath();
                prj->data.debuggerOptions = dbg.GetDebuggerOption();
            }
            ws.UpdateCurPrjTargets();
        }
    }
    if (!projectMode) {
        // An empty workspace has no created project, so an empty path is passed.
        ws.SaveAndAnnounce(HasProject() ? s->info_page().createdProjectPath() : std::string());
        s->info_page().DeleteBackupTempFiles();
    } else {
        // Project mode saves the project and merely marks the workspace as modified.
        ws.SaveCurProject(0xFFFF);
        ws.SetModified(true);
        s->prj_page().DeleteBackupTempFile();
    }
    // Reached after saving, never after a failed write, so both records stay in the page for
    // another Finish.
    wizard::RemoveBackupTempFile(startupBackup_);
    wizard::RemoveBackupTempFile(linkBackup_);
    if (HasProject()) ws.SaveAllToolOptions();
    return ui::PropertyPage::OnWizardFinish();
}

} // namespace q3v::ide
