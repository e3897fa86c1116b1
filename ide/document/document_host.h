// What a document needs from the workspace, the main frame and the application: the
// auto-save records, function information, the project's file lists, the list of open
// documents and the refreshes after a save. The program implements every function; the
// do-nothing host of tests, fuzzers and benches is ide/document/testing/null_document_host.h.
#pragma once

#include "ide/document/document_close_host.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;
struct LINENODE;

// One pending rename of a generated source file, as the view's rename step leaves it.
struct SourceRename {
    LINENODE* title = nullptr; // the layer's title line; null for the single source file
    uint32_t flags = 0;        // the title's line flags after the rename
    std::string comment;       // the comment format of the layer (at most 16 bytes)
    std::string oldPath, newPath;
};

// What the Save As dialog starts with and what it hands back.
struct SaveAsChoice {
    std::string path;   // proposed name in, chosen path out
    std::string filter; // descriptions and patterns separated by '|'
    int filterIndex = 1;
    int encoding = 0;
    int lineEnd = 0;
    bool layered = false; // the layered format chosen rather than text
    // In: the document's; out: the choice of the dialog's "create source files" box
    // (1 writes no generated source file).
    int noSourceGeneration = 0;
    // The dialog's source-rename button: the view's rename step for this document.
    std::function<void()> renameSource;
};

// The fonts and print options of a document's first view, as the native file keeps them.
struct NativeViewSettings {
    std::string screenFace, printFace, headerFace, footerFace;
    int screenSize = 0, printSize = 0, headerSize = 0, footerSize = 0; // tenths of a point
    bool printHeaderFooter = false, wrapPrinting = false, resultView = false;
};

class DocumentHost {
  public:
    virtual ~DocumentHost() = default;
    // Registry section "Quillo_AutoSave": the record of an auto-save name ("" when none).
    virtual std::string GetAutoSaveRecord(const std::string&) = 0;
    virtual void DeleteAutoSaveRecord(const std::string&) = 0;
    // Rescan the functions of a source file just written, for every project holding it.
    virtual void RefreshFunctionInfo(const std::string&) = 0;
    // The current project's files (source, include, related input files).
    virtual bool CurPrjHasSourceFile(const std::string&) = 0;
    virtual bool CurPrjHasIncludeFile(const std::string&) = 0;
    virtual bool CurPrjHasRelatedFile(const std::string&) = 0;
    virtual std::vector<CQuilloDoc*> OpenDocuments() = 0;
    virtual void AddRecentName(const std::string&) = 0;
    // The document's file (or a member source of it) belongs to a project of the open
    // workspace, whose candidates are shared; the candidates collected again.
    virtual bool IsWorkspaceDocument(CQuilloDoc&) = 0;
    virtual void RebuildCompletionCandidates() = 0;
    virtual bool ProjectWindowOpen() = 0;
    virtual bool SuppressProjectRefresh() = 0;
    virtual void RefreshProjectView() = 0;

    // Auto-save records: the value written after the copy is in place; a new temporary
    // file for a copy ("" when none can be made).
    virtual void SetAutoSaveRecord(const std::string&, const std::string&) = 0;
    virtual std::string MakeTempFile() = 0;
    // The check of open documents against their files on disk, off during a save; answers
    // whether it was on before.
    virtual bool SetDiskCheck(bool on) = 0;
    // The Save As dialog: fills the choice and answers 1 (OK) or 2 (cancelled).
    virtual int AskSaveAs(SaveAsChoice&) = 0;
    // The setting "DispFull" of the main frame.
    virtual bool DisplayFullPath() = 0;
    virtual bool IsOutputWindow(const CQuilloDoc*) = 0;
    virtual void ForgetOutputWindow(const CQuilloDoc*) = 0;
    // The document's title changed; its window shows it.
    virtual void TitleChanged(CQuilloDoc&) = 0;
    // The document's view's pending renames of generated sources, its rename step run as
    // part of a save (2 when the user cancelled) and the drop of the pending renames.
    virtual std::vector<SourceRename> PendingSourceRenames(CQuilloDoc&) = 0;
    virtual int RenameSourceOnSave(CQuilloDoc&) = 0;
    virtual void ClearSourceRenameLists(CQuilloDoc&) = 0;
    // The layered document file: the view's fonts and print options (taken by a save, given
    // to the view by a read), the application's keyword file and mode, the workspace's view
    // of member sources, and the question about a newer member source (end code 10 Yes,
    // 11 No; `applyToAll` the dialog's check box).
    virtual NativeViewSettings GetNativeViewSettings(CQuilloDoc&) = 0;
    virtual void ApplyNativeViewSettings(CQuilloDoc&, const NativeViewSettings&) = 0;
    virtual std::string KeywordFilePath() = 0;
    virtual int KeywordMode() = 0;
    virtual bool WorkspaceOpen() = 0;
    virtual bool FileInAnyProject(const std::string&) = 0;
    // The member sources under the names they had before the rename dialog changed them,
    // when the dialog was asked to delete them (else none).
    virtual std::vector<std::string> OldSourcesToDelete(CQuilloDoc&) = 0;
    virtual int AskNewerMemberSource(const std::string& fileName, bool& applyToAll) = 0;
    // The automatic layering of the selected lines only (an inserted run) by the stored
    // rules; false when nothing was layered.
    virtual bool AutoLayerInsertedLines(CQuilloDoc& doc) = 0;
    // What the close of a document's window calls.
    virtual DocumentCloseHost& CloseServices() = 0;
};

} // namespace q3v::ide
