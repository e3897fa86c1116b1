#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/optable.h"
#include "compiler/codegen/record/text_form.h"
#include "compiler/codegen/record/text_form_internal.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace q3v::cg {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool starts_number(std::string_view t) {
    return !t.empty() &&
           (std::isdigit(static_cast<unsigned char>(t[0])) || (t[0] == '-' && t.size() > 1));
}

// Decimal (with a sign), 0x hexadecimal, or hexadecimal with the suffix H; 32 bits.
std::optional<std::uint32_t> parse_number(std::string_view t) {
    bool neg = false;
    if (!t.empty() && t[0] == '-') {
        neg = true;
        t.remove_prefix(1);
    }
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    } else if (t.size() > 1 && (t.back() == 'H' || t.back() == 'h')) {
        base = 16;
        t.remove_suffix(1);
    }
    if (t.empty()) return std::nullopt;
    std::uint64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    if (neg ? v > 0x80000000u : v > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(neg ? 0 - v : v);
}

std::optional<std::uint32_t> parse_label(std::string_view t) {
    if (t.size() < 2 || t[0] != 'L') return std::nullopt;
    bool lng = t.back() == '!';
    if (lng) t.remove_suffix(1);
    t.remove_prefix(1);
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || v > 0x7FFF) return std::nullopt;
    return lng ? v | 0x8000 : v;
}

// A text in double quotes: \xHH is a byte, a backslash before any other character takes
// that character; the only unescaped quote after the first must be the last character.
std::optional<std::string> parse_quoted(std::string_view t) {
    if (t.size() < 2 || t.front() != '"') return std::nullopt;
    std::string s;
    for (std::size_t i = 1; i < t.size(); ++i) {
        char c = t[i];
        if (c == '"') return i + 1 == t.size() ? std::optional<std::string>(s) : std::nullopt;
        if (c == '\\' && i + 1 < t.size()) {
            unsigned v = 0;
            if (t[i + 1] == 'x' && i + 3 < t.size() &&
                std::from_chars(t.data() + i + 2, t.data() + i + 4, v, 16).ptr ==
                    t.data() + i + 4) {
                s += static_cast<char>(v);
                i += 3;
                continue;
            }
            c = t[++i];
        }
        s += c;
    }
    return std::nullopt;
}

// The index of the first `stop` outside double quotes from `from` on (inside quotes a
// backslash takes the next character with it), or npos.
std::size_t find_outside_quotes(std::string_view s, char stop, std::size_t from = 0) {
    bool quote = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quote = false;
        } else if (c == '"') {
            quote = true;
        } else if (c == stop) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A C name: what the text form can tell apart from numbers, registers and labels.
