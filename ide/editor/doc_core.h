// The editor document's core: the operations on its buffer's line store (pools, text,
// linking, walking, blocks) and the undo engine. CQuilloDoc (ide/document) derives from it.
//
// Editing operations that later parts of the editor build (text insertion, selection
// deletion, line split and join, layer moves, scrolling, caret placement, comment marks,
// object items) are virtual members here, so that undo replays call them by their names.
#pragma once

#include "ide/editor/clip_text.h"
#include "ide/util/messages.h"
#include "ide/editor/editor_host.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/line_watch.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/undo_record.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Message ids raised here.
inline constexpr int kMsgFileTooLarge = 2001; // F0202
inline constexpr int kMsgUndoFailed = 2081;   // F0214
inline constexpr int kMsgRedoFailed = 2082;   // F0215
// Details.
inline constexpr int kDetailLineBlocksFull = 1013;
inline constexpr int kDetailChunkBlocksFull = 1014;
inline constexpr int kDetailLineBlockMemory = 54;
inline constexpr int kDetailChunkBlockMemory = 55;
inline constexpr int kDetailUndo = 2200;
inline constexpr int kDetailRedo = 2220;

class CQuilloDocCore {
  public:
    CQuilloDocCore(MessageSink& messages, SettingsReader& settings);
    virtual ~CQuilloDocCore();
    CQuilloDocCore(const CQuilloDocCore&) = delete;
    CQuilloDocCore& operator=(const CQuilloDocCore&) = delete;

    CQuilloBuffer* GetBuffer() { return m_buffer.get(); }
    const CQuilloBuffer* GetBuffer() const { return m_buffer.get(); }
    // A fresh buffer in place of the old one (reloading from disk).
    void ResetBuffer();
    // Puts `replacement` in place and hands back the buffer it replaces, which a reload keeps
    // until the file has been read; the saved undo position goes with it.
    std::unique_ptr<CQuilloBuffer> SwapBuffer(std::unique_ptr<CQuilloBuffer> replacement,
                                             int32_t savedUndoPos = 0);
    int32_t SavedUndoPosition() const { return m_savedUndoPos; }
    // Lets a buffer go with the name atoms of its top lines.
    static void DiscardBuffer(std::unique_ptr<CQuilloBuffer> buffer);
    MessageSink& Messages() { return m_messages; }
    SettingsReader& Settings() { return m_settings; }

    // Pools.
    bool HasLines() const;
    bool AllocInitialBlocks();
    bool AllocLineBlock();
    bool AllocChunkBlock();
    LINENODE* AllocLine();
    TEXTCHUNK* AllocChunk();
    void FreeLines(LINENODE* run);
    void FreeLine(LINENODE* line);
    void FreeChunks(TEXTCHUNK* chunk);

    // Text.
    TEXTCHUNK* FindChunk(LINENODE* line, int column, int* offset);
    int SetLineText(LINENODE* line, int column, const char* text);
    int SetLineString(LINENODE* line, int column, const std::string& text);
    // Copies from the column to the end into buf (at least 5120 bytes); length or -1.
    int GetLineText(LINENODE* line, int column, char* buf);
    int GetLineString(LINENODE* line, int column, std::string& out);
    void TruncateLine(LINENODE* line, int column);

    // Linking and walking.
    LINENODE* InsertChildLines(LINENODE* title, LINENODE* run, bool keepState);
    LINENODE* InsertLinesAfter(LINENODE* line, LINENODE* run);
    LINENODE* GetLastLine(bool all);
    void CountVisibleLines();
    int GetLineBlockState(LINENODE* line);

    // Blocks.
    void SelectLineRange(LINENODE* first, LINENODE* last, uint16_t caretEnd);
    void SelectInLine(void* view, LINENODE* line, int column, int length);
    // 1-based number of a visible line, 0 when hidden or absent.
    int VisibleLineNumber(LINENODE* line);

    // Words of the caret line (char_class.h) and the whole document as a block.
    // Runs from the caret column (column -1) or the given one; while characters are
    // selected, from the anchor. 1 when a run was found.
    int FindWordAt(int* start, int* end, std::string* copy, int* cls, int mode,
                   int column = -1);
    void WordRight(uint8_t select);
    void WordLeft(uint8_t select);
    // The word at the caret deleted whole, or (fromCaret) its part right of the caret. False
    // when the buffer is read-only (the caller beeps) or the caret has no line.
    bool DeleteWord(uint8_t fromCaret);
    // The characters of the caret line between the caret and the anchor column; their
    // number, or 0xFFFF when the line's text cannot be reached.
    int GetWordSelection(std::string& out);
    void SelectAll();

