#include "formats/instruction_set.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "formats/container.h"
#include "platform/binary_io.h"

namespace q3v::formats {

using platform::ByteReader;
using platform::ByteWriter;

namespace {

// The operand classes of the forms. `append` is what the class adds behind the template.
constexpr OperandClassInfo kClasses[] = {
    {1, "r", "r", 0, "byte register X, A, C, B, E, D, L, H (R0-R7); its number is ORed in"},
    {2, "rx", "r'", 0, "byte register other than A (and R1); its number is ORed in"},
    {3, "rBC", "B / C", 0, "register B or C; its number is ORed in"},
    {4, "rp", "rp", 0, "register pair AX, BC, DE, HL (RP0-RP3); pair number x 2 ORed in"},
    {5, "rpx", "rp'", 0, "register pair BC, DE, HL (RP1-RP3); pair number x 2 ORed in"},
    {6, "rpDH", "DE / HL", 0, "register pair DE or HL; pair number x 2 ORed in"},
    {8, "!addr11", "!addr11", 0,
     "CALLF target (callf area); bits 8-10 and low byte in the template"},
    {9, "!code16", "!addr16", 2, "16-bit code address, low byte first"},
    {10, "!addr16", "!addr16", 2, "16-bit data address, low byte first"},
    {11, "sfr", "sfr", 1, "byte SFR name (one at or below FF1FH is taken as saddr)"},
    {12, "sfrp", "sfrp", 1, "word SFR name (one at or below FF1FH is taken as saddrp)"},
    {13, "saddr", "saddr", 1, "short direct byte address FE20H-FF1FH"},
    {14, "saddrp", "saddrp", 1, "short direct word address (even)"},
    {15, "1", "1", 0, "shift count; must be 1"},
    {17, "#byte", "#byte", 1, "8-bit immediate"},
    {18, "#word", "#word", 2, "16-bit immediate, low byte first"},
    {20, "$addr16", "$addr16", 1, "relative target: -128..127 from the next instruction"},
    {27, "[rp]", "[rp]", 0, "register pair indirect"},
    {28, "[addr5]'", "[addr5]", 0, "CALLT table entry (two-operand forms)"},
    {29, "[addr5]", "[addr5]", 0, "CALLT table entry (even address of the callt table)"},
    {32, "RBn", "RBn", 0, "register bank RB0-RB3"},
    {33, "A", "A", 0, "register A"},
    {34, "X", "X", 0, "register X"},
    {35, "AX", "AX", 0, "register pair AX"},
    {37, "sfr.bit", "sfr.bit", 1, "bit of a byte SFR"},
    {38, "saddr.bit", "saddr.bit", 1, "bit of a short direct byte (also a bit symbol)"},
    {39, "A.bit", "A.bit", 0, "bit of A"},
    {40, "X.bit", "X.bit", 0, "bit of X"},
    {41, "CY", "CY", 0, "carry flag"},
    {42, "SP", "SP", 0, "stack pointer"},
    {43, "PSW", "PSW", 0, "program status word"},
    {46, "PSW.bit", "PSW.bit", 0, "bit of PSW"},
    {49, "word277", "(word)", 0, "reserved word of class 277"},
    {50, "word276", "(word)", 0, "reserved word of class 276"},
    {51, "omitted", "", 0, "second operand left out"},
    {52, "word278", "(word)", 0, "reserved word of class 278"},
    {53, "B", "B", 0, "register B"},
    {54, "C", "C", 0, "register C"},
    {55, "sfrbit", "sfrbit", 1, "bit SFR name"},
    {56, "!addr16e", "!addr16", 2, "16-bit data address, even"},
    {256, "[DE/HL]", "[DE] / [HL]", 0, "register indirect (transfer forms)"},
    {272, "[HL+n]", "[HL+byte]", 1, "based, 8-bit displacement (transfer forms)"},
    {288, "[HL+B/C]", "[HL+B] / [HL+C]", 0, "based indexed (transfer forms)"},
    {512, "[HL]'", "[HL]", 0, "register indirect (operation forms)"},
    {528, "[HL+n]'", "[HL+byte]", 1, "based, 8-bit displacement (operation forms)"},
    {544, "[HL+B/C]'", "[HL+B] / [HL+C]", 0, "based indexed (operation forms)"},
    {768, "[HL]", "[HL]", 0, "register indirect, no field"},
    {8192, "[DE+/-]", "[DE+] / [DE-]", 0, "auto-increment or -decrement through DE"},
    {16384, "[HL+/-]", "[HL+] / [HL-]", 0, "auto-increment or -decrement through HL"},
    {32768, "[HL].bit", "[HL].bit", 0, "bit of the byte at [HL]"},
};

bool is_name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '?' || c == '@';
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return u;
}

// Token codes a reserved-word record may carry.
bool word_token_ok(unsigned t) {
    if (t == 268 || t == 269 || t == 270 || t == 272 || t == 273 || t == 274) return true;
    if (t >= 276 && t <= 279) return true;
    if (t >= 304 && t <= 310) return true;
    if (t >= 312 && t <= 335) return true;
    if (t == 337 || t == 338) return true;
    if (t >= 343 && t <= 383) return true;
    return t >= 388 && t <= 406;
}

bool mnemonic_token_ok(unsigned t) {
    return t >= tok::mnemonic0 && t <= tok::testbranch;
}

// Operands a statement of each mnemonic class carries.
int operand_count(uint16_t token) {
    switch (token) {
    case tok::mnemonic0:
        return 0;
    case tok::mnemonic1:
    case tok::branch:
        return 1;
    default:
        return 2;
    }
}

template <class T> const T* find_sorted(const std::vector<T>& v, std::string_view name) {
    auto it = std::lower_bound(v.begin(), v.end(), name,
                               [](const T& e, std::string_view n) { return e.name < n; });
    return it != v.end() && it->name == name ? &*it : nullptr;
}

} // namespace

