#include "ide/app/windows/tool_commands.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/workspace_host.h"
#include "ide/build/make_engine.h"
#include "ide/build/other_family_tools.h"
#include "ide/build/windows/tool_dialogs.h"
#include "ide/document/quillo_doc.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ide/util/qlw_toolbar_model.h"
#include "ide/util/registry_keys.h"

#include "ui/core/string_table.h"

#include <QGuiApplication>

#include <array>

namespace q3v::ide::app {

namespace {

struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// A name of the project file's list, absolute.
std::string Absolute(const std::string& prjFile, const std::string& name) {
    std::string out;
    if (!CFileUtil::GetAbsolutePath(out, prjFile, name) || out.empty()) return name;
    return out;
}

// The current project's files of one kind (OS files included), absolute.
std::vector<std::string> ProjectFiles(const CWorkSpace& ws, int kind) {
    std::vector<std::string> files;
    const CPrjEntry* entry = ws.GetCurrentProject();
    if (!entry) return files;
    const std::string prj = ws.GetCurPrjFilePath();
    for (int i = 0, n = entry->data.GetFileCount(kind, true); i < n; ++i)
        if (const std::string* name = entry->data.GetFileName(i, kind, true))
            files.push_back(Absolute(prj, *name));
    return files;
}

class WorkspaceProject : public OtherFamilyProject {
  public:
    explicit WorkspaceProject(CWorkSpace& ws) : ws_(ws) {}
    std::string ProjectFile() const override { return ws_.GetCurPrjFilePath(); }
    std::vector<std::string> SourceFiles() const override { return ProjectFiles(ws_, kKindSource); }
    std::vector<std::string> IncludeFiles() const override {
        return ProjectFiles(ws_, kKindInclude);
    }
    std::string ToolFolder() const override { return ws_.FindToolPathForExt(".c"); }

  private:
    CWorkSpace& ws_;
};

// The status-bar prompt of each tool command is its tool's status text (empty for a
// position without a tool). The string table keeps views, so the texts live here.
void PublishStatusTexts(const ExToolList& list) {
    static std::array<std::string, kMaxExTools> texts;
    static std::array<ui::StringEntry, 2 * kMaxExTools> table;
    const auto commands = util::ExToolCommands();
    for (int i = 0; i < kMaxExTools; ++i) {
        const ExToolEntry* e = list.At(i);
        texts[i] = e ? e->statusText : std::string();
        const int id = static_cast<int>(commands[i]);
        table[2 * i] = {id, texts[i]};
        table[2 * i + 1] = {id + ui::kEnglishStringOffset, texts[i]};
    }
    ui::RegisterStrings(table);
}

} // namespace

COrvexToolCommands::COrvexToolCommands(CMainFrame& frame, CEditorWindows& editors,
                                       AppWorkspace& workspace, COrvexBuild& build)
    : frame_(frame), editors_(editors), workspace_(workspace), build_(build) {
    frame_.Menus().exTools = [this] {
        std::vector<ExternalToolItem> items;
        const auto commands = util::ExToolCommands();
        for (size_t i = 0; i < list_.Tools().size() && i < commands.size(); ++i)
            items.push_back({commands[i], list_.Tools()[i].menuText});
        return items;
    };
}

COrvexToolCommands::~COrvexToolCommands() {
    frame_.Menus().exTools = nullptr;
}

bool COrvexToolCommands::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    const int tool = util::ExToolIndex(id);
    const bool other = id == kIdToolDump || id == kIdToolStack;
    if (tool < 0 && id != kIdExToolRegister && !other) return false;
    if (phase == ui::CommandPhase::probe) return true;
    if (phase == ui::CommandPhase::update) {
        if (cmd_ui)
            cmd_ui->Enable(tool >= 0 ? list_.Available(tool)
                           : other   ? OtherFamilyToolsEnabled()
                                     : true);
        return true;
    }
    if (tool >= 0)
        RunExTool(tool);
    else if (id == kIdExToolRegister)
        OnRegisterExTools();
    else if (id == kIdToolDump)
        OnToolDump();
    else
        OnToolStack();
    return true;
}

// --- external tools ---

namespace {

// The application's settings store; before the application has opened it, the same store.
template <typename Fn> void WithRegistry(CQuilloApp& app, Fn&& fn) {
    if (CRegistry* reg = app.Registry()) {
        fn(*reg);
        return;
    }
    CRegistry reg("Orvex");
    fn(reg);
}

} // namespace

