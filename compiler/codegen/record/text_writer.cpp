#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/optable.h"
#include "compiler/codegen/record/text_form.h"
#include "compiler/codegen/record/text_form_internal.h"

#include <cctype>
#include <cstdio>

namespace q3v::cg {
namespace {

std::string number(std::uint32_t v) {
    char b[16];
    if (v & 0x80000000u)
        std::snprintf(b, sizeof b, "%d", static_cast<std::int32_t>(v));
    else
        std::snprintf(b, sizeof b, "%u", v);
    return b;
}

std::string hex(std::uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "0%XH", v);
    return b;
}

std::string label(std::uint32_t v) {
    if (v > 0xFFFF) return number(v);
    char b[16];
    std::snprintf(b, sizeof b, "L%04u%s", v & 0x7FFF, (v & 0x8000) ? "!" : "");
    return b;
}

// A text in double quotes; quotes and backslashes get a backslash, other bytes outside
// printable ASCII are written as \xHH so that a line stays one line.
std::string quoted(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (u < 0x20 || u >= 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", u);
            r += b;
        } else {
            r += c;
        }
    }
    return r + '"';
}

// The text form of one operand; prev is the operand before it (Area and Disp depend on it).
std::string operand(Kind k, std::uint32_t v, std::uint32_t prev, const TextNames& names) {
    switch (k) {
    case Kind::Reg:
        if (auto n = reg_name(v); !n.empty()) return std::string(n);
        return number(v);
    case Kind::Code:
        return is_area_code(v) ? std::string(reg_name(v)) : number(v);
    case Kind::Sym: {
        if (v == 0) return "0";
        std::string n = names.symbol_name(v);
        return n.empty() ? "@" + std::to_string(v) : n;
    }
    case Kind::Area:
        if (prev == 0 && is_area_code(v)) return std::string(reg_name(v));
        return number(v);
    case Kind::Addr:
    case Kind::Bit:
        return hex(v);
    case Kind::Lab:
        return label(v);
    case Kind::Mem:
        if (auto n = mem_name(v); !n.empty()) return std::string(n);
        return number(v);
    case Kind::Rt: {
        std::string_view n = rt_name(v);
        if (n.empty()) return number(v);
        return rt_name_shared(v) ? std::string(n) + "#" + std::to_string(v) : std::string(n);
    }
    case Kind::Disp:
        return prev == 0 ? label(v) : number(v);
    case Kind::Text: {
        if (v == 0) return "0";
        std::optional<std::string> t = names.text_at(v);
        return t ? quoted(*t) : "@" + std::to_string(v);
    }
    case Kind::None:
    case Kind::Num:
        break;
    }
    return number(v);
}

// Operands up to the last one that the mode uses or that is not 0.
std::string operand_list(const Kind* kinds, const std::uint32_t* v, int n, const TextNames& names) {
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (kinds[i] != Kind::None || v[i] != 0) count = i + 1;
    std::string s = "(";
    for (int i = 0; i < count; ++i) {
        if (i) s += ", ";
        s += operand(kinds[i], v[i], i ? v[i - 1] : 1, names);
    }
    return s + ")";
}

// The assembler spelling of an operand.
std::string asm_operand(Kind k, std::uint32_t v, std::uint32_t prev, const TextNames& names) {
    switch (k) {
    case Kind::Reg:
    case Kind::Code: {
        std::string n(reg_name(v));
        if (v < 32)
            for (char& c : n)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return n.empty() ? number(v) : n;
    }
    case Kind::Sym: {
        std::string n = names.symbol_name(v);
        return n.empty() ? number(v) : "_" + n;
    }
    case Kind::Mem:
        return mem_name(v).empty() ? number(v) : std::string(mem_asm(v));
    case Kind::Rt:
        return rt_name(v).empty() ? number(v) : "@@" + std::string(rt_name(v));
    default:
        return operand(k, v, prev, names);
    }
}

