// Merge of the unit just compiled and the writer of the function-information text with
// its code-size summary.
#include "compiler/core/common_block.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/fin_internal.h"
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace q3v::core::fin {
namespace {

void appendf(std::string& out, const char* fmt, auto... args) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, fmt, args...);
    if (n > 0) out.append(buf, static_cast<std::size_t>(n) < sizeof buf ? n : sizeof buf - 1);
}

const char* attr_word(std::uint32_t attr) {
    if ((attr & kFinBanked) != 0) return "__banked";
    if ((attr & kFinNonBanked) != 0) return "__non_banked";
    return nullptr;
}

void append_attr(std::string& out, std::uint32_t attr) {
    if ((attr & kFinExplicit) == 0) return;
    if (const char* w = attr_word(attr)) {
        out += w;
        out += ' ';
    }
}

// Names the parser would not take back as one word are quoted, so that blanks and other
// separators survive a rewrite.
void append_name(std::string& out, const std::string& name, bool file) {
    if (file ? plain_file_name(name) : plain_func_name(name)) {
        out += name;
        return;
    }
    out += '"';
    out += name;
    out += '"';
}

void append_map(std::string& out, int map) {
    if (map >= 0 && map < kFinMaxBanks)
        appendf(out, "%d", map);
    else if (map == kFinMapB)
        out += "B";
    else if (map == kFinMapCommon)
        out += "C";
    else
        out += "UNKNOWN";
}

bool read_whole(const std::string& path, std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

// Step 1 of the merge: drops the functions the unit no longer defines and settles the
// maps, banking bits and the file's size.
void settle_current() {
    Db& d = db();
    if (d.current == 0) return;
    Node& file = d.nodes.at(d.current);
    std::uint64_t sum = 0;
    std::uint32_t prev = 0;
    for (std::uint32_t fn = file.rec.link; fn != 0;) {
        Node& f = d.nodes.at(fn);
        std::uint32_t next = f.rec.next;
        if (f.rec.seen == 0) {
            output_message(64, 2, file.name.c_str(), f.name.c_str(), static_cast<int>(f.rec.line));
            unlink_function(d.current, prev, fn);
            fn = next;
            continue;
        }
        if (f.rec.map == kFinMapInherit)
            f.rec.map = file.rec.map;
        else if (f.rec.map != file.rec.map)
            file.rec.attr |= kFinMixedMaps;
        if ((f.rec.attr & kFinBankingBits) == 0) f.rec.attr |= file.rec.attr & kFinBankingBits;
        if (f.rec.size == kFinSizeUnknown) check(__LINE__, "not set function size.");
        sum += f.rec.size;
        store(fn, f);
        prev = fn;
        fn = next;
    }
    std::uint32_t total =
        sum >= kFinSizeUnknown ? kFinSizeUnknown - 1 : static_cast<std::uint32_t>(sum);
    if (total != file.rec.size) file.rec.size = total;
    store(d.current, file);
}

struct TempOut {
    std::string path;
    CommData* block;
    bool live = false;
    void drop() {
        if (!live) return;
        ::unlink(path.c_str());
        block->fin_kind &= ~kOutTempExists;
        settmpfmode(kFinTmpNumber, kTmpNone, nullptr);
        live = false;
    }
    ~TempOut() { drop(); }
};

} // namespace

std::string render() {
    Db& d = db();
    const CommData* b = current_block();
    std::string out;
    appendf(out, "%s0x%x\n", "/#", kCompilerVersion);
    appendf(out, "%s %s %-6s C Compiler V%x.%02x Function Information File\n", "//", "Q3V/0",
            "Series", 3, 0x70);
    std::uint64_t common = 0;
    std::uint64_t banks[kFinMaxBanks] = {};
    auto count = [&](int map, std::uint32_t size) {
        if (size == kFinSizeUnknown) return;
        if (map == kFinMapCommon)
            common += size;
        else if (map >= 0 && map < kFinMaxBanks)
            banks[map] += size;
    };
    for (std::uint32_t fe = d.first_file; fe != 0;) {
        const Node& file = d.nodes.at(fe);
        out += '\n';
        append_attr(out, file.rec.attr);
        append_name(out, file.name, true);
        out += " := ";
        append_map(out, file.rec.map);
        // An unknown size is left out: the reader would not take "(-1)" back.
        if (file.rec.size != kFinSizeUnknown) appendf(out, " %s%u%s", "(", file.rec.size, ")");
        out += "\n{\n";
        for (std::uint32_t fn = file.rec.link; fn != 0;) {
            const Node& f = d.nodes.at(fn);
            if (fe == d.current)
                count(f.rec.map == kFinMapInherit ? file.rec.map : f.rec.map, f.rec.size);
            if ((f.rec.attr & kFinStatic) == 0) {
                out += '\t';
                append_attr(out, f.rec.attr);
                append_name(out, f.name, false);
                out += ";\n";
            }
            fn = f.rec.next;
        }
        out += "}\n";
        if (fe != d.current) count(file.rec.map, file.rec.size);
        fe = file.rec.next;
    }
    auto clamp = [](std::uint64_t v) { return static_cast<long long>(v); };
    appendf(out, "\n%s *** Code Size Information ***\n", "//");
    appendf(out, "%s COMMON : %8lld bytes\n", "//", clamp(common));
    int bank_count = b->bank_count < kFinMaxBanks ? b->bank_count : kFinMaxBanks;
    for (int i = 0; i < bank_count; ++i)
        appendf(out, "%s BANK%02d : %8lld bytes\n", "//", i, clamp(banks[i]));
    return out;
}

void merge_and_write() {
    Db& d = db();
    CommData* b = current_block();
    settle_current();
    std::string text = render();

    char name[4096];
    chgext(d.file_name.c_str(), "$08", name, sizeof name);
    TempOut tmp{name, b};
    int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) { // left by an earlier run with this base name
        ::unlink(name);
        fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (f == nullptr) {
        if (fd >= 0) ::close(fd);
        error(906, 0, 0);
        return;
    }
    tmp.live = true;
    b->fin_kind |= kOutTempExists;
    settmpfmode(kFinTmpNumber, kTmpStreamOpen | kOwnerCore, f);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = comfclose(f) == 0 && ok;
    settmpfmode(kFinTmpNumber, kTmpStreamClosed | kOwnerCore, nullptr);
    if (!ok) {
        tmp.drop();
        error(901, 0, 0, d.file_name.c_str());
        return;
    }
    if (b->error_count != 0) return; // the old file stays; the temporary goes
    std::string old;
    bool unchanged = read_whole(d.file_name, old) && old == text;
    if (filemv(name, d.file_name.c_str(), "", unchanged ? 1 : 0) != 0) {
        tmp.drop();
        error(901, 0, 0, d.file_name.c_str());
        return;
    }
    tmp.live = false;
    b->fin_kind &= ~kOutTempExists;
    settmpfmode(kFinTmpNumber, kTmpNone, nullptr);
}

} // namespace q3v::core::fin
