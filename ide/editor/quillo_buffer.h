// The text buffer of one editor document: the line tree's anchors, caret and block, the
// status word, the undo list and per-document settings. The pools of line records and
// chunks belong to it; CQuilloDocCore's operations fill and walk them.
#pragma once

#include "ide/editor/line_node.h"
#include "ide/editor/undo_record.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;
class CaretStatus;

inline constexpr int kLinesPerBlock = 1024;
inline constexpr int kChunksPerBlock = 1024;
// The constructor makes this many slots at once, all null until a block is put in. With 1024
// records to a block, 2048 slots reach 2,097,152 lines.
inline constexpr int kMaxLineBlocks = 2048;
inline constexpr int kMaxChunkBlocks = 65536;
inline constexpr size_t kMaxUndoRecords = 1024;

// Status word.
inline constexpr uint32_t kStatusKindMask = 0x000000FF;
// The kinds share the low byte of the status word and exclude one another, since SetKind clears
// that byte before storing a new one.
inline constexpr uint32_t kKindNative = 0x02;
inline constexpr uint32_t kKindText = 0x04;
inline constexpr uint32_t kKindBackupCopy = 0x08;
inline constexpr uint32_t kStatusUntitled = 0x00000100;
// Works together with kStatusReadOnlyByRequest: either bit makes the buffer read-only, and they
// are cleared separately.
inline constexpr uint32_t kStatusReadOnly = 0x00000200;
inline constexpr uint32_t kStatusModified = 0x00000400;
inline constexpr uint32_t kStatusAutoSavePending = 0x00000800;
inline constexpr uint32_t kStatusFileLocked = 0x00001000;
inline constexpr uint32_t kStatusReadOnlyByRequest = 0x00002000;
inline constexpr uint32_t kStatusBinary = 0x00004000;

// Selection modes.
inline constexpr uint16_t kSelNone = 0;
inline constexpr uint16_t kSelChars = 1;
inline constexpr uint16_t kSelRun = 8;
// Both line modes also contain the bit of kSelChars (0x11 is 0x10 + 0x01), so modes must be
// compared as whole values and not tested with a mask.
inline constexpr uint16_t kSelLinesStartMoves = 0x11;
inline constexpr uint16_t kSelLinesEndMoves = 0x21;

// The most bytes a page header or footer template holds.
inline constexpr size_t kMaxHeaderFooterBytes = 256;

// The two position fields hold the alignment values that SetHeaderAlign and SetFooterAlign store.
struct PrintSettings {
    int32_t headerPosition = 0, footerPosition = 0, footerRule = 0, headerRule = 0;
    int32_t headerFullPath = 0, footerFullPath = 0, headerSourceFullPath = 0,
            footerSourceFullPath = 0;
    std::string headerText, footerText;
};

// Everything here is public and can be written directly, but doing so skips what the setters of
// CQuilloBuffer add: display updates, absolute paths and the report of whether a flag changed.
class CQuilloBufferData {
  public:
    // The line and chunk pointers in this group are plain links that own nothing; the records
    // belong to the block tables below. They must not outlive the buffer or be deleted through.
    LINENODE* firstLine = nullptr;
    LINENODE* topLine = nullptr;
    LINENODE* caretLine = nullptr;
    LINENODE* blockStartLine = nullptr;
    LINENODE* blockEndLine = nullptr;
    LINENODE* freeLines = nullptr;
    TEXTCHUNK* freeChunks = nullptr;
    // Empty or absolute when set through SetPathName. If the current folder cannot be read, a
    // relative path is dropped and the previous value stays.
    std::string pathName;
    std::string autoSaveName;
    int32_t caretLineNumber = 0;
    int32_t visibleLineCount = 0;
    // The low byte is the document kind and the bits above it are independent flags.
    uint32_t status = 0;
    uint16_t selectionMode = 0;
    int32_t caretX = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    // A zero-based byte offset into the caret line, unlike the displayed column, which starts at 1
    // and expands tabs.
    int32_t caretColumn = 0;
    int32_t leftColumn = 0;
    int32_t anchorColumn = 0;
    int32_t anchorLineNumber = 0;
    int32_t untitledNumber = 1;
    // Each block is its own heap array, so a record keeps its address while other blocks are
    // added. The links between lines depend on that.
    std::vector<std::unique_ptr<LINENODE[]>> lineBlocks;   // kMaxLineBlocks slots
    std::vector<std::unique_ptr<TEXTCHUNK[]>> chunkBlocks; // kMaxChunkBlocks slots
    int32_t indentWidth = 2;
    // DisplayColumn falls back to 4 when this is zero or negative.
    int32_t tabWidth = 4;
    CQuilloDocCore* groupResultDoc = nullptr;
    CQuilloDocCore* groupSourceDoc = nullptr;
    std::vector<std::string> findHistory;
    std::vector<std::string> replaceHistory;
    PrintSettings print;
    // A list keeps references to its records valid while others are inserted or removed.
    std::list<UNDOREC> undoList;
    int32_t undoPosition = 0;
    int32_t caretShowCount = 0;
    bool functionListStale = false;
    int64_t fileTime = 0;
    int32_t inUseWarned = 0;
    CQuilloDocCore* primaryDoc = nullptr;
    int32_t copyCount = 0;
    int32_t copyNumber = 0;
    bool restoredCopy = false;
    // The buffer is read-only because its file may not be written (and only then does a
    // writable file make it editable again).
    bool readOnlyFromFile = false;
    std::string caption;
    // Back link given to the constructor, null by default; the buffer does not delete it.
    CQuilloDocCore* document = nullptr;

