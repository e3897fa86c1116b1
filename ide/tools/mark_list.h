// The environment's named marks: at most 20 named lines across all documents, bound to an
// open document's line while it is open and kept as a file path and line number otherwise,
// stored between runs below "MarkJumpList". The list follows the editor through the line
// watch: changed lines refresh a mark's text, deleted and joined lines take their marks with
// them, rebuilt blocks move them, a reload or a close unbinds them with their line numbers,
// and a freed line never keeps one.
//
// Names and texts are CP932 like document text; file paths and the store are UTF-8.
#pragma once

#include "ide/editor/line_watch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;
struct LINENODE;

inline constexpr int kMaxMarks = 20;
inline constexpr int kMarkNameBytes = 5119;
// A mark's text before its terminator.
inline constexpr int kMarkTextBytes = 5120;

struct MARKJUMPREC {
    CQuilloDocCore* document = nullptr;
    LINENODE* line = nullptr;
    std::string name;
    std::string file;
    std::string text;
    int32_t lineNumber = 0;
    bool IsBound() const { return document && line; }
};

// The string values "Mark1", "Mark2" ... of the store.
class MarkStore {
  public:
    virtual ~MarkStore() = default;
    // Missing values read as nothing.
    virtual std::optional<std::string> Read(int number) = 0;
    virtual void Write(int number, const std::string& value) = 0;
    virtual void Delete(int number) = 0;
    virtual int ValueCount() = 0;
};

// The store's key "MarkJumpList" below the environment's settings.
class RegistryMarkStore : public MarkStore {
  public:
    std::optional<std::string> Read(int number) override;
    void Write(int number, const std::string& value) override;
    void Delete(int number) override;
    int ValueCount() override;
};

// What marks need to know about documents from the environment.
class MarkHost {
  public:
    virtual ~MarkHost() = default;
    // The file that holds the line (a member file of a document made of several); empty for
    // a document never saved. By default the document's path.
    virtual std::string FileNameForLine(CQuilloDocCore& doc, LINENODE* line);
    virtual bool IsOutputDocument(CQuilloDocCore&) { return false; }
    virtual int TabSize(CQuilloDocCore& doc);
    // A document made of several files whose file is told line by line: its line numbers are
    // counted from the line's top-level line (unless it keeps its source in a separate file,
    // `separate`) and are one more than the position.
    virtual bool TellsFileByLine(CQuilloDocCore&, bool* separate) {
        *separate = false;
        return false;
    }
};

class CMarkList : public LineWatch {
  public:
    CMarkList(MarkStore& store, MarkHost& host);
    ~CMarkList() override;
    CMarkList(const CMarkList&) = delete;
    CMarkList& operator=(const CMarkList&) = delete;

    // A cleared record appended to the list; null when the list is full.
    MARKJUMPREC* NewMarkJumpDispPointerClear();
    // A mark on the document's caret line; false (nothing done) without a document, with an
    // empty name, a full list or a name already there.
    bool Add_MarkJump(CQuilloDocCore* doc, const std::string& name);
    // The document closes: its marks keep a file and line number, or go when it had none.
    void CloseFile_MarkJumpListRenewal(CQuilloDocCore& doc);
    void Record_Clear_MarkJumpList();
    void ReadFile_MarkJumpList();
    // Cuts the first comma-separated field off the buffer.
    static std::string Get_CharacterTokenParam(std::string& buffer);
    void UpdateMarkLine(LINENODE* line, CQuilloDocCore& doc, bool keep);
    void ChangeMarkJumpListInfo(LINENODE* oldFirst, LINENODE* oldTitle, LINENODE* newFirst,
                                CQuilloDocCore& doc);
    void ChangeFNameMarkJumpList(CQuilloDocCore& doc);
    void DeleteMarkChain(LINENODE* first, LINENODE* title, CQuilloDocCore& doc);
    void DeleteMarkChainList(bool deleteThem);
    // Every tab replaced by exactly `tabWidth` spaces, the result at most 5120 bytes.
    static void ReplaceTab_Space(std::string& text, int tabWidth);

    // A line's text as a mark shows it: leading blanks and tabs gone, tabs expanded.
    std::string MarkTextOf(CQuilloDocCore& doc, LINENODE* line);
    // The file a mark on the line names ("Untitled<n>" for a document without one).
    std::string MarkFileOf(CQuilloDocCore& doc, LINENODE* line);

    int Count() const { return int(m_marks.size()); }
    MARKJUMPREC* At(int index);
    // Position of the mark of that name (exact bytes), -1 for none.
    int IndexOf(std::string_view name) const;
    MARKJUMPREC* Find(std::string_view name);
    bool Delete(std::string_view name);
    void Clear();
    void Bind(MARKJUMPREC& mark, CQuilloDocCore& doc, LINENODE* line);
    // Whether the bound mark's line is still one of its document's lines.
    bool IsLineInDocument(const MARKJUMPREC& mark) const;

    // The stored form of a mark and back. A comma or percent sign inside the name or the
    // file is written as %2C or %25; the text is everything after the third comma.
    static std::string FormatValue(const MARKJUMPREC& mark);
    static MARKJUMPREC ParseValue(std::string value);
    static int32_t ParseLineNumber(std::string_view field);

    // LineWatch.
    void LineChanged(CQuilloDocCore& doc, LINENODE* line) override;
    void LineJoined(CQuilloDocCore& doc, LINENODE* line) override;
    void LinesLeaving(CQuilloDocCore& doc, LINENODE* first, LINENODE* last) override;
    void BlockRebuilt(CQuilloDocCore& doc, LINENODE* oldFirst, LINENODE* oldLast,
                      LINENODE* newFirst) override;
    void LineFreed(CQuilloDocCore& doc, LINENODE* line) override;
    void PathChanged(CQuilloDocCore& doc) override { ChangeFNameMarkJumpList(doc); }
    void LinesReplaced(CQuilloDocCore& doc) override;
    void DocumentGone(CQuilloDocCore& doc) override;

  private:
    void Erase(int index);

    MarkStore& m_store;
    MarkHost& m_host;
    std::vector<std::unique_ptr<MARKJUMPREC>> m_marks;
    std::vector<MARKJUMPREC*> m_pending;
};

} // namespace q3v::ide