    // Clipboard text of the selection (clip_text.h): plain with layer markers, or an image
    // indented by depth (tabs, or indentWidth spaces each). Its length, 0 for nothing.
    size_t BuildCopyText(std::string& out, bool plain, ClipSideTable& table, int indentWidth,
                         bool imageSpaces);
    // The detached run of lines a clipboard text makes (the side table applied when given and
    // its records fit), its last line in `last`; null for no lines or no memory.
    LINENODE* ParseClipboardLines(std::string_view text, const ClipSideTable* table,
                                  LINENODE** last);
    // Links a detached run after `anchor` (as its first children with `under`, at the head
    // without an anchor), opening the layers above it. 1 done, 3 the document would pass
    // the line limit (nothing linked).
    int InsertLineRun(LINENODE* run, LINENODE* anchor, bool under);
    // A detached copy of the selected block with everything below its lines; the number of
    // lines, 0 when memory ran out (nothing kept). A copy for copying loses read-only marks
    // and its first line names no file.
    int CloneBlockLines(LINENODE** first, LINENODE** last, bool forCopy);

    // Undo and redo.
    void InitUndoRecord(UNDOREC& rec);
    bool AddUndoRecord(const UNDOREC& rec);
    void ClearUndo();
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    void DropUndoRecord(std::list<UNDOREC>& list, std::list<UNDOREC>::iterator node,
                        bool redoSide);
    int32_t GetSavedUndoPosition() const { return m_savedUndoPos; }
    void SetSavedUndoPosition(int32_t p) { m_savedUndoPos = p; }
    const UNDOREC& CurrentUndoRecord() const { return m_currentUndo; }
    // The text an object line is copied with (its item in a temporary file), installed by
    // the editor view; false keeps the line's own text.
    static inline std::function<bool(CQuilloDocCore&, LINENODE*, std::string&)> s_objectCopyText;
    bool IsRecordingOff() const { return m_recordingOff > 0; }
    void SuspendRecording() { ++m_recordingOff; }
    void ResumeRecording() {
        if (m_recordingOff > 0) --m_recordingOff;
    }
    // The enable rule of "revert the source file at the caret" (32810).
    bool CanRevertSource();

    // A line join detaches the joined line and hands it here instead of freeing it: the
    // join's undo record (or the split record whose undo made the join) keeps it, and a
    // replayed split gets the very same record back from AllocLine, so records that name it
    // stay valid.
    void KeepJoinedLine(LINENODE* line) {
        if (s_lineWatch) s_lineWatch->LineJoined(*this, line);
        m_lastJoined = line;
    }
    // The process's watcher of lines that change or go (line_watch.h); null for none.
    static inline LineWatch* s_lineWatch = nullptr;

