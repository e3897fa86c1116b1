// The records tool's verbs for the back end's files:
//
//   q3vrec build TEXT -o DIR/BASE   writes BASE.$30, BASE.$31 and a BASE.$11 with the symbols
//                                   and texts the fixture names
//   q3vrec dump DIR/BASE            prints them in the same text form
//
// Record files are written as the images a pass keeps: 4-byte words from position 1, each
// instruction and information record in its own five words. A fixture's faults are reported
// as "FILE(LINE) : error: TEXT" with exit status 1, and no file is left behind.
//
// The symbol and type records are the front end's, written and read through the shared
// record layouts.
#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/record/optable.h"
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/record/text_form.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "tools/q3vrec/tree_fixture.h"
#include "tools/q3vrec/verbs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace q3v::cg;

constexpr const char* kProg = "q3vrec";
namespace core = q3v::core;
using core::SymRec;
using core::TypRec;

// A record file image addressed by 1-based word positions.
struct Image {
    std::vector<std::uint8_t> bytes;
    std::uint32_t append(const void* data, std::size_t n) {
        std::uint32_t pos = static_cast<std::uint32_t>(bytes.size() / 4 + 1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
        bytes.resize((bytes.size() + 3) / 4 * 4, 0);
        return pos;
    }
    const std::uint8_t* at(std::uint32_t pos, std::size_t n) const {
        if (pos == 0) return nullptr;
        std::size_t off = (static_cast<std::size_t>(pos) - 1) * 4;
        return pos != 0 && off + n <= bytes.size() ? bytes.data() + off : nullptr;
    }
};

// What a fixture's symbol line may give beyond the text form's keys, for the output pass:
// the type's flags word, the declaring file and line, the label number of a static local,
// the members of a structure type (symbols declared before it) and the tag of its type.
struct SymbolMore {
    std::uint32_t attr = 0, line = 0, label = 0;
    std::string file, members, tag;
};

// Takes the keys attr=, file=, line=, label=, members= and tag= out of the "sym" lines.
std::map<std::string, SymbolMore> take_more(std::string& text) {
    std::map<std::string, SymbolMore> more;
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.rfind("sym ", 0) == 0) {
            std::istringstream words(line);
            std::string word, kept, name;
            words >> word >> name;
            kept = "sym " + name;
            while (words >> word) {
                const std::size_t eq = word.find('=');
                const std::string key = word.substr(0, eq), val = word.substr(eq + 1);
                SymbolMore& m = more[name];
                char* end = nullptr;
                const unsigned long n = std::strtoul(val.c_str(), &end, 0);
                const bool number = !val.empty() && end != nullptr && *end == '\0';
                if (key == "file" && eq != std::string::npos)
                    m.file = val;
                else if (key == "members" && eq != std::string::npos)
                    m.members = val;
                else if (key == "tag" && eq != std::string::npos)
                    m.tag = val;
                else if (number && (key == "attr" || key == "line" || key == "label"))
                    (key == "attr" ? m.attr : key == "line" ? m.line : m.label) = std::uint32_t(n);
                else
                    kept += " " + word; // the text form reports what it cannot read
            }
            line = kept;
        }
        out += line + "\n";
    }
    text = out;
    return more;
}

// The symbol file as the fixture builds it.
class SymbolImage : public TextBinder {
  public:
    Image image;
    explicit SymbolImage(std::map<std::string, SymbolMore> more) : more_(std::move(more)) {}
    std::uint32_t declare(const SymbolDecl& s) override {
        std::uint32_t name = text(s.name);
        std::uint32_t elem = 0;
        if (s.type_kind == core::kTyArray)
            elem = type_record(s.elem_kind ? s.elem_kind : core::kTyChar, 0, 1, 0);
        const SymbolMore& more = more_[s.name];
        // A structure's members: 8-byte records {member, next} in their order.
        if (!more.members.empty()) {
            std::vector<std::uint32_t> list;
            std::istringstream names(more.members);
            for (std::string m; std::getline(names, m, ',');)
                list.push_back(symbol(m));
            std::uint32_t next = 0;
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                const std::uint32_t node[2] = {*it, next};
                next = image.append(node, sizeof node);
            }
            elem = next;
        }
        const std::uint32_t attr = more.tag.empty() ? more.attr : symbol(more.tag);
        std::uint32_t type = type_record(s.type_kind, s.quals, s.size, elem, attr);
        SymRec r;
        r.set_name(name);
        r.set_cls(s.cls);
        r.set_storage(s.storage);
        r.set_level(s.number);
        r.set_value(s.offset);
        r.set_type(type);
        r.set_done(core::kDoneMark);
        r.set_absaddr(s.address);
        const SymbolMore& m = more;
        if (!m.file.empty()) r.set_file(text(m.file));
        r.set_line(m.line);
        r.set_done2(m.label);
        std::uint32_t pos = image.append(r.data(), SymRec::kSize);
        syms_[s.name] = pos;
        return pos;
    }
    std::uint32_t symbol(std::string_view name) const override {
        auto it = syms_.find(std::string(name));
        return it == syms_.end() ? 0 : it->second;
    }
    std::uint32_t text(std::string_view t) override {
        auto it = texts_.find(std::string(t));
        if (it != texts_.end()) return it->second;
        std::string s(t);
        std::uint32_t pos = image.append(s.c_str(), s.size() + 1);
        texts_[s] = pos;
        return pos;
    }

  private:
    std::uint32_t type_record(std::uint8_t kind, std::uint8_t quals, std::uint32_t size,
                              std::uint32_t elem, std::uint32_t attr = 0) {
        TypRec r;
        r.set_kind(kind | std::uint32_t(quals) << 8);
        r.set_size(size);
        r.set_list(elem);
        r.set_attr(attr);
        return image.append(r.data(), TypRec::kSize);
    }
    std::map<std::string, std::uint32_t> syms_, texts_;
    std::map<std::string, SymbolMore> more_;
};

