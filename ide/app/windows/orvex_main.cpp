// orvex: the environment's program. The start-up runs in its fixed order from the event
// loop's first turn: a second start hands its files to the running one and ends; the first
// creates and shows the main frame, opens the command-line files and listens for later
// starts and execute commands. With Q3V_SCENARIO set the built-in scenario driver runs the
// named scenario.
#include "ide/app/app_help.h"
#include "ide/app/bus_instance_link.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/app_command_host.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/customisation_windows.h"
#include "ui/qt/resources.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/windows/debugger_link_host.h"
#include "ide/app/windows/editor_settings_windows.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/editor/picture_item.h"
#include "ide/app/windows/frame_global_tools.h"
#include "ide/app/windows/frame_macro_commands.h"
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_search.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/frame_toolbars.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/message_scenario_hooks.h"
#include "ide/app/windows/message_services.h"
#include "ide/app/windows/orvex_app.h"
#include "ide/app/windows/orvex_marks.h"
#include "ide/app/windows/orvex_source_control.h"
#include "ide/app/windows/open_at_line_host.h"
#include "ide/app/windows/orvex_startup.h"
#include "ide/app/windows/orvex_tool_link.h"
#include "ide/app/windows/completion_sources.h"
#include "ide/app/windows/project_command_host.h"
#include "ide/app/windows/project_dialog_link.h"
#include "ide/app/windows/project_window_link.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/app/windows/source_tools_link.h"
#include "ide/app/windows/tag_jump_commands.h"
#include "ide/app/windows/tool_commands.h"
#include "ide/app/windows/view_dialogs.h"
#include "ide/project/project_paths.h"
#include "ide/app/windows/view_printing.h"
#include "ide/app/windows/workspace_host_frame.h"
#include "ide/build/device_file_reader.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/outline_text.h"
#include "ide/view/windows/layer_list_dlg.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/macro/command_catalog.h"
#include "ide/macro/macro_keywords.h"
#include "ide/macro/shortcut_table.h"
#include "ide/project/prj_tree_list.h"
#include "ide/project/windows/project_view.h"
#include "ide/util/registry_keys.h"
#include "platform/runtime_dir.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/end_signals.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/help_window.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"
#include "ide/util/messages.h"

#include <QApplication>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

