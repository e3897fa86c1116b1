// The error lists: the message index, the source error list with its per-file lists, the
// message list, and err_main that writes them after the object outputs.
#include "compiler/output/error_lists.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"
#include "compiler/output/list_header.h"
#include "compiler/output/lomain.h"
#include "compiler/output/steps.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace q3v::lo {
namespace errlist {
namespace {

constexpr const char* kSrc = "error_lists.cpp";

// Accepts a right-aligned number: blanks, then digits up to the end of the column. "        12"
// gives 12; a column of blanks only, a blank after a digit or any other character gives false, and
// value is then left as it was.
bool number_column(std::string_view col, std::uint32_t& value) {
    std::size_t i = 0;
    while (i < col.size() && col[i] == ' ')
        ++i;
    if (i == col.size()) return false;
    // Wider than the result, so that the range test can follow each digit: before a step n is at
    // most 4294967295, and ten times that plus 9 still fits. 4294967296 is refused at its last
    // digit.
    std::uint64_t n = 0;
    for (; i < col.size(); ++i) {
        if (col[i] < '0' || col[i] > '9') return false;
        n = n * 10 + static_cast<unsigned>(col[i] - '0');
        if (n > 0xffffffffu) return false;
    }
    value = static_cast<std::uint32_t>(n);
    return true;
}

} // namespace

bool parse_message(std::string_view line, Message& out) {
    std::string_view body = line;
    // The line end does not count towards the two columns: 19 characters and a newline are 20
    // bytes and still too short. The text below is cut from line, not body, and so keeps its
    // newline.
    if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
    if (body.size() < kTextColumn) return false;
    std::uint32_t file = 0, lno = 0;
    // Both columns have to be numbers. If one fails, both become 0, so a message never carries
    // half a position and lands with the unplaced ones.
    if (!number_column(line.substr(0, 10), file) || !number_column(line.substr(10, 10), lno))
        file = lno = 0;
    out.file = file;
    out.line = lno;
    out.text.assign(line.substr(kTextColumn));
    if (out.text.empty() || out.text.back() != '\n') out.text += '\n';
    return true;
}

void IndexBuilder::add(Message m) {
    if (!m.positioned()) {
        index_.unplaced.push_back(std::move(m.text));
        return;
    }
    // seen_ is sorted by file for the binary search, while index_.files keeps the order of first
    // occurrence. Files raised as 9, 4, 9 get the slots 0 and 1, and seen_ holds {4, 1}, {9, 0}.
    auto it = std::lower_bound(seen_.begin(), seen_.end(), m.file,
                               [](const auto& e, std::uint32_t f) { return e.first < f; });
    if (it == seen_.end() || it->first != m.file) {
        // The size is read before the push_back below, so it is the slot that the new group is
        // about to take. Swapping the two lines would store a slot one too high.
        it = seen_.insert(it, {m.file, index_.files.size()});
        index_.files.push_back({m.file, {}});
    }
    index_.files[it->second].messages.push_back(std::move(m));
}

// Called once, after the last add: it moves the index out and drops the slots that pointed into
// it. The sort has to be stable, since messages on one line are to stay in the order in which they
// were added.
MessageIndex IndexBuilder::finish() {
    for (FileMessages& f : index_.files)
        std::stable_sort(f.messages.begin(), f.messages.end(),
                         [](const Message& a, const Message& b) { return a.line < b.line; });
    seen_.clear();
    return std::move(index_);
}

std::string per_file_name(const std::string& se_path, const std::string& file,
                          std::set<std::string>& used) {
    std::vector<char> dir(se_path.size() + 2), unused(se_path.size() + 2);
    std::vector<char> name(file.size() + 2), fdir(file.size() + 2);
    core::separatePath(se_path.c_str(), dir.data(), unused.data());
    core::separatePath(file.c_str(), fdir.data(), name.data());
    std::string part = name.data();
    std::size_t dot = std::string::npos;
    // Looks for the last dot. After a byte that isq3vkanji accepts the next byte is skipped, so a
    // second byte with the value of '.' is not taken for the start of the extension.
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '.') dot = i;
        if (core::isq3vkanji(static_cast<unsigned char>(part[i])) && i + 1 < part.size()) ++i;
    }
    std::string stem, ext;
    if (dot == std::string::npos) {
        stem = part, ext = ".er";
    } else if (part.compare(dot, std::string::npos, ".h") == 0 ||
               part.compare(dot, std::string::npos, ".c") == 0) {
        stem = part.substr(0, dot), ext = part.substr(dot) + "er";
    } else {
        stem = part.substr(0, dot), ext = ".er";
    }
    const std::string folder = dir.data();
    std::string chosen = folder + stem + ext;
    // The whole path is compared, case included, and the number goes between stem and extension:
    // with out/defs.her taken the next choice is out/defs_2.her, then out/defs_3.her. The caller
    // puts the -SE list's own name into used first.
    for (unsigned n = 2; used.count(chosen) != 0; ++n)
        chosen = folder + stem + "_" + std::to_string(n) + ext;
    used.insert(chosen);
    return chosen;
}