std::string asm_form(const OpInfo& info, const ModeForm& m, const OpRec& r,
                     const TextNames& names) {
    if (m.form[0] == '\0') return {};
    const std::uint32_t v[3] = {r.op1, r.op2, r.op3};
    std::string s(info.mnemonic);
    if (info.group == Group::Pseudo)
        s.clear();
    else
        s += ' ';
    for (const char* p = m.form; *p; ++p) {
        if (*p != '{') {
            s += *p;
            continue;
        }
        int a = p[1] - '1';
        if (p[2] == '}') {
            s += asm_operand(m.kind[a], v[a], a ? v[a - 1] : 1, names);
            p += 2;
            continue;
        }
        // {ab}: symbol a plus offset b, or the work area or address when the symbol is 0.
        int b = p[2] - '1';
        if (v[a] != 0) {
            // A special-function register is named by its symbol alone.
            s += asm_operand(Kind::Sym, v[a], 0, names);
            if (v[b] != 0 && m.kind[b] != Kind::Addr) s += "+" + number(v[b]);
        } else {
            s += asm_operand(m.kind[b] == Kind::Area ? Kind::Area : Kind::Addr, v[b], 0, names);
        }
        p += 3;
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

std::string flags_text(std::uint32_t f) {
    if (f == 0) return {};
    char b[16];
    std::snprintf(b, sizeof b, " 0x%08X", f);
    return b;
}

std::string position(std::uint32_t pos) {
    char b[16];
    std::snprintf(b, sizeof b, "%05u ", pos);
    return b;
}

} // namespace

std::string TextError::message() const {
    return file + "(" + std::to_string(line) + ") : error: " + text;
}

std::string format_decl(const SymbolDecl& s) {
    std::string type = std::to_string(s.type_kind), elem = std::to_string(s.elem_kind);
    for (const auto& t : text::kTypeNames) {
        if (t.kind == s.type_kind) type = t.name;
        if (t.kind == s.elem_kind) elem = t.name;
    }
    char b[256];
    std::snprintf(b, sizeof b,
                  " class=%u storage=0x%X type=%s size=%u quals=%u address=0x%X offset=%u", s.cls,
                  s.storage, type.c_str(), s.size, s.quals, s.address, s.offset);
    std::string line = "sym " + s.name + b;
    if (s.elem_kind != 0) line += " elem=" + elem;
    if (s.number != 0) line += " number=" + std::to_string(s.number);
    if (s.banked != 0) line += " banked=" + std::to_string(s.banked);
    return line;
}

std::string format_op(std::uint32_t pos, const OpRec& r, const TextNames& names) {
    static constexpr Kind kPlain[3] = {Kind::Num, Kind::Num, Kind::Num};
    const std::uint32_t v[3] = {r.op1, r.op2, r.op3};
    std::string line = position(pos);
    const OpInfo* info = op_info(r.op);
    const ModeForm* m = info ? mode_form(*info, r.mode) : nullptr;
    if (r.op == 0) {
        line += "deleted";
        if (r.mode != 0 || r.op1 != 0 || r.op2 != 0 || r.op3 != 0)
            line += "/" + std::to_string(r.mode) + operand_list(kPlain, v, 3, names);
        return line + flags_text(r.flags);
    }
    // A record the table does not know is written by number, so a dump never fails.
    if (info == nullptr)
        line += "op" + std::to_string(r.op);
    else
        line += info->mnemonic;
    line += "/" + std::to_string(r.mode);
    line += operand_list(m ? m->kind : kPlain, v, 3, names);
    line += flags_text(r.flags);
    if (m != nullptr) {
        std::string a = asm_form(*info, *m, r, names);
        if (!a.empty()) line += " ; " + a;
    }
    return line;
}

std::string format_info(std::uint32_t pos, const InfoRec& r, const TextNames& names) {
    const std::uint32_t v[4] = {r.a, r.b, r.c, r.d};
    std::string_view kind = info_kind_name(r.kind);
    std::string line = position(pos) + "info ";
    line += kind.empty() ? "kind" + std::to_string(r.kind) : std::string(kind);
    return line + operand_list(text::info_kinds(r.kind), v, 4, names);
}

std::string format_unit(const TextUnit& u, const TextNames& names) {
    std::string out;
    for (const SymbolDecl& s : u.symbols)
        out += format_decl(s) + "\n";
    for (std::size_t i = 0; i < u.ops.size(); ++i)
        out += format_op(position_of(i), u.ops[i], names) + "\n";
    for (std::size_t i = 0; i < u.infos.size(); ++i)
        out += format_info(position_of(i), u.infos[i], names) + "\n";
    return out;
}

} // namespace q3v::cg
