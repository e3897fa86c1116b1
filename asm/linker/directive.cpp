// The link directive file: MEMORY and MERGE statements.
#include <cctype>
#include <cstring>

#include "asm/linker/allocation.h"
#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

namespace {

const char* const kReserved[] = {"option", "OPTION", "memory",  "MEMORY",  "merge",    "MERGE",
                                 "at",     "AT",     "sequent", "SEQUENT", "complete", "COMPLETE",
                                 "walign", "WALIGN", "lalign",  "LALIGN"};
const char* const kAttributes[] = {"RWX", "RX", "RW", "R", "W"};

// The lexer sorts words into keywords and names, but it does not know which names are areas,
// spaces or attributes; the parser asks name_kind for that.
enum class Tok {
    End,
    Name,
    Number,
    Punct,
    Other,
    Memory,
    Merge,
    At,
    Sequent,
    Complete,
    Walign,
    Lalign
};

// The lexer only sets the three flags. Messages wait until the parser takes the token, so looking
// ahead reports nothing and a token is reported once.
struct Token {
    Tok kind = Tok::End;
    std::string text;
    uint32_t value = 0;
    char punct = 0;
    int line = 1;
    bool bad = false;   // E3114
    bool cut = false;   // E3102: cut by the end of the file or too long
    bool large = false; // E3115
};

bool is_letter(int c) {
    return std::isalpha(c) || c == '_' || c == '?' || c == '@';
}

// Keywords match all in lower case or all in upper case. A mixed form such as "Memory" is an
// ordinary name.
Tok keyword(const std::string& t) {
    static const struct {
        const char* lower;
        Tok kind;
    } k[] = {{"memory", Tok::Memory},   {"merge", Tok::Merge},       {"at", Tok::At},
             {"sequent", Tok::Sequent}, {"complete", Tok::Complete}, {"walign", Tok::Walign},
             {"lalign", Tok::Lalign}};
    for (const auto& e : k)
        if (t == e.lower || t == upper(e.lower)) return e.kind;
    return Tok::Name;
}

// Splits the directive text into tokens with one token of lookahead. The text is held by reference
// and must outlive the lexer. `limit` is the highest address; a larger number is still returned,
// marked as large.
class Lexer {
  public:
    Lexer(const std::string& text, uint32_t limit) : s_(text), limit_(limit) {}

    Token next() {
        Token t = peek();
        have_ = false;
        return t;
    }
    // The reference points at the single lookahead slot, and a later scan overwrites it. Copy the
    // token, or use next(), to keep it.
    const Token& peek() {
        if (!have_) {
            look_ = scan();
            have_ = true;
        }
        return look_;
    }
    int line() const { return line_; }

  private:
    // Bytes come back as 0 to 255 and the end as -1, so bytes above 0x7F never reach the ctype
    // functions as negative values.
    int get() { return pos_ < s_.size() ? static_cast<unsigned char>(s_[pos_]) : -1; }

    Token scan() {
        for (;;) {
            int c = get();
            if (c == ' ' || c == '\t') {
                ++pos_;
            } else if (c == '\n' || c == '\r') {
                ++pos_;
                // CR LF counts as one line end, so line numbers agree for either style of text.
                if (c == '\r' && get() == '\n') ++pos_;
                ++line_;
            } else if (c == ';' || c == '#') {
                // The comment stops in front of its line end, which the next round consumes and
                // counts.
                while (get() != -1 && get() != '\n' && get() != '\r')
                    ++pos_;
            } else {
                break;
            }
        }
        Token t;
        t.line = line_;
        int c = get();
        if (c == -1) return t;
        if (is_letter(c) || c == '.') {
            size_t b = pos_;
            while (is_letter(get()) || get() == '.' || std::isdigit(get()))
                ++pos_;
            t.text = s_.substr(b, pos_ - b);
            t.kind = keyword(t.text);
            // A word that touches the end of the text may be incomplete, so it is marked cut; even
            // a closing keyword needs a character after it.
            if (get() == -1 || t.text.size() > 1024) t.cut = true;
            return t;
        }
        // A number starts with a decimal digit, so hexadecimal FF must be written 0FFH; FFH is
        // read as a name.
        if (std::isdigit(c)) {
            size_t b = pos_;
            // Hex digits are collected before the base is known, as only a following H decides it.
            // This also sweeps up a decimal suffix D, which is dropped below: "12D" is 12, "12DH"
            // is 0x12D.
            while (std::isxdigit(get()))
                ++pos_;
            std::string digits = s_.substr(b, pos_ - b);
            t.kind = Tok::Number;
            t.text = digits;
            int base = 10;
            int after = get();
            if (after == 'H' || after == 'h') {
                ++pos_;
                base = 16;
                if (get() == -1) t.cut = true;
            } else if (after == -1) {
                t.cut = true;
            } else if (!std::strchr(" \t,\n\r);#", after)) {
                // The rest of the malformed word is swallowed, so "12X4" gives one bad number and
                // not a number followed by a name.
                t.bad = true;
                while (is_letter(get()) || std::isdigit(get()))
                    ++pos_;
            }
            if (base == 10 && !digits.empty() && (digits.back() == 'D' || digits.back() == 'd'))
                digits.pop_back();
            uint64_t v = 0;
            for (char ch : digits) {
                int d = std::isdigit(static_cast<unsigned char>(ch))
                            ? ch - '0'
                            : std::toupper(static_cast<unsigned char>(ch)) - 'A' + 10;
                // Catches hex digits in a number without H, such as "12A".
                if (d >= base) t.bad = true;
                v = v * uint64_t(base) + uint64_t(d);
                // Once past 32 bits the value is pinned at 0x100000000, so a long run of digits
                // cannot wrap round to a small, valid-looking number. It is above either limit and
                // is therefore marked large.
                if (v > 0xFFFFFFFF) v = 0x100000000ull;
            }
            // A bad number counts as 0, which keeps it from being marked large as well.
            if (t.bad) v = 0;
            if (v > limit_) t.large = true;
            t.value = uint32_t(v);
            return t;
        }
        ++pos_;
        if (std::strchr("()/\\:,=", c)) {
            t.kind = Tok::Punct;
            // A backslash is turned into a slash, so the parser accepts both before a space name.
            t.punct = c == '\\' ? '/' : char(c);
        } else {
            t.kind = Tok::Other;
            t.punct = char(c);
        }
        return t;
    }