// Names read back from a symbol file image.
class ImageNames : public TextNames {
  public:
    explicit ImageNames(const Image& im) : im_(im) {}
    std::optional<std::string> text_at(std::uint32_t pos) const override {
        const std::uint8_t* p = im_.at(pos, 1);
        if (p == nullptr) return std::nullopt;
        const std::uint8_t* end = im_.bytes.data() + im_.bytes.size();
        const std::uint8_t* z = static_cast<const std::uint8_t*>(std::memchr(p, 0, end - p));
        if (z == nullptr) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(p), z - p);
    }
    std::string symbol_name(std::uint32_t pos) const override {
        SymRec r;
        return load(pos, r) ? text_at(r.name()).value_or("") : std::string();
    }
    bool decl(std::uint32_t pos, SymbolDecl& d) const {
        SymRec r;
        if (!load(pos, r)) return false;
        d.name = text_at(r.name()).value_or("");
        d.cls = static_cast<std::uint8_t>(r.cls());
        d.storage = static_cast<std::uint16_t>(r.storage());
        d.number = static_cast<std::uint8_t>(r.level());
        d.offset = r.value();
        d.address = static_cast<std::uint16_t>(r.absaddr());
        TypRec t, e;
        if (load(r.type(), t)) {
            d.type_kind = static_cast<std::uint8_t>(t.kind_code());
            d.quals = static_cast<std::uint8_t>(t.kind() >> 8);
            d.size = t.size();
            if (d.type_kind == core::kTyArray && load(t.list(), e))
                d.elem_kind = static_cast<std::uint8_t>(e.kind_code());
        }
        return !d.name.empty();
    }

  private:
    template <class Rec> bool load(std::uint32_t pos, Rec& r) const {
        const std::uint8_t* p = im_.at(pos, Rec::kSize);
        if (p != nullptr) std::memcpy(r.data(), p, Rec::kSize);
        return p != nullptr;
    }
    const Image& im_;
};

bool read_all(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// A tree fixture's "include FILE" lines (FILE beside the fixture) replaced by the file.
bool expand_includes(const std::string& path, std::string& text) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.rfind("include ", 0) == 0) {
            std::string name = line.substr(8), body;
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r'))
                name.pop_back();
            if (!read_all(dir + name, body)) {
                std::fprintf(stderr, "%s: cannot read '%s'\n", kProg, (dir + name).c_str());
                return false;
            }
            out += body;
            if (!body.empty() && body.back() != '\n') out += '\n';
            continue;
        }
        out += line + "\n";
    }
    text = out;
    return true;
}

// Writes every file under a temporary name first, so a failure leaves none behind.
bool write_files(const std::vector<std::pair<std::string, const Image*>>& files) {
    std::vector<std::string> done;
    for (const auto& [path, im] : files) {
        std::string tmp = path + ".tmp";
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(im->bytes.data()),
                  static_cast<std::streamsize>(im->bytes.size()));
        out.close();
        done.push_back(tmp);
        if (!out) {
            for (const auto& t : done)
                std::remove(t.c_str());
            std::fprintf(stderr, "%s: cannot write '%s'\n", kProg, path.c_str());
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        std::rename(done[i].c_str(), files[i].first.c_str());
    return true;
}

// Each record in its own five words.
template <class Rec> Image image_of(const std::vector<Rec>& recs) {
    Image im;
    for (const Rec& r : recs) {
        std::uint8_t b[kRecWords * 4] = {};
        encode(r, b);
        im.append(b, sizeof b);
    }
    return im;
}

} // namespace