    void SetFileTime(int64_t t) { fileTime = t; }
    void SetAutoSaveName(std::string name) { autoSaveName = std::move(name); }
};

// Adds behaviour to the plain data through virtual members, so a derived buffer can replace
// individual answers. Copying is disabled because the line pointers of a copy would lead into the
// other buffer's blocks.
class CQuilloBuffer : public CQuilloBufferData {
  public:
    explicit CQuilloBuffer(CQuilloDocCore* doc = nullptr);
    virtual ~CQuilloBuffer() = default;
    CQuilloBuffer(const CQuilloBuffer&) = delete;
    CQuilloBuffer& operator=(const CQuilloBuffer&) = delete;

    virtual bool IsEditLocked() const { return false; }
    virtual bool IsNativeDocument() const { return status & kKindNative; }
    virtual void SetNativeDocument() { SetKind(kKindNative); }
    virtual bool IsTextDocument() const { return status & kKindText; }
    virtual void SetTextDocument() { SetKind(kKindText); }
    virtual bool IsBackupCopyDocument() const { return status & kKindBackupCopy; }
    virtual void SetBackupCopyDocument() { SetKind(kKindBackupCopy); }
    // Tests bit 0x01, which none of the three named kinds uses, so it is true for each of them and
    // also when no kind has been set.
    virtual bool IsNotKindOne() const { return !(status & 0x01); }
    virtual bool IsModified() const { return status & kStatusModified; }
    // Returns true only when the flag really changes, so a second call in a row gives false and a
    // caller can react to the transition alone. The other setters built on `change` answer the
    // same way.
    virtual bool SetModified() { return change(kStatusModified, true); }
    virtual bool ClearModified() { return change(kStatusModified, false); }
    virtual bool IsAutoSavePending() const { return status & kStatusAutoSavePending; }
    virtual bool SetAutoSavePending() { return change(kStatusAutoSavePending, true); }
    virtual bool ClearAutoSavePending() { return change(kStatusAutoSavePending, false); }
    virtual bool IsUntitled() const { return status & kStatusUntitled; }
    virtual bool SetUntitled() { return change(kStatusUntitled, true); }
    virtual bool ClearUntitled() { return change(kStatusUntitled, false); }
    virtual bool IsReadOnly() const { return status & (kStatusReadOnly | kStatusReadOnlyByRequest); }
    virtual void SetReadOnly(bool byRequest);
    virtual void ClearReadOnly(bool byRequest);
    // Only records the lock. IsReadOnly does not look at this bit, so making the buffer read-only
    // is a separate step.
    virtual void SetFileLocked() { status |= kStatusFileLocked; }
    virtual void ClearFileLocked() { status &= ~kStatusFileLocked; }
    virtual bool IsFileLocked() const { return status & kStatusFileLocked; }
    virtual void SetBinaryFile() { status |= kStatusBinary; }
    virtual void ClearBinaryFile() { status &= ~kStatusBinary; }
    virtual bool IsBinaryFile() const { return status & kStatusBinary; }
    // `showFile` decides only whether the line's level is sent to the status display; the caret
    // line is stored either way, and null is accepted.
    virtual void SetCaretLine(LINENODE* line, bool showFile);
    // Relative paths are made absolute against the current folder.
    virtual void SetPathName(const std::string& path);
    virtual void SetCaretLineNumber(int32_t n);
    // Goes through the virtual setter, so the displayed line number follows and an override sees
    // relative moves too.
    virtual void AddCaretLineNumber(int32_t delta) { SetCaretLineNumber(caretLineNumber + delta); }
    virtual void SetSelectionMode(uint16_t mode) { selectionMode = mode; }
    virtual void SetCaretColumn(int32_t column);
    // Hands out the list itself, so changes made through the reference take effect at once. The
    // undo position is a separate number that does not follow them.
    virtual std::list<UNDOREC>& GetUndoList() { return undoList; }
    virtual void SetUndoPosition(int32_t p) { undoPosition = p; }
    virtual int32_t GetUndoPosition() const { return undoPosition; }
    virtual void SetFunctionListStale(bool v) { functionListStale = v; }
    virtual bool IsFunctionListStale() const { return functionListStale; }