std::span<const OperandClassInfo> operand_classes() {
    return kClasses;
}

const OperandClassInfo* operand_class(uint16_t code) {
    for (const auto& c : kClasses)
        if (c.code == code) return &c;
    return nullptr;
}

const OperandClassInfo* operand_class_by_name(std::string_view name) {
    for (const auto& c : kClasses)
        if (name == c.name) return &c;
    return nullptr;
}

// ------------------------------------------------------------------ lookups

const Mnemonic* InstructionSet::find_mnemonic(std::string_view name) const {
    return find_sorted(mnemonics, upper(name));
}

const ReservedWord* InstructionSet::find_word(std::string_view name) const {
    return find_sorted(words, upper(name));
}

std::span<const InstructionForm> InstructionSet::forms_of(const Mnemonic& m) const {
    if (size_t(m.first_form) + m.form_count > forms.size()) return {};
    return std::span(forms).subspan(m.first_form, m.form_count);
}

const InstructionForm*
InstructionSet::find_form(std::string_view mnemonic,
                          std::span<const std::string_view> class_names) const {
    const Mnemonic* m = find_mnemonic(mnemonic);
    if (!m || class_names.size() > 2) return nullptr;
    uint16_t want[2] = {0, 0};
    for (size_t i = 0; i < class_names.size(); ++i) {
        const OperandClassInfo* c = operand_class_by_name(class_names[i]);
        if (!c) return nullptr;
        want[i] = c->code;
    }
    for (const auto& f : forms_of(*m))
        if (f.class1 == want[0] && f.class2 == want[1]) return &f;
    return nullptr;
}

std::vector<const ReservedWord*> InstructionSet::registers(uint16_t token) const {
    std::vector<const ReservedWord*> out;
    for (const auto& w : words)
        if (w.token == token) out.push_back(&w);
    return out;
}