namespace q3v::q3vrec {

int verb_build(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "-o") != 0) {
        std::fprintf(stderr, "usage: %s build TEXT -o DIR/BASE\n", kProg);
        return 3;
    }
    std::string text;
    if (!read_all(argv[0], text)) {
        std::fprintf(stderr, "%s: cannot read '%s'\n", kProg, argv[0]);
        return 1;
    }
    std::string base = argv[2];
    if (is_tree_fixture(text)) {
        if (!expand_includes(argv[0], text)) return 1;
        TreeImages tree;
        std::string message;
        if (!build_tree(text, argv[0], tree, message)) {
            std::fprintf(stderr, "%s\n", message.c_str());
            return 1;
        }
        Image s11{std::move(tree.sym)}, s12{std::move(tree.node)};
        if (!write_files({{base + ".$11", &s11}, {base + ".$12", &s12}})) return 1;
        // The files stand as the front end leaves them: no records of a later pass.
        std::remove((base + ".$30").c_str());
        std::remove((base + ".$31").c_str());
        return 0;
    }
    SymbolImage syms(take_more(text));
    TextUnit unit;
    TextError err;
    if (!parse_text(text, argv[0], syms, unit, err)) {
        std::fprintf(stderr, "%s\n", err.message().c_str());
        return 1;
    }
    Image ops = image_of(unit.ops), infos = image_of(unit.infos);
    return write_files(
               {{base + ".$11", &syms.image}, {base + ".$30", &ops}, {base + ".$31", &infos}})
               ? 0
               : 1;
}

int verb_dump(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s dump DIR/BASE\n", kProg);
        return 3;
    }
    return print_cg_records(argv[0]);
}

int print_cg_records(const std::string& base) {
    std::string s11, s30, s31;
    if (!read_all(base + ".$11", s11) || !read_all(base + ".$30", s30) ||
        !read_all(base + ".$31", s31)) {
        std::fprintf(stderr, "%s: cannot read '%s.$11', '.$30' or '.$31'\n", kProg, base.c_str());
        return 1;
    }
    return print_records(s11, s30, s31);
}

namespace {

// A record file a pass kept for the next one, read as that pass would (it may still be held
// in memory).
std::string slot_image(const char* name) {
    const int slot = core::vopen(name);
    std::string out((core::vgetpos(slot) - 1) * 4, '\0');
    if (!out.empty()) core::vget(slot, 1, out.data(), static_cast<std::uint32_t>(out.size()));
    core::vclose(slot, 1);
    return out;
}

} // namespace

void print_kept_cg_records(core::CommData& block) {
    core::setcomdata(&block);
    const std::string s11 = slot_image("$11"), s30 = slot_image("$30"), s31 = slot_image("$31");
    print_records(s11, s30, s31);
    core::setcomdata(nullptr);
}

int print_records(const std::string& s11, const std::string& s30, const std::string& s31) {
    Image sym{std::vector<std::uint8_t>(s11.begin(), s11.end())};
    ImageNames names(sym);
    TextUnit unit;
    constexpr std::size_t kSlot = kRecWords * 4;
    for (std::size_t off = 0; off + kOpRecSize <= s30.size(); off += kSlot)
        unit.ops.push_back(decode_op(reinterpret_cast<const std::uint8_t*>(s30.data()) + off));
    for (std::size_t off = 0; off + kInfoRecSize <= s31.size(); off += kSlot)
        unit.infos.push_back(decode_info(reinterpret_cast<const std::uint8_t*>(s31.data()) + off));
    // The symbols the records name, in the order of their positions.
    std::set<std::uint32_t> positions;
    for (const OpRec& r : unit.ops) {
        const OpInfo* info = op_info(r.op);
        const ModeForm* m = info ? mode_form(*info, r.mode) : nullptr;
        const std::uint32_t v[3] = {r.op1, r.op2, r.op3};
        for (int i = 0; m != nullptr && i < 3; ++i)
            if (m->kind[i] == Kind::Sym && v[i] != 0) positions.insert(v[i]);
    }
    for (std::uint32_t pos : positions) {
        SymbolDecl d;
        if (names.decl(pos, d)) unit.symbols.push_back(d);
    }
    std::fputs(format_unit(unit, names).c_str(), stdout);
    return 0;
}

} // namespace q3v::q3vrec
