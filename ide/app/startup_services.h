// What the environment's start-up and exit call outside the application object, in the
// order they call it: the main frame, the subsystems of later issues, the message boxes.
// The window layer implements it; tests record each call and its arguments.
#pragma once

#include <array>
#include <string>

namespace q3v::ide::app {

// What the source-control environment gave: 0 read, 100 the network information failed.
struct VssEnvironment {
    int result = 0;
    std::array<std::string, 4> texts;
    bool optionFileOk = true;
};

class StartupServices {
public:
    virtual ~StartupServices() = default;

    // The platform's Yes/No box of the message id; true for Yes.
    virtual bool AskYesNo(int messageId) = 0;
    virtual void ImportEditorShortcutKeys() = 0;
    virtual void ImportEditorMacroFolder() = 0;

    virtual void LoadAccelerators() = 0;
    virtual void LoadShortcutKeys() = 0;
    virtual void LoadCustomMenus() = 0;
    virtual void LoadContextMenuLists() = 0;
    virtual void RegisterDocumentTemplates() = 0;
    virtual void ToolLinkLogin() = 0;
    // The main frame, created and loaded; false when it could not be.
    virtual bool CreateMainFrame() = 0;
    // False when the find-and-replace engine has no work buffers.
    virtual bool FindReplaceBuffersReady() = 0;
    virtual void AcceptDroppedFiles() = 0;
    virtual void ShowMainWindow(bool maximised) = 0;

    virtual VssEnvironment ReadVssEnvironment() = 0;
    // Shows a message of the message module (2122, 2124).
    virtual void ShowMessageBox(int messageId) = 0;

    virtual void LoadKeywordLists() = 0;
    virtual void RebuildProjectTree() = 0;
    virtual void RefreshProjectWindow() = 0;
    virtual void OpenOutputWindow() = 0;

    virtual void RestoreMainWindowIfMinimised() = 0;
    virtual bool IsWorkspaceOpen() = 0;
    virtual bool OpenWorkSpace(const std::string& path) = 0;
    // The open of one command-line file into a new editor window (detected encoding, not
    // read-only, not layered, warn when read-only).
    virtual bool OpenFile(const std::string& path) = 0;
    virtual void OpenFileAtLine(const std::string& path, unsigned line) = 0;
    virtual void RestoreAutoSavedFiles() = 0;
    virtual void UpdateMainWindow() = 0;

    virtual void LoadExternalTools() = 0;
    virtual void RebuildMenus() = 0;
    // The current project's file path, empty when none.
    virtual std::string CurrentProjectFilePath() = 0;
    virtual void InsertProjectToolMenus(const std::string& projectFile) = 0;
    virtual void FindMdiClient() = 0;
    virtual void BuildSearchShortcutCache() = 0;
    // From here a second start finds this one: the endpoint listens. False when it cannot
    // (the environment then runs alone and says why on standard error).
    virtual bool StartListening() = 0;
    virtual void CreateFunctionListDialog() = 0;
    // The project window's document exists: its tree takes the colours, the frame a
    // system-colour change.
    virtual bool HasProjectWindowDocument() = 0;
    virtual void ApplyTreeColours() = 0;
    virtual void RecordProgramVersion() = 0;
    virtual void ReadMarkJumpList() = 0;

    // Exit.
    virtual void DestroyFunctionListDialog() = 0;
    virtual void ClearFileKeywords() = 0;
    virtual void FreeCommandCatalog() = 0;
    virtual void ToolLinkLogout() = 0;
};

} // namespace q3v::ide::app
