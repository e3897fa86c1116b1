/*
 * Builds the body and header lines of the symbol table list and the cross-reference list. During
 * the pass, add() collects references by symbol sequence and statement; the lists are made
 * afterwards. Both walk sorted_symbols() and take their columns from fields_of(), which adds the
 * segment's start to the symbol's value, so segments must have their places by then. The
 * cross-reference list then joins each symbol to its references through the sequence number.
 */
#include "asm/assembler/symbol_list.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/segments.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace q3v::asm_ {

namespace {

// The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
// which a plain char can hold.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Text beyond 511 characters is cut. The lists therefore limit symbol names by a precision here or
// append them to the line themselves.
std::string format(const char* f, auto... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, f, args...);
    return buf;
}

// The fields every list shows for a symbol.
struct Fields {
    std::string value, r, attr, rtyp, segname;
};

// External and undefined symbols return early with placeholders as wide as the value column.
// Segment, macro and module names return with value and r empty, which the callers' field widths
// turn into blanks.
Fields fields_of(const Symbol& s, const SymbolTable& sy, const SegmentTable& segs, bool banks,
                 Diagnostics& diag) {
    Fields f;
    // Only numbers from 1 up to but not including kSegModule are looked up; for others the start
    // is 0 and the symbol counts as not relocatable.
    const Segment* seg = s.segment >= 1 && s.segment < kSegModule
                             ? const_cast<SegmentTable&>(segs).get(s.segment)
                             : nullptr;
    uint32_t start = seg ? seg->start() + seg->bank_base : 0;
    bool relocatable = seg && !seg->is_absolute();
    if (seg) f.segname = std::string(sy.name(*seg->name));
    const uint8_t k = s.kind();
    if (s.is_external()) {
        f.value = s.is_bit_kind() || (s.attribute & kAttrBitValued) ? "----H.-"
                  : banks                                           ? "-----H  "
                                                                    : "----H  ";
        f.r = "E";
        f.rtyp = s.is_bit_kind() || (s.attribute & kAttrBitValued) ? "EXTB" : "EXT ";
        return f;
    }
    if (k == kUndefined) {
        f.value = banks ? "********" : "*******";
        f.r = "*";
        f.attr = "*****";
        f.rtyp = "****";
        return f;
    }
    f.rtyp = s.is_public() ? "PUB " : "";
    switch (k) {
    case kNumber:
        // A number with the address attribute is shown as ADDR, just as a label is.
        f.attr = (s.attribute & kAttrAddress) ? "ADDR " : "NUM  ";
        break;
    case kSetSymbol:
        f.attr = "SET  ";
        break;
    case kLabel:
        f.attr = "ADDR ";
        break;
    case kSfrAlias:
        f.attr = "SFR  ";
        break;
    case kSfrpAlias:
        f.attr = "SFRP ";
        break;
    case kSegmentName: {
        const Segment* own = const_cast<SegmentTable&>(segs).get(s.segment);
        f.attr = !own || own->type == kSegCode ? "CSEG "
                 : own->type == kSegData       ? "DSEG "
                                               : "BSEG ";
        f.segname.clear();
        return f;
    }
    case kMacroName:
        f.attr = "MAC  ";
        f.segname.clear();
        return f;
    case kModuleName:
        f.attr = "MOD  ";
        f.segname.clear();
        return f;
    case kBitRegister:
        f.attr = "RBIT ";
        break;
    case kBitSfr:
        f.attr = "SFBIT";
        break;
    case kBitAddress:
    case kBitMemory:
    case kBitSegment:
        f.attr = "SABIT";
        break;
    default:
        diag.fatal(Msg::C2921);
    }
    // The value becomes an address by adding the segment's start and bank base. Without banks,
    // FE20H with bit 3 gives "FE20H.3", and 12H as a plain value gives "  12H  "; both fill seven
    // columns, and banks add an eighth.
    uint32_t v = s.value + start;
    if (s.is_bit_kind())
        f.value = upper(format(banks ? "%5xH.%1x" : "%4xH.%1x", v, s.value2 & 7u));
    else
        f.value = upper(format(banks ? "%5xH  " : "%4xH  ", v));
    if (relocatable) f.r = "R";
    return f;
}

void rtrim(std::string& s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

} // namespace

