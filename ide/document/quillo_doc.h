// The editor document as a model: its line store and undo engine (CQuilloDocCore), its
// encoding and line end, and reading and saving it as a plain-text file.
#pragma once

#include "ide/document/document_host.h"
#include "ide/document/edit_lock.h"
#include "ide/document/encoding.h"
#include "ide/document/file_commit.h"
#include "ide/document/line_reader.h"
#include "ide/document/progress.h"
#include "ide/editor/cntr_item.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/print_options.h"
#include "ide/editor/quillo_thread.h"
#include "ui/core/document.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CPictureItem;
class IniClosedList;
struct IniTakenNames;
class CQuilloCntrItem;
class CQuilloView;
struct LogFont;
struct QlwHeader;
struct QlwMember;
class TempWriter;
struct MemberTable;

// The form of a document's file as its extension and first bytes tell: ".qlw", the backup
// extension and ".TMP" are looked into (INI-style, or "QLW" and the version 4 or 5); a
// candidate that cannot be opened, or a ".qlw" or backup of neither form, is refused.
enum class DocumentFileForm { plainText, iniLayered, nativeLayered, unopenable, notLayered };
DocumentFileForm DecideDocumentFileForm(const std::string& path, const std::string& backupExt);

// Cuts trailing blanks (space, tab, the full-width space 0x81 0x40).
void TrimTrailingBlanks(std::string& text);

// The views that show the document are its ui::Document views; the first is the main view.
class CQuilloDoc : public CQuilloDocCore, public ui::Document {
  public:
    CQuilloDoc(MessageSink& messages, SettingsReader& settings, DocumentHost& host);
    ~CQuilloDoc() override = default;

    int encoding = kEncDetect;
    int lineEnd = kEolUnknown;
    // The file began with a UTF-8 byte-order mark, which a save writes back.
    bool utf8Bom = false;
    // The line end of the file the lines were read from. A file read with CR LF or CR ends
    // in an empty line that stands for its last line end; one read with LF has no such line.
    // Saving with another line end keeps to the reading's rule, so a change of line end
    // neither adds nor loses a line. Unknown for a document not read from a file.
    int readLineEnd = kEolUnknown;
    bool autoSaving = false;
    bool singleSource = false;
    // What and how the print routine prints (not saved with the document).
    DocPrintOptions printOptions;
    // The layers are tied to source files on disk: read from their generated sources (or an
    // older document's content files), or written to them by a save.
    bool linkedSources = false;
    bool nulFound = false;
    EditLock editLock;
    // Held by whoever walks or changes the lines while the comment scan may run.
    LineStoreLock lineStoreLock;

    DocumentHost& Host() { return m_host; }
    FileOps& Ops() { return *m_ops; }
    void SetFileOpsForTest(FileOps* ops) { m_ops = ops ? ops : &RealFileOps(); }
    // The next save's writes fail (a thrown file error) after this many bytes; -1 never.
    void SetWriteFaultForTest(long long bytes) { m_writeFault = bytes; }

    // Modes 1 open, 2 next line, 3 close, on a file open at its start.
    int ReadTextFileConverted(int fd, ProgressBar* progress, char* lineBuffer, int mode,
                              int* nulFlag);
    const ReadFindings& LastReadFindings() const { return m_reader.Findings(); }
    // Reads a plain-text file into the (empty) document; false when it cannot be read or
    // the line store is full. A character without a CP932 form opens it read-only (2340);
    // split long lines are told (2341).
    bool LoadTextFile(const std::string& path, ProgressBar* progress = nullptr);

    int ConvertLineForSave(std::string& line, int* byteCount, bool firstLine);
    int AppendLineEnd(std::string& text, bool useDocumentStyle);
    int SaveTextFile(const std::string& path, ProgressBar* progress, bool noBackup);
    // F0101 for a file that could not be written, with its path and the system's reason
    // (errno, 0 when none is known) below the message.
    void ShowWriteFailure(const std::string& path, int error);
    int CheckLayersForText(bool showMessage, bool useAutoLayerRule);
    // 1 done, 2 a Save As was cancelled, 0 a write failed.
    int SaveProjectDocuments();