KeywordHit lookup_keyword(const InstructionSet& set, std::string_view name, bool mnemonic_seen) {
    KeywordHit hit;
    if (name.size() >= kIsNameField) return hit;
    std::string key = upper(name);
    if (!mnemonic_seen) {
        if ((hit.mnemonic = find_sorted(set.mnemonics, key))) return hit;
        hit.word = find_sorted(set.words, key);
    } else {
        if ((hit.word = find_sorted(set.words, key))) return hit;
        hit.mnemonic = find_sorted(set.mnemonics, key);
    }
    return hit;
}

std::string instruction_set_file_name(uint8_t selector) {
    return std::string("raq3v0.is") + char('0' + (selector % 10));
}

// ------------------------------------------------------------------ text table

namespace {

struct TableParser {
    InstructionTable& out;
    std::vector<TableError>& errors;
    int line = 0;

    void error(const std::string& m) { errors.push_back({line, m}); }

    static std::vector<std::string_view> split(std::string_view s) {
        std::vector<std::string_view> v;
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
                ++i;
            size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\t')
                ++j;
            if (j > i) v.push_back(s.substr(i, j - i));
            i = j;
        }
        return v;
    }

    // Decimal, 0x hex or H-suffixed hex.
    static bool number(std::string_view s, unsigned long& v) {
        int base = 10;
        if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
            s.remove_prefix(2);
            base = 16;
        } else if (s.size() > 1 && (s.back() == 'H' || s.back() == 'h')) {
            s.remove_suffix(1);
            base = 16;
        }
        if (s.empty() || s.size() > 8) return false;
        v = 0;
        for (char c : s) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return false;
            v = v * base + d;
        }
        return true;
    }

    // Fixed template bytes are upper-case hex; lower-case pairs are placeholders.
    static int hex_digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool name_ok(std::string_view n) {
        if (n.empty() || n.size() >= kIsNameField) {
            error("name '" + std::string(n) + "' must have 1 to 11 characters");
            return false;
        }
        for (char c : n)
            if (!is_name_char(c)) {
                error("name '" + std::string(n) + "' must be upper-case letters, digits, _ ? @");
                return false;
            }
        if (n[0] >= '0' && n[0] <= '9') {
            error("name '" + std::string(n) + "' must not begin with a digit");
            return false;
        }
        return true;
    }

    // sets=0,2 names the sets a mnemonic or form is in; sets=!1 every set but those named.
    bool sets(std::string_view v, uint16_t& mask) {
        mask = 0;
        bool except = !v.empty() && v[0] == '!';
        if (except) v.remove_prefix(1);
        for (char c : v) {
            if (c == ',') continue;
            if (c < '0' || c > '9') {
                error("sets= takes selector digits 0-9, not '" + std::string(v) + "'");
                return false;
            }
            mask |= uint16_t(1u << (c - '0'));
        }
        if (!mask) {
            error("sets= names no selector");
            return false;
        }
        if (except) mask = uint16_t(~mask & 0x3FF);
        if (!mask) {
            error("sets=" + std::string(v) + " leaves no instruction set");
            return false;
        }
        return true;
    }

    bool access(std::string_view v, uint16_t& word) {
        unsigned long n;
        if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
            if (!number(v, n) || n > 0xFFFF) {
                error("bad access word '" + std::string(v) + "'");
                return false;
            }
            word = uint16_t(n);
            return true;
        }
        size_t dot = v.find('.');
        std::string_view right = v.substr(0, dot), sel = dot == v.npos ? "" : v.substr(dot + 1);
        unsigned r = right == "R" ? 1 : right == "W" ? 2 : right == "RW" ? 3 : 0;
        unsigned s = sel == "bit" ? 1 : sel == "byte" ? 4 : sel == "word" ? 8 : 0;
        if (!r || !s) {
            error("access '" + std::string(v) + "' is not R|W|RW.bit|byte|word");
            return false;
        }
        word = uint16_t(r << 8 | s);
        return true;
    }

    void word_line(const std::vector<std::string_view>& f) {
        if (f.size() < 3 || f.size() > 4) return error("word NAME TOKEN [VALUE] expected");
        if (!name_ok(f[1])) return;
        unsigned long t, v = 0;
        if (!number(f[2], t) || !word_token_ok(unsigned(t)))
            return error("'" + std::string(f[2]) + "' is not a reserved-word token code");
        if (f.size() == 4 && (!number(f[3], v) || v > 0xFFFF))
            return error("value '" + std::string(f[3]) + "' is not a 16-bit number");
        for (const auto& w : out.words)
            if (w.name == f[1])
                return error("reserved word '" + std::string(f[1]) + "' given twice");
        out.words.push_back({std::string(f[1]), uint16_t(t), uint16_t(v)});
        out.word_lines.push_back(line);
    }

    void insn_line(const std::vector<std::string_view>& f) {
        if (f.size() < 3 || f.size() > 4) return error("insn NAME TOKEN [sets=LIST] expected");
        if (!name_ok(f[1])) return;
        unsigned long t;
        if (!number(f[2], t) || !mnemonic_token_ok(unsigned(t)))
            return error("'" + std::string(f[2]) + "' is not a mnemonic token code (263-267)");
        InstructionTable::Entry e;
        e.mnemonic.name = std::string(f[1]);
        e.mnemonic.token = uint16_t(t);
        e.line = line;
        if (f.size() == 4) {
            if (f[3].substr(0, 5) != "sets=")
                return error("unknown field '" + std::string(f[3]) + "'");
            if (!sets(f[3].substr(5), e.selectors)) return;
        }
        for (const auto& o : out.entries)
            if (o.mnemonic.name == e.mnemonic.name)
                return error("mnemonic '" + e.mnemonic.name + "' given twice");
        out.entries.push_back(std::move(e));
    }

    void form_line(const std::vector<std::string_view>& f) {
        if (out.entries.empty()) return error("form before the first insn");
        auto& e = out.entries.back();
        if (f.size() < 3) return error("form OPERANDS TEMPLATE... expected");
        InstructionForm form;
        form.line = line;
        form.selectors = e.selectors;

        // Operand classes.
        std::vector<std::string_view> ops;
        if (f[1] != "-") {
            std::string_view s = f[1];
            size_t comma = s.find(',');
            ops.push_back(s.substr(0, comma));
            if (comma != s.npos) ops.push_back(s.substr(comma + 1));
        }
        if (int(ops.size()) != operand_count(e.mnemonic.token))
            return error("mnemonic class " + std::to_string(e.mnemonic.token) + " takes " +
                         std::to_string(operand_count(e.mnemonic.token)) + " operand(s)");
        int append = 0;
        for (size_t i = 0; i < ops.size(); ++i) {
            const OperandClassInfo* c = operand_class_by_name(ops[i]);
            if (!c) return error("unknown operand class '" + std::string(ops[i]) + "'");
            (i == 0 ? form.class1 : form.class2) = c->code;
            append += c->append;
        }

        // Template and options.
        size_t i = 2;
        std::string tmpl_text;
        int appended = 0;
        bool in_template = true;
        for (; i < f.size(); ++i) {
            std::string_view t = f[i];
            if (t.find('=') != t.npos) break;
            if (!tmpl_text.empty()) tmpl_text += ' ';
            tmpl_text += t;
            bool fixed =
                t.size() >= 2 && hex_digit(t[0]) >= 0 && hex_digit(t[1]) >= 0 &&
                (t.size() == 2 || (t.size() == 4 && t[2] == '|' && std::strchr("rpbiktf", t[3])));
            bool field = t == "aa";
            bool tail = t == "ss" || t == "ff" || t == "nn" || t == "ll" || t == "hh" || t == "dd";
            if (!fixed && !field && !tail)
                return error("bad template byte '" + std::string(t) + "'");
            if (fixed || field) {
                if (!in_template)
                    return error("template byte '" + std::string(t) + "' after an operand byte");
                if (form.length == kIsMaxTemplate) return error("a template has at most 3 bytes");
                form.tmpl[form.length++] =
                    fixed ? uint8_t(hex_digit(t[0]) << 4 | hex_digit(t[1])) : 0;
            } else {
                in_template = false;
                ++appended;
            }
        }
        if (form.length == 0) return error("form without template bytes");
        if (appended != append)
            return error("the operands append " + std::to_string(append) +
                         " byte(s), the template shows " + std::to_string(appended));
        form.template_text = tmpl_text;
        form.size = uint8_t(form.length + appended);
        for (; i < f.size(); ++i) {
            std::string_view t = f[i];
            size_t eq = t.find('=');
            std::string_view key = t.substr(0, eq), val = eq == t.npos ? "" : t.substr(eq + 1);
            if (key == "acc") {
                if (!access(val, form.access)) return;
            } else if (key == "xacc") {
                if (!access(val, form.access_swapped)) return;
            } else if (key == "swap") {
                unsigned long v;
                if (!number(std::string(val) + "H", v) || v > 0x77 || (v >> 4) >= form.length)
                    return error("swap= takes HH: bit (HH & 7) of template byte (HH >> 4)");
                form.swap = uint8_t(v);
            } else if (key == "sets") {
                if (!sets(val, form.selectors)) return;
                form.selectors &= e.selectors;
            } else {
                return error("unknown field '" + std::string(t) + "'");
            }
        }
        if (form.swap && ops.size() != 2) return error("swap= needs two operands");
        if (e.mnemonic.token == tok::mnemonic0 && !e.forms.empty())
            return error("a mnemonic without operands has one form");
        e.forms.push_back(std::move(form));
    }

    void version_line(const std::vector<std::string_view>& f) {
        if (f.size() != 2) return error("version MAJOR.MINOR expected");
        std::string_view v = f[1];
        size_t dot = v.find('.');
        unsigned long major, minor;
        if (dot == v.npos || v.size() - dot != 3 ||
            !number(std::string(v.substr(0, dot)) + "H", major) || major > 0xFF ||
            !number(std::string(v.substr(dot + 1)) + "H", minor))
            return error("version '" + std::string(v) + "' is not MAJOR.MINOR");
        out.file_version = uint16_t(major << 8 | minor);
    }

    void run(std::string_view text) {
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t end = text.find_first_of("\r\n", pos);
            if (end == text.npos) end = text.size();
            ++line;
            std::string_view l = text.substr(pos, end - pos);
            if (size_t c = l.find(';'); c != l.npos) l = l.substr(0, c);
            auto f = split(l);
            if (!f.empty()) {
                if (f[0] == "word")
                    word_line(f);
                else if (f[0] == "insn")
                    insn_line(f);
                else if (f[0] == "form")
                    form_line(f);
                else if (f[0] == "version")
                    version_line(f);
                else
                    error("unknown statement '" + std::string(f[0]) + "'");
            }
            if (end >= text.size()) break;
            pos =
                end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        }
        for (const auto& e : out.entries)
            if (e.forms.empty())
                errors.push_back({e.line, "mnemonic '" + e.mnemonic.name + "' has no form"});
        if (out.entries.empty()) errors.push_back({line, "the table holds no mnemonic"});
    }
};

} // namespace

