// The environment's start-up and exit as the program carries them out: the main frame's
// creation and show, the command-line files, the auto-save restore, the recent files in the
// File menu, the bus endpoint that a second start and `q3vbus` reach, and the execute
// commands' window work. The subsystems of later issues answer as absent.
#pragma once

#include <functional>
#include <optional>

#include "ide/app/dde_command.h"
#include "ide/app/startup_services.h"

#include <functional>
#include <memory>
#include <functional>
#include <string>

namespace q3v::ui {
class BusReceiver;
}

namespace q3v::ide::app {

class CEditorWindows;
class CFrameServices;
class CMainFrame;
class CQuilloApp;
class CustomisationWindows;

class COrvexStartup : public StartupServices, public DdeServices {
public:
    // `endpointPath` is where the environment listens once the start-up comes to it.
    COrvexStartup(CMainFrame& frame, CEditorWindows& editors, CFrameServices& frameServices,
                  std::string endpointPath);
    ~COrvexStartup() override;

    CQuilloApp& App();
    bool FrameCreated() const { return frameCreated_; }
    // The keys, menus and popup lists the start-up loads.
    void SetCustomisation(CustomisationWindows* custom) { custom_ = custom; }
    // The endpoint goes with the main window, before the exit unlocks the instance.
    void StopListening();
    // Messages of the other programs that are not the start-up's own (the debugger link's);
    // nullopt leaves them unanswered (0).
    std::function<std::optional<int64_t>(uint32_t, uint32_t, int64_t, const std::string&)>
        otherMessage;

    // StartupServices
    bool AskYesNo(int messageId) override;
    void ImportEditorShortcutKeys() override;
    void ImportEditorMacroFolder() override;
    void LoadAccelerators() override;
    void LoadShortcutKeys() override;
    void LoadCustomMenus() override;
    void LoadContextMenuLists() override;
    void RegisterDocumentTemplates() override {}
    void ToolLinkLogin() override {
        if (toolLinkLogin) toolLinkLogin();
    }
    bool CreateMainFrame() override;
    bool FindReplaceBuffersReady() override { return true; }
    void AcceptDroppedFiles() override;
    void ShowMainWindow(bool maximised) override;
    VssEnvironment ReadVssEnvironment() override { return readVssEnvironment ? readVssEnvironment() : VssEnvironment{}; }
    // The source-control start-up, once version control is wired.
    std::function<VssEnvironment()> readVssEnvironment;
    void ShowMessageBox(int messageId) override;
    void LoadKeywordLists() override;
    // After the customisation's keyword page: the lists again from the store.
    void ReloadKeywordLists();
    void RebuildProjectTree() override {}
    void RefreshProjectWindow() override {}
    void OpenOutputWindow() override;
    void RestoreMainWindowIfMinimised() override;
    bool IsWorkspaceOpen() override;
    bool OpenWorkSpace(const std::string& path) override;
    bool OpenFile(const std::string& path) override;
    void OpenFileAtLine(const std::string& path, unsigned line) override;
    void RestoreAutoSavedFiles() override;
    void UpdateMainWindow() override;
    void LoadExternalTools() override {
        if (loadExTools) loadExTools();
    }
    // The external tools' list read at start-up.
    std::function<void()> loadExTools;
    void RebuildMenus() override;
    std::string CurrentProjectFilePath() override { return {}; }
    void InsertProjectToolMenus(const std::string&) override {}
    void FindMdiClient() override {}
    void BuildSearchShortcutCache() override;
    bool StartListening() override;
    void CreateFunctionListDialog() override {}
    bool HasProjectWindowDocument() override { return false; }
    void ApplyTreeColours() override {}
    void RecordProgramVersion() override;
    void ReadMarkJumpList() override {}
    void DestroyFunctionListDialog() override {}
    void ClearFileKeywords() override;
    void FreeCommandCatalog() override {}
    void ToolLinkLogout() override {
        if (toolLinkLogout) toolLinkLogout();
    }
    // The tool-link manager's login at start-up and logout at exit.
    std::function<void()> toolLinkLogin, toolLinkLogout;

    // DdeServices
    void BringMainWindowToFront() override;
    std::vector<FunctionEntry> CollectFunctions(CQuilloDoc& doc) override;
    void RebuildFunctionList(CQuilloDoc& doc) override;
    void ShowFunctionLine(CQuilloDoc& doc, LINENODE* line) override;
    void OpenOwnLayer(CQuilloDoc& doc, LINENODE* line) override;

private:
    int64_t OnBusMessage(uint32_t msg, uint32_t wparam, int64_t lparam, const std::string& payload);

    CMainFrame& frame_;
    CEditorWindows& editors_;
    CFrameServices& frameServices_;
    std::string endpointPath_;
    std::unique_ptr<ui::BusReceiver> receiver_;
    // R/bus-<pid>.sock, the endpoint the window record "PIP_OxHwnd.mem" names.
    std::unique_ptr<ui::BusReceiver> ownReceiver_;
    bool frameCreated_ = false;
    CustomisationWindows* custom_ = nullptr;
};

} // namespace q3v::ide::app