    // 2 when another program holds the document's file: the first time of each stretch in
    // which it does, F0210 is shown and the document becomes read-only. 0 when the file is
    // free, missing or not yet written. Our own edit lock never counts.
    int CheckDocFileInUse() override;
    // Set once CheckDocFileInUse has run for the document.
    bool inUseChecked = false;
    // The edit lock (editLock) on the document's own file, marked in the buffer: not on an
    // untitled, read-only or missing file, nor on one another program holds. A missing file
    // keeps the mark when it is given back.
    void LockDocFile() override;
    void UnlockDocFile() override;

    // Repaints every view.
    void UpdateAllViews() override { ui::Document::UpdateAllViews(nullptr, 0, nullptr); }
    // The line store's own edits (line-start tabs, word moves) repaint every view too.
    void RepaintViews() override { UpdateAllViews(); }
    using ui::Document::UpdateAllViews;
    // The line store's notifications: the bookkeeping of a changed line is the document's
    // own (quillo_doc_edit.cpp); the selection, the repaint of a line and the caret go to
    // the active view.
    void NoteLineChanged(LINENODE* line) override;
    void MarkLinesChanged(LINENODE* first, LINENODE* last) override;
    void UpdateChangedLines() override {
        if (s_pViewLinks) s_pViewLinks->EndSelection(*this);
    }
    void MakeLineVisible(LINENODE* line) override {
        if (s_pViewLinks) s_pViewLinks->RepaintLine(*this, line);
    }
    void HideCaretAll() override {
        if (s_pViewLinks) s_pViewLinks->HideCaret(*this);
    }

    // The views' side of the document, defined with the view (ide/editor).
    // Brings the active view's caret to the buffer's caret (reason code 10, 20 or 30).
    void UpdateCaretPos(int code);
    // The items of object lines that undo, freeing and copying touch
    // (quillo_doc_object_lines.cpp).
    void ShowObjectItem(LINENODE* line, bool show) override;
    void DropObjectItem(LINENODE* line) override;
    void CloneObjectItem(LINENODE* from, LINENODE* to) override;
    // The line store's own edits (undo, redo, the word selections) place the caret as an
    // edit does.
    void UpdateCaretPos() override {
        if (s_pViewLinks) s_pViewLinks->PlaceCaret(*this);
    }
    // The view of this document that is the active view of the active frame, else its last
    // view, else null.
    CQuilloView* GetActiveDocView();

    // The layer side of the views (ide/view/view_layers.cpp). Opens one title: its
    // children show, each of them closed; `extraRows` (may be null) gains the object rows
    // beyond one of each child.
    void OpenLayer(CQuilloView* view, LINENODE* title, int* extraRows);
    // Moves the top-line numbers of every view but `view` whose top lies below the caret
    // line: direction 1 down, 2 up, by `count`.
    void ShiftOtherViewsTop(CQuilloView* view, int direction, int count);

    // The caret and scrolling side of the views (ide/view/view_caret.cpp, view_scroll.cpp).
    // Brings a line into the active view: mode 1 also makes it the caret line (the top bit
    // of mode is ignored); 1 when a new top line was set. The caller repaints. The one-line
    // form is the common call: the line shown, made the caret line, its number set.
    int ScrollToLine(LINENODE* line, uint32_t mode = 1, bool recentre = false, int unused = 0,
                     bool showFile = true);
    // Makes a line the caret line and brings it into view, repainting when the view moved.
    void ShowLine(LINENODE* line);
    // Every view but `skip` takes the editor font `face` at `size` tenths of a point.
    void ApplyFontToOtherViews(CQuilloView* skip, const std::string& face, int size,
                               const LogFont& logFont);

