// The code-information trailer of the assembler source.
#include "compiler/output/asm_info.h"

#include <cstdio>

namespace q3v::lo {

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;

std::string fmt(const char* f, auto... args) {
    char b[512];
    std::snprintf(b, sizeof b, f, args...);
    return b;
}

// Pieces of at most 71 bytes, a double-byte character never cut.
std::vector<std::string> pieces(const std::string& t, const std::function<int(int)>& is_lead) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool pair = is_lead && is_lead(static_cast<unsigned char>(t[i])) && i + 1 < t.size();
        const std::size_t n = pair ? 2 : 1;
        if (cur.size() + n > 71) {
            out.push_back(cur);
            cur.clear();
        }
        cur.append(t, i, n);
        i += n - 1;
    }
    if (!cur.empty() || out.empty()) out.push_back(cur);
    return out;
}

void long_lines(std::string& out, const std::string& first_head, const std::string& text,
                const std::function<int(int)>& is_lead) {
    if (text.size() < 72) {
        out += first_head + text + "\n";
        return;
    }
    bool first = true;
    for (const std::string& p : pieces(text, is_lead)) {
        out += (first ? first_head : std::string(";\t")) + p + "\n";
        first = false;
    }
}

struct Collector {
    const std::vector<cg::InfoRec>& infos;
    std::size_t pos = 0;
    bool ok = true;

    // The group of the record at `start` (kind 3 or 4): its own record, its own 5, 7 and 6
    // records in order, then its nested calls, the last one first.
    std::vector<std::size_t> group(std::size_t start) {
        std::vector<std::size_t> own{start};
        std::vector<std::vector<std::size_t>> calls;
        while (pos < infos.size()) {
            const std::size_t at = pos++;
            const std::uint8_t k = infos[at].kind;
            if (k == 4) {
                calls.push_back(group(at));
                if (!ok) return own;
            } else if (k == 5 || k == 7) {
                own.push_back(at);
            } else if (k == 6) {
                own.push_back(at);
                for (auto it = calls.rbegin(); it != calls.rend(); ++it)
                    own.insert(own.end(), it->begin(), it->end());
                return own;
            } else {
                break;
            }
        }
        ok = false;
        return own;
    }
};

} // namespace

std::string_view info_typename(std::uint32_t type) {
    static constexpr std::string_view kNames[] = {
        "void",         "char",     "unsigned char", "short",   "unsigned short", "int",
        "unsigned int", "long",     "unsigned long", "float",   "double",         "long double",
        "bitfield",     "bitfield", "bit",           "",        "struct",         "union",
        "enum",         "",         "pointer",       "pointer", "pointer",        "",
        "..."};
    return type < std::size(kNames) ? kNames[type] : std::string_view{};
}

std::string info_regname(std::uint32_t r, std::uint32_t type) {
    static constexpr const char* kBytes[] = {"x", "a", "c", "b", "e", "d", "l", "h"};
    static constexpr const char* kPairs[] = {"ax", "bc", "de", "hl"};
    if (r == 15) return "cy";
    if (r >= 16 && r <= 23) return kBytes[r - 16];
    if (r <= 3) return kPairs[r];
    if (r == 10) return "bc,de";
    if (r == 11) return "ax,bc";
    if (r >= 32 && r <= 47) return fmt("_@KREG%02u", unsigned(r - 32));
    if (r >= 48 && r <= 55) {
        const unsigned k = 2 * (r - 48);
        return fmt("_@KREG%02u-%02u", k, k + 1);
    }
    if (r >= 144 && r <= 150) {
        const unsigned k = 2 * (r - 144);
        return fmt("_@KREG%02u-%02u", k, k + 3);
    }
    if (r >= 64 && r <= 70 && r % 2 == 0) {
        static constexpr const char* kLong[] = {"_@NRARG0-1", "_@NRARG1-1", "_@NRARG2-3",
                                                "_@NRARG3-4"};
        const unsigned k = (r - 64) / 2;
        if (type >= 7 && type <= 11) return kLong[k];
        return fmt("_@NRARG%u", k);
    }
    if (r >= 80 && r <= 87) return fmt("_@NRAT%02u", unsigned(r - 80));
    if (r >= 112 && r <= 118) {
        const unsigned k = r - 112;
        return fmt("_@NRAT%02u-%02u", k, k + 1);
    }
    return "";
}

bool put_codeinfo(const std::vector<cg::InfoRec>& infos, const std::vector<FuncFigures>& sizes,
                  const InfoSources& src, std::string& out) {
    out += "\n\n; *** Code Information ***\n";
    std::size_t func = 0;
    std::uint32_t last_file = 0;
    Collector c{infos};
    while (c.pos < infos.size()) {
        const std::size_t at = c.pos++;
        const std::uint8_t kind = infos[at].kind;
        if (kind == 1) continue;
        if (kind == 2) return true;
        if (kind != 3 && kind != 4) return false;
        const std::vector<std::size_t> list = c.group(at);
        if (!c.ok) return false;
        bool is_function = false;
        std::string head; // the signature line's text after its tab, up to "=("
        std::size_t column = 0, params = 0;
        for (std::size_t n : list) {
            const cg::InfoRec& r = infos[n];
            switch (r.kind) {
            case 3:
            case 4: {
                is_function = r.kind == 3;
                if (r.b != last_file) {
                    const std::string name = src.text(r.b);
                    const std::string full = src.fullpath ? src.fullpath(name) : name;
                    long_lines(out, ";\n; $FILE ", full.empty() ? name : full, src.is_lead);
                    last_file = r.b;
                }
                const std::string name = r.a != 0 ? src.text(r.a) : "";
                long_lines(out, std::string(";\n; ") + (r.kind == 3 ? "$FUNC " : "$CALL "),
                           fmt("%s(%d)", name.c_str(), int(r.c)), src.is_lead);
                break;
            }
            case 5:
                head = r.a == kNone ? "void=(" : info_regname(r.a, 0) + "=(";
                out += ";\t" + head;
                column = 8 + head.size();
                params = 0;
                break;
            case 7: {
                if (params++ != 0) {
                    out += ", ";
                    column += 2;
                }
                std::string piece(info_typename(r.d & 0xFF));
                if ((r.d & 0xFF) != 0) {
                    if (r.a != 0) piece += " " + src.text(r.a);
                    piece += ":" + (r.b == kNone ? fmt("[sp+%d]", int(r.c))
                                                 : info_regname(r.b, r.d & 0xFF));
                }
                if (column + piece.size() > 78) {
                    out += "\n;\t" + std::string(head.size(), ' ');
                    column = 8 + head.size();
                }
                out += piece;
                column += piece.size();
                break;
            }
            case 6:
                out += params == 0 ? "void)\n" : ")\n";
                if (is_function) {
                    const FuncFigures f = func < sizes.size() ? sizes[func] : FuncFigures{};
                    out += fmt(";\tCODE SIZE= %u bytes, CLOCK_SIZE= %u clocks, STACK_SIZE= %u "
                               "bytes\n",
                               unsigned(f.size), unsigned(f.clocks), unsigned(f.stack));
                    ++func;
                }
                break;
            default:
                break;
            }
        }
    }
    return true;
}

} // namespace q3v::lo