void COrvexToolCommands::LoadExTools() {
    WithRegistry(editors_.App(), [this](CRegistry& reg) { list_.Load(reg); });
    SetExToolButtons();
}

void COrvexToolCommands::SaveExTools() {
    if (frame_.isVisible()) list_.SetBarFlag(frame_.Bar(3).isVisible() ? 1 : 0);
    WithRegistry(editors_.App(), [this](CRegistry& reg) { list_.Save(reg); });
}

void COrvexToolCommands::ClearExTools() {
    list_.Tools().clear();
}

void COrvexToolCommands::SetExToolButtons() {
    std::vector<std::string> programs;
    auto& tips = frame_.BarSupport().exToolTips;
    tips.fill("");
    for (size_t i = 0; i < list_.Tools().size(); ++i) {
        programs.push_back(list_.Tools()[i].command);
        if (i < tips.size()) tips[i] = list_.Tools()[i].toolTipText;
    }
    list_.UpdateAvailability();
    PublishStatusTexts(list_);
    frame_.SetExToolButtons(programs);
}

void COrvexToolCommands::RunExTool(int position) {
    ide::RunExTool(list_, position, SystemExToolLauncher(), editors_.App().Messages());
}

void COrvexToolCommands::OnRegisterExTools() {
    build::CExToolDlg dlg(list_.Tools());
    if (dlg.DoModal() != ui::kIdOk) return;
    for (size_t i = 0; i < list_.Tools().size(); ++i)
        list_.Tools()[i].imageIndex = static_cast<int32_t>(i);
    SetExToolButtons();
    frame_.Menus().RefreshMenus(true);
    frame_.Menus().MarkAllShortcutTexts();
    CWorkSpace& ws = workspace_.Workspace();
    if (ws.IsWorkSpaceOpen() && !ws.GetCurPrjFilePath().empty()) ws.UpdateProjectMenus(true);
}

// --- the other family's tools ---

bool COrvexToolCommands::OtherFamilyToolsEnabled() {
    CWorkSpace& ws = workspace_.Workspace();
    return ws.IsWorkSpaceOpen() && ws.HasCurrentProject() && !build_.Engine().IsBuilding() &&
           !(menusOff && menusOff());
}

std::string COrvexToolCommands::GetActiveSourceFile() {
    CWorkSpace& ws = workspace_.Workspace();
    const std::vector<std::string> sources = ProjectFiles(ws, kKindSource);
    auto inProject = [&](const std::string& file) {
        for (const std::string& s : sources)
            if (CFileUtil::IsSamePath(s, file)) return true;
        return false;
    };
    if (CQuilloDoc* doc = editors_.ActiveDocument();
        doc && doc != editors_.App().m_outputDocument) {
        const std::string file = doc->GetPathName();
        return !file.empty() && inProject(file) ? file : std::string();
    }
    if (selectedProjectSource)
        if (std::string file = selectedProjectSource(); !file.empty()) {
            file = Absolute(ws.GetCurPrjFilePath(), file);
            if (inProject(file)) return file;
        }
    return {};
}

void COrvexToolCommands::OnToolDump() {
    CWorkSpace& ws = workspace_.Workspace();
    const std::string prj = ws.GetCurPrjFilePath();
    DumpRequest request;
    request.source = GetActiveSourceFile();
    if (!request.source.empty())
        if (std::string object = ws.GetSourceOutputFile(request.source); !object.empty())
            request.object = Absolute(prj, object);
    std::vector<std::string> targets;
    ws.GetCurPrjTargetList(targets);
    if (!targets.empty()) request.loadModule = Absolute(prj, targets.front());
    build::CDumpToolDlg dlg(&frame_);
    dlg.SetFiles(request.loadModule, request.object);
    if (dlg.DoModal() != ui::kIdOk) return;
    request.mode = dlg.Mode();
    WaitCursor wait;
    WorkspaceProject project(ws);
    RunDumpTool(project, request, editors_.App().Messages(),
                {[this](const std::string& text) { frame_.SetStatusText(text.c_str()); },
                 [this](const std::string& path) { build_.OpenFileAtLine(path, 1); }});
}

void COrvexToolCommands::OnToolStack() {
    WaitCursor wait;
    WorkspaceProject project(workspace_.Workspace());
    RunStackTool(project, editors_.App().Messages(),
                 {[this](const std::string& text) { frame_.SetStatusText(text.c_str()); },
                  [this](const std::string& path) { build_.OpenFileAtLine(path, 1); }});
}

} // namespace q3v::ide::app