    const std::string& s_;
    uint32_t limit_;
    size_t pos_ = 0;
    int line_ = 1;
    Token look_;
    bool have_ = false;
};

// Thrown to leave a statement at its first syntax error. An area or segment is stored only at the
// end of its statement, so nothing half-built stays behind.
struct SyntaxError {};

} // namespace

// Returns 0 for an unknown name, so no kind may have the value 0.
int Linker::name_kind(const std::string& key) const {
    auto it = names.find(key);
    return it == names.end() ? 0 : it->second;
}

// Adding a name again with the same kind is silent. With another kind the first one stays and
// message 107 shows the name without its '*'.
void Linker::add_name(const std::string& key, int kind) {
    auto [it, fresh] = names.emplace(key, kind);
    if (!fresh && it->second != kind) report(2, 107, {key.substr(key[0] == '*' ? 1 : 0)});
}

// Kinds used here: 16 a memory space, 8 an attribute, 1 a reserved word. The statements below add
// 4 for an area and 2 for a merged segment. They are compared as whole values, not as bit masks.
void Linker::init_names() {
    add_name("*REGULAR", 16);
    for (int i = 1; i <= 15; ++i)
        add_name("*EX" + std::to_string(i), 16);
    for (const char* a : kAttributes)
        add_name(std::string("*") + a, 8);
    for (const char* r : kReserved)
        add_name(r, 1);
}

namespace {

// REGULAR is 0 and "EX12" is 12; other names give -1. The number is not checked against a range
// here, so callers first make sure that the name is a known space.
int space_number(const std::string& upper_name) {
    if (upper_name == "REGULAR") return 0;
    if (upper_name.size() > 2 && upper_name.compare(0, 2, "EX") == 0)
        return std::atoi(upper_name.c_str() + 2);
    return -1;
}

} // namespace