    // Later editing operations, called by undo replays. The core's own versions do nothing
    // and report failure where an operation can fail.
    virtual int InsertText(const std::string& text); // 0, or the id of the message to show
    virtual bool DeleteSelection();
    virtual bool SplitLineAtCaret();
    // The same with its result: 1 done, 10 out of memory, 20 the document is full (no line
    // record left), 50 refused.
    virtual int SplitLineAtCaretResult() { return SplitLineAtCaret() ? 1 : 10; }
    virtual bool DeleteBeforeCaret();
    // A tab at the start of every line of the selected block, or one taken away; with
    // `test` set only whether that can be done. 1 done (or possible), else 0.
    virtual int InsertLineStartTabs(uint8_t test = 0);
    virtual int RemoveLineStartTabs(uint8_t test = 0);
    virtual bool InsertLineBlock(LINENODE* run);
    virtual bool RaiseLineRun(LINENODE* first, LINENODE* last);
    virtual bool LowerLineRun(LINENODE* first, LINENODE* last);
    // True when a title was opened.
    virtual bool OpenParentLayers(LINENODE* line);
    // True when the view moved.
    virtual bool ScrollToLine(LINENODE* line);
    virtual void UpdateCaretPos() {}
    virtual void RemarkCommentLines(LINENODE*) {}
    virtual void ShowObjectItem(LINENODE*, bool) {}
    // The line's item leaves it for good (the line is freed).
    virtual void DropObjectItem(LINENODE*) {}
    // A copy of an object line gets a copy of the line's item.
    virtual void CloneObjectItem(LINENODE* from, LINENODE* to) { (void)from, (void)to; }
    // View and window notifications. The document implements the first five with its
    // views; a line store without views is testing/plain_doc_core.h.
    // The shown selection ends (its rows repainted) and the caret shows again.
    virtual void UpdateChangedLines() = 0;
    // A line's text changed: the document modified, its file locked, the line marked.
    virtual void NoteLineChanged(LINENODE* line) = 0;
    // Every line from `first` to `last` (in line order) changed, as NoteLineChanged.
    virtual void MarkLinesChanged(LINENODE* first, LINENODE* last) = 0;
    // The line's rows repainted in the active view.
    virtual void MakeLineVisible(LINENODE* line) = 0;
    // The active view's caret hidden as often as it was shown (a selection shows instead).
    virtual void HideCaretAll() = 0;
    virtual void UpdateAllViews() {}
    virtual void RepaintViews() {}
    virtual void UpdateTitle() {}
    // The edit lock on the document's file: taken while the document is being edited,
    // given back when it is saved or undone to its saved state. The document implements it;
    // a line store without a file is testing/plain_doc_core.h.
    virtual void LockDocFile() = 0;
    virtual void UnlockDocFile() = 0;
    // 2 when another program holds the document's file.
    virtual int CheckDocFileInUse() { return 0; }
    // Key-operation recording through the installed recorder (key_record.h).
    virtual bool IsKeyRecording();
    virtual void RecordKeyOperation(int keyword);
    // A command keyword with option keywords.
    virtual void RecordKeyOptions(int keyword, const std::vector<uint16_t>& options);

    // Test hooks: lower the block limits and refuse memory after n more blocks (-1 never).
    void SetPoolLimitsForTest(int lineBlocks, int chunkBlocks);
    void RefuseMemoryForTest(int blocksLeft) { m_memoryLeft = blocksLeft; }

  protected:
    // Undo replays (one per kind of work); true when the replay succeeded.
    struct CopyState {
        std::string& out;
        ClipSideTable& table;
        bool plain;
        int indentWidth;
        bool imageSpaces;
        bool first = true;
        int prevLevel = 0;
        int depth = 0;
    };
    bool CopyLineText(LINENODE* line, CopyState& st, bool includeHidden);
    bool ReplayRecord(const UNDOREC& rec, bool undo);
    bool RelinkRemovedLines(const UNDOREC& rec);
    bool RemoveRecordLines(const UNDOREC& rec);
    bool RelinkInsertedLines(const UNDOREC& rec);
    bool RelinkDroppedLines(const UNDOREC& rec);
    bool ReplayCharacter(const UNDOREC& rec, bool inserting);
    bool ReplayLineStartTabs(const UNDOREC& rec, bool add);
    bool CanShiftLineStartTabs();
    int ShiftLineStartTabs(bool insert, uint8_t test);
    bool ReinsertRecordText(const UNDOREC& rec);
    bool RemoveRecordText(const UNDOREC& rec);
    bool RejoinLine(const UNDOREC& rec, bool redo);
    bool ResplitLine(const UNDOREC& rec);
    void ShowLine(LINENODE* line);
    void ReachedSavedPosition();
    LINENODE* RecordLine(const UNDOREC& rec);
    void LinkRun(LINENODE* anchor, LINENODE* run, bool underAnchor);

    std::unique_ptr<CQuilloBuffer> m_buffer;
    MessageSink& m_messages;
    SettingsReader& m_settings;
    int32_t m_savedUndoPos = 0;
    UNDOREC m_currentUndo;
    int m_recordingOff = 0;
    int m_lineBlockLimit = kMaxLineBlocks;
    int m_chunkBlockLimit = kMaxChunkBlocks;
    int m_memoryLeft = -1;
    LINENODE* m_lastJoined = nullptr;
    LINENODE* m_reuseLine = nullptr;
};

} // namespace q3v::ide