    // The editing operations undo and redo run again, carried out by the active view; the
    // editor view installs them (ide/view/view_edit_undo.cpp).
    class Editing {
      public:
        virtual ~Editing() = default;
        virtual int InsertText(CQuilloDoc& doc, const std::string& text) = 0;
        virtual bool DeleteSelection(CQuilloDoc& doc) = 0;
        virtual bool SplitLineAtCaret(CQuilloDoc& doc) = 0;
        // 1 done, 10 out of memory, 20 document full, 50 refused.
        virtual int SplitLineAtCaretResult(CQuilloDoc& doc) { return SplitLineAtCaret(doc) ? 1 : 10; }
        virtual bool DeleteBeforeCaret(CQuilloDoc& doc) = 0;
        // A run of siblings one level up or down (undo records 12 and 13).
        virtual bool RaiseLineRun(CQuilloDoc&, LINENODE*, LINENODE*) { return false; }
        virtual bool LowerLineRun(CQuilloDoc&, LINENODE*, LINENODE*) { return false; }
        // The comment marks from an edited line on.
        virtual void RemarkCommentLines(CQuilloDoc& doc, LINENODE* line) { (void)doc, (void)line; }
    };
    static inline Editing* s_pEditing = nullptr;
    int InsertText(const std::string& text) override {
        return s_pEditing ? s_pEditing->InsertText(*this, text) : CQuilloDocCore::InsertText(text);
    }
    bool DeleteSelection() override {
        return s_pEditing ? s_pEditing->DeleteSelection(*this) : CQuilloDocCore::DeleteSelection();
    }
    bool SplitLineAtCaret() override {
        return s_pEditing ? s_pEditing->SplitLineAtCaret(*this) : CQuilloDocCore::SplitLineAtCaret();
    }
    int SplitLineAtCaretResult() override {
        return s_pEditing ? s_pEditing->SplitLineAtCaretResult(*this)
                          : CQuilloDocCore::SplitLineAtCaretResult();
    }
    void RemarkCommentLines(LINENODE* line) override {
        if (s_pEditing) s_pEditing->RemarkCommentLines(*this, line);
    }
    bool DeleteBeforeCaret() override {
        return s_pEditing ? s_pEditing->DeleteBeforeCaret(*this)
                          : CQuilloDocCore::DeleteBeforeCaret();
    }
    bool RaiseLineRun(LINENODE* first, LINENODE* last) override {
        return s_pEditing ? s_pEditing->RaiseLineRun(*this, first, last)
                          : CQuilloDocCore::RaiseLineRun(first, last);
    }
    bool LowerLineRun(LINENODE* first, LINENODE* last) override {
        return s_pEditing ? s_pEditing->LowerLineRun(*this, first, last)
                          : CQuilloDocCore::LowerLineRun(first, last);
    }

    // --- file commands, title, auto-save and serialisation ---
    bool outputWindow = false;
    // A list a debugger handed over: shown without the read-only mark and not reopened with
    // the workspace.
    bool outputDocument = false;
    bool freeTitle = false;
    bool writeAllSources = false;
    int noSourceGeneration = 0;
    bool keyRecording = false; // shown in the title
    // The member file last chosen for the source-file jump ("" none).
    std::string sourceJumpFile;
    // The one generated source of the whole document when `singleSource` is set.
    std::string singleSourcePath;
    std::string singleSourceComment;

    // 2 cancelled; 0 nothing saved (read-only document or a failed write); 1 saved.
    virtual int OnFileSave();
    // 1 saved, 0 the write failed, 2 cancelled.
    virtual int OnFileSaveAs();
    // Writes the layered document file (and its member sources) through a temporary; 1 when
    // it is in place.
    virtual int SaveNativeFile(const std::string& path, ProgressBar* progress, bool saveAs);
    // The copy is written first and recorded after it is in place; a document with no free
    // record is skipped. False when nothing was recorded.
    bool AutoSave();
    // Mode 11 takes the name from the text; 12 keeps the current name and renews the suffixes.
    void UpdateTitle(const std::string& text, int mode);
    // Renews the suffixes of the title it has, else titles it after its path.
    void UpdateTitle() override {
        UpdateTitle(m_buffer->pathName, GetTitle().empty() ? 11 : 12);
    }
    // The generated source files of a titled layered document that generates them: the
    // path of every level-1 title, or the single source; the number appended.
    int GetSourceFileList(std::vector<std::string>& out);
    // The document's source-file choice (1: no generated source); with clearMarks, a switch
    // from generating to not generating first drops the read-only marks of member layers.
    void SetSourceGeneration(int noSource, bool clearMarks);
    // A layered document's level-1 lines marked read-only (their source file is) and the
    // lines below them lose the mark; the views are repainted.
    void ClearSourceMarks();
    // Takes the rename step's choices into the titles (or the single source); always 0.
    int ApplySourceRenames(const std::vector<SourceRename>& renames);
    // Empties the output window's text and leaves it read-only.
    void ClearAllText();
    // The embedded items' archive: the tag "QLW_OBJECT" and the count of items (none yet).
    void Serialize(std::string& archive) const;
    bool LoadSerialized(const std::string& archive) const;
    static int GetFilterIndexForFile(const std::string& name, const std::string& filter);