// References must arrive in statement order: the backward scan stops at the first record of
// another statement. If LAB was noted as a use in statement 1 and is then declared there, the use
// is erased and only the declaration stays.
void CrossReferences::add(const Symbol& s, XrefKind kind, uint32_t statement) {
    if (!on_) return;
    if (kind != XrefKind::Use) {
        // The name of a declaration or definition is not also a use of it.
        for (size_t i = refs_.size(); i-- > 0 && refs_[i].statement == statement;)
            if (refs_[i].symbol == s.sequence && refs_[i].kind == XrefKind::Use) {
                refs_.erase(refs_.begin() + static_cast<long>(i));
                break;
            }
    }
    // Checked after the erase, so a declaration that replaces a use still fits when the list is
    // full.
    if (refs_.size() >= kMaxRecords) a_.diag().fatal(Msg::F2924);
    refs_.push_back({s.sequence, kind, statement});
}

std::vector<const Symbol*> sorted_symbols(const SymbolTable& sy) {
    std::vector<const Symbol*> v;
    v.reserve(sy.size());
    for (const Symbol* s = sy.first(); s; s = SymbolTable::next(s))
        v.push_back(s);
    // Names compare as signed bytes.
    std::sort(v.begin(), v.end(), [&](const Symbol* a, const Symbol* b) {
        std::string_view x = sy.name(*a), y = sy.name(*b);
        size_t n = std::min(x.size(), y.size());
        for (size_t i = 0; i < n; ++i) {
            auto p = static_cast<signed char>(x[i]), q = static_cast<signed char>(y[i]);
            if (p != q) return p < q;
        }
        return x.size() < y.size();
    });
    return v;
}

ListSection symbol_table_list(const SymbolTable& sy, const SegmentTable& segs,
                              const SymbolListSettings& s, Diagnostics& diag) {
    ListSection out;
    const int w = s.width;
    // With long names, width 132 gives 132 / 53 = 2 entries and width 80 gives 1. With short names
    // the limits are fixed: 92 gives 2, 93 to 125 give 3, and 126 gives 4.
    const int per_line = s.long_names ? std::max(1, w / 53) : w < 93 ? 2 : w <= 125 ? 3 : 4;
    out.header.push_back("          Symbol Table List");
    out.header.push_back("");
    std::string piece = s.long_names
                            ? (s.banks ? " VALUE   ATTR  RTYP NAME                             "
                                       : " VALUE  ATTR  RTYP NAME                             ")
                            : " VALUE  ATTR  RTYP NAME          ";
    std::string head;
    for (int i = 0; i + 1 < per_line; ++i)
        head += piece;
    head += s.banks && s.long_names ? " VALUE   ATTR  RTYP NAME" : " VALUE  ATTR  RTYP NAME";
    out.header.push_back(head);
    out.header.push_back("");
    const char* vw = s.banks ? "%8s %5s %4s " : "%7s %5s %4s ";
    // Without banks the fields before the name take 19 columns, so at width 132 a piece of 112
    // characters and its backslash just fill the line.
    const size_t piece_len = static_cast<size_t>(std::max(1, w - 20));
    std::vector<const Symbol*> v = sorted_symbols(sy);
    // The module name that NAME replaced is no symbol of the source unless the source uses it.
    std::erase_if(v, [](const Symbol* p) { return p->flags & kFlagSetAside; });
    std::string line;
    int on_line = 0;
    // An empty line is not added, so flushing twice does no harm.
    auto flush = [&] {
        if (!line.empty()) out.lines.push_back(line);
        line.clear();
        on_line = 0;
    };
    for (size_t i = 0; i < v.size(); ++i) {
        const Symbol& sym = *v[i];
        Fields f = fields_of(sym, sy, segs, s.banks, diag);
        std::string name(sy.name(sym));
        // A name of more than 32 characters does not share its line: what is pending goes out
        // first, and its own line is flushed after it.
        bool alone = s.long_names && name.size() > 32;
        if (alone) flush();
        bool last = alone || on_line + 1 == per_line || i + 1 == v.size();
        if (!last) {
            line += format(s.long_names ? "%*s %5s %4s %-31.31s  " : "%*s %5s %4s %-8.8s      ",
                           s.banks ? 8 : 7, f.value.c_str(), f.attr.c_str(), f.rtyp.c_str(),
                           name.c_str());
            ++on_line;
            continue;
        }
        line += format(vw, f.value.c_str(), f.attr.c_str(), f.rtyp.c_str());
        // A name longer than the line allows continues after 19 blanks.
        for (size_t p = 0; p < name.size() || p == 0; p += piece_len) {
            if (p) line = std::string(19, ' ');
            line += name.substr(p, piece_len);
            if (p + piece_len < name.size()) {
                line += '\\';
                out.lines.push_back(line);
            }
        }
        flush();
    }
    flush();
    return out;
}

