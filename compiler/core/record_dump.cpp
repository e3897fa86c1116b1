/*
 * Renders the linked records of up to three slots as indented text, starting from the root word in
 * the node slot. The walk turns each record into one line, and building that line queues the
 * records it links to, which are printed after it. Labels are shared by every part, so a record
 * keeps one name throughout. The order in run() matters: the statement walk gathers the section
 * heads that the chains start from, and the symbol table comes last because it prints in full just
 * what the walks have not shown. Positions count 4-byte words, and 0 means no record.
 */
#include "compiler/core/record_dump.h"

#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <tuple>

namespace q3v::core {
namespace {

// The values index both names in kind_label and counts_ in Dumper, so a new kind needs a name at
// the same place and a larger counts_.
enum class Kind { Sym, Typ, Vect, Para, Mem, Sec, Asm, Stmt, Expr, Mac };

const char* kind_label(Kind k) {
    static const char* const names[] = {"sym", "typ", "vect",  "para",  "mem",
                                        "sec", "asm", "snode", "enode", "mac"};
    return names[static_cast<int>(k)];
}

// Escapes to plain ASCII on one line, so the dump stays line-based whatever bytes a record holds.
// The loop variable is unsigned so that bytes from 0x80 up compare as large values and print with
// two digits: 0xE9 gives \xe9, a carriage return \x0d.
std::string quoted_text(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c >= 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            out += b;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string hex(std::uint32_t v) {
    return dump_hex(v);
}
std::string quoted(std::string_view s) {
    return quoted_text(s);
}

// A record waiting to be printed; indent counts levels of two spaces.
struct Item {
    Kind kind;
    std::uint32_t pos;
    int indent;
};

class Dumper {
  public:
    Dumper(const DumpInput& in, const DumpOptions& opt, std::ostream& out)
        : in_(in), opt_(opt), out_(out) {}

    void run();

  private:
    int slot_of(Kind k) const {
        if (k == Kind::Stmt || k == Kind::Expr) return in_.vmnode;
        if (k == Kind::Mac) return in_.vmmac;
        return in_.vmsym;
    }
    // True if the whole record lies inside the slot. The byte count is rounded up to 4-byte words:
    // 53 bytes take (53 + 3) / 4 = 14 words, so a record at 10 needs an end of at least 24. The
    // sum is done in 64 bits, so a damaged position near the top of the 32-bit range cannot wrap
    // round and pass.
    bool readable(int slot, std::uint32_t pos, std::uint32_t bytes) const {
        if (slot < 0 || pos == 0 || !vslot_open(slot)) return false;
        std::uint64_t end = vgetpos(slot);
        return pos + (static_cast<std::uint64_t>(bytes) + 3) / 4 <= end;
    }
    // Leaves r untouched and returns false when the position is 0 or out of range; the line
    // methods then print "unreadable" instead of calling vget.
    template <class Rec> bool load(Kind k, std::uint32_t pos, Rec& r) const {
        int slot = slot_of(k);
        if (!readable(slot, pos, Rec::kSize)) return false;
        vget(slot, pos, r.data(), static_cast<std::uint32_t>(Rec::kSize));
        return true;
    }
    // Text of at most `max` bytes at pos of a slot, cut at its NUL.
    std::string text_at(int slot, std::uint32_t pos, std::uint32_t max, bool cut = true) const {
        if (slot < 0 || pos == 0 || !vslot_open(slot)) return {};
        std::uint64_t end = vgetpos(slot);
        if (pos >= end) return {};
        // Limits the read to what the slot still holds: with two words left and max 256, n is 8. A
        // wrong length in a record therefore shortens the text and does not read past the end.
        auto n = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(max, static_cast<std::uint64_t>(end - pos) * 4));
        std::string s(n, '\0');
        vget(slot, pos, s.data(), n);
        // strnlen, because the bytes read may contain no NUL. Callers that know the stored length
        // pass cut = false, which keeps embedded NULs visible.
        if (cut) s.resize(::strnlen(s.data(), n));
        return s;
    }
    // A missing name prints as a bare 0, which keeps it apart from an empty one, printed as two
    // quotes.
    std::string name_at(std::uint32_t pos) const {
        return pos == 0 ? "0" : quoted(text_at(in_.vmsym, pos, 256));
    }

    // Asking for a label is what assigns the number, even if the record is never printed. Adding,
    // dropping or reordering calls to this method therefore renumbers the dump. The count is
    // raised before use, so each kind starts at 1.
    std::string label(Kind k, std::uint32_t pos) {
        if (pos == 0) return "0";
        auto key = std::make_pair(k, pos);
        auto it = labels_.find(key);
        if (it == labels_.end()) it = labels_.emplace(key, ++counts_[static_cast<int>(k)]).first;
        std::string s = std::string(kind_label(k)) + "#" + std::to_string(it->second);
        if (opt_.positions) s += "@" + std::to_string(pos);
        return s;
    }
    // A link that is followed: its record is printed below the current one.
    std::string link(Kind k, std::uint32_t pos, std::vector<Item>& kids, int indent) {
        // The test only keeps the queue short. Two links can queue the same record before either
        // is printed, so walk tests again.
        if (pos != 0 && !printed_.count({k, pos})) kids.push_back({k, pos, indent});
        return label(k, pos);
    }

    void walk(Kind k, std::uint32_t pos, int indent);
    std::string line_of(const Item& it, std::vector<Item>& kids, std::vector<Item>& next);
    std::string sym_line(std::uint32_t pos, std::vector<Item>& kids, int in);
    std::string typ_line(std::uint32_t pos, std::vector<Item>& kids, int in);
    std::string node_slot(Link l, std::uint32_t v, std::vector<Item>& kids, int in,
                          const EnodeRec* e);
    std::string stmt_line(std::uint32_t pos, std::vector<Item>& kids, std::vector<Item>& next,
                          int in);
    std::string expr_line(std::uint32_t pos, std::vector<Item>& kids, int in);

    void sections();
    void macros();
    void references();
    void symbol_table();

    // The three references are not copies: the caller's input, options and stream must outlive the
    // Dumper.
    const DumpInput& in_;
    const DumpOptions& opt_;
    std::ostream& out_;
    std::map<std::pair<Kind, std::uint32_t>, int> labels_;
    // Only the presence of a key counts; it is separate from labels_ because a record can be named
    // without being printed.
    std::map<std::pair<Kind, std::uint32_t>, bool> printed_;
    int counts_[10] = {};
    std::vector<std::uint32_t> section_heads_;
};

// Depth-first walk with its own stack in place of recursion, so a long statement list or a deep
// expression does not use up the call stack.
void Dumper::walk(Kind k, std::uint32_t pos, int indent) {
    std::vector<Item> stack{{k, pos, indent}};
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        if (it.pos == 0 || printed_.count({it.kind, it.pos})) continue;
        // Marked before its line is built, so a record that links to itself, directly or through
        // others, is not printed twice and a cycle ends.
        printed_[{it.kind, it.pos}] = true;
        std::vector<Item> kids, next;
        // The line is built before the record's own label is asked for. A record that nobody has
        // named yet thus takes its number after the ones its line mentions.
        std::string text = line_of(it, kids, next);
        out_ << std::string(static_cast<std::size_t>(it.indent) * 2, ' ') << label(it.kind, it.pos)
             << " = " << text << "\n";
        // The stack reverses order, so siblings go in first and children last, back to front. With
        // kids A, B and next N the pushes are N, B, A and the output is A with all below it, then
        // B, then N.
        for (const Item& n : next)
            stack.push_back(n);
        for (auto r = kids.rbegin(); r != kids.rend(); ++r)
            stack.push_back(*r);
    }
}

// Driven by the field table of SymRec, so fields appear in table order. Names choose the form:
// text, followed link, bare label, hexadecimal, or decimal for the rest.
std::string Dumper::sym_line(std::uint32_t pos, std::vector<Item>& kids, int in) {
    SymRec s;
    if (!load(Kind::Sym, pos, s)) return "unreadable";
    std::string o;
    for (const RecordField& f : SymRec::fields()) {
        std::string_view n = f.name;
        std::uint32_t v = load_le(s.data() + f.offset, f.width);
        o += std::string(n) + "=";
        if (n == "name" || n == "file")
            o += name_at(v);
        else if (n == "type")
            o += link(Kind::Typ, v, kids, in + 1);
        else if (n == "init")
            o += link(Kind::Expr, v, kids, in + 1);
        else if (n == "next")
            o += label(Kind::Sym, v); // hash chains and declarator lists are not followed
        else if (n == "cls" || n == "storage" || n == "refs" || n == "done")
            o += hex(v);
        else
            o += std::to_string(v);
        o += " ";
    }
    // Drops the space after the last field; this needs a field table with at least one entry.
    o.pop_back();
    return o;
}

// Prints the full kind word but selects by kind_code(), since the remaining words are read
// differently for each kind. Only the words that are links for a kind go through ln; the others
// are printed as numbers and not followed.
std::string Dumper::typ_line(std::uint32_t pos, std::vector<Item>& kids, int in) {
    TypRec t;
    if (!load(Kind::Typ, pos, t)) return "unreadable";
    const std::uint32_t k = t.kind_code();
    std::string o = "kind=" + hex(t.kind());
    std::string_view kn = type_kind_name(k);
    if (!kn.empty()) o += ":" + std::string(kn);
    auto num = [&](const char* n, std::uint32_t v) {
        o += std::string(" ") + n + "=" + std::to_string(v);
    };
    auto ln = [&](const char* n, Kind lk, std::uint32_t v) {
        o += std::string(" ") + n + "=" + link(lk, v, kids, in + 1);
    };
    switch (k) {
    case kTyStruct:
    case kTyUnion:
    case kTyEnum:
    case kTyChar:
    case kTyUchar:
        num("size", t.size());
        if (k == kTyChar || k == kTyUchar) {
            if (t.list() != 0)
                ln("list", Kind::Mem, t.list());
            else
                num("list", 0);
        } else {
            ln("list", Kind::Mem, t.list());
        }
        o += " tag=" + label(Kind::Sym, t.tag());
        // Queued without the test that link makes; walk drops it if it has been printed, as
        // happens when the tag symbol led to this type.
        if (t.tag() != 0) kids.push_back({Kind::Sym, t.tag(), in + 1});
        num("repr", t.repr());
        break;
    case kTyArray:
        // The marker for an array without a size is shown as a word, so it cannot be taken for a
        // huge length.
        o += " size=" + (t.size() == kArrayNoSize ? std::string("none") : std::to_string(t.size()));
        ln("list", Kind::Typ, t.list());
        break;
    case kTyPointer:
        ln("ref", Kind::Typ, t.ref());
        ln("list", Kind::Typ, t.list());
        break;
    case kTyFunc:
        ln("ref", Kind::Typ, t.ref());
        ln("list", Kind::Para, t.list());
        o += " attr=" + hex(t.attr());
        num("bank", t.bank());
        ln("vect", Kind::Vect, t.vect());
        num("extno", t.extno());
        num("implicit", t.implicit());
        break;
    case kTyField:
    case kTyUfield:
        num("bitpos", t.bitpos());
        num("width", t.width());
        num("list", t.list());
        num("tag", t.tag());
        break;
    // For the other kinds no word is treated as a link, so unexpected values show up as plain
    // numbers.
    default:
        num("size", t.size());
        num("list", t.list());
        num("tag", t.tag());
        num("repr", t.repr());
        num("vect", t.vect());
        num("extno", t.extno());
        num("implicit", t.implicit());
        break;
    }
    return o;
}

// Formats one of the four slots of a node according to its shape, queuing the target if it is a
// link. e is the expression that owns the slot and is needed for text alone; statements pass
// nullptr.
std::string Dumper::node_slot(Link l, std::uint32_t v, std::vector<Item>& kids, int in,
                              const EnodeRec* e) {
    switch (l) {
    case Link::Stmt:
        return link(Kind::Stmt, v, kids, in + 1);
    case Link::Expr:
        return link(Kind::Expr, v, kids, in + 1);
    case Link::Sym:
        return link(Kind::Sym, v, kids, in + 1);
    case Link::Type:
        return link(Kind::Typ, v, kids, in + 1);
    case Link::Sec:
        return link(Kind::Sec, v, kids, in + 1);
    case Link::Asm:
        return link(Kind::Asm, v, kids, in + 1);
    case Link::Text: {
        // The text's length is in the node's value slot, not in the text. A literal of four
        // characters stored with value 5 prints its NUL as \x00. Output stops at 4096 bytes.
        std::uint32_t len = e != nullptr ? e->value() : 0;
        return v == 0 ? "0"
                      : quoted(text_at(in_.vmsym, v, std::min<std::uint32_t>(len, 4096), false));
    }
    case Link::Double: {
        std::string b = text_at(in_.vmsym, v, 8, false);
        // Fewer than 8 bytes come back when the position is 0 or too close to the end of the slot;
        // copying from them would read past the string.
        if (b.size() != 8) return "double(unreadable)";
        double d;
        std::memcpy(&d, b.data(), 8);
        char t[48];
        std::snprintf(t, sizeof t, "double(%.9g)", d);
        return t;
    }
    case Link::Number:
    case Link::None:
        break;
    }
    // Numbers are shown signed, so a stored 0xFFFFFFFF prints as -1.
    return std::to_string(static_cast<std::int32_t>(v));
}

// Children go one level deeper through kids, while the following statement goes to next at the
// same level, so a list stays flat however long it is. A kind without a shape prints its number
// and its four slots as plain numbers.
std::string Dumper::stmt_line(std::uint32_t pos, std::vector<Item>& kids, std::vector<Item>& next,
                              int in) {
    SnodeRec n;
    if (!load(Kind::Stmt, pos, n)) return "unreadable";
    const NodeShape* sh = statement_shape(n.kind());
    std::string o = sh != nullptr ? sh->name : "kind=" + std::to_string(n.kind());
    o += " file=" + name_at(n.file()) + " line=" + std::to_string(n.line());
    o += " next=" + label(Kind::Stmt, n.next());
    if (n.next() != 0 && !printed_.count({Kind::Stmt, n.next()}))
        next.push_back({Kind::Stmt, n.next(), in});
    const char* names[4] = {"a", "b", "c", "d"};
    const std::uint32_t vals[4] = {n.a(), n.b(), n.c(), n.d()};
    for (int i = 0; i < 4; ++i) {
        Link l = sh != nullptr ? sh->slot[i] : Link::Number;
        o += std::string(" ") + names[i] + "=" + node_slot(l, vals[i], kids, in, nullptr);
    }
    // Remembered in print order; sections() starts its chains from these once the walk is over.
    if (n.kind() == kSnSection && n.a() != 0) section_heads_.push_back(n.a());
    return o;
}

std::string Dumper::expr_line(std::uint32_t pos, std::vector<Item>& kids, int in) {
    EnodeRec n;
    if (!load(Kind::Expr, pos, n)) return "unreadable";
    const NodeShape* sh = expression_shape(n.op());
    std::string o = sh != nullptr ? std::string("op=") + sh->name : "op=" + std::to_string(n.op());
    o += " file=" + name_at(n.file()) + " line=" + std::to_string(n.line());
    const char* names[4] = {"left", "right", "value", "extra"};
    const std::uint32_t vals[4] = {n.left(), n.right(), n.value(), n.extra()};
    for (int i = 0; i < 4; ++i) {
        Link l = sh != nullptr ? sh->slot[i] : Link::Number;
        o += std::string(" ") + names[i] + "=" + node_slot(l, vals[i], kids, in, &n);
    }
    // The type is a link of every expression whatever its shape, so it is followed outside the
    // slot loop.
    o += " type=" + link(Kind::Typ, n.type(), kids, in + 1);
    o += " paren=" + std::to_string(n.paren()) + " spare1=" + std::to_string(n.spare1()) +
         " spare2=" + std::to_string(n.spare2());
    return o;
}

std::string Dumper::line_of(const Item& it, std::vector<Item>& kids, std::vector<Item>& next) {
    const int in = it.indent;
    // Counterpart of link for list successors: same indent, and printed after everything below the
    // current record.
    auto sibling = [&](Kind k, std::uint32_t v) {
        if (v != 0 && !printed_.count({k, v})) next.push_back({k, v, in});
        return label(k, v);
    };
    switch (it.kind) {
    case Kind::Sym:
        return sym_line(it.pos, kids, in);
    case Kind::Typ:
        return typ_line(it.pos, kids, in);
    case Kind::Stmt:
        return stmt_line(it.pos, kids, next, in);
    case Kind::Expr:
        return expr_line(it.pos, kids, in);
    case Kind::Vect: {
        VectRec v;
        if (!load(it.kind, it.pos, v)) return "unreadable";
        std::string o = "offset=" + hex(v.offset()) + " next=" + sibling(Kind::Vect, v.next());
        o += " bank=" + hex(v.bank()) + " stack=" + link(Kind::Sym, v.stack(), kids, in + 1);
        o += " stack_offset=" + std::to_string(v.stack_offset()) +
             " bank_high=" + hex(v.bank_high());
        return o;
    }
    case Kind::Para: {
        ParaRec p;
        if (!load(it.kind, it.pos, p)) return "unreadable";
        std::string o = "storage=" + hex(p.storage());
        o += " type=" + link(Kind::Typ, p.type(), kids, in + 1);
        return o + " next=" + sibling(Kind::Para, p.next());
    }
    case Kind::Mem: {
        MemRec m;
        if (!load(it.kind, it.pos, m)) return "unreadable";
        std::string o = "sym=" + link(Kind::Sym, m.sym(), kids, in + 1);
        return o + " next=" + sibling(Kind::Mem, m.next());
    }
    case Kind::Sec: {
        SecRec s;
        if (!load(it.kind, it.pos, s)) return "unreadable";
        std::string o = "name=" + name_at(s.name()) + " kind=" + std::to_string(s.kind());
        std::string_view sn = section_kind_name(s.kind());
        if (!sn.empty()) o += ":" + std::string(sn);
        o += " has_addr=" + std::to_string(s.has_addr()) + " addr=" + hex(s.addr());
        o += " file=" + name_at(s.file()) + " line=" + std::to_string(s.line());
        o += " next=" + sibling(Kind::Sec, s.next());
        o += " text_begun=" + std::to_string(s.text_begun()) + " used=" + std::to_string(s.used());
        return o;
    }
    case Kind::Asm: {
        AsmRec a;
        if (!load(it.kind, it.pos, a)) return "unreadable";
        return "text=" + quoted(a.text_view()) + " next=" + sibling(Kind::Asm, a.next());
    }
    // Macros are never queued for the walk; macros() prints them itself.
    case Kind::Mac:
        break;
    }
    return "";
}

void Dumper::sections() {
    out_ << "sections:\n";
    // Each chain once, from its first record as the top-level list meets it.
    std::map<std::uint32_t, bool> seen;
    for (std::uint32_t head : section_heads_) {
        // A head already reached as a later link is part of a chain printed before. With sec1 ->
        // sec2 and both named by statements, only the line from sec1 appears.
        if (seen.count(head)) continue;
        std::string line = "  " + label(Kind::Sec, head);
        SecRec s;
        std::uint32_t at = head;
        // The walk stops at an unreadable record or a zero link, and the guard ends a chain that
        // loops back on itself.
        for (int guard = 0; load(Kind::Sec, at, s) && s.next() != 0 && guard < 100000; ++guard) {
            at = s.next();
            seen[at] = true;
            line += " -> " + label(Kind::Sec, at);
        }
        out_ << line << "\n";
    }
}

void Dumper::macros() {
    if (in_.vmmac < 0 || in_.mactbl_pos == 0) return;
    out_ << "macros:\n";
    // A count larger than the table is cut to the table's size, so a bad count cannot lead into
    // the records behind it.
    const std::uint32_t count = std::min(in_.macro_count, kMacTableEntries);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t w[4];
        // The index holds one position per 4-byte word, so entry i lies at mactbl_pos + i.
        if (!readable(in_.vmmac, in_.mactbl_pos + i, 4)) break;
        vget(in_.vmmac, in_.mactbl_pos + i, w, 4);
        std::uint32_t pos = load_le(w, 4);
        // The label is taken before predefined entries are skipped. They use up their numbers
        // either way, so a macro has the same name with and without all_macros.
        std::string lab = label(Kind::Mac, pos);
        if (static_cast<int>(i) <= in_.last_predefined && !opt_.all_macros) continue;
        MacRec m;
        if (!load(Kind::Mac, pos, m)) {
            out_ << "  " << lab << " = unreadable\n";
            continue;
        }
        std::string o = "name=" + quoted(text_at(in_.vmmac, m.name(), m.name_len(), false));
        o += " body=" + quoted(text_at(in_.vmmac, m.body(),
                                       std::min<std::uint32_t>(m.body_len(), 4096), false));
        o += " nparams=" + std::to_string(m.nparams()) + " params=(";
        MacParamRec p;
        std::uint32_t at = m.params();
        // Bounded to 64 parameters in case the links form a cycle. A single parameter record of
        // zeros, the "()" form, prints as one empty quoted text beside nparams=0.
        for (int guard = 0; at != 0 && load(Kind::Mac, at, p) && guard < 64; ++guard) {
            if (guard) o += ",";
            o += quoted(text_at(in_.vmmac, p.text(), std::min<std::uint32_t>(p.len(), 256), false));
            at = p.next();
        }
        o += ") file=" + name_at(m.file()) + " line=" + std::to_string(m.line());
        out_ << "  " << lab << " = " << o
             << (static_cast<int>(i) <= in_.last_predefined ? " predefined" : "") << "\n";
    }
}