namespace {

using q3v::ui::testing::HookError;
using q3v::ui::testing::HookResult;

// The scenario's `command <id>` goes the way of a menu item: the update pass first. A
// disabled command is tried again until the step's time limit: what disables it may still
// be running (a key macro that plays on through the event loop).
void InstallCommandHook(q3v::ui::CommandActions& actions) {
    q3v::ui::testing::GetScenarioHooks().command = [&actions](int id) -> HookResult {
        switch (actions.Dispatch(static_cast<unsigned>(id), q3v::ui::CommandSource::program)) {
        case q3v::ui::CommandResult::ran: return std::nullopt;
        case q3v::ui::CommandResult::disabled:
            return HookError{"command " + std::to_string(id) + " is disabled", 0, true};
        case q3v::ui::CommandResult::unhandled: break;
        }
        return HookError{"command " + std::to_string(id) + " has no handler"};
    };
}

std::string ProgramPath() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// 0x00BBGGRR of the toolkit's window background.
uint32_t WindowColour() {
    const QColor c = QApplication::palette().color(QPalette::Base);
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

int RunOrvex(int argc, char** argv, int& endSignal) {
    using namespace q3v::ide::app;
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName("Orvex");
    // Every window that sets no icon of its own (the main window, dialogs, message boxes, a
    // window before its frame icon arrives) carries the environment's, not the toolkit's.
    QApplication::setWindowIcon(q3v::ui::Resources::IconSet(kEditorWindowIcon));
    q3v::ui::SetUpJapaneseUi(qt_app);
    q3v::ui::RegisterStrings(FrameStrings());
    q3v::ide::util::RegisterStrings();
    COrvexApp app(qt_app);

    RegistryFrameProfile profile;
    CMainFrame frame(app.actions(), profile);
    frame.SetRouter(&app.router());
    frame.InstallStatusService();
    app.SetMainWindow(&frame);
    InstallShellMessageServices(&frame);
    // The plug-ins' browse buttons choose folders through the folder-chooser service.
    q3v::ui::InstallQtFolderChooser();
    InstallMessageScenarioHooks();
    q3v::ui::testing::ServeDialogStepsOnOpenDialogs();
    InstallCommandHook(app.actions());

    CEditorWindows editors(frame);
    app.SetFileCommands(&editors);
    // Ended from outside: every modified document's auto-save copy and the settings are
    // written, no question is asked, and the clean-up after the loop follows.
    q3v::ui::EndSignals endSignals([&editors, &frame](int) {
        editors.AutoSaveModifiedDocuments();
        frame.EndWithoutQuestions();
        QApplication::exit(0);
    });
    app.AddCommandTarget(&editors.Services());
    CFrameServices frameServices(frame, editors);
    frame.SetServices(&frameServices);
    FrameMacroCommands macros(frame, editors, app.actions());
    frame.SetMacroCommands(&macros);
    // Window closes and switches are recorded after the command the recorder took last; the
    // hook goes before the recorder does.
    editors.Services().lastRecordedCommand = [&macros] { return unsigned(macros.Recorder().GetCurrentCommand()); };
    struct RecorderHookReset {
        CEditorWindowServices& services;
        ~RecorderHookReset() { services.lastRecordedCommand = nullptr; }
    } recorderHookReset{editors.Services()};

    const std::string programPath = ProgramPath();
    BusInstanceLink link(programPath);
    COrvexStartup startup(frame, editors, frameServices, link.EndpointPath());
    CQuilloApp& quillo = editors.App();
    q3v::ui::testing::GetScenarioHooks().document_text = [&editors]() -> std::optional<std::string> {
        q3v::ide::CQuilloDoc* doc = editors.ActiveDocument();
        if (!doc) return std::nullopt;
        return q3v::ide::OutlineText(*doc);
    };
    quillo.SetDdeServices(&startup);
    // External help 1 to 3 look words up in the help files the settings name.
    frame.BarSupport().externalHelp = [&quillo] {
        return std::array<std::string, 3>{quillo.m_set.Help1, quillo.m_set.Help2, quillo.m_set.Help3};
    };
    editors.onRecentChanged = [&startup] { startup.RebuildMenus(); };
    CustomisationWindows customisation(app, frame, quillo);
    // The registered macros in the menus and the pages; the registration dialog's key texts
    // and its menu refresh.
    // The keyword page's OK: the lists are read again and every editor shows the new words.
    customisation.reloadKeywordLists = [&startup, &quillo] {
        startup.ReloadKeywordLists();
        for (q3v::ide::CQuilloDoc* doc : quillo.m_docList) doc->UpdateAllViews();
    };
    editors.loadKeywordLists = customisation.reloadKeywordLists;
    customisation.registeredMacros = [&macros] {
        return q3v::ide::macro::RegisteredMacrosOf(macros.Recorder().GetRegisteredMacros());
    };
    const auto firstKeyText = [&customisation](unsigned id) {
        for (const q3v::ide::macro::SHORTCUTREC& e : customisation.Keys()) {
            if (e.command == 0) break;
            if (e.command == id) return q3v::ide::macro::GetShortcutText(e);
        }
        return std::string();
    };
    macros.shortcutText = firstKeyText;
    macros.refreshMenus = [&customisation] { customisation.RefreshMenus(true); };
    // The settings command (30800); a new macro folder's macros are read with their menus.
    CEditorSettingsWindows editorSettings(frame, editors);
    app.AddCommandTarget(&editorSettings);
    editorSettings.macroFolderChanged = [&customisation, &macros] {
        macros.Recorder().ReadRegisteredMacros();
        customisation.RefreshMenus(true);
    };
    editorSettings.collectCandidates = [&editors] { editors.BuildCandidates(); };
    CTagJumpCommands tagJumps(frame, editors);
    app.AddCommandTarget(&tagJumps);
    // The main frame opens files at a line through the tag jump's search.
    COrvexOpenAtLine openAtLine(frame, editors, tagJumps.Jumps());
    frameServices.openAtLine = [&openAtLine](const std::string& path, int line) { return openAtLine.Open(path, line); };
    startup.SetCustomisation(&customisation);
    const auto activePane = [&frame]() -> q3v::ide::QuilloViewWindow* {
        auto* child = dynamic_cast<CChildFrame*>(frame.MDIGetActive());
        return child ? child->ActivePane() : nullptr;
    };
    customisation.activeEditorView = [activePane]() -> std::pair<q3v::ide::CQuilloView*, q3v::ui::ViewWindow*> {
        q3v::ide::QuilloViewWindow* pane = activePane();
        return {pane ? &pane->View() : nullptr, pane};
    };
    frame.Menus().activeKind = [&frame] {
        q3v::ui::MdiChildWnd* child = frame.MDIGetActive();
        if (child == nullptr) return 0;
        if (dynamic_cast<CChildFrame*>(child)) return 1;
        // The project window has the editor's menus: its projects are built and its tools run
        // from there as well.
        return dynamic_cast<q3v::ide::CTreeFrame*>(child) ? 3 : 2;
    };
    // Views are named in the order they come (scenarios click them by name).
    CChildFrame::onViewCreated = [&customisation, activePane, &tagJumps, &quillo, firstKeyText, views = 0](q3v::ide::QuilloViewWindow& window) mutable {
        // The viewport takes the mouse; the scroll area around it is the view's frame.
        window.viewport()->setObjectName(QString("editor-view-%1").arg(++views));
        // A layer command the view posts runs after the mouse message that asked for it.
        window.View().m_inputServices.postCommand = [](q3v::ide::CQuilloView&, unsigned id) {
            QTimer::singleShot(0, [id] {
                if (q3v::ui::CommandRouter* router = q3v::ui::GetCommandRouter())
                    router->Execute(id, q3v::ui::CommandSource::program);
            });
        };
        // The layer list and the texts of the one-level toggle.
        q3v::ide::CQuilloView::DialogServices& dialogs = window.View().m_dialogServices;
        dialogs.layerList = [&window](q3v::ide::CQuilloView& view) {
            q3v::ide::CLayerListDlg dlg(view.GetDocPtr(), &window);
            dlg.DoModal();
        };
        InstallViewDialogs(window, quillo.m_srcRenameSizes);
        InstallViewPrinting(window);
        // A new default font goes into the settings the program writes at its end as well,
        // so that the end does not put the old one back.
        dialogs.setDefaultFont = [store = dialogs.setDefaultFont, &quillo](const std::string& face, int size) {
            if (store) store(face, size);
            quillo.m_set.FaceName = face;
            quillo.m_set.Size = size;
        };
        dialogs.isEditViewActive = [activePane] { return activePane() != nullptr; };
        dialogs.commandString = [](unsigned id) {
            q3v::ide::macro::COMMANDENTRY entry;
            q3v::ide::macro::CCommandCatalog::GetCommandName(id, entry, true);
            return entry.Name;
        };
        dialogs.shortcutText = firstKeyText;
        // A double-click on a message line jumps to the place it names.
        window.View().m_inputServices.tagJump = [&tagJumps](q3v::ide::CQuilloView& view, const std::string&) {
            if (q3v::ide::CQuilloDoc* doc = view.GetDocPtr()) tagJumps.TagJumpFrom(*doc);
        };
        window.View().m_inputServices.contextMenu = [&customisation, &window](q3v::ide::CQuilloView& view,
                                                                              q3v::ui::ViewPoint pt) {
            const QPoint global = window.mapToGlobal(QPoint(pt.x, pt.y));
            customisation.OnViewContextMenu(view, global.x(), global.y());
        };
    };

    // The workspace: its commands at the application level, the tool bars' combos, the
    // frame's questions about it and the About box's project.
    q3v::ide::MachineDeviceRegistry deviceRegistry;
    CWorkspaceFrame workspaceFrame(frame, editors, frameServices);
    // The frame's search engine with the find and replace dialogs.
    CFrameSearch search(frame, editors);
    frame.BarSupport().SetSearch(&search);
    // F3 and the other search keys while a find or replace dialog has the keyboard.
    customisation.KeyHook().findDialogActive = [&search] { return search.DialogActive(); };
    customisation.KeyHook().setSearchKeyFlag = [&search] { search.SetSearchKeyFlag(); };
    customisation.KeyHook().macroPlaying = [&macros] { return macros.IsPlaying(); };
    // The scenario driver starts no step while a macro plays (its questions aside).
    q3v::ui::testing::GetScenarioHooks().busy = [&macros] { return macros.IsPlaying(); };
    CFrameGlobalTools globalTools(frame, editors, search);
    frame.BarSupport().SetGlobalTools(&globalTools);
    globalTools.searchBoxText = [&frame] { return frame.GetSearchComboText(); };
    workspaceFrame.findFromToolbar = [&search](const std::string& text) { search.FindDirect(text); };
    editors.copyHistoryToDocument = [&search](q3v::ide::CQuilloDoc& doc) { search.Engine().CopyHistoriesToDocument(doc); };
    AppWorkspace workspace(workspaceFrame, deviceRegistry);
    // The played workspace steps; neither runs while the tool link holds the commands or a
    // build runs.
    const auto workspaceStepAllowed = [&frameServices] {
        return !q3v::ui::CommandsLocked() && frameServices.BuildState() == kBuildIdle;
    };
    macros.openWorkspace = [&workspace, workspaceStepAllowed] {
        if (workspaceStepAllowed()) workspace.OnOpenWorkSpace();
    };
    macros.closeWorkspace = [&workspace, workspaceStepAllowed] {
        if (workspaceStepAllowed() && workspace.Workspace().IsWorkSpaceOpen()) workspace.OnCloseWorkSpace();
    };
    workspaceFrame.SetWorkspace(&workspace);
    frameServices.SetWorkspace(&workspace);
    app.AddCommandTarget(&workspace);
    globalTools.projectFiles = [&workspace] { return ProjectSearchFiles(workspace.Workspace()); };
    frame.Menus().rebuilt = [&workspace] { workspace.Workspace().UpdateProjectMenus(true); };
    // The current project's device gives the register names that the editor colours.
    workspace.loadKeywordLists = [&workspace, &quillo, &deviceRegistry, &startup] {
        const q3v::ide::CPrjEntry* project = workspace.Workspace().GetCurrentProject();
        quillo.m_deviceFilePath = project ? project->data.GetDeviceFilePath() : std::string();
        q3v::ide::CDeviceFile device(deviceRegistry);
        quillo.LoadSfrKeywords(device, 1);
        startup.ReloadKeywordLists();
        CompletionSourcesChanged();
    };
    // The plug-in tool bar from the current project's tool-menu entries (the entry's second
    // "one" field is its icon number + 1, 0 for none), the Debug button with the program of
    // the project's debugger, both gone when the project is left.
    workspace.setPluginButtons = [&workspace, &frame] {
        q3v::ide::CWorkSpace& ws = workspace.Workspace();
        std::vector<CMainFrame::PluginButton> buttons;
        for (int kind = 0; kind < ws.GetToolMenuKindCount(); ++kind)
            for (int i = 0; i < ws.GetToolMenuEntryCount(kind); ++i) {
                std::string file;
                q3v::ide::ToolMenuItem item{};
                ws.GetToolMenuEntry(kind, i, &file, &item);
                buttons.push_back({file, item.entry.hostCommand, static_cast<int>(item.entry.one2)});
            }
        frame.ClearToolDllBar();
        frame.SetToolDllButtons(buttons);
    };
    workspace.setDebuggerButton = [&workspace, &frame, &deviceRegistry](std::string_view name) {
        const q3v::ide::CPrjEntry* project = workspace.Workspace().GetCurrentProject();
        if (!project) return;
        std::vector<q3v::ide::DebuggerRecord> records;
        q3v::ide::EnumDeviceRegistryValues(deviceRegistry, records, project->data.GetSeries());
        for (const q3v::ide::DebuggerRecord& r : records)
            if (r.name == name) frame.UpdateDebugButton(r.path);
    };
    workspace.clearPluginBars = [&frame] {
        frame.ClearToolDllBar();
        frame.HideToolDllBar();
        frame.RemoveDebugButton();
    };
    struct ForgetRebuilt {
        FrameMenus& menus;
        ~ForgetRebuilt() { menus.rebuilt = nullptr; }
    } forget_rebuilt{frame.Menus()};
    app.SetAboutProject(&workspace);

    // Builds: the engine on the workspace, the Build menu's commands, which views are the
    // output window's (a double-click there is the tag jump of every view), and the scenario
    // driver's `wait build-end`.
    COrvexBuild build(frame, editors, frameServices, workspace);
    app.AddCommandTarget(&build.Commands());
    workspaceFrame.building = [&build] { return build.Engine().IsBuilding(); };
    frameServices.buildState = [&build] { return build.Engine().GetState(); };
    q3v::ui::testing::GetScenarioHooks().building = [&build] { return build.Engine().IsBuilding(); };
    // The views outlive the build object (the editor windows close after it, and a closing
    // window may still paint): their question goes through a reference the build's end clears.
    auto buildAlive = std::make_shared<COrvexBuild*>(&build);
    struct ClearOnExit {
        std::shared_ptr<COrvexBuild*> ref;
        ~ClearOnExit() { *ref = nullptr; }
    } clearBuildRef{buildAlive};
    const auto isOutputView = [buildAlive](const q3v::ide::CQuilloView& v) {
        return *buildAlive && (*buildAlive)->IsOutputView(v);
    };
    CChildFrame::onViewCreated = [previous = CChildFrame::onViewCreated, isOutputView](q3v::ide::QuilloViewWindow& window) {
        if (previous) previous(window);
        q3v::ide::CQuilloView& view = window.View();
        view.m_inputServices.isOutputView = isOutputView;
        view.m_drawServices.isOutputView = isOutputView;
    };

    // Marks and keyword grouping: the mark list for the run, the views' dialogs, 32852 and
    // their macro steps.
    COrvexMarks marks(editors, build, search.Engine());
    CChildFrame::onViewCreated = [previous = CChildFrame::onViewCreated, &marks](q3v::ide::QuilloViewWindow& window) {
        if (previous) previous(window);
        marks.InstallDialogs(window);
    };
    // Insert File asks for the files and puts their lines in at the caret (a played step
    // names its file).
    CChildFrame::onViewCreated = [previous = CChildFrame::onViewCreated, &editors](q3v::ide::QuilloViewWindow& window) {
        if (previous) previous(window);
        window.View().m_dialogServices.askInsertFiles =
            [&editors](q3v::ide::CQuilloView&, int& filterIndex,
                       q3v::ide::CQuilloView::DialogServices::InsertFileChoice& choice) {
                return editors.AskInsertFiles(filterIndex, choice);
            };
        window.View().m_dialogServices.insertFile = [](q3v::ide::CQuilloDoc& doc, const std::string& path, bool layered) {
            return doc.InsertFile(path, layered);
        };
    };
    frame.BarSupport().resetGrouping = [&marks] { marks.RestoreGroupColor(); };
    // The played steps that the macro player hands on, each to its object; a played find
    // or replace that fails ends the macro after the engine's message.
    {
        namespace kw = q3v::ide::macro::kw;
        using Recorder = q3v::ide::macro::CMacroRecorder;
        macros.playedSteps[kw::replace] = [&search](Recorder&) { return search.PlayReplace(); };
        for (uint16_t k : {kw::grepfile, kw::grepedit})
            macros.playedSteps[k] = [&globalTools, k](Recorder&) { return globalTools.PlayGlobalSearch(k); };
        for (uint16_t k : {kw::grouping, kw::addmark, kw::markjump})
            macros.playedSteps[k] = [&marks, k](Recorder& recorder) { return marks.PlayStep(k, recorder); };
        search.playedStepFailed = [&macros] { macros.SetStopRequest(true); };
    }

    // The project window: opened by the View menu's command and 32895, refreshed when the
    // workspace changes, its placement kept in the registry and the window-state file.
    COrvexProjectWindow projectWindow(frame, editors, workspace, build, app.actions());
    workspace.projectWindowOpen = [&projectWindow] { return projectWindow.IsOpen(); };
    workspace.writeProjectWindowPos = [&projectWindow](CIniText& text) { projectWindow.SavePosition(&text); };
    workspace.writeOutputWindowPos = [&editors](CIniText& text) { editors.Services().WriteOutputWindowPos(text); };
    editors.Services().stateFilePath = [&workspace] {
        const q3v::ide::CWorkSpace& ws = workspace.Workspace();
        return ws.IsWorkSpaceOpen() ? q3v::ide::WithExtension(ws.GetWorkSpaceFilePath(), ".prk") : std::string();
    };
    workspace.openWindows = [&editors] {
        return editors.StateWindows([](const q3v::ui::MdiChildWnd* child) {
            return dynamic_cast<const q3v::ide::CTreeFrame*>(child) != nullptr;
        });
    };
    editors.projectWindowOpen = [&projectWindow] { return projectWindow.IsOpen(); };
    editors.workspaceOpen = [&workspace] { return workspace.Workspace().IsWorkSpaceOpen(); };
    editors.projectHasFile = [&workspace](const std::string& path, int kind) {
        const q3v::ide::CWorkSpace& ws = workspace.Workspace();
        return kind == 1 ? ws.CurPrjHasSourceFile(path)
                         : kind == 2 ? ws.CurPrjHasIncludeFile(path) : ws.CurPrjHasRelatedFile(path);
    };
    editors.refreshFunctionInfo = [&workspace](const std::string& path) {
        workspace.Functions().RefreshSrcFile(path);
        CompletionSourcesChanged();
    };
    editors.candidateCount = [&workspace] {
        q3v::ide::CWorkSpace& ws = workspace.Workspace();
        return ws.IsWorkSpaceOpen() ? int(ws.FunctionInfo().Functions().size()) : 0;
    };
    editors.fileInAnyProject = [&workspace](const std::string& path) {
        return workspace.Functions().FindFileInProjects(path) >= 0;
    };
    editors.workspaceDocument = [&workspace](q3v::ide::CQuilloDoc& doc) {
        const std::string& path = doc.GetBuffer()->pathName;
        return workspace.Workspace().IsWorkSpaceOpen() && !path.empty() &&
               workspace.Functions().FindFileInProjects(path) >= 0;
    };
    InstallCompletionSources(editors, workspace);
    editors.projectSourceFilter = [&workspace] {
        std::string filter;
        q3v::ide::CWorkSpace& ws = workspace.Workspace();
        if (const q3v::ide::CPrjEntry* project = ws.GetCurrentProject()) ws.MakeSourceFilter(project, filter);
        return filter;
    };
    editors.refreshProjectView = [&projectWindow] { projectWindow.Refresh(); };
    editors.projectFolder = [&workspace] {
        return workspace.Workspace().HasCurrentProject() ? workspace.Workspace().GetCurPrjDir()
                                                         : std::string();
    };
    editorSettings.projectColoursChanged = [&projectWindow] {
        if (q3v::ide::CProjectView* view = projectWindow.View()) view->UpdateTreeColors();
    };
    editorSettings.projectFolder = [&workspace] {
        return workspace.Workspace().HasCurrentProject() ? workspace.Workspace().GetCurPrjDir()
                                                         : std::string();
    };
    frameServices.reloadProjectWindow = [&projectWindow] { projectWindow.Refresh(); };
    build.selectionInCurrentProject = [&projectWindow] {
        return projectWindow.View() && projectWindow.View()->IsSelInCurrentProject() != 0;
    };
    build.filesPageActive = [&projectWindow] {
        return projectWindow.View() && projectWindow.View()->IsFilesPageActive() != 0;
    };

    // The workspace, project, membership, tool and plug-in menu commands.
    COrvexProjectCommands projectCommands(frame, editors, workspace, build, projectWindow,
                                          std::filesystem::path(programPath).parent_path().string());
    projectCommands.Host().activeFilePath = [&workspaceFrame] { return workspaceFrame.ActiveFilePath(); };
    projectCommands.Host().recentChanged = [&startup] { startup.RebuildMenus(); };
    app.AddCommandTarget(&projectCommands.Commands());

    // The debugger link: Debug and the debug after a build, the debuggers' and the
    // installer's messages, the project's records; the records go at exit.
    const q3v::platform::RuntimeDir runtime = q3v::platform::open_runtime_dir();
    COrvexDebuggerLink debuggerLink(editors, workspace, build,
                                    runtime.ok() ? runtime.path : std::string());
    debuggerLink.SetProjectCommands(&projectCommands.Commands());
    build.startDebugger = [&debuggerLink] { return debuggerLink.Link().StartDebugger(1); };
    build.runDebuggerSettings = [&debuggerLink] {
        return debuggerLink.RunDebuggerSettingsDialog();
    };
    debuggerLink.updateDebugButton = [&frame](const std::string& program) {
        frame.UpdateDebugButton(program);
    };
    startup.otherMessage = [&debuggerLink](uint32_t msg, uint32_t wparam, int64_t lparam,
                                           const std::string& payload) {
        return debuggerLink.Link().OnMessage(msg, wparam, lparam, payload);
    };
    frame.onActivate = [&debuggerLink] { debuggerLink.Link().OnActivateMainWindow(); };

    // The function list, the prototype and the layering commands.
    COrvexSourceTools sourceTools(frame, editors);
    app.AddCommandTarget(&sourceTools);
    // Function Definition: a function that the document itself defines, else its definition
    // in another source of the workspace, opened at its line.
    CChildFrame::onViewCreated = [previous = CChildFrame::onViewCreated, &sourceTools, &workspace,
                                  &build](q3v::ide::QuilloViewWindow& window) {
        if (previous) previous(window);
        window.View().m_dialogServices.jumpToFunction = [&sourceTools, &workspace, &build](
                                                            q3v::ide::CQuilloView& view, const std::string& name) {
            q3v::ide::CQuilloDoc* doc = view.GetDocPtr();
            if (!doc) return false;
            if (sourceTools.JumpToDefinition(*doc, name)) return true;
            std::string path;
            int line = 0;
            return workspace.Functions().FindDefinition(name, doc->GetBuffer()->pathName, path, line) &&
                   build.OpenFileAtLine(path, line, true) == 0;
        };
    };
    // The last editor document closed takes the search dialogs and the function list along.
    editors.Services().closeFindDialogs = [&search, &sourceTools] {
        search.CloseDialogs();
        sourceTools.CloseFunctionList();
    };
    // Version control: the CVS commands and, in source-control mode, SourceSafe.
    COrvexSourceControl sourceControl(frame, editors, build, projectWindow, workspace);
    sourceControl.Connect(&startup);
    app.AddCommandTarget(&sourceControl);
    sourceControl.menusOff = [] { return q3v::ui::CommandsLocked(); };
    sourceControl.openSettingsAtSourceControlPage = [&editorSettings] {
        editorSettings.OpenSettingsAtVssPage();
    };
    // The project dialogs behind the workspace, project and membership commands.
    ProjectDialogLink projectDialogs(frame, workspace);
    projectDialogs.runInstaller = [&app] { app.actions().Dispatch(33005, q3v::ui::CommandSource::button); };
    projectDialogs.publishedSourceFolders = [&projectCommands] { return projectCommands.Host().PublishedSourceFolders(); };
    projectDialogs.publishSourceFolders = [&projectCommands] { projectCommands.Host().PublishSourceFolders(); };
    projectDialogs.takeDevicesRegistered = [&debuggerLink] {
        return debuggerLink.Link().TakeDeviceListChanged();
    };
    projectDialogs.setCurrentDialog = [&frame](QWidget* dialog) {
        frame.BarSupport().SetCurrentDialog(dialog);
    };
    projectDialogs.programFolder = std::filesystem::path(programPath).parent_path().string();

    // The tool-link manager: logged in at start-up, the workspace's and the engine's notices
    // passed on, logged out at exit.
    COrvexToolLink toolLink(frame, workspace, build);
    startup.toolLinkLogin = [&toolLink] { toolLink.Login(); };
    startup.toolLinkLogout = [&toolLink] { toolLink.Logout(); };
    workspace.notice = [&toolLink](std::string_view c, std::string_view a) { toolLink.Notice(c, a); };
    build.toolLinkNotice = [&toolLink](std::string_view c, std::string_view a) { toolLink.Notice(c, a); };
    projectCommands.Host().toolLinkClient = [&toolLink] { return toolLink.Client() != nullptr; };
    toolLink.JoinDebuggerLink(debuggerLink.Link());
    // External tools and the other family's dump and stack-size tools.
    COrvexToolCommands toolCommands(frame, editors, workspace, build);
    toolCommands.selectedProjectSource = [&frame, &workspace]() -> std::string {
        if (!dynamic_cast<q3v::ide::CTreeFrame*>(frame.MDIGetActive())) return {};
        const q3v::ide::CPrjTreeList& tree = workspace.ProjectTree();
        const int32_t kind = tree.GetSelKind();
        const char* path = tree.GetSelData();
        return path && (kind == q3v::ide::kNodeSource || kind == q3v::ide::kNodeFunction) ? path : std::string();
    };
    startup.loadExTools = [&toolCommands] { toolCommands.LoadExTools(); };
    frameServices.saveExTools = [&toolCommands] { toolCommands.SaveExTools(); };
    frameServices.clearExTools = [&toolCommands] { toolCommands.ClearExTools(); };
    app.AddCommandTarget(&toolCommands);
    toolCommands.menusOff = [] { return q3v::ui::CommandsLocked(); };

    COrvexAppCommandHost appCommandHost(frame, editors);
    appCommandHost.SetSourceTools(&sourceTools);
    appCommandHost.SetProjectWindow(&projectWindow);
    appCommandHost.SetWorkspace(&workspace.Workspace());
    AppCommands appCommands(appCommandHost);
    app.AddCommandTarget(&appCommands);
    // F1 outside a modal dialog (a dialog shows its own topic): the help command.
    app.AddKeyHandler([&app](QObject*, const q3v::ui::KeyStroke& key, bool down) {
        if (!down || key.vk != q3v::ui::kVkF1 || key.mods != 0 || QApplication::activeModalWidget()) return false;
        app.actions().Dispatch(kIdHelp, q3v::ui::CommandSource::key);
        return true;
    });
    q3v::ui::Help help("Orvex ﾍﾙﾌﾟ");
    help.SetHelpFile(GetHelpFilePath(CRegistry(q3v::platform::RootKey::local_machine, "Software\\KAV Tools\\"),
                                     std::filesystem::path(programPath).parent_path().string(),
                                     [](const std::string& path) { return q3v::ui::Help::HelpFileExists(path); }));

    CQuilloApp::StartupContext context;
    QStringList args = QApplication::arguments();
    args.removeFirst();
    for (const QString& a : args) context.args.push_back(a.toStdString());
    context.programFolder = std::filesystem::path(programPath).parent_path().string();
    std::error_code ec;
    context.currentFolder = std::filesystem::current_path(ec).string();
    context.systemWheelLines = QApplication::wheelScrollLines();
    context.systemWindowColour = WindowColour();

    // From the loop's first turn, so that a scenario answers what the start-up shows.
    bool started = false;
    QTimer::singleShot(0, &frame, [&] {
        started = quillo.InitInstance(startup, link, context);
        app.actions().UpdateAll(); // the tool bar shows the commands' state from the start
        if (!started) QApplication::exit(startup.FrameCreated() ? 1 : 0);
        else q3v::ui::testing::SetScenarioMainWindow(&frame);
    });
    q3v::ui::testing::RunScenarioIfRequested(qt_app);
    const int rc = QApplication::exec();
    startup.StopListening();
    if (started) customisation.SaveCustomMenus();
    CChildFrame::onViewCreated = nullptr;
    q3v::ui::testing::GetScenarioHooks().building = nullptr;
    if (started) quillo.ExitInstance(startup, link);
    // The temporary files that copied pictures were saved in (the editor keeps their list).
    q3v::ide::DeleteTempObjectFiles();
    frame.onActivate = nullptr;
    startup.otherMessage = nullptr;
    frameServices.buildState = nullptr;
    frameServices.openAtLine = nullptr;
    build.startDebugger = nullptr;
    build.runDebuggerSettings = nullptr;
    build.downloadModules = nullptr;
    debuggerLink.Link().RemoveRecords();
    marks.StoreAtExit();
    frame.BarSupport().resetGrouping = nullptr;
    frame.BarSupport().externalHelp = nullptr;
    macros.playedSteps.clear();
    macros.openWorkspace = nullptr;
    macros.closeWorkspace = nullptr;
    search.playedStepFailed = nullptr;
    editors.Services().closeFindDialogs = nullptr;
    workspace.notice = nullptr;
    workspace.setPluginButtons = workspace.clearPluginBars = nullptr;
    workspace.setDebuggerButton = nullptr;
    build.toolLinkNotice = nullptr;
    projectCommands.Host().toolLinkClient = nullptr;
    toolLink.Logout();
    workspace.projectWindowOpen = nullptr;
    workspace.openWindows = nullptr;
    workspace.writeProjectWindowPos = nullptr;
    workspace.writeOutputWindowPos = nullptr;
    editors.Services().stateFilePath = nullptr;
    editors.projectWindowOpen = nullptr;
    editors.projectSourceFilter = nullptr;
    editors.workspaceOpen = nullptr;
    editors.projectHasFile = nullptr;
    editors.refreshFunctionInfo = nullptr;
    editors.fileInAnyProject = nullptr;
    editors.candidateCount = nullptr;
    editors.loadKeywordLists = nullptr;
    editors.copyHistoryToDocument = nullptr;
    editors.workspaceDocument = nullptr;
    RemoveCompletionSources();
    editors.projectFolder = nullptr;
    editors.refreshProjectView = nullptr;
    frameServices.reloadProjectWindow = nullptr;
    build.selectionInCurrentProject = nullptr;
    build.filesPageActive = nullptr;
    startup.loadExTools = nullptr;
    frameServices.saveExTools = frameServices.clearExTools = nullptr;
    frameServices.SetWorkspace(nullptr);
    app.SetAboutProject(nullptr);
    frame.BarSupport().SetSearch(nullptr);
    customisation.KeyHook().findDialogActive = nullptr;
    customisation.KeyHook().setSearchKeyFlag = nullptr;
    customisation.KeyHook().macroPlaying = nullptr;
    q3v::ui::testing::GetScenarioHooks().busy = nullptr;
    endSignal = endSignals.Received();
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    // The tool-link manager is bound before anything else and let go after everything.
    q3v::ide::toollink::DivoVuzeInit();
    std::atexit(q3v::ide::toollink::DivoVuzeTerminate);
    int endSignal = 0;
    const int rc = RunOrvex(argc, argv, endSignal);
    if (endSignal != 0) {
        q3v::ide::toollink::DivoVuzeTerminate();
        q3v::ui::EndSignals::EndBy(endSignal);
    }
    return rc;
}