    // Page header and footer settings (the print routine reads them; the native document
    // file keeps them). Alignment 0 left, 1 centred, 2 right; any other value prints left.
    virtual void SetHeaderAlign(int32_t v) { print.headerPosition = v; }
    virtual int32_t GetHeaderAlign() const { return print.headerPosition; }
    virtual void SetFooterAlign(int32_t v) { print.footerPosition = v; }
    virtual int32_t GetFooterAlign() const { return print.footerPosition; }
    virtual void SetFooterRule(int32_t v) { print.footerRule = v; }
    virtual int32_t GetFooterRule() const { return print.footerRule; }
    virtual void SetHeaderRule(int32_t v) { print.headerRule = v; }
    virtual int32_t GetHeaderRule() const { return print.headerRule; }
    virtual void SetHeaderFullPath(int32_t v) { print.headerFullPath = v; }
    virtual int32_t GetHeaderFullPath() const { return print.headerFullPath; }
    virtual void SetFooterFullPath(int32_t v) { print.footerFullPath = v; }
    virtual int32_t GetFooterFullPath() const { return print.footerFullPath; }
    virtual void SetHeaderSourceFullPath(int32_t v) { print.headerSourceFullPath = v; }
    virtual int32_t GetHeaderSourceFullPath() const { return print.headerSourceFullPath; }
    virtual void SetFooterSourceFullPath(int32_t v) { print.footerSourceFullPath = v; }
    virtual int32_t GetFooterSourceFullPath() const { return print.footerSourceFullPath; }
    virtual void SetFooterText(std::string text) { print.footerText = std::move(text); }
    // Returns a copy, which stays unchanged when the text is set again.
    virtual std::string GetFooterText() const { return print.footerText; }
    virtual void SetHeaderText(std::string text) { print.headerText = std::move(text); }
    virtual std::string GetHeaderText() const { return print.headerText; }
    // Another program was found holding the document's file, and the user was told.
    virtual void SetFileInUse(int32_t v) { inUseWarned = v; }
    virtual int32_t IsFileInUse() const { return inUseWarned; }

    // The status display; none by default.
    void SetCaretStatus(CaretStatus* s) { caretStatus_ = s; }
    // May be null, so callers have to check before using it.
    CaretStatus* GetCaretStatus() const { return caretStatus_; }
    // "X: " value: the 1-based display column of the caret column, tabs expanded.
    int32_t DisplayColumn() const;

  private:
    // Replaces the kind and keeps the flags: a modified native document with status 0x402 becomes
    // 0x404 when set to text.
    void SetKind(uint32_t kind) { status = (status & ~kStatusKindMask) | kind; }
    bool change(uint32_t bit, bool on);
    // Not owned. The display must outlive its use here or be replaced with null through
    // SetCaretStatus, because the caret setters call it whenever it is set.
    CaretStatus* caretStatus_ = nullptr;
};

} // namespace q3v::ide