// The lists are files of fixed-size records, not slots. An empty path omits the part, a file that
// cannot be opened prints "none", and an unreadable target still gets its line with label, file
// and line.
void Dumper::references() {
    const struct {
        const std::string* path;
        const char* title;
        Kind kind;
    } lists[] = {{&in_.macro_refs, "references .$17:", Kind::Mac},
                 {&in_.symbol_refs, "references .$18:", Kind::Sym}};
    for (const auto& l : lists) {
        if (l.path->empty()) continue;
        std::ifstream f(*l.path, std::ios::binary);
        if (!f) {
            out_ << l.title << " none\n";
            continue;
        }
        out_ << l.title << "\n";
        RefRec r;
        while (f.read(reinterpret_cast<char*>(r.data()), r.kSize)) {
            std::string name;
            if (l.kind == Kind::Sym) {
                SymRec s;
                name = load(Kind::Sym, r.pos(), s) ? name_at(s.name()) : "unreadable";
            } else {
                MacRec m;
                name = load(Kind::Mac, r.pos(), m)
                           ? quoted(text_at(in_.vmmac, m.name(), m.name_len(), false))
                           : "unreadable";
            }
            out_ << "  " << label(l.kind, r.pos()) << " " << name << " file=" << name_at(r.file())
                 << " line=" << r.line() << "\n";
        }
        // The read that ends the loop leaves its byte count in gcount: 0 at a clean end, 3 if the
        // file stops three bytes into a record.
        if (f.gcount() != 0) out_ << "  (" << f.gcount() << " trailing bytes)\n";
    }
}

