// The function scanner: reads a document's lines as C text and finds the function
// definitions (name, line, source file) and, for the automatic layering, the lines on which
// definitions and the control structures named by the layering rules begin.
//
// The function-list window derives from CFncViewScan; callers without a window (DDE, jump to
// definition, the layering) use this class alone.
#pragma once

#include "ide/document/auto_layer.h"

#include "ide/editor/line_node.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;

// One function found; the list ends with an entry whose name is empty.
struct FNCENTRY {
    uint8_t kind = 0; // 0 ordinary, 1 first of a new top-level layer, 2 in a flat list
    std::string file;
    std::string name;
    uint32_t line = 0; // 1-based over all lines, closed layers included
    FNCENTRY* next = nullptr;
};

inline constexpr uint8_t kFncOrdinary = 0;
inline constexpr uint8_t kFncNewLayer = 1;
inline constexpr uint8_t kFncFlat = 2;

// An owning singly linked list of entries, in document order, always ending with one
// empty entry that receives the next function.
class FncEntryList {
  public:
    FncEntryList();
    ~FncEntryList();
    FncEntryList(const FncEntryList&) = delete;
    FncEntryList& operator=(const FncEntryList&) = delete;

    FNCENTRY* Head() const { return m_head; }
    // The entry that receives the next function (the empty last one).
    FNCENTRY* Tail() const { return m_tail; }
    // Frees every entry but the last, which becomes the head with its file text emptied.
    void Reset();
    // Appends a new empty entry after the tail and makes it the tail.
    FNCENTRY* Append();
    // The found entries (the empty end excluded).
    std::vector<const FNCENTRY*> Entries() const;

  private:
    FNCENTRY* m_head;
    FNCENTRY* m_tail;
};

// The structure kinds, `LAYERSCANREC` and `LayerRules` are the layering engine's
// (ide/document/auto_layer.h), so the scanner and the engine share one definition.

// How the document's list is to be grouped and where a marked-range scan runs.
struct FncScanOptions {
    bool flatList = false;        // the list window's flat-list choice
    bool singleFile = false;      // the document keeps one source file in all its layers
    bool embedsAssembler = false; // an older document embedding an assembler source
    bool markedRange = false;     // structure scan of the block just inserted
    LINENODE* rangeStart = nullptr;
    LINENODE* rangeEnd = nullptr;
};

class CFncViewScan {
  public:
    static constexpr int kHistoryBytes = 2000;
    static constexpr int kLineBufferBytes = 5120;
    static constexpr int kMaxWordBytes = 2000;
    static constexpr uint8_t kSeparator = 0;
    static constexpr uint8_t kEndMark = 0xFF;

    explicit CFncViewScan(CQuilloDocCore* doc = nullptr);
    virtual ~CFncViewScan();

    CQuilloDocCore* Document() const { return m_doc; }
    void SetDocument(CQuilloDocCore* doc) { m_doc = doc; }
    FncScanOptions& Options() { return m_options; }
    LayerRules& Rules() { return m_rules; }
    FncEntryList& List() { return m_list; }
    char* LineBuffer() { return m_lineBuffer.data(); }

    // Reads the whole document into `list` (the object's own list when null), which is reset
    // first. False when no document is given.
    bool CollectFunctions(CQuilloDocCore* doc, FncEntryList* list = nullptr);
    // The structure records of the object's document (or of its marked range) in `records`,
    // which is cleared first. False without a document, or in range mode without a start.
    bool ScanStructureLines(std::vector<LAYERSCANREC>& records);
    // The word's kind when it is a keyword whose rule is on.
    bool GetLayerRuleKind(std::string_view word, uint32_t* kind) const;
    // Records one character after `position` in the ring; its position comes back.
    static int PushHistory(int position, uint8_t character, uint8_t* ring);
    // The file name without folder (at most 256 characters), or "Untitled" with the
    // document's untitled number when it has no path.
    static std::string GetDocumentName(const CQuilloDocCore* doc);
    // Whether ';' starts a comment in the lines of the top-level line `top`: an assembler
    // member source, or any line of a plain document named ".asm" (any case).
    static bool SemicolonComments(const CQuilloDocCore& doc, const LINENODE* top);

  protected:
    // Called for every entry found in the object's own document, whichever list receives it
    // (the window fills its tree).
    virtual void OnFunctionFound(const FNCENTRY&) {}

  private:
    enum class Mode { functions, structures };
    struct Pass;
    void Run(Pass& pass);

    CQuilloDocCore* m_doc;
    FncScanOptions m_options;
    LayerRules m_rules;
    FncEntryList m_list;
    std::array<char, kLineBufferBytes> m_lineBuffer{};
};

} // namespace q3v::ide
