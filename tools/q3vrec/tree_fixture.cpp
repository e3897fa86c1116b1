#include "tools/q3vrec/tree_fixture.h"

#include "compiler/core/pass_records.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>

namespace q3v::q3vrec {
namespace {

namespace core = q3v::core;

// A record image addressed by 1-based word positions.
struct Words {
    std::vector<std::uint8_t>& bytes;
    std::uint32_t reserve(std::size_t n) {
        const auto pos = static_cast<std::uint32_t>(bytes.size() / 4 + 1);
        bytes.resize(bytes.size() + (n + 3) / 4 * 4, 0);
        return pos;
    }
    std::uint8_t* at(std::uint32_t pos) { return bytes.data() + (pos - 1) * 4; }
};

struct KindInfo {
    const char* kind;
    bool in_nodes;
    std::size_t size;
    std::span<const core::RecordField> fields;
};

const KindInfo* kind_info(std::string_view k) {
    static const KindInfo kinds[] = {
        {"sym", false, core::SymRec::kSize, core::SymRec::fields()},
        {"typ", false, core::TypRec::kSize, core::TypRec::fields()},
        {"mem", false, core::MemRec::kSize, core::MemRec::fields()},
        {"vect", false, core::VectRec::kSize, core::VectRec::fields()},
        {"sec", false, core::SecRec::kSize, core::SecRec::fields()},
        {"para", false, core::ParaRec::kSize, core::ParaRec::fields()},
        {"snode", true, core::SnodeRec::kSize, core::SnodeRec::fields()},
        {"enode", true, core::EnodeRec::kSize, core::EnodeRec::fields()},
    };
    for (const KindInfo& i : kinds)
        if (k == i.kind) return &i;
    return nullptr;
}

// Names that a field may take in place of its number.
std::optional<std::uint32_t> named_value(std::string_view rec, std::string_view field,
                                         std::string_view name) {
    if (rec == "typ" && field == "kind") {
        if (name == "void") return core::kTyVoid;
        if (name == "volatile") return core::kTqVolatile;
        if (name == "const") return core::kTqConst;
        for (std::uint32_t k = 1; k <= core::kTyEtc; ++k)
            if (core::type_kind_name(k) == name) return k;
    }
    if (rec == "snode" && field == "kind")
        for (std::uint32_t k = 256; k < 512; ++k)
            if (const core::NodeShape* s = core::statement_shape(k); s && name == s->name) return k;
    if (rec == "enode" && field == "op")
        for (std::uint32_t k = 256; k < 512; ++k)
            if (const core::NodeShape* s = core::expression_shape(k); s && name == s->name)
                return k;
    if (rec == "sym" && field == "cls") {
        static const std::map<std::string_view, std::uint32_t> cls = {
            {"object", core::kClsObject},
            {"typedef", core::kClsTypedef},
            {"function", core::kClsFunction},
            {"struct-tag", core::kClsStructTag},
            {"union-tag", core::kClsUnionTag},
            {"enum-tag", core::kClsEnumTag},
            {"member", core::kClsObject | core::kClsMember}};
        if (auto it = cls.find(name); it != cls.end()) return it->second;
    }
    return std::nullopt;
}

struct Line {
    int number = 0;
    std::string kind, name;
    std::vector<std::string> words; // the rest, split on blanks outside quotes
};

bool split(const std::string& text, std::vector<std::string>& out) {
    std::string cur;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            cur += c;
            if (c == '\\' && i + 1 < text.size())
                cur += text[++i];
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (any) out.push_back(cur), cur.clear(), any = false;
            continue;
        }
        if (c == '"') quoted = true;
        cur += c;
        any = true;
    }
    if (quoted) return false;
    if (any) out.push_back(cur);
    return true;
}