    // --- the close of the document's window ---
    // Set while CloseDocumentWindow runs, so that a second close returns at once.
    bool closing = false;
    // The one close of an editor document: asks Q2005 for a file gone from disk (unless
    // `skipMissing`), then Q2000 for changes (when `ask`), then lets the document go from the
    // application. 2 when cancelled or a save failed (the window stays), 7 while it is
    // already being closed, else the last answer (6 nothing asked or Yes, 7 No).
    int CloseDocumentWindow(bool ask, bool skipMissing);
    // The files whose function information depends on this document: the path of a plain
    // document; a layered one's generated source, or every modified layer with a file name.
    void CollectIncludeFiles(const std::string& path, std::vector<std::string>* list);
    // Lets the undo records go (the lines go with the document, after its views).
    void FreeText();

    // --- the layered document file, its member sources and their reload ---
    // The member sources the readers resolved, in the order read.
    std::vector<std::string> memberSources;
    // The standing answers of the newer-member question of one read.
    bool readAllNewerMembers = false;
    bool skipAllNewerMembers = false;
    // Set by every read in the second open mode: the next appended run goes after the last
    // top-level line.
    bool appendedContent = false;
    // The object lines read and the item number of each.
    std::vector<LINENODE*> objectLines;
    std::vector<uint32_t> objectNumbers;

    // --- embedded pictures (quillo_doc_objects.cpp) ---
    // The document's items in item order. A detached item (its line deleted or cut) stays
    // until it is removed, so that undo can bring its line back; only attached items (bound
    // to a line, in any layer) are saved.
    std::vector<std::unique_ptr<CQuilloCntrItem>> objectItems;
    bool HasObjects() const { return !objectItems.empty(); }
    std::vector<CQuilloCntrItem*> GetObjectItems() const;
    // The attached item bound to the line; null when none.
    CQuilloCntrItem* GetObjectItem(const LINENODE* line) const;
    // A new picture item of these PNG bytes appended to the document and numbered after the
    // item before it; not yet bound to a line. Null when the bytes are not a sound PNG.
    CPictureItem* CreatePictureItem(std::string png);
    // Takes in an item made elsewhere (a paste, an insert): appended and numbered after the
    // item before it; the document owns it.
    CQuilloCntrItem* AdoptObjectItem(std::unique_ptr<CQuilloCntrItem> item);
    // One more than the number of the item before the last in the list; 1 for a lone item.
    int GetNextObjectNumber() const;
    // Binds an item to a line: the item's line, attached; the line's object flag and the
    // item's rows at this line height.
    void AttachObject(CQuilloCntrItem* item, LINENODE* line, int lineHeight);
    // The item leaves its line (kept in the list, not saved).
    void DetachObject(CQuilloCntrItem* item);
    // The items of the object lines from `first` to `last` (only `first` when `last` is
    // null) are detached; an object line without an item loses its object flag.
    void UpdateObjectLines(LINENODE* first, LINENODE* last);
    // Drops an item from the document and frees it.
    void RemoveObjectItem(CQuilloCntrItem* item);
    // Drops every item (their lines lose the object flag when they still hold it).
    void RemoveAllObjectItems();
    // The object section of the attached pictures ("" when there is none).
    std::string EncodeObjectSectionOfDocument() const;
    // Reads the object section at `offset` of an open native file and binds the items
    // read to the object lines the body gave (objectLines / objectNumbers, emptied
    // afterwards). A foreign or damaged section shows F0108 and leaves the document
    // read-only; object lines left without an item become empty ordinary lines.
    void ReadEmbeddedObjects(int fd, const std::string& path, uint32_t offset);
    // The same binding from the bytes of a section (the section runs to their end); false
    // when the section was foreign or damaged (F0108 shown; the document made read-only when
    // `readOnlyOnFault`). `renumber` numbers the bound items after the document's last.
    bool BindEmbeddedObjects(std::string_view section, bool renumber = false,
                             bool readOnlyOnFault = true);
    // The bytes from `offset` to the end of an open file ("" for offset 0 or past the end).
    static void ReadObjectSection(int fd, uint32_t offset, std::string& section);