bool parse_instruction_table(std::string_view text, InstructionTable& out,
                             std::vector<TableError>& errors) {
    InstructionTable t;
    size_t before = errors.size();
    TableParser p{t, errors};
    p.run(text);
    if (errors.size() != before) return false;
    out = std::move(t);
    return true;
}

InstructionSet select_instruction_set(const InstructionTable& table, uint8_t selector) {
    InstructionSet set;
    set.selector = selector;
    set.file_version = table.file_version;
    uint16_t bit = uint16_t(1u << (selector % 10));
    std::vector<const InstructionTable::Entry*> entries;
    for (const auto& e : table.entries)
        if (e.selectors & bit) entries.push_back(&e);
    std::sort(entries.begin(), entries.end(),
              [](auto* a, auto* b) { return a->mnemonic.name < b->mnemonic.name; });
    for (const auto* e : entries) {
        Mnemonic m = e->mnemonic;
        m.first_form = uint16_t(set.forms.size());
        for (const auto& f : e->forms)
            if (f.selectors & bit) set.forms.push_back(f);
        m.form_count = uint16_t(set.forms.size() - m.first_form);
        if (m.form_count) set.mnemonics.push_back(std::move(m));
    }
    set.words = table.words;
    std::sort(set.words.begin(), set.words.end(),
              [](const ReservedWord& a, const ReservedWord& b) { return a.name < b.name; });
    return set;
}