// The bytes of a quoted text with its escapes.
bool unquote(std::string_view q, std::string& out) {
    if (q.size() < 2 || q.front() != '"' || q.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        char c = q[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i + 1 > q.size() - 1) return false;
        c = q[i];
        if (c == 'n')
            out += '\n';
        else if (c == 't')
            out += '\t';
        else if (c == '0')
            out += '\0';
        else if (c == 'x' && i + 2 < q.size() - 1) {
            out += static_cast<char>(
                std::strtoul(std::string(q.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else
            out += c;
    }
    return true;
}

} // namespace

bool is_tree_fixture(std::string_view text) {
    // The record text form has "sym" lines too: a tree fixture is known by a kind of its own.
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> w;
        if (!split(line, w) || w.empty() || w[0] == "sym") continue;
        if ((kind_info(w[0]) != nullptr) || w[0] == "text" || w[0] == "include" ||
            w[0] == "double" || w[0] == "root")
            return true;
    }
    return false;
}

bool build_tree(std::string_view text, std::string_view file, TreeImages& out, std::string& err) {
    out = TreeImages{};
    Words sym{out.sym}, node{out.node};
    node.reserve(core::kRootWordSize);
    std::vector<Line> lines;
    std::map<std::string, std::uint32_t> pos;
    std::map<std::string, std::uint32_t> texts;
    int number = 0;
    auto fail = [&](int line, const std::string& t) {
        err = std::string(file) + "(" + std::to_string(line) + ") : error: " + t;
        return false;
    };
    auto store_text = [&](const std::string& t) {
        if (auto it = texts.find(t); it != texts.end()) return it->second;
        const std::uint32_t p = sym.reserve(t.size() + 1);
        std::memcpy(sym.at(p), t.data(), t.size());
        texts[t] = p;
        return p;
    };
    std::string root;
    int root_line = 0;
    // First the positions, so records may name later ones.
    std::istringstream in{std::string(text)};
    std::string raw;
    while (std::getline(in, raw)) {
        ++number;
        std::vector<std::string> w;
        if (!split(raw, w)) return fail(number, "unterminated text");
        if (w.empty()) continue;
        if (w.size() < 2) return fail(number, "a record kind and a name expected");
        Line l{number, w[0], w[1], {w.begin() + 2, w.end()}};
        if (l.kind == "root") {
            root = l.name;
            root_line = number;
            continue;
        }
        if (pos.count(l.name)) return fail(number, "'" + l.name + "' named twice");
        if (l.kind == "text") {
            std::string t;
            if (l.words.size() != 1 || !unquote(l.words[0], t))
                return fail(number, "text \"...\" expected");
            const std::uint32_t p = sym.reserve(t.size() + 1);
            std::memcpy(sym.at(p), t.data(), t.size());
            pos[l.name] = p;
            continue;
        }
        if (l.kind == "double") {
            char* end = nullptr;
            const double d = l.words.size() == 1 ? std::strtod(l.words[0].c_str(), &end) : 0;
            if (l.words.size() != 1 || *end != 0) return fail(number, "a number expected");
            const std::uint32_t p = sym.reserve(8);
            std::memcpy(sym.at(p), &d, 8);
            pos[l.name] = p;
            continue;
        }
        const KindInfo* k = kind_info(l.kind);
        if (k == nullptr) return fail(number, "unknown record kind '" + l.kind + "'");
        pos[l.name] = (k->in_nodes ? node : sym).reserve(k->size);
        lines.push_back(l);
    }
    for (const Line& l : lines) {
        const KindInfo* k = kind_info(l.kind);
        // Texts stored below may move the images: the record is found again for each field.
        auto rec = [&] { return (k->in_nodes ? node : sym).at(pos[l.name]); };
        for (const std::string& w : l.words) {
            const std::size_t eq = w.find('=');
            if (eq == std::string::npos) return fail(l.number, "FIELD=VALUE expected: '" + w + "'");
            const std::string field = w.substr(0, eq);
            const core::RecordField* f = nullptr;
            for (const core::RecordField& r : k->fields)
                if (field == r.name) f = &r;
            if (f == nullptr) return fail(l.number, "no field '" + field + "' in " + l.kind);
            std::uint32_t value = 0;
            std::string rest = w.substr(eq + 1);
            if (rest.empty()) return fail(l.number, "no value for '" + field + "'");
            std::size_t start = 0;
            while (start <= rest.size()) {
                std::size_t bar = rest[start] == '"' ? rest.find('"', start + 1) : start;
                bar = rest.find('|', bar == std::string::npos ? start : bar);
                if (bar == std::string::npos) bar = rest.size();
                const std::string term = rest.substr(start, bar - start);
                std::string t;
                if (term.empty()) return fail(l.number, "empty term in '" + w + "'");
                if (term[0] == '@') {
                    auto it = pos.find(term.substr(1));
                    if (it == pos.end())
                        return fail(l.number, "'" + term.substr(1) + "' not named");
                    value |= it->second;
                } else if (term[0] == '"') {
                    if (!unquote(term, t)) return fail(l.number, "bad text " + term);
                    value |= store_text(t);
                } else if (auto v = named_value(l.kind, field, term)) {
                    value |= *v;
                } else {
                    char* end = nullptr;
                    const long long n = std::strtoll(term.c_str(), &end, 0);
                    if (*end != 0) return fail(l.number, "bad value '" + term + "'");
                    value |= static_cast<std::uint32_t>(n);
                }
                start = bar + 1;
            }
            core::store_le(rec() + f->offset, f->width, value);
        }
    }
    if (!root.empty() && root != "0") {
        auto it = pos.find(root);
        if (it == pos.end()) return fail(root_line, "'" + root + "' not named");
        core::store_le(node.at(core::kRootWordPos), core::kRootWordSize, it->second);
    }
    return true;
}

} // namespace q3v::q3vrec