    // --- reading the file again, inserting files (quillo_doc_reload.cpp, quillo_doc_insert.cpp) ---
    // Reads the document's own file again into a new line buffer; the caret returns to its
    // line number. False (F0100, E1001 or the reader's message shown) when the document keeps
    // its old buffer unchanged.
    bool ReloadFromDisk(ProgressBar* progress = nullptr);
    // The caret of the active view to the line and column, as a jump to a named mark moves
    // it (layers above opened, a line selection extended instead); true. Defined with the
    // view's jumps.
    bool GoToMark(LINENODE* line, int column);
    // Inserts a file at the caret line in the form its extension (and content) gives; one
    // undo step removes it. `layer` applies the automatic layering to the new lines.
    bool InsertFile(const std::string& path, bool layer, ProgressBar* progress = nullptr);
    bool InsertTextFile(const std::string& path, ProgressBar* progress, bool layer);
    bool InsertNativeFile(const std::string& path, const std::string& ownPath,
                          ProgressBar* progress, bool layer);
    bool InsertIniDocument(const std::string& path, const std::string& ownPath,
                           ProgressBar* progress, bool layer);
    bool InsertMultiFileDocument(const std::string& path, ProgressBar* progress, bool layer);

    // --- the INI-style layered documents of earlier versions (qlw_ini_read.cpp) ---
    // Reads one into the empty document; false when it cannot be read (message shown).
    bool ReadIniDocument(const std::string& path, ProgressBar* progress, bool reloading,
                         int lineNumber);
    // Adds one after the document's last top-level line.
    bool ReadIniDocumentMode2(const std::string& path, ProgressBar* progress);
    // The number of members an INI-style document names (at most 128).
    static int GetIniMemberCount(const std::string& path);
    // Set by an INI read of a backup copy: members come from their ".bkm" side files.
    bool iniBackupCopy = false;
    // The member title lines after `titleLine`, each with its content; false when a member
    // could not be read (its message shown).
    bool ReadMultiFileDocument(LINENODE* titleLine, const std::string& path, int count,
                               const IniClosedList& list, ProgressBar* progress);
    // 0 failed, 1 read, 2 read and the member's declared line count is still to be counted.
    int ReadIniMember(LINENODE* title, int64_t& lineCount, const IniClosedList& list,
                      const std::string& contentName, ProgressBar* progress);
    // A member content file (looked up beside the buffer's path) below `title`; 1 read.
    int ReadMemberContentFile(const std::string& contentName, LINENODE* title, bool noSideFile,
                              bool childFirst, bool applyList, int64_t& lineCount,
                              bool noDefaultExtension, const IniClosedList* list,
                              ProgressBar* progress);
    // The lines of a content file whose reader is started: text lines after (or, the first,
    // below when `childFirst`) `start`, marker lines giving the layers; with `applyList` the
    // lines take their open state from the closed-title list. 1 read, 0 failed.
    int ReadMemberContentLines(int fd, LINENODE* start, bool childFirst, bool applyList,
                               int64_t& lineCount, const IniClosedList* list,
                               ProgressBar* progress);

    // What the document needs of its views, installed by the editor view: the line height
    // that item rows are counted at, the selection of a read item, and the stop and the
    // renewal of what the views hold of the lines around a change of the whole line buffer.
    class ViewLinks {
      public:
        virtual ~ViewLinks() = default;
        virtual int ObjectLineHeight(CQuilloDoc& doc) = 0;
        virtual void SelectObjectItem(CQuilloDoc& doc, CQuilloCntrItem* item) = 0;
        // Before the lines are replaced: background scans stopped, views' marks and
        // jump-back points recorded by line number, selected items dropped.
        virtual void BeforeBufferSwap(CQuilloDoc& doc) = 0;
        // After the replacement (or its failure, `replaced` false): marks and jump-back points
        // taken back by line number, views' top lines reset, scans started again.
        virtual void AfterBufferSwap(CQuilloDoc& doc, bool replaced) = 0;
        // The caret of the active view to the buffer's caret, as after an edit.
        virtual void PlaceCaret(CQuilloDoc& doc) { (void)doc; }
        // The active view ends the shown selection (its rows repainted) and shows its caret.
        virtual void EndSelection(CQuilloDoc& doc) = 0;
        // The active view repaints the line's rows (an open title's with its children).
        virtual void RepaintLine(CQuilloDoc& doc, LINENODE* line) = 0;
        // The active view's caret hidden as often as it was shown.
        virtual void HideCaret(CQuilloDoc& doc) = 0;
        // An inserted run now stands in front of the caret line: the views show it (the
        // active view from `head` when the caret line was its top) and others go back to the
        // first line.
        virtual void LinesInserted(CQuilloDoc& doc, LINENODE* head, bool caretWasTop) {
            (void)doc, (void)head, (void)caretWasTop;
        }
    };
    static inline ViewLinks* s_pViewLinks = nullptr;