// ------------------------------------------------------------------ binary files

namespace {

void put_keyword(ByteWriter& w, const std::string& name, uint16_t token, uint16_t value,
                 uint16_t first, uint16_t count) {
    w.fixed_text(name, kIsNameField);
    w.u16(token);
    w.u16(value);
    w.u16(first);
    w.u16(count);
}

// Name field: NUL-terminated inside its 12 bytes, a valid keyword spelling.
bool get_name(ByteReader& r, std::string& name) {
    auto b = r.bytes(kIsNameField);
    if (b.size() != kIsNameField) return false;
    size_t n = 0;
    while (n < b.size() && b[n])
        ++n;
    if (n == 0 || n == b.size()) return false;
    name.assign(reinterpret_cast<const char*>(b.data()), n);
    return std::all_of(name.begin(), name.end(), is_name_char);
}

std::string record_error(const char* tag, size_t i, const std::string& what) {
    return std::string("\"") + tag + "\" record " + std::to_string(i) + ": " + what;
}

} // namespace

std::vector<uint8_t> write_instruction_set_file(const InstructionSet& set) {
    ContainerSection in{make_tag("IN"), uint16_t(set.mnemonics.size()), {}};
    ContainerSection op{make_tag("OP"), uint16_t(set.forms.size()), {}};
    ContainerSection rs{make_tag("RS"), uint16_t(set.words.size()), {}};
    ByteWriter w;
    for (const auto& m : set.mnemonics)
        put_keyword(w, m.name, m.token, m.value, m.first_form, m.form_count);
    in.records = std::move(w.data());
    ByteWriter o;
    for (const auto& f : set.forms) {
        o.u16(f.class1);
        o.u16(f.class2);
        o.bytes(f.tmpl);
        o.u8(f.length);
        o.u8(f.size);
        o.u8(0);
        o.u8(f.swap);
        o.u8(0);
        o.u16(f.access);
        o.u16(f.access_swapped);
    }
    op.records = std::move(o.data());
    ByteWriter r;
    for (const auto& k : set.words)
        put_keyword(r, k.name, k.token, k.value, 0, 0);
    rs.records = std::move(r.data());

    ContainerHeader h;
    h.file_version = set.file_version;
    h.isa_selector = set.selector;
    h.device_name = "Q3V0 ISA " + std::to_string(set.selector);
    ContainerSection sections[] = {std::move(in), std::move(op), std::move(rs)};
    return build_container(h, ContainerKind::InstructionSet, sections);
}