// Byte by byte, so a NUL byte in the source stays in its line.
bool read_line(std::FILE* f, std::string& line) {
    line.clear();
    for (int c; (c = std::getc(f)) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n') return true;
    }
    // A last line without newline is still delivered; the call after it finds nothing and gives
    // false. A read error ends the loop in the same way, so the callers ask ferror afterwards.
    return !line.empty();
}

} // namespace errlist

namespace {

using errlist::Message;

// The temporary numbers of the lists and the collected-message file.
constexpr int kTmpSourceList = 5, kTmpMessageList = 6, kTmpFileList = 7, kTmpCollectedNo = 19;

struct Io {
    core::CommData& b;
    core::CommData* comw;
    volatile std::uint32_t& flag;

    [[noreturn]] void fail(const char* text, const char* arg = nullptr) const {
        const std::string prog(core::field_text(b.prog_word));
        std::printf("%s error ", prog.c_str());
        std::printf(text, arg);
        std::fflush(stdout);
        core::ccabort();
    }
    [[noreturn]] void io_error() const { fail("F0901: File I/O error\n"); }
    // A list that could not be written or put in place: the user needs to know which.
    [[noreturn]] void write_error(const std::string& name) const {
        fail("F0901: File I/O error '%s'\n", name.c_str());
    }
    void publish() const { core::publish_block(b, comw); }
    // Holds the flag at 1 while one file call runs and hands on its result. f has to return a
    // value, which is why the callers wrap calls such as fopen or fclose in a lambda that returns
    // it.
    template <class F> auto guarded(F f) const {
        flag = 1;
        auto r = f();
        flag = 0;
        return r;
    }
};

Io io_of(core::CommData& b) {
    static volatile std::uint32_t unused = 0;
    const PassState& p = pass_state();
    return Io{b, p.comw, p.file_flag != nullptr ? *p.file_flag : unused};
}

// The name at a position of the symbol file; empty when the position lies outside it.
std::string symbol_name(std::uint32_t pos) {
    const int slot = pass_state().vmsym;
    std::string name;
    if (slot < 0 || pos == 0) return name;
    const std::uint32_t end = core::vgetpos(slot);
    // The name is read in words of four characters up to its NUL or the position vgetpos gave. The
    // length test runs once a word, and as 260 is a multiple of 4 no name grows longer than that.
    for (std::uint32_t w = pos; w < end && name.size() < 260; ++w) {
        char word[4];
        core::vget(slot, w, word, 4);
        for (char c : word) {
            if (c == '\0') return name;
            name += c;
        }
    }
    return name;
}

bool is_directory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One list being written: straight to the device, or under a temporary name that is moved
// onto the final name when the list is complete.
struct ListOut {
    std::FILE* f = nullptr;
    std::string final_name, tmp;
    bool device = false, console = false;
    int number = 0;
    std::size_t kind_at = 0; // block offset of the option word whose bit 2 marks the temporary
};

// The block is packed: its option words are read and written by offset, never by reference.
std::uint32_t block_word(const core::CommData& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(&b) + at, sizeof v);
    return v;
}
void set_block_word(core::CommData& b, std::size_t at, std::uint32_t v) {
    std::memcpy(reinterpret_cast<char*>(&b) + at, &v, sizeof v);
}
constexpr std::size_t kCerKind = offsetof(core::CommData, cer_kind);
constexpr std::size_t kFileErrKind = offsetof(core::CommData, file_err_kind);
constexpr std::size_t kEccKind = offsetof(core::CommData, ecc_kind);

