// The environment's editor windows: each editor document lives in a child window of the
// main frame, filled through the application object's open. This object owns the
// documents, carries out the open's requests on the frame (cursor, progress bar, window
// activation, titles) and stands in for the subsystems the open calls that are not built.
#pragma once

#include "ide/app/windows/source_control_hooks.h"
#include "ide/app/env_host.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/editor_view_env.h"
#include "ide/view/quillo_view.h"
#include "ide/app/windows/orvex_app.h"
#include "ide/document/document_host.h"
#include "ide/app/child_frame_rules.h"
#include "ide/project/workspace_host.h"
#include "ide/util/registry_keys.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace q3v::ui {
class MdiChildWnd;
}

namespace q3v::ide::app {

class CChildFrame;
class CEditorWindowServices;
class CMainFrame;

class CEditorWindows : public OpenServices, public FileCommandHost, public FileCommandSink,
                       public DocumentHost {
public:
    explicit CEditorWindows(CMainFrame& frame);
    ~CEditorWindows() override;

    CQuilloApp& App() { return app_; }
    // Called whenever an open changed the recent-file list.
    std::function<void()> onRecentChanged;
    // Opens the file into a new child window (read-only as told, a further copy of `linked`
    // when given); null when it could not be read (the window is gone again).
    CQuilloDoc* OpenFileInNewWindow(const std::string& path, bool readOnly = false,
                                    CQuilloDoc* linked = nullptr);
    // Puts the caret of the file's window on line `line` (1 the first); nothing when the file
    // is not open or has fewer lines.
    void ShowFileLine(const std::string& path, int line);
    void ShowDocumentLine(CQuilloDoc& doc, int line, int column);
    // Every file named on the command line, each in a new window, in order.
    void OpenCommandLineFiles(const QStringList& paths);
    CChildFrame* WindowOf(const CQuilloDoc& doc) const;
    // The file a window is being made for ("" when none).
    std::string OpeningPath() const { return viewEnv_.OpeningFile(); }
    // The frames' and the close's services, and the File and Window commands they serve.
    CEditorWindowServices& Services() { return *services_; }
    DocumentCloseHost& CloseServices() override;
    // The document of the active editor window, or null.
    CQuilloDoc* ActiveDocument() const;
    // The frame's windows from the back to the front as the workspace's window-state file
    // lists them: editor documents with their placement and buffer positions, the output
    // window, and the project window (`isProjectWindow` tells its frame).
    std::vector<OpenWindow> StateWindows(
        const std::function<bool(const ui::MdiChildWnd*)>& isProjectWindow) const;
    // A window-state entry's file opened in a new window placed by the entry; null when it
    // could not be read. An open document's window only takes the entry's placement.
    CQuilloDoc* OpenForWindowState(const std::string& path, const WinRect& rect, bool maximized);
    void PlaceForWindowState(CQuilloDoc& doc, const WinRect& rect, bool maximized);
    // The entry's caret column, line (1 the first; 0 leaves the caret) and left column.
    void ApplyStatePosition(CQuilloDoc& doc, int column, int line, int leftColumn);

    // FileCommandSink
    void FileNew() override { app_.OnFileNew(); }
    void FileOpen() override { app_.OnFileOpen(); }
    void FileClose() override;
    void FileSave() override;
    void FileSaveAs() override;
    bool HasActiveDocument() override { return ActiveDocument() != nullptr; }

    // FileCommandHost: the editor's own Open dialog.
    int AskOpenFiles(OpenChoice& choice) override;
    // Edit > Insert File: the same dialog titled for insertion, with the editor's file types.
    bool AskInsertFiles(int& filterIndex, CQuilloView::DialogServices::InsertFileChoice& out);
    CQuilloDoc* CreateEditorDocument() override;
    void BringMainWindowToFront() override;
    void UpdatePanes(CQuilloDoc& doc) override;
    std::string ProjectSourceFilter() override {
        return projectSourceFilter ? projectSourceFilter() : std::string();
    }
    // The current project's source-file filter, once the workspace is there.
    std::function<std::string()> projectSourceFilter;

    // Auto-save (FileCommandHost and DocumentHost): the records of section
    // "Quillo_AutoSave" and the copies in the user's state folder.
    std::string GetAutoSaveRecord(const std::string& name) override;
    void SetAutoSaveRecord(const std::string& name, const std::string& value) override;
    void DeleteAutoSaveRecord(const std::string& name) override;
    long long AutoSaveCopySize(const std::string& name) override;
    std::string MakeTempFile() override;
    // The auto-save copy of every modified document, whatever the settings say (the program
    // is being ended from outside); answers how many were written.
    int AutoSaveModifiedDocuments();

    // DocumentHost: the editor's own Save As dialog.
    int AskSaveAs(SaveAsChoice& choice) override;
    std::vector<CQuilloDoc*> OpenDocuments() override { return app_.m_docList; }
    bool DisplayFullPath() override;
    void TitleChanged(CQuilloDoc& doc) override;
    // After message 0x4D5, and while a command on all documents runs, a save leaves the
    // project window as it is.
    bool SuppressProjectRefresh() override;
    // The project window, once the program has one.
    bool ProjectWindowOpen() override { return projectWindowOpen && projectWindowOpen(); }
    void RefreshProjectView() override {
        if (refreshProjectView) refreshProjectView();
    }
    std::function<bool()> projectWindowOpen;
    std::function<void()> refreshProjectView;
    // The current project's folder, empty without one: Save As of a new document starts there.
    std::function<std::string()> projectFolder;
    bool IsOutputWindow(const CQuilloDoc* doc) override {
        return doc && doc == app_.m_outputDocument;
    }
    // A saved output window is an ordinary editor window again, with the editor's icon.
    void ForgetOutputWindow(const CQuilloDoc* doc) override;
    // The icon of the document's child window (posted: the window may be in the making).
    void SetFrameIcon(const CQuilloDoc& doc, int iconId);

    // OpenServices
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    ProgressBar* CreateProgress() override;
    void DestroyProgress(ProgressBar* bar) override;
    bool HasMainWindow() override { return true; }
    // A document opens with the caret of the frame's typing mode.
    bool IsOverwriteMode() override;
    // The kind of the active window's view: none, an editor or the output window.
    int GetActiveViewKind() override;
    OpenView* GetActiveDocView(CQuilloDoc& doc) override;
    void ActivateDocWindow(CQuilloDoc& doc) override;
    int CloseDocumentWindow(CQuilloDoc& doc, bool askSave, bool noMissingFileQuestion) override;
    void DiscardDocument(CQuilloDoc& doc) override;
    void UpdateTitleText(CQuilloDoc& doc, const std::string& path) override;
    void LockDocFile(CQuilloDoc& doc) override;
    void AddRecentName(int count, const std::string& path) override;
    // A document saved under a name (Save As) joins the recent files as an opened one does.
    void AddRecentName(const std::string& path) override;
    void UpdateRecentFileTable() override;
    bool FindRecentRecord(const std::string& path, int& line, int& column) override;
    // The search engine's find and replace histories into a plain-text document (when the
    // documents keep their own histories).
    void CopyHistoryToDocument(CQuilloDoc& doc) override {
        if (copyHistoryToDocument) copyHistoryToDocument(doc);
    }
    std::function<void(CQuilloDoc&)> copyHistoryToDocument;
    // The keyword file of the settings ("Keyword_File" of section "Keyword"), and the mode
    // the device's register names were last read with.
    std::string KeywordFilePath() override;
    int KeywordMode() override { return app_.m_keywordMode; }
    // A workspace is open; a source just written has its functions read again.
    bool WorkspaceOpen() override { return workspaceOpen && workspaceOpen(); }
    void RefreshFunctionInfo(const std::string& path) override {
        if (refreshFunctionInfo) refreshFunctionInfo(path);
    }
    // A source of any project of the open workspace (a layered document's save tells of
    // member sources added or gone, I3400).
    bool FileInAnyProject(const std::string& path) override {
        return fileInAnyProject && fileInAnyProject(path);
    }
    std::function<bool()> workspaceOpen;
    std::function<void(const std::string&)> refreshFunctionInfo;
    // The current project's files, as the saves before a build pick them (kKindSource,
    // kKindInclude; 0 a related file of an input type).
    bool CurPrjHasSourceFile(const std::string& path) override { return projectHasFile && projectHasFile(path, 1); }
    bool CurPrjHasIncludeFile(const std::string& path) override { return projectHasFile && projectHasFile(path, 2); }
    bool CurPrjHasRelatedFile(const std::string& path) override { return projectHasFile && projectHasFile(path, 0); }
    std::function<bool(const std::string&, int)> projectHasFile;
    std::function<bool(const std::string&)> fileInAnyProject;
    // A layered document that uses the keyword file was read: the colouring keywords are read
    // again and the open documents redrawn.
    void LoadKeywordLists() override {
        if (loadKeywordLists) loadKeywordLists();
    }
    std::function<void()> loadKeywordLists;
    LayerAnswer AskLayering() override;
    // The fonts of the document's active view, as a layered file keeps them.
    NativeViewSettings GetNativeViewSettings(CQuilloDoc& doc) override;
    void ApplyNativeViewSettings(CQuilloDoc& doc, const NativeViewSettings& s) override;
    // The naming of a layered document's sources, kept by the document's view.
    std::vector<SourceRename> PendingSourceRenames(CQuilloDoc& doc) override;
    int RenameSourceOnSave(CQuilloDoc& doc) override;
    void ClearSourceRenameLists(CQuilloDoc& doc) override;
    std::vector<std::string> OldSourcesToDelete(CQuilloDoc& doc) override;
    // Q2008 with its apply-to-all check box.
    int AskNewerMemberSource(const std::string& fileName, bool& applyToAll) override;
    bool AutoLayerLines(CQuilloDoc& doc, ProgressBar* bar, bool closeNewLayers) override;
    // The document's file is a source of a project of the open workspace (OpenServices and
    // DocumentHost).
    bool IsWorkspaceDocument(CQuilloDoc& doc) override {
        return workspaceDocument && workspaceDocument(doc);
    }
    std::function<bool(CQuilloDoc&)> workspaceDocument;
    // The prototypes the workspace's function information gives the completion.
    int CandidateCount() override { return candidateCount ? candidateCount() : 0; }
    std::function<int()> candidateCount;
    // The open views' completion candidates are collected again at their next use.
    void BuildCandidates() override;
    // A document was saved: the same as BuildCandidates, but left to the command while one
    // of the commands on all documents runs.
    void RebuildCompletionCandidates() override;
    // The editor views' check of their files against the disk (on while no file is being
    // loaded or saved); answers whether it was on.
    bool SetDiskCheck(bool on) override;
    // An inserted run is layered by the rules of the settings.
    bool AutoLayerInsertedLines(CQuilloDoc& doc) override;
    bool SourceControlOn() override { return sourceControl.on && sourceControl.on(); }
    void QueryVssStatus(CQuilloDoc& doc, const std::string& path) override {
        if (sourceControl.statusOnOpen) sourceControl.statusOnOpen(doc, path);
    }
    SourceControlHooks sourceControl;

private:
    struct Window;
    Window* Find(const CQuilloDoc& doc) const;
    void Forget(const CQuilloDoc& doc);

    CMainFrame& frame_;
    EnvMessageSink messages_;
    EnvSettings settings_;
    CRegistry registry_{"Orvex"};
    CQuilloApp app_;
    CEditorViewEnv viewEnv_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::unique_ptr<ProgressBar> progress_;
    std::unique_ptr<CEditorWindowServices> services_;
};

} // namespace q3v::ide::app