bool read_instruction_set_file(std::span<const uint8_t> file, InstructionSet& out,
                               std::string& err) {
    Container c;
    if (auto f = open_container(file, ContainerKind::InstructionSet,
                                kCheckLead | kCheckBanner | kCheckZero, c);
        f != ContainerFault::None) {
        err = container_fault_text(f);
        return false;
    }
    const DirEntry *in = nullptr, *op = nullptr, *rs = nullptr;
    for (const auto& e : c.directory) {
        const DirEntry** slot = e.is("IN") ? &in : e.is("OP") ? &op : e.is("RS") ? &rs : nullptr;
        if (!slot) continue; // other tags are not ours
        if (*slot) {
            err = "directory holds \"" + tag_text(e.tag) + "\" twice";
            return false;
        }
        *slot = &e;
    }
    if (!in || !op || !rs) {
        err = std::string("directory has no \"") + (!in ? "IN" : !op ? "OP" : "RS") + "\" entry";
        return false;
    }
    std::span<const uint8_t> in_b, op_b, rs_b;
    if (c.records(*in, kIsKeywordRecordSize, in_b) != ContainerFault::None ||
        c.records(*op, kIsFormRecordSize, op_b) != ContainerFault::None ||
        c.records(*rs, kIsKeywordRecordSize, rs_b) != ContainerFault::None) {
        err = container_fault_text(ContainerFault::RecordsPastEnd);
        return false;
    }
    if (size_t(in->count) + rs->count > 0xFFFF) {
        err = "too many keyword records";
        return false;
    }

    InstructionSet set;
    set.selector = c.header.isa_selector;
    set.file_version = c.header.file_version;

    ByteReader fr(op_b);
    for (size_t i = 0; i < op->count; ++i) {
        InstructionForm f;
        f.class1 = fr.u16();
        f.class2 = fr.u16();
        auto t = fr.bytes(3);
        std::copy(t.begin(), t.end(), f.tmpl.begin());
        f.length = fr.u8();
        f.size = fr.u8();
        fr.skip(1);
        f.swap = fr.u8();
        fr.skip(1);
        f.access = fr.u16();
        f.access_swapped = fr.u16();
        if (f.length < 1 || f.length > kIsMaxTemplate) {
            err = record_error("OP", i, "template length " + std::to_string(f.length));
            return false;
        }
        for (uint16_t cls : {f.class1, f.class2})
            if (cls && !operand_class(cls)) {
                err = record_error("OP", i, "unknown operand class " + std::to_string(cls));
                return false;
            }
        if (!f.class1 && f.class2) {
            err = record_error("OP", i, "second operand class without a first");
            return false;
        }
        f.selectors = uint16_t(1u << (set.selector % 10));
        set.forms.push_back(f);
    }

    ByteReader kr(in_b);
    for (size_t i = 0; i < in->count; ++i) {
        Mnemonic m;
        if (!get_name(kr, m.name)) {
            err = record_error("IN", i, "bad name");
            return false;
        }
        m.token = kr.u16();
        m.value = kr.u16();
        m.first_form = kr.u16();
        m.form_count = kr.u16();
        if (!mnemonic_token_ok(m.token)) {
            err =
                record_error("IN", i, "token " + std::to_string(m.token) + " is no mnemonic class");
            return false;
        }
        if (m.form_count == 0 || size_t(m.first_form) + m.form_count > set.forms.size()) {
            err = record_error("IN", i, m.name + ": forms outside the \"OP\" records");
            return false;
        }
        if (!set.mnemonics.empty() && !(set.mnemonics.back().name < m.name)) {
            err = record_error("IN", i, m.name + ": names not sorted");
            return false;
        }
        set.mnemonics.push_back(std::move(m));
    }

    ByteReader wr(rs_b);
    for (size_t i = 0; i < rs->count; ++i) {
        ReservedWord w;
        if (!get_name(wr, w.name)) {
            err = record_error("RS", i, "bad name");
            return false;
        }
        w.token = wr.u16();
        w.value = wr.u16();
        wr.skip(4);
        if (!word_token_ok(w.token)) {
            err = record_error("RS", i,
                               w.name + ": token " + std::to_string(w.token) + " not allowed");
            return false;
        }
        if (!set.words.empty() && !(set.words.back().name < w.name)) {
            err = record_error("RS", i, w.name + ": names not sorted");
            return false;
        }
        set.words.push_back(std::move(w));
    }
    out = std::move(set);
    return true;
}

} // namespace q3v::formats
