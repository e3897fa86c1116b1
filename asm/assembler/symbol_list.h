// The symbol table list (-ks) and the cross-reference list (-kx) that follow the segment
// information in the assemble list: the symbols sorted by name, their attributes and, in the
// cross-reference list, the statements that declare, define and use each one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class Diagnostics;
class SegmentTable;
class SymbolTable;
struct Symbol;

enum class XrefKind : uint16_t { Use = 1, Declaration = 2, Definition = 3 };

// The references of pass 2, in statement order. At most 65534; one more is F2924.
class CrossReferences {
  public:
    static constexpr size_t kMaxRecords = 65534;

    explicit CrossReferences(Assembler& a) : a_(a) {}
    // Recording is on only in pass 2 of a run with -kx.
    void set_recording(bool on) { on_ = on; }
    bool recording() const { return on_; }
    void clear() { refs_.clear(); }
    void add(const Symbol& s, XrefKind kind, uint32_t statement);

    struct Ref {
        uint32_t symbol; // creation sequence of the symbol
        XrefKind kind;
        uint32_t statement;
    };
    const std::vector<Ref>& refs() const { return refs_; }

  private:
    Assembler& a_;
    bool on_ = false;
    std::vector<Ref> refs_;
};

// What the lists need to know of the run.
struct SymbolListSettings {
    int width = 132;
    bool long_names = true;
    bool banks = false; // two or more device banks
};

// One section of the list: its header lines (repeated on every page) and its body lines.
struct ListSection {
    std::vector<std::string> header;
    std::vector<std::string> lines;
};

// The symbols in list order (names compared as signed bytes).
std::vector<const Symbol*> sorted_symbols(const SymbolTable& sy);

// A symbol kind the lists do not know is C2921.
ListSection symbol_table_list(const SymbolTable& sy, const SegmentTable& segs,
                              const SymbolListSettings& s, Diagnostics& diag);
ListSection cross_reference_list(const SymbolTable& sy, const SegmentTable& segs,
                                 const CrossReferences& refs, const SymbolListSettings& s,
                                 Diagnostics& diag);

} // namespace q3v::asm_