// Lists the given symbols by name, then class, then line. Position is not part of the key, so
// moving a record does not reorder the list. Unreadable positions are passed over.
void Dumper::symbol_table() {
    if (in_.vmsym < 0) return;
    struct Entry {
        std::string name;
        std::uint32_t cls, line, pos;
    };
    std::vector<Entry> entries;
    for (std::uint32_t pos : in_.symbols) {
        SymRec s;
        if (!load(Kind::Sym, pos, s)) continue;
        entries.push_back({text_at(in_.vmsym, s.name(), 256), s.cls(), s.line(), pos});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.name, a.cls, a.line) < std::tie(b.name, b.cls, b.line);
    });
    out_ << "symbol table:\n";
    for (const Entry& e : entries) {
        // Symbols met in the walk get a short line, the others are printed in full here. That walk
        // may print further symbols, so a later entry can turn into a short line.
        if (printed_.count({Kind::Sym, e.pos}))
            out_ << "  " << label(Kind::Sym, e.pos) << " " << quoted(e.name) << "\n";
        else
            walk(Kind::Sym, e.pos, 1);
    }
}

void Dumper::run() {
    std::uint32_t root = 0;
    // If the root word cannot be read, root stays 0: the dump shows "root: 0" and an empty top
    // level.
    if (readable(in_.vmnode, kRootWordPos, kRootWordSize)) {
        std::uint8_t w[4];
        vget(in_.vmnode, kRootWordPos, w, 4);
        root = load_le(w, 4);
    }
    if (in_.vmnode >= 0) {
        out_ << "root: " << label(Kind::Stmt, root) << "\n";
        out_ << "top level:\n";
        walk(Kind::Stmt, root, 1);
        sections();
    }
    macros();
    // Runs after macros() so that the references reuse the numbers given there in index order.
    references();
    symbol_table();
}

} // namespace

std::string dump_quoted(std::string_view s) {
    return quoted_text(s);
}

std::string dump_hex(std::uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%x", v);
    return b;
}

void dump_records(const DumpInput& in, const DumpOptions& opt, std::ostream& out) {
    Dumper(in, opt, out).run();
}

} // namespace q3v::core