ListOut open_list(const Io& io, std::size_t kind_at, const std::string& final_name, const char* ext,
                  int number) {
    const std::uint32_t kind = block_word(io.b, kind_at);
    ListOut l;
    l.final_name = final_name;
    l.device = (kind & 0x0C) != 0;
    l.console = (kind & 0x04) != 0;
    if (l.console) {
        l.f = stdout;
        return l;
    }
    if (l.device) {
        l.f = io.guarded([&] { return std::fopen(final_name.c_str(), "w"); });
        if (l.f == nullptr) io.fail("F0906: Cannot create temp\n");
        return l;
    }
    // A folder of that name would only be found when the finished list is moved.
    if (is_directory(final_name)) io.fail("F0906: Cannot create temp\n");
    char buf[4096];
    l.tmp = core::chgext(nullptr, ext, buf, sizeof buf);
    l.f = io.guarded([&] { return std::fopen(l.tmp.c_str(), "w"); });
    if (l.f == nullptr) io.fail("F0906: Cannot create temp\n");
    l.number = number;
    l.kind_at = kind_at;
    // The mark, the stream's registration and the published block follow the successful fopen, so
    // none of them speaks of a temporary that was not created.
    set_block_word(io.b, kind_at, kind | core::kOutTempExists);
    core::settmpfmode(number, core::kOwnerCore | core::kTmpStreamOpen, l.f);
    io.publish();
    return l;
}

void close_list(const Io& io, ListOut& l, std::size_t also_clear = 0) {
    const int closed = io.guarded([&] { return l.console ? std::fflush(l.f) : std::fclose(l.f); });
    if (l.number != 0) core::settmpfmode(l.number, core::kTmpStreamClosed, nullptr);
    if (closed != 0) io.write_error(l.tmp);
    if (l.device) return;
    const int moved =
        io.guarded([&] { return core::filemv(l.tmp.c_str(), l.final_name.c_str(), "w", 0); });
    if (moved != 0) io.write_error(l.final_name);
    // Only after a successful move are the temporary's registration and the mark in the option
    // word withdrawn; until then both still describe a file waiting to be moved.
    core::settmpfmode(l.number, core::kTmpNone, nullptr);
    set_block_word(io.b, l.kind_at, block_word(io.b, l.kind_at) & ~core::kOutTempExists);
    // err_merge passes kCerKind for its lists, so the end of a per-file list clears the bit in
    // that word as well as in its own.
    if (also_clear != 0)
        set_block_word(io.b, also_clear, block_word(io.b, also_clear) & ~core::kOutTempExists);
    io.publish();
}

void put(const Io& io, std::FILE* f, const std::string& s) {
    io.guarded([&] { return std::fwrite(s.data(), 1, s.size(), f); });
}

std::string summary(const core::CommData& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "Compilation complete, %4u error(s) and %4u warning(s) found.\n",
                  b.error_count, b.warning_count);
    return buf;
}

void source_closing(const Io& io, ListHeader& h, std::FILE* f,
                    const std::vector<std::string>& unplaced) {
    // Messages without a position have no line to stand under and come here, ahead of the version
    // lines and the totals. Only the source's list gets this part.
    for (const std::string& text : unplaced)
        put(io, f, "*** " + text);
    h.defileversion(2, f);
    put(io, f, summary(io.b) + "*/\n");
}

errlist::MessageIndex read_index(const Io& io, std::FILE* collected) {
    errlist::IndexBuilder builder;
    std::string line;
    while (errlist::read_line(collected, line)) {
        Message m;
        if (!errlist::parse_message(line, m)) core::internal_abort(errlist::kSrc, __LINE__, "");
        builder.add(std::move(m));
    }
    if (std::ferror(collected)) io.io_error();
    return builder.finish();
}

// Copies one file with its messages under their lines.
void write_file_list(const Io& io, const errlist::FileMessages& fm, const std::string& name,
                     bool is_source, const ListOut& out, const std::vector<std::string>& unplaced) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
        io.guarded([&] { return std::fopen(name.c_str(), "rb"); }), std::fclose);
    if (in == nullptr) io.fail("F0902: Cannot open '%s'\n", name.c_str());
    ListHeader h(io.b, &io.flag);
    h.paging(2, "", name.c_str(), out.final_name.c_str(), out.f);
    std::uint32_t copied = 0;
    bool at_line_start = true;
    std::string line;
    auto copy_line = [&] {
        if (!errlist::read_line(in.get(), line)) return false;
        if (std::ferror(in.get())) io.io_error();
        put(io, out.f, line);
        at_line_start = line.back() == '\n';
        return true;
    };
    bool more = true;
    for (const Message& m : fm.messages) {
        while (more && copied < m.line) {
            more = copy_line();
            if (more) ++copied;
        }
        if (!at_line_start) put(io, out.f, "\n"), at_line_start = true;
        put(io, out.f, "*** " + m.text);
    }
    while (more && copy_line()) {
    }
    if (std::ferror(in.get())) io.io_error();
    // Released first, so that the file is closed once and the result of fclose can be looked at.
    std::FILE* raw = in.release();
    if (io.guarded([&] { return std::fclose(raw); }) != 0) io.io_error();
    if (!at_line_start) put(io, out.f, "\n");
    if (is_source) source_closing(io, h, out.f, unplaced);
}

} // namespace

