#include "compiler/core/common_block.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/fin_internal.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/core/record_file_internal.h"

#include <cstring>
#include <strings.h>

namespace q3v::core {
namespace fin {
namespace {

Db g_db;

void put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t get32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void require_open(int line) {
    if (!g_db.open) check(line, "not open function information file.");
}

// A name of the symbol file, read in pieces up to its NUL.
std::string symbol_text(std::uint32_t pos) {
    std::string text;
    char buf[256];
    while (true) {
        std::uint32_t n = detail::vpeek(current_vmsym(), pos, buf, sizeof buf);
        if (n == 0) break;
        std::size_t len = ::strnlen(buf, n);
        text.append(buf, len);
        if (len < n || n % 4 != 0) break;
        pos += n / 4;
    }
    return text;
}

std::string read_text(int slot, std::uint32_t pos) {
    std::string text;
    char buf[256];
    while (true) {
        std::uint32_t n = detail::vpeek(slot, pos, buf, sizeof buf);
        if (n == 0) break;
        std::size_t len = ::strnlen(buf, n);
        text.append(buf, len);
        if (len < n || n % 4 != 0) break;
        pos += n / 4;
    }
    return text;
}

void write_header() {
    unsigned char h[kFinHeaderBytes];
    put32(h, g_db.first_file);
    put32(h + 4, g_db.last_file);
    put32(h + 8, g_db.name_pos);
    put32(h + 12, 0);
    put32(h + 16, 0);
    vput(g_db.slot, 1, h, sizeof h);
}

// Writes one hash table of 1011 chain heads; chain nodes are {entry, next node}.
std::uint32_t save_table(bool of_files) {
    std::vector<std::uint32_t> heads(kFinBuckets, 0);
    auto add = [&](std::uint32_t entry, std::string_view key) {
        std::uint32_t b = bucket_of(key);
        unsigned char chain[8];
        put32(chain, entry);
        put32(chain + 4, heads[b]);
        heads[b] = vwrite(g_db.slot, chain, sizeof chain);
    };
    for (std::uint32_t f = g_db.first_file; f != 0; f = g_db.nodes.at(f).rec.next) {
        const Node& file = g_db.nodes.at(f);
        if (of_files) {
            add(f, file_part(file.name));
            continue;
        }
        for (std::uint32_t fn = file.rec.link; fn != 0; fn = g_db.nodes.at(fn).rec.next)
            add(fn, g_db.nodes.at(fn).name);
    }
    std::vector<unsigned char> image(kFinBuckets * 4);
    for (std::uint32_t i = 0; i < kFinBuckets; ++i)
        put32(image.data() + i * 4, heads[i]);
    return vwrite(g_db.slot, image.data(), static_cast<std::uint32_t>(image.size()));
}

void save_database() {
    std::uint32_t files = save_table(true);
    std::uint32_t funcs = save_table(false);
    unsigned char h[kFinHeaderBytes];
    put32(h, g_db.first_file);
    put32(h + 4, g_db.last_file);
    put32(h + 8, g_db.name_pos);
    put32(h + 12, files);
    put32(h + 16, funcs);
    vput(g_db.slot, 1, h, sizeof h);
}

Node load_node(std::uint32_t pos) {
    unsigned char rec[kFinEntryBytes];
    vget(g_db.slot, pos, rec, sizeof rec);
    Node n;
    n.rec = decode(rec);
    n.name = read_text(g_db.slot, n.rec.name_pos);
    return n;
}

// Rebuilds the maps by walking the saved lists; the saved hash tables are for readers
// that probe the record file directly.
void load_database() {
    unsigned char h[kFinHeaderBytes];
    if (vgetpos(g_db.slot) <= 1) check(__LINE__, "header record != HEADER_RECORD.");
    vget(g_db.slot, 1, h, sizeof h);
    g_db.first_file = get32(h);
    g_db.last_file = get32(h + 4);
    g_db.name_pos = get32(h + 8);
    std::uint32_t end = vgetpos(g_db.slot);
    for (std::uint32_t f = g_db.first_file; f != 0;) {
        if (f >= end || g_db.nodes.count(f) != 0) check(__LINE__, "broken file list.");
        Node file = load_node(f);
        if (file.rec.kind != kFinKindFile) check(__LINE__, "broken file list.");
        std::uint32_t last = 0;
        for (std::uint32_t fn = file.rec.link; fn != 0;) {
            if (fn >= end || g_db.nodes.count(fn) != 0) check(__LINE__, "broken function list.");
            Node func = load_node(fn);
            g_db.funcs[func.name].push_back(fn);
            g_db.file_funcs.emplace(func_key(f, func.name), fn);
            last = fn;
            std::uint32_t next = func.rec.next;
            g_db.nodes.emplace(fn, std::move(func));
            fn = next;
        }
        file.last = last;
        g_db.files.emplace(std::string(file_part(file.name)), f);
        std::uint32_t next = file.rec.next;
        g_db.nodes.emplace(f, std::move(file));
        f = next;
    }
}

void mark_current() {
    if (g_db.current == 0) return;
    Node& file = g_db.nodes.at(g_db.current);
    file.rec.attr |= kFinCurrent;
    store(g_db.current, file);
    for (std::uint32_t fn = file.rec.link; fn != 0;) {
        Node& func = g_db.nodes.at(fn);
        func.rec.attr |= kFinCurrent;
        store(fn, func);
        fn = func.rec.next;
    }
}

// Links a function into a file, with the checks for names described twice.
int link_function(std::uint32_t entry, std::uint32_t file_entry) {
    Node& func = g_db.nodes.at(entry);
    if (find_in_file(file_entry, func.name) != 0) {
        output_message(713, 1, func.name.c_str(), nullptr, static_cast<int>(func.rec.line));
        return -1;
    }
    std::vector<std::uint32_t>& same = g_db.funcs[func.name];
    for (std::uint32_t other : same) {
        const Node& o = g_db.nodes.at(other);
        if (o.rec.link != file_entry && (o.rec.attr & kFinStatic) == 0) {
            output_message(60, 1, func.name.c_str(), nullptr, static_cast<int>(func.rec.line));
            break;
        }
    }
    same.push_back(entry);
    g_db.file_funcs.emplace(func_key(file_entry, func.name), entry);
    Node& file = g_db.nodes.at(file_entry);
    func.rec.link = file_entry;
    func.rec.next = 0;
    if (file.rec.link == 0) {
        file.rec.link = entry;
        store(file_entry, file);
    } else {
        Node& last = g_db.nodes.at(file.last);
        last.rec.next = entry;
        store(file.last, last);
    }
    file.last = entry;
    if (file_entry == g_db.current) func.rec.attr |= kFinCurrent;
    store(entry, func);
    return 0;
}

} // namespace

Db& db() {
    return g_db;
}

void reset() {
    g_db = Db{};
}

void check(int line, const char* text) {
    internal_check(kSrc, line, text);
    current_block()->abort_flag = 1;
    ccabort();
}

Node& node(std::uint32_t entry, int line) {
    require_open(line);
    auto it = g_db.nodes.find(entry);
    if (it == g_db.nodes.end()) check(line, "unknown id.");
    return it->second;
}

void store(std::uint32_t entry, const Node& n) {
    unsigned char rec[kFinEntryBytes];
    encode(n.rec, rec);
    vput(g_db.slot, entry, rec, sizeof rec);
}

void encode(const Entry& e, unsigned char* out) {
    put32(out, e.name_pos);
    out[4] = e.kind;
    out[5] = e.map;
    put32(out + 6, e.attr);
    put32(out + 10, e.line);
    put32(out + 14, e.size);
    put32(out + 18, e.seen);
    put32(out + 22, e.link);
    put32(out + 26, e.next);
}

Entry decode(const unsigned char* in) {
    Entry e;
    e.name_pos = get32(in);
    e.kind = in[4];
    e.map = in[5];
    e.attr = get32(in + 6);
    e.line = get32(in + 10);
    e.size = get32(in + 14);
    e.seen = get32(in + 18);
    e.link = get32(in + 22);
    e.next = get32(in + 26);
    return e;
}

std::string_view file_part(std::string_view name) {
    std::size_t cut = name.find_last_of("/\\");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

std::string func_key(std::uint32_t file, std::string_view name) {
    std::string key(4, '\0');
    for (int i = 0; i < 4; ++i)
        key[static_cast<std::size_t>(i)] = static_cast<char>(file >> (8 * i));
    key += name;
    return key;
}

std::uint32_t find_in_file(std::uint32_t file, std::string_view name) {
    auto it = g_db.file_funcs.find(func_key(file, name));
    return it == g_db.file_funcs.end() ? 0 : it->second;
}

void unlink_function(std::uint32_t file_entry, std::uint32_t prev, std::uint32_t entry) {
    Node& file = g_db.nodes.at(file_entry);
    Node& func = g_db.nodes.at(entry);
    if (prev == 0) {
        file.rec.link = func.rec.next;
        store(file_entry, file);
    } else {
        Node& p = g_db.nodes.at(prev);
        p.rec.next = func.rec.next;
        store(prev, p);
    }
    if (file.last == entry) file.last = prev;
    g_db.file_funcs.erase(func_key(file_entry, func.name));
    auto it = g_db.funcs.find(func.name);
    if (it != g_db.funcs.end()) {
        std::erase(it->second, entry);
        if (it->second.empty()) g_db.funcs.erase(it);
    }
    g_db.nodes.erase(entry);
}

std::uint32_t bucket_of(std::string_view name) {
    std::uint32_t h = 0;
    for (unsigned char c : name) {
        h = h * 16 + c;
        std::uint32_t high = h & 0x0f000000;
        if (high != 0) {
            h &= ~0x0f000000u;
            h ^= high >> 24;
        }
    }
    return h % kFinBuckets;
}

} // namespace fin

using namespace fin;

int open_func_file(const char* name, int mode, int slot) {
    reset();
    if (name == nullptr || name[0] == '\0')
        check(__LINE__, "filename == NULL or filename == \"\".");
    if (mode < kFinParse || mode > kFinRewrite) check(__LINE__, "Illegal open mode.");
    if (slot < 0 || !vslot_open(slot)) check(__LINE__, "vfile <= 0.");
    g_db.mode = mode;
    g_db.slot = slot;
    g_db.file_name = name;
    if (mode == kFinParse) {
        unsigned char h[kFinHeaderBytes] = {};
        if (vwrite(slot, h, sizeof h) != 1) check(__LINE__, "header record != HEADER_RECORD.");
        g_db.name_pos = vwrite(slot, name, static_cast<std::uint32_t>(std::strlen(name) + 1));
        g_db.open = true;
        parse_file(g_db.file_name);
        g_db.pending.clear();
        write_header();
    } else {
        g_db.open = true;
        load_database();
    }
    std::string source(file_part(field_text(current_block()->source_name)));
    auto it = g_db.files.find(source);
    if (it != g_db.files.end()) {
        g_db.current = it->second;
    } else if (mode == kFinRewrite && !source.empty()) {
        std::uint32_t e =
            make_entry(source.c_str(), kFinKindFile, kFinMapCommon, kFinSizeUnknown, 0);
        Node& n = g_db.nodes.at(e);
        n.rec.attr = kFinCurrent | 0x31;
        store(e, n);
        add_entry(e, 0);
        g_db.current = e;
    }
    if (mode != kFinAttach) mark_current();
    return 0;
}

void close_func_file(int save) {
    require_open(__LINE__);
    if (g_db.mode == kFinParse && g_db.current != 0) {
        for (std::uint32_t fn = g_db.nodes.at(g_db.current).rec.link; fn != 0;) {
            const Node& func = g_db.nodes.at(fn);
            if (func.rec.seen == 0)
                output_message(63, 1, func.name.c_str(), nullptr, static_cast<int>(func.rec.line));
            fn = func.rec.next;
        }
    }
    if (g_db.mode == kFinRewrite) merge_and_write();
    if (save && g_db.mode != kFinAttach) save_database();
    reset();
}

std::uint32_t get_file_attr_by_vmsym(std::uint32_t pos) {
    require_open(__LINE__);
    std::string name = symbol_text(pos);
    auto it = g_db.files.find(std::string(file_part(name)));
    if (it == g_db.files.end()) return kFinNoFile;
    Node& n = g_db.nodes.at(it->second);
    n.rec.seen = 1;
    store(it->second, n);
    return n.rec.attr;
}

std::uint32_t get_func_attr_by_vmsym(std::uint32_t pos, std::uint32_t wanted) {
    require_open(__LINE__);
    if ((wanted & 0x1f) != 0) check(__LINE__, "mapping attributes are NOT supported.");
    std::string name = symbol_text(pos);
    auto it = g_db.funcs.find(name);
    if (it == g_db.funcs.end()) return kFinNoFunc;
    auto has_wanted = [&](std::uint32_t e) {
        return (g_db.nodes.at(e).rec.attr & wanted) == wanted;
    };
    std::uint32_t answer = g_db.current != 0 ? find_in_file(g_db.current, name) : 0;
    // A definition meets the current source's entry of its name whatever storage class the
    // entry was listed with (a listed name has none): it is not reported as missing.
    if (answer != 0 && (wanted & kFinCurrent) != 0) {
        Node& own = g_db.nodes.at(answer);
        own.rec.seen = 1;
        store(answer, own);
    }
    if (answer != 0 && !has_wanted(answer)) answer = 0;
    if (answer == 0) {
        for (std::uint32_t e : it->second) {
            const Node& n = g_db.nodes.at(e);
            if (g_db.current != 0 && n.rec.link == g_db.current) continue;
            if ((n.rec.attr & kFinStatic) != 0 || !has_wanted(e)) break;
            answer = e;
            break;
        }
    }
    if (answer == 0) return kFinNoFunc;
    Node& n = g_db.nodes.at(answer);
    if ((wanted & kFinCurrent) != 0 && (n.rec.attr & kFinCurrent) != 0) {
        n.rec.seen = 1;
        store(answer, n);
    }
    // A function that takes its file's map answers with that map and, without banking bits
    // of its own, with the file's (as the written file will say): a function of a banked
    // file is banked for its callers in other sources too.
    std::uint32_t attr = n.rec.attr;
    if ((attr & 0x1F) == kFinMapInherit && n.rec.link != 0) {
        const Node& file = g_db.nodes.at(n.rec.link);
        attr = (attr & ~0x1Fu) | file.rec.map;
        if ((attr & kFinBankingBits) == 0) attr |= file.rec.attr & kFinBankingBits;
    }
    return attr;
}

std::uint32_t add_func_entry(std::uint32_t pos, std::uint32_t storage) {
    require_open(__LINE__);
    if (g_db.current == 0) return 0;
    std::string name = symbol_text(pos);
    std::uint32_t e = find_in_file(g_db.current, name);
    if (e == 0) {
        e = make_entry(name.c_str(), kFinKindFunc, kFinMapInherit, kFinSizeUnknown, 0);
        add_entry(e, g_db.current);
    }
    Node& n = g_db.nodes.at(e);
    n.rec.attr = (n.rec.attr & ~kFinStorageBits) | (storage & kFinStorageBits) | kFinCurrent;
    n.rec.seen = 1;
    store(e, n);
    return g_db.mode == kFinRewrite ? e : 0;
}

void set_size(std::uint32_t entry, std::uint32_t size) {
    Node& n = node(entry, __LINE__);
    n.rec.size = size;
    store(entry, n);
}

std::uint32_t get_size(std::uint32_t entry) {
    return node(entry, __LINE__).rec.size;
}

void set_file_version(std::uint32_t version) {
    g_db.version = version;
}

std::uint32_t make_entry(const char* name, int kind, int map, std::uint32_t size, int line) {
    require_open(__LINE__);
    if (name == nullptr) check(__LINE__, "name == NULL.");
    Node n;
    n.name = name;
    n.rec.kind = static_cast<std::uint8_t>(kind);
    n.rec.line = static_cast<std::uint32_t>(line);
    n.rec.size = size;
    if (kind == kFinKindFunc) {
        if (map != kFinMapInherit) check(__LINE__, "illegal map of function.");
        n.rec.map = kFinMapInherit;
        n.rec.attr = kFinMapInherit;
    } else if (kind == kFinKindFile) {
        int banks = current_block()->bank_count;
        bool bank = map >= 0 && map < kFinMaxBanks && map < banks;
        if (!bank && map != kFinMapCommon) {
            output_message(62, 1, name, nullptr, line);
            map = kFinMapCommon;
        }
        n.rec.map = static_cast<std::uint8_t>(map);
        n.rec.attr = bank ? kFinBanked + static_cast<std::uint32_t>(map) : kFinNonBanked | 17;
    } else {
        check(__LINE__, "unknown kind.");
    }
    n.rec.name_pos = vwrite(g_db.slot, name, static_cast<std::uint32_t>(std::strlen(name) + 1));
    unsigned char rec[kFinEntryBytes] = {};
    std::uint32_t pos = vwrite(g_db.slot, rec, sizeof rec);
    store(pos, n);
    g_db.nodes.emplace(pos, std::move(n));
    return pos;
}

int add_entry(std::uint32_t entry, std::uint32_t file_entry) {
    Node& n = node(entry, __LINE__);
    if (n.rec.kind == kFinKindFunc) {
        if (file_entry == 0) {
            g_db.pending.push_back(entry);
            return 0;
        }
        if (node(file_entry, __LINE__).rec.kind != kFinKindFile) check(__LINE__, "not a file.");
        return link_function(entry, file_entry);
    }
    std::string key(file_part(n.name));
    std::vector<std::uint32_t> pending;
    pending.swap(g_db.pending);
    if (!g_db.files.emplace(key, entry).second) {
        output_message(713, 1, n.name.c_str(), nullptr, static_cast<int>(n.rec.line));
        return -1;
    }
    if (g_db.last_file == 0) {
        g_db.first_file = entry;
    } else {
        Node& last = g_db.nodes.at(g_db.last_file);
        last.rec.next = entry;
        store(g_db.last_file, last);
    }
    g_db.last_file = entry;
    write_header();
    for (std::uint32_t fn : pending)
        link_function(fn, entry);
    return 0;
}

std::uint32_t get_attr(std::uint32_t entry) {
    return node(entry, __LINE__).rec.attr;
}

void set_attr(std::uint32_t entry, std::uint32_t bits, std::uint32_t mask) {
    Node& n = node(entry, __LINE__);
    n.rec.attr = (n.rec.attr & ~mask) | bits;
    store(entry, n);
}

void clear_attr(std::uint32_t entry, std::uint32_t bits) {
    Node& n = node(entry, __LINE__);
    n.rec.attr &= ~bits;
    store(entry, n);
}

std::uint32_t get_flag(std::uint32_t entry) {
    return node(entry, __LINE__).rec.seen;
}

void set_flag(std::uint32_t entry, std::uint32_t value) {
    Node& n = node(entry, __LINE__);
    n.rec.seen = value;
    store(entry, n);
}

int get_map_id_by_string(const char* word) {
    if (word == nullptr) return kFinMapUnknown;
    if (::strcasecmp(word, "B") == 0) return kFinMapB;
    if (::strcasecmp(word, "C") == 0) return kFinMapCommon;
    return kFinMapUnknown;
}

} // namespace q3v::core