// Runs after the device data and the modules are loaded: the address rules come from dev, and
// MERGE looks for its sections in the modules. Each statement is read to its end, checked again as
// a whole, and only then stored.
void Linker::parse_directives() {
    const bool banked = dev.banked();
    const uint32_t limit = banked ? 0xFFFFF : 0xFFFF;
    Lexer lx(directive_text, limit);
    const std::vector<DefaultArea> defaults = default_area_table(*this);
    int last_line = 1;

    auto fail = [&]() { throw SyntaxError{}; };
    // Statements take their tokens through here, which keeps the line for messages and for
    // recovery up to date. A cut token ends the statement, while a bad or large number is only
    // reported, so the rest of the statement is still examined.
    auto take = [&]() {
        Token t = lx.next();
        last_line = t.line;
        rep.directive_line = t.line;
        if (t.cut) fail();
        if (t.kind == Tok::Number) {
            if (t.bad)
                report(3, 114);
            else if (t.large)
                report(3, 115);
        }
        return t;
    };
    auto expect_punct = [&](char c) {
        Token t = take();
        if (t.kind != Tok::Punct || t.punct != c) fail();
    };
    auto expect_number = [&]() {
        Token t = take();
        if (t.kind != Tok::Number) fail();
        return t.value;
    };
    auto expect_name = [&]() {
        Token t = take();
        if (t.kind != Tok::Name) fail();
        return t.text;
    };
    auto peek_punct = [&](char c) {
        const Token& t = lx.peek();
        return t.kind == Tok::Punct && t.punct == c;
    };
    // An area named like a default one must stay inside that area's allowed range; ROM is checked
    // only by its end, and only if the device has a limit. Size 0 is accepted first because start
    // + size - 1 would wrap at start 0. Callers test the address range beforehand, so the sum
    // itself does not overflow.
    auto redefinition_ok = [&](const std::string& name, uint32_t start, uint32_t size) {
        if (size == 0) return true;
        for (const DefaultArea& d : defaults) {
            if (d.name != name) continue;
            if (name == "ROM") return start + size - 1 <= dev.rom_limit || !dev.has_limit;
            return start >= d.allowed_lo && start + size - 1 <= d.allowed_hi;
        }
        return true;
    };
    auto in_range = [&](uint32_t start, uint32_t size) {
        // `end` is exclusive and 64 bits wide, so a huge size cannot wrap into the valid range.
        uint64_t end = uint64_t(start) + size;
        uint32_t low_ram = dev.lowest_ram();
        if (!banked) {
            if (end > 0x10000) return false;
            if (start >= low_ram) return true;
            // Below RAM an unbanked area must lie wholly under 0x8000: start 0x7000 with size
            // 0x1000 ends at 0x8000 and passes, size 0x1001 fails.
            return start <= 0x7FFF && end <= 0x8000;
        }
        if (end > 0x100000) return false;
        uint32_t ws = dev.bank_start, we = dev.bank_end;
        if (start >= low_ram) {
            auto in_gap = [&](uint64_t a) { return a >= 0x10000 && a < ws + 0x10000; };
            return !in_gap(start) && !in_gap(end) && start <= we + 0x10000 && end <= we + 0x10000;
        }
        // An area that begins before the bank window may reach it but not enter it. With the
        // window at 0x8000, start 0x7000 and size 0x1000 pass this test; one byte more fails.
        if (start < ws && end > ws) return false;
        // Addresses after the window and below RAM belong to no area on a banked device.
        if (start > we && start < 0x10000) return false;
        return end <= low_ram || start >= ws;
    };

    // Form: name ':' [attribute] '(' start ',' size ')' ['/' space]. Checks made while reading
    // report as early as possible; those after the last token decide whether the area is stored.
    auto memory_statement = [&]() {
        std::string name = expect_name();
        std::string uname = upper(name);
        // Kind 4 means an earlier MEMORY statement already defined this area. Another kind draws a
        // level 2 message only.
        if (name.size() > 31)
            report(3, 109, {name});
        else if (int k = name_kind("*" + uname); k == 4)
            report(3, 110, {uname});
        else if (k)
            report(2, 107, {uname});
        expect_punct(':');
        std::string attr = "RWX";
        if (lx.peek().kind == Tok::Name) {
            attr = upper(take().text);
            if (name_kind("*" + attr) != 8) report(2, 205, {attr});
        }
        expect_punct('(');
        uint32_t start = expect_number();
        expect_punct(',');
        uint32_t size = expect_number();
        expect_punct(')');
        if (!in_range(start, size))
            report(3, 116, {uname});
        else if (!redefinition_ok(uname, start, size))
            report(3, 111, {uname});
        std::string space = "REGULAR";
        if (peek_punct('/')) {
            take();
            space = upper(expect_name());
            if (name_kind("*" + space) != 16) report(2, 205, {space});
        }
        if (rep.statement_error) return;
        if (name_kind("*" + uname) == 4)
            report(3, 110, {uname});
        else if (name_kind("*" + space) != 16)
            report(3, 205, {space});
        else if (start > limit || size > limit + 1 || uint64_t(start) + size > limit + 1ull)
            report(3, 116, {uname});
        else if (!redefinition_ok(uname, start, size))
            report(3, 111, {uname});
        if (rep.statement_error) return;
        auto a = std::make_unique<Area>();
        a->name = uname;
        a->start = start;
        a->size = size;
        a->attribute = attr;
        a->space = space;
        a->space_number = space_number(space);
        // Marks the name as an area, which makes a second MEMORY statement for it fail with
        // message 110.
        names["*" + uname] = 4;
        areas.push_back(std::move(a));
    };

    // Form: name ':' [AT '(' address ')'] [arrangement] ['=' area] ['/' space]. The parts must
    // come in this order, since each is looked for once.
    auto merge_statement = [&]() {
        std::string name = expect_name();
        // The key ignores case, so "abc" and "ABC" cannot both be merged, although the section
        // search below does distinguish case.
        std::string key = "*" + upper(name);
        if (int k = name_kind(key); k == 2)
            report(3, 201, {name});
        else if (k)
            report(2, 107, {name});
        // Sections match on their first eight characters: a statement for "LONGNAME12" picks up a
        // section called "LONGNAME". The segment itself keeps the full name.
        std::string short_name = name.substr(0, 8);
        std::vector<InSection*> matching;
        for (auto& m : modules)
            for (InSection& s : m->sections)
                if (s.sec->name.substr(0, 8) == short_name) matching.push_back(&s);
        if (matching.empty()) report(3, 210, {name});
        expect_punct(':');
        bool at = false;
        uint32_t at_address = 0;
        if (lx.peek().kind == Tok::At) {
            take();
            expect_punct('(');
            at_address = expect_number();
            expect_punct(')');
            at = true;
            // AT conflicts with sections that already have a fixed address. Those an earlier MERGE
            // put into a segment are not considered, and one message serves for however many
            // conflict.
            for (InSection* s : matching)
                if (!s->segment && (s->sec->placement.kind & fm::kPlaceFixed) == fm::kPlaceFixed) {
                    report(3, 209, {name});
                    break;
                }
        } else if (lx.peek().kind == Tok::Name) {
            // An unknown word in this place is reported, then skipped together with a number in
            // parentheses, so that the remaining parts are still read in step.
            take();
            report(3, 112, {name});
            if (peek_punct('(')) {
                take();
                expect_number();
                expect_punct(')');
            }
        }
        uint32_t arrangement = 0;
        Tok k = lx.peek().kind;
        if (k == Tok::Sequent || k == Tok::Complete || k == Tok::Walign || k == Tok::Lalign) {
            take();
            arrangement = k == Tok::Sequent    ? 0x2000
                          : k == Tok::Complete ? 0x1000
                          : k == Tok::Walign   ? 0x8000
                                               : 0x10000;
            // 0x1000 is the flag of COMPLETE. A free section that carries it cannot be given a
            // different arrangement; COMPLETE itself needs no check.
            if (arrangement != 0x1000)
                for (InSection* s : matching)
                    if (!s->segment && (s->sec->flags & 0x1000)) {
                        report(3, 208, {name});
                        break;
                    }
        }
        std::string area, space;
        bool area_given = false;
        if (peek_punct('=')) {
            take();
            area = upper(expect_name());
            area_given = true;
            // Only the name of a space is refused here. An area may still be unknown, so a MERGE
            // may come before the MEMORY statement that defines it.
            if (name_kind("*" + area) == 16) report(2, 205, {area});
        }
        if (peek_punct('/')) {
            take();
            space = upper(expect_name());
            int sk = name_kind("*" + space);
            if (sk && sk != 16) report(2, 205, {space});
        }
        // Nothing has been stored up to this point, so a statement with an error can simply be
        // left. The checks that follow guard what is about to be kept.
        if (rep.statement_error) return;
        if (name_kind(key) == 2) return report(3, 201, {name});
        if (area_given && name_kind("*" + area) == 16) return report(2, 205, {area});
        if (!space.empty()) {
            int sk = name_kind("*" + space);
            if (!sk) return report(3, 205, {space});
            if (sk != 16) return report(2, 205, {space});
        }
        if (at && at_address > limit) return report(3, 115);
        auto seg = std::make_unique<Segment>();
        seg->name = name;
        seg->flags = arrangement;
        seg->output_mark = 1;
        seg->from_merge = true;
        if (area_given) {
            seg->area_name = area;
            seg->area_given = true;
        }
        seg->space_name = space;
        if (at) {
            seg->placement.kind = fm::kPlaceFixed;
            seg->placement.address = at_address;
            seg->address_given = true;
        }
        names[key] = 2;
        // The plain pointer is taken before the owner moves into the list. It stays valid when the
        // list grows, since only the owning pointers are moved, and merge_segment works on a
        // segment that is already listed.
        Segment* sp = seg.get();
        segments.push_back(std::move(seg));
        merge_segment(sp);
    };

    // Line ends do not separate statements; a statement ends when its last optional part has been
    // read. The error mark is cleared each time so that one faulty statement does not suppress the
    // next.
    for (;;) {
        rep.statement_error = false;
        const Token& t = lx.peek();
        if (t.kind == Tok::End && !t.cut) break;
        try {
            Token first = take();
            if (first.kind == Tok::Memory)
                memory_statement();
            else if (first.kind == Tok::Merge)
                merge_statement();
            else
                fail();
        } catch (const SyntaxError&) {
            // Recovery skips what is left of the line on which the error was found, then tries a
            // new statement. Skipped tokens go through next() and not take(), so numbers among
            // them cause no further messages.
            report(3, 102);
            int line = last_line;
            while (lx.peek().kind != Tok::End && lx.peek().line == line)
                lx.next();
            if (lx.peek().kind == Tok::End) break;
        }
    }
    // Leaves no mark from the last statement for the later stages of the link.
    rep.statement_error = false;
}

} // namespace q3v::link