void err_merge(core::CommData& b, std::FILE* collected) {
    const Io io = io_of(b);
    const errlist::MessageIndex index = read_index(io, collected);
    const std::string source(core::field_text(b.source_name));
    const std::string se_path(core::field_text(b.cer_name));
    const bool device = (b.cer_kind & 0x0C) != 0;
    std::set<std::string> used{se_path};
    bool source_done = false;
    for (const errlist::FileMessages& fm : index.files) {
        const std::string name = symbol_name(fm.file);
        const bool is_source = name == source;
        ListOut out;
        // On a device the lists go out one after another under the -SE name; on disk only the
        // source's list does, and other files get a name from per_file_name.
        if (is_source || device) {
            out = open_list(io, kCerKind, se_path, "$05", kTmpSourceList);
        } else {
            const std::string list = errlist::per_file_name(se_path, name, used);
            std::memset(b.file_err_name, 0, sizeof b.file_err_name);
            std::strncpy(b.file_err_name, list.c_str(), sizeof b.file_err_name - 1);
            b.file_err_kind = core::kOutFile;
            out = open_list(io, kFileErrKind, list, "$07", kTmpFileList);
        }
        write_file_list(io, fm, name, is_source, out, index.unplaced);
        close_list(io, out, kCerKind);
        source_done = source_done || is_source;
    }
    // A source that no message names still gets a list: the header, the unplaced messages and the
    // totals, without the source's text.
    if (source_done) return;
    ListOut out = open_list(io, kCerKind, se_path, "$05", kTmpSourceList);
    ListHeader h(b, &io.flag);
    h.paging(2, "", source.c_str(), se_path.c_str(), out.f);
    source_closing(io, h, out.f, index.unplaced);
    close_list(io, out);
}

void err_list(core::CommData& b, std::FILE* collected) {
    const Io io = io_of(b);
    ListOut out =
        open_list(io, kEccKind, std::string(core::field_text(b.ecc_name)), "$06", kTmpMessageList);
    std::string line, name;
    std::uint32_t last_file = 0;
    while (errlist::read_line(collected, line)) {
        Message m;
        if (!errlist::parse_message(line, m)) core::internal_abort(errlist::kSrc, __LINE__, "");
        if (!m.positioned()) {
            put(io, out.f, m.text);
            continue;
        }
        // The name is read from the symbol file only when the file changes. last_file starts at 0,
        // which no positioned message has, so the first one is looked up.
        if (m.file != last_file) name = symbol_name(m.file), last_file = m.file;
        char head[32];
        std::snprintf(head, sizeof head, "(%5u) : ", m.line);
        put(io, out.f, name + head + m.text);
    }
    if (std::ferror(collected)) io.io_error();
    ListHeader h(b, &io.flag);
    h.defileversion(4, out.f);
    put(io, out.f, summary(b));
    close_list(io, out);
}

void err_main(core::CommData& b) {
    const Io io = io_of(b);
    core::msgshut();
    char buf[4096];
    const std::string collected_name = core::chgext(nullptr, "$19", buf, sizeof buf);
    const SavedGeometry saved(b);
    // Opens the collected file afresh for each list, so both read it from its start, and keeps its
    // registered state in step: open while body runs, closed after it.
    auto with_collected = [&](std::uint32_t kind, auto body) {
        b.line_width = (kind & 0x04) != 0 ? 80 : 79;
        std::FILE* f = io.guarded([&] { return std::fopen(collected_name.c_str(), "rb"); });
        if (f == nullptr) io.fail("F0904: Cannot find temp\n");
        core::settmpfmode(kTmpCollectedNo, core::kOwnerCore | core::kTmpStreamOpen, f);
        body(f);
        const int closed = io.guarded([&] { return std::fclose(f); });
        core::settmpfmode(kTmpCollectedNo, core::kTmpStreamClosed, nullptr);
        if (closed != 0) io.io_error();
    };
    if (b.cer_kind != core::kOutNone)
        with_collected(b.cer_kind, [&](std::FILE* f) { err_merge(b, f); });
    if (b.ecc_kind != core::kOutNone)
        with_collected(b.ecc_kind, [&](std::FILE* f) { err_list(b, f); });
    if (io.guarded([&] { return std::remove(collected_name.c_str()); }) != 0) io.io_error();
    core::settmpfmode(kTmpCollectedNo, core::kTmpNone, nullptr);
    b.tmp_flags &= static_cast<std::uint16_t>(~core::kTmpCollected);
    io.publish();
}

} // namespace q3v::lo