    // Reads a layered document file into the empty document; false when it cannot be read
    // (the caller discards the document). lineNumber 0 keeps the stored caret.
    bool ReadNativeFile(const std::string& path, ProgressBar* progress, bool reloading,
                        int lineNumber);
    // Appends the file's lines after the document's last top-level line.
    bool ReadNativeFileMode2(const std::string& path, ProgressBar* progress);
    // Links a line read from a file after the line read before it, by their levels.
    LINENODE* AttachLineByLevel(LINENODE* previous, LINENODE* line);
    // A source file as one closed member layer appended to the document; 1 read, 0 failed.
    int ReadSourceFileAsLayer(ProgressBar* progress, const std::string& path);
    // The file's header line names this document.
    bool IsOwnMemberSource(const std::string& path);
    // The comment form of the title's member style around "~" + text.
    std::string MakeMarkerComment(LINENODE* title, const std::string& text);
    // A name for a new member source of the title ("" when every numbered name is taken).
    std::string MakeMemberSourceName(const std::string& docPath, const std::string& ext,
                                     LINENODE* title, bool nameOnly);
    // The layer looks like C ("//" or "/*" in its first 300 lines).
    bool IsCBlock(LINENODE* title);
    // A member source newer than `recorded` read into a detached run (the header line
    // skipped, markers turned into levels); null when nothing was read.
    LINENODE* ReloadNewerMemberSource(const std::string& path, const std::string& markerFormat,
                                      int64_t recorded);
    int GetMemberLineLevel(std::string& text, const std::string& markerFormat,
                           LINENODE* previous);
    bool IsMemberHeaderLine(const std::string& text, const std::string& markerFormat);
    // Gives the new run the levels and flags of the old layer's lines it matches.
    void RestoreMemberLayers(LINENODE* oldTitle, LINENODE* newFirst);
    uint32_t GetLineMatchKey(const std::string& text, LINENODE* line, uint32_t* flags, bool raw);

  private:
    // Links an inserted run in front of the caret line, with its undo step and the views'
    // update; false (F0100 shown) when the document refuses it (the run is the caller's).
    bool FinishInsert(LINENODE* head, bool layer);
    // The path member sources of an inserted INI-style document are named beside.
    std::string m_iniSourceBase;
    // The title line's text, the members and the closed first line.
    bool ReadIniBody(const std::string& path, LINENODE* first, ProgressBar* progress);
    // "TabSpc" taken as 2, 4 or 8.
    static int IniTabWidth(const std::string& path);
    // A new member source name for a member of an INI-style read, not yet taken by another.
    std::string MakeIniMemberPath(LINENODE* title, const std::string& ext, IniTakenNames& taken);
    // The header handed to these is one ReadQlwHeader has checked.
    bool ReadNativeBody(int fd, const QlwHeader& header, ProgressBar* progress,
                        bool append, bool* sawObjects);
    // The body's line records: the first fills `first`, the others follow it by their levels.
    bool ReadNativeRecords(int fd, const QlwHeader& header, ProgressBar* progress,
                           LINENODE* first, bool* sawObjects);
    bool ReadNativeSettings(int fd, const QlwHeader& header);
    size_t WriteNativeSettings(TempWriter& out);
    int WriteGeneratedSource(TempWriter& out, const std::string& docPath,
                             MemberTable& table, ProgressBar* progress, int totalLines,
                             bool saveAs, long long* bodyBytes);
    void ReadMemberPass(const std::string& path, const std::vector<QlwMember>& members,
                        LINENODE* start, bool mode2);
    bool TargetLinesEucSafe(int* badLine);
    bool IsProjectDocument();
    int SaveInPlace();
    int AcceptSaveAsName(SaveAsChoice& choice);
    // Before a save of generated sources: a missing folder is asked about (E1018). 1 go on,
    // 2 cancelled; "No" moves those sources into `fallbackFolder`.
    int CheckSourceFolders(const std::string& fallbackFolder);
    std::string FreeAutoSaveKey();

    DocumentHost& m_host;
    FileOps* m_ops;
    // The layered file being saved or read: its member sources name it.
    std::string m_memberDocPath;
    TextLineReader m_reader;
    long long m_writeFault = -1;
};

} // namespace q3v::ide