ListSection cross_reference_list(const SymbolTable& sy, const SegmentTable& segs,
                                 const CrossReferences& refs, const SymbolListSettings& s,
                                 Diagnostics& diag) {
    ListSection out;
    const int w = s.width;
    // Each reference takes seven columns: a blank, five digits and a mark. Width 132 with long
    // names gives (132 - 45) / 7 = 12. The minimum of 1 is needed because the count, raised before
    // it is compared, would never meet 0 and no line would wrap.
    const int per_line = std::max(1, s.long_names ? (w - 45) / 7 : (w - 38) / 7);
    out.header.push_back("          Cross-Reference List");
    out.header.push_back("");
    out.header.push_back(!s.long_names ? "NAME      VALUE  R ATTR  RTYP SEGNAME  XREFS"
                         : s.banks     ? "NAME             VALUE   R ATTR  RTYP SEGNAME  XREFS"
                                       : "NAME             VALUE  R ATTR  RTYP SEGNAME  XREFS");
    out.header.push_back("");

    std::vector<CrossReferences::Ref> r = refs.refs();
    // Sorting by symbol first is what allows the binary search below. The stable sort keeps
    // references of one symbol in one statement in the order they were recorded.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return a.symbol != b.symbol ? a.symbol < b.symbol : a.statement < b.statement;
    });
    const int vwid = s.banks ? 8 : 7;
    // Continuation lines begin under the first reference: 16 for the name, 7 for the value and 22
    // for the other fields make 45 columns, or 46 with banks.
    const size_t prefix = (s.long_names ? 16 : 9) + static_cast<size_t>(vwid) + 22;
    for (const Symbol* sym : sorted_symbols(sy)) {
        // A symbol with no flags is listed; one with flags is listed only if the bit of value 2 is
        // among them, so 3 is listed and 1 is not.
        if (sym->flags != 0 && !(sym->flags & 2)) continue;
        Fields f = fields_of(*sym, sy, segs, s.banks, diag);
        std::string name(sy.name(*sym));
        auto it = std::lower_bound(r.begin(), r.end(), sym->sequence,
                                   [](const auto& a, uint32_t q) { return a.symbol < q; });
        std::string text;
        int n = 0;
        std::vector<std::string> lines;
        std::string fieldtext = format("%*s %1s %5s %4s %-8s", vwid, f.value.c_str(), f.r.c_str(),
                                       f.attr.c_str(), f.rtyp.c_str(), f.segname.c_str());
        std::string first;
        if (!s.long_names) {
            first = format("%-8.8s ", name.c_str()) + fieldtext;
        } else if (name.size() <= 15) {
            first = format("%-15.15s ", name.c_str()) + fieldtext;
        } else {
            // A long name of 16 characters or more gets lines of its own, in pieces that leave one
            // column for the backslash. The fields follow on the next line behind 16 blanks.
            size_t cut = static_cast<size_t>(std::max(1, w - 1));
            for (size_t p = 0; p < name.size(); p += cut) {
                std::string piece = name.substr(p, cut);
                if (p + cut < name.size()) piece += '\\';
                out.lines.push_back(piece);
            }
            first = std::string(16, ' ') + fieldtext;
        }
        std::string cur = first;
        for (; it != r.end() && it->symbol == sym->sequence; ++it) {
            bool full = n + 1 == per_line;
            // A declaration is marked '@', a definition '#', and a use has no visible mark.
            char mark = it->kind == XrefKind::Use           ? ' '
                        : it->kind == XrefKind::Declaration ? '@'
                                                            : '#';
            cur += format(" %5u", static_cast<unsigned>(it->statement));
            if (!(full && it->kind == XrefKind::Use)) cur += mark;
            if (++n == per_line) {
                rtrim(cur);
                out.lines.push_back(cur);
                cur = std::string(prefix, ' ');
                n = 0;
            }
        }
        // When the references exactly fill a line, cur holds only blanks, trims to nothing and
        // adds no line. A symbol without references still gives its line of fields.
        rtrim(cur);
        if (!cur.empty() || n) out.lines.push_back(cur);
    }
    return out;
}

} // namespace q3v::asm_