bool identifier(std::string_view t) {
    if (t.empty() || !(std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_')) return false;
    for (char c : t)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

const char* kind_word(Kind k) {
    switch (k) {
    case Kind::Reg:
        return "a register";
    case Kind::Sym:
        return "a symbol";
    case Kind::Area:
        return "an offset or work area";
    case Kind::Code:
        return "a work area";
    case Kind::Lab:
        return "a label";
    case Kind::Mem:
        return "a memory form";
    case Kind::Rt:
        return "a run-time routine";
    case Kind::Disp:
        return "a label or displacement";
    case Kind::Text:
        return "a text";
    default:
        return "a number";
    }
}

class Reader {
  public:
    Reader(std::string_view file, TextBinder& binder, TextUnit& out, TextError& err)
        : file_(file), binder_(binder), out_(out), err_(err) {}

    bool line(int number, std::string_view s);

  private:
    bool fail(std::string text) {
        err_ = {std::string(file_), line_, std::move(text)};
        return false;
    }
    bool decl(std::string_view s);
    bool record(std::string_view s);
    bool operands(std::string_view inside, const Kind* kinds, int n, std::uint32_t* v,
                  const std::string& what);
    bool operand(std::string_view t, Kind k, std::uint32_t prev, std::uint32_t& v,
                 const std::string& what, int index);

    std::string_view file_;
    TextBinder& binder_;
    TextUnit& out_;
    TextError& err_;
    int line_ = 0;
};

bool Reader::operand(std::string_view t, Kind k, std::uint32_t prev, std::uint32_t& v,
                     const std::string& what, int index) {
    auto wrong = [&] {
        return fail("operand " + std::to_string(index) + " of " + what + " is " + kind_word(k) +
                    ", not '" + std::string(t) + "'");
    };
    if (t.empty()) return fail("operand " + std::to_string(index) + " of " + what + " is empty");
    if (starts_number(t)) {
        auto n = parse_number(t);
        if (!n) return fail("bad number '" + std::string(t) + "'");
        v = *n;
        return true;
    }
    if (t[0] == '@' && (k == Kind::Sym || k == Kind::Text)) {
        auto n = parse_number(t.substr(1));
        if (!n) return fail("bad number '" + std::string(t) + "'");
        v = *n;
        return true;
    }
    switch (k) {
    case Kind::Reg:
    case Kind::Code:
        if (auto r = reg_number(t); r && (k == Kind::Reg || is_area_code(*r))) {
            v = *r;
            return true;
        }
        if (t[0] == '_' || std::isupper(static_cast<unsigned char>(t[0])))
            if (!parse_label(t)) return fail("unknown register '" + std::string(t) + "'");
        return wrong();
    case Kind::Area:
        if (auto r = reg_number(t); r && prev == 0 && is_area_code(*r)) {
            v = *r;
            return true;
        }
        return wrong();
    case Kind::Sym:
        if (t[0] == '"' || parse_label(t) || reg_number(t)) return wrong();
        v = binder_.symbol(t);
        if (v == 0) return fail("unknown symbol '" + std::string(t) + "'");
        return true;
    case Kind::Lab:
        if (auto l = parse_label(t)) {
            v = *l;
            return true;
        }
        return wrong();
    case Kind::Disp:
        if (auto l = parse_label(t); l && prev == 0) {
            v = *l;
            return true;
        }
        return wrong();
    case Kind::Mem:
        if (auto m = mem_code(t)) {
            v = *m;
            return true;
        }
        return wrong();
    case Kind::Rt:
        if (auto r = rt_number(t)) {
            v = *r;
            return true;
        }
        if (std::islower(static_cast<unsigned char>(t[0])))
            return fail("unknown run-time routine '" + std::string(t) + "'");
        return wrong();
    case Kind::Text:
        if (auto q = parse_quoted(t)) {
            v = binder_.text(*q);
            return true;
        }
        return wrong();
    default:
        return wrong();
    }
}

// Splits at commas outside quotes.
bool Reader::operands(std::string_view inside, const Kind* kinds, int n, std::uint32_t* v,
                      const std::string& what) {
    std::vector<std::string_view> parts;
    if (!trim(inside).empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = find_outside_quotes(inside, ',', start);
            parts.push_back(trim(inside.substr(start, comma - start)));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    if (static_cast<int>(parts.size()) > n)
        return fail(what + " takes at most " + std::to_string(n) + " operands");
    for (int i = 0; i < n; ++i) {
        v[i] = 0;
        if (i < static_cast<int>(parts.size()) &&
            !operand(parts[static_cast<std::size_t>(i)], kinds[i], i ? v[i - 1] : 1, v[i], what,
                     i + 1))
            return false;
    }
    return true;
}

bool Reader::decl(std::string_view s) {
    SymbolDecl d;
    std::size_t sp = s.find_first_of(" \t");
    d.name = std::string(s.substr(0, sp));
    if (!identifier(d.name) || reg_number(d.name) || parse_label(d.name))
        return fail("bad symbol name '" + d.name + "'");
    if (binder_.symbol(d.name) != 0) return fail("symbol '" + d.name + "' declared twice");
    s = sp == std::string_view::npos ? std::string_view{} : trim(s.substr(sp));
    while (!s.empty()) {
        std::size_t end = s.find_first_of(" \t");
        std::string_view item = s.substr(0, end);
        s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
        std::size_t eq = item.find('=');
        if (eq == std::string_view::npos)
            return fail("expected key=value, not '" + std::string(item) + "'");
        std::string_view key = item.substr(0, eq), val = item.substr(eq + 1);
        std::optional<std::uint32_t> n;
        if (key == "type" || key == "elem")
            for (const auto& t : text::kTypeNames)
                if (t.name == val) n = t.kind;
        if (!n) n = parse_number(val);
        if (!n) return fail("bad number '" + std::string(val) + "'");
        auto fits = [&](std::uint32_t max) { return *n <= max; };
        bool ok = true;
        if (key == "class")
            ok = fits(255), d.cls = static_cast<std::uint8_t>(*n);
        else if (key == "storage")
            ok = fits(0xFFFF), d.storage = static_cast<std::uint16_t>(*n);
        else if (key == "type")
            ok = fits(255), d.type_kind = static_cast<std::uint8_t>(*n);
        else if (key == "elem")
            ok = fits(255), d.elem_kind = static_cast<std::uint8_t>(*n);
        else if (key == "size")
            d.size = *n;
        else if (key == "quals")
            ok = fits(255), d.quals = static_cast<std::uint8_t>(*n);
        else if (key == "address")
            ok = fits(0xFFFF), d.address = static_cast<std::uint16_t>(*n);
        else if (key == "offset")
            d.offset = *n;
        else if (key == "number")
            ok = fits(255), d.number = static_cast<std::uint8_t>(*n);
        else
            return fail("unknown key '" + std::string(key) + "'");
        if (!ok) return fail("bad number '" + std::string(val) + "'");
    }
    binder_.declare(d);
    out_.symbols.push_back(d);
    return true;
}

bool Reader::record(std::string_view s) {
    std::optional<std::uint32_t> pos;
    if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) {
        std::size_t sp = s.find_first_of(" \t");
        pos = parse_number(s.substr(0, sp));
        if (!pos || sp == std::string_view::npos) return fail("bad position");
        s = trim(s.substr(sp));
    }
    bool info = s.substr(0, 5) == "info ";
    if (info) s = trim(s.substr(5));
    std::size_t name_end = s.find_first_of("/( \t");
    std::string_view name = s.substr(0, name_end);
    s = name_end == std::string_view::npos ? std::string_view{} : s.substr(name_end);
    std::size_t index = info ? out_.infos.size() : out_.ops.size();
    if (pos && *pos != position_of(index))
        return fail("position " + std::to_string(*pos) + " where " +
                    std::to_string(position_of(index)) + " is next");

    // The operands in parentheses, then the flags, then what is left must be empty.
    auto paren = [&](std::string_view& rest, std::string_view& inside) {
        rest = trim(rest);
        if (rest.empty() || rest[0] != '(') return fail("expected '(' after " + std::string(name));
        std::size_t close = find_outside_quotes(rest, ')', 1);
        if (close == std::string_view::npos) return fail("missing ')'");
        inside = rest.substr(1, close - 1);
        rest = trim(rest.substr(close + 1));
        return true;
    };

    if (info) {
        auto kind = info_kind(name);
        if (!kind) return fail("unknown information kind '" + std::string(name) + "'");
        std::string_view inside;
        if (!paren(s, inside)) return false;
        std::uint32_t v[4];
        if (!operands(inside, text::info_kinds(*kind), 4, v, std::string(name))) return false;
        if (!s.empty()) return fail("unexpected '" + std::string(s) + "'");
        out_.infos.push_back({*kind, v[0], v[1], v[2], v[3]});
        return true;
    }

    OpRec r;
    std::string what(name);
    static constexpr Kind kPlain[3] = {Kind::Num, Kind::Num, Kind::Num};
    if (name == "deleted") {
        if (!s.empty() && s[0] == '/') {
            std::size_t p = s.find('(');
            auto m = parse_number(trim(s.substr(1, p == std::string_view::npos ? p : p - 1)));
            if (!m || *m > 255) return fail("bad mode in '" + std::string(s) + "'");
            r.mode = static_cast<std::uint8_t>(*m);
            s = p == std::string_view::npos ? std::string_view{} : s.substr(p);
            std::string_view inside;
            std::uint32_t v[3];
            if (!paren(s, inside) || !operands(inside, kPlain, 3, v, what)) return false;
            r.op1 = v[0], r.op2 = v[1], r.op3 = v[2];
        }
    } else {
        const OpInfo* info_p = op_by_name(name);
        if (info_p == nullptr) return fail("unknown mnemonic '" + std::string(name) + "'");
        r.op = info_p->op;
        if (s.empty() || s[0] != '/') return fail("expected '/mode' after " + what);
        std::size_t p = s.find('(');
        std::string_view mode_text = trim(s.substr(1, p == std::string_view::npos ? p : p - 1));
        auto m = parse_number(mode_text);
        if (!m) return fail("bad number '" + std::string(mode_text) + "'");
        const ModeForm* form =
            *m <= 255 ? mode_form(*info_p, static_cast<std::uint8_t>(*m)) : nullptr;
        if (form == nullptr) return fail(what + " has no mode " + std::to_string(*m));
        r.mode = static_cast<std::uint8_t>(*m);
        what += "/" + std::to_string(*m);
        s = p == std::string_view::npos ? std::string_view{} : s.substr(p);
        std::string_view inside;
        std::uint32_t v[3];
        if (!paren(s, inside) || !operands(inside, form->kind, 3, v, what)) return false;
        r.op1 = v[0], r.op2 = v[1], r.op3 = v[2];
    }
    s = trim(s);
    if (!s.empty() && s[0] != ';') {
        std::size_t end = s.find_first_of(" \t;");
        std::string_view f = s.substr(0, end);
        auto flags = parse_number(f);
        if (!flags) return fail("bad flags '" + std::string(f) + "'");
        r.flags = *flags;
        s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    }
    if (!s.empty() && s[0] != ';') return fail("unexpected '" + std::string(s) + "'");
    out_.ops.push_back(r);
    return true;
}

bool Reader::line(int number, std::string_view s) {
    line_ = number;
    s = trim(s);
    if (s.empty() || s[0] == '#') return true;
    if (s.substr(0, 4) == "sym ") return decl(trim(s.substr(4)));
    return record(s);
}

} // namespace

bool parse_text(std::string_view text, std::string_view file, TextBinder& binder, TextUnit& out,
                TextError& err) {
    Reader reader(file, binder, out, err);
    int number = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!reader.line(++number, line)) return false;
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
    return true;
}

} // namespace q3v::cg
