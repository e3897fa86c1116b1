// The application's small services: decimal text, shortened strings, repainting bands of an
// editor view, selection kinds, the file behind a document, editor file kinds, the edit lock
// and "file in use" checks, finding open documents, auto-save slots, tab and indent widths,
// choosing a folder, opening a file with the desktop and running a program.
//
// They work on small interfaces declared here (view window, document file state, document
// list, key table), so the application, view and document classes call them with their own
// state and tests drive them with fakes.
#pragma once

#include "platform/file_lock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CRegistry;

namespace q3v::ide::util {

// Decimal text without the C run time's formatting: the digits and a terminator; the
// number of digits.
int FormatUInt(char* buffer, uint32_t value);
int FormatUShort(char* buffer, uint16_t value);
int FormatByte(char* buffer, uint8_t value);
// The leading decimal digits (at most 9, or 5 accumulated in 16 bits).
uint32_t ParseUInt(const char* text);
uint16_t ParseUShort(const char* text);
// The last byte of the text (the text itself when empty), within its first 260 bytes.
const char* GetLastCharPtr(const char* text);
// Document text is CP932: the lead bytes of a fixed table, whatever the locale.
bool IsLeadByteAt(const char* text, size_t position);
// Text cut to at most `maximum` bytes ending in "..." and never inside a UTF-8 character;
// nothing happens unless maximum < size. The callers use 30 and a 31-byte buffer.
void AbbreviateText(const char* text, size_t maximum, char* buffer, size_t size);

// A view's window as these services need it.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};
class ViewWindow {
public:
    virtual ~ViewWindow() = default;
    virtual Rect ClientRect() const = 0;
    virtual void Invalidate(const Rect& rect, bool erase) = 0;
    virtual void Update() = 0;
};
struct ViewRows {
    int rows = 0;       // rows the view shows (a sub-view's own count, else the buffer's)
    int row_height = 0;
    int caret_row = 0;  // negative: above the view
};
// Invalidates (erasing) the band a redraw code names and updates the window at once.
// 20 caret row to bottom, 40 first row, 50 last row, 60 first n rows, 70 last n + 1 rows,
// others the whole view. Returns the band.
Rect RedrawLines(ViewWindow& window, const ViewRows& view, int code, int n);

// The selection as the document buffer keeps it.
struct SelectionState {
    int mode = 0;
    long start_line_no = 0, end_line_no = 0;
    bool start_is_layer_title = false;
};
// 0 none, 1 in one line (mode 1), 8 lines (or a layer title), 24 within one line.
int GetSelectionKind(const SelectionState& selection);

// The file state of an editor document.
enum DocFlags : uint32_t {
    kDocNew = 0x100,       // no file yet ("Untitled<n>")
    kDocLayered = 0x2,
    kDocReadOnly = 0x200,
    kDocEditLock = 0x1000,
};
struct DocFileState {
    uint32_t flags = 0;
    std::string path;
    int untitled_number = 0;
    bool no_source_file = false;    // a layered document kept without a source file
    bool saved_to_source = false;   // its text was saved to a separate source file
    std::string source_path;
    bool has_current_line = false;
    // The file name of the level-1 line above the current line: nullopt when there is no
    // such line, "" when it carries no name.
    std::optional<std::string> level1_file;
    bool held_by_other = false;     // F0210 was shown for it
    bool skip_in_use_check = false;
    std::optional<q3v::platform::FileLock> lock; // held while the edit lock is set
    std::function<void(int)> update_title; // called with the update code
};
std::string GetDocFileName(const DocFileState& doc);
// "main.c(/work/)" for a document other than the output document and a non-empty path.
void FormatNameWithFolder(bool is_output_document, const std::string& path, std::string& out);
// 0 missing file, 1 INI-style layered document, 2 binary layered document, 3 text file.
int GetQlwFileKind(const std::string& path, const std::string& second_extension);
// 0 free (or nothing to check), 2 held by another process: F0210 the first time, after that
// silently; the document becomes read-only in the editor. (1, a removable drive, does not
// occur.)
int CheckDocFileInUse(DocFileState& doc);
// The edit lock: an advisory lock on the file while the document is edited; the file's
// permissions are never changed.
void LockDocFile(DocFileState& doc);
void UnlockDocFile(DocFileState& doc);

// Open editor documents by path (the same file) or by name (equal after normalisation).
struct DocumentEntry {
    std::string path;
    bool is_new = false;
    int untitled_number = 0;
};
int FindDocumentByPath(std::vector<DocumentEntry>& docs, const std::string& path);
int FindDocumentByName(std::vector<DocumentEntry>& docs, const std::string& name);

// The first free "TempFileName<n>" (n 1-64) of section "Quillo_AutoSave"; empty when every
// slot is taken (the caller then skips the auto-save).
std::string GetFreeAutoSaveKey(const CRegistry& registry);

// Tab widths are 2, 4 or 8 and indent widths 0, 2, 4 or 8; a document's own width outside
// them reads as the global one.
struct WidthSettings {
    int tab = 4, indent = 4;
    bool tab_per_document = false, indent_per_document = false;
};
int GetTabSize(const WidthSettings& settings, const int* document_tab);
int GetIndentSize(const WidthSettings& settings, const int* document_indent);
// A relative path made full against the base folder; full paths unchanged.
std::string MakePathInBaseFolder(const std::string& base_folder, const std::string& path);

// The key table: command ids and the key texts of their assignments, in table order.
class KeyTable {
public:
    virtual ~KeyTable() = default;
    virtual size_t Count() const = 0;
    virtual uint32_t CommandAt(size_t index) const = 0;
    virtual std::string KeyTextAt(size_t index) const = 0;
};
std::string GetShortcutText(const KeyTable& keys, uint32_t command);

// The folder chooser with the environment's caption; the start folder is used when it holds
// something, else the current folder.
std::string SelectFolder(const std::string& start);
// Opens the file with the desktop's program.
bool ShellOpen(const std::string& file, const std::string& folder);
// Starts the command line (split by the command-line rule, no shell; the show state is
// ignored). 0 not started, 1 started (and, with wait, ended by itself), 2 ended by Esc.
// With wait, `exit_code` receives the program's exit status (-N for signal N).
int RunProcess(const std::string& command_line, int show, bool wait, int* exit_code = nullptr);

} // namespace q3v::ide::util
