// The cross-reference pass's frame and its two readers.
#include "compiler/optimize/xref/xref.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"

#include <cstdio>
#include <cstring>

namespace q3v::xo {
namespace {

constexpr const char* kSrc = "xref.cpp";
constexpr std::uint32_t kNodeFileBit = 0x80000; // tmp_flags3: the pass's node file ($59)
constexpr std::uint16_t kMacroRefBit = 0x0080;  // tmp_flags: ".$17"
constexpr std::uint16_t kSymbolRefBit = 0x0100; // tmp_flags: ".$18"

// State shared by the readers and the list writer. xomain fills it first; in_file and
// pass_file_flag dereference flag without a test, so neither may run earlier.
struct Run {
    core::CommData* b = nullptr;
    core::CommData* comw = nullptr;
    volatile std::uint32_t* flag = nullptr;
    int vmsym = -1;
};
Run g_run;

// The flag is 1 just while f runs. Callers test the result after it is back to 0, so an error is
// raised with the flag clear.
template <class F> auto in_file(F f) {
    *g_run.flag = 1;
    auto r = f();
    *g_run.flag = 0;
    return r;
}

// A record of `bytes` bytes at pos must lie inside the file of `slot` (its end is the next
// free word).
void check_inside(int slot, std::uint32_t pos, std::uint32_t bytes) {
    const std::uint32_t end = core::vgetpos(slot);
    // Positions count four-byte words, so a size is rounded up: 5 bytes need 2 words. pos >= end
    // is tested before the subtraction, which would otherwise wrap.
    if (pos == 0 || pos >= end || end - pos < (bytes + 3) / 4)
        core::internal_abort(kSrc, __LINE__, "reference outside its record file");
}

std::string text_at(int slot, std::uint32_t pos, std::size_t max) {
    std::string s;
    if (pos == 0) return s;
    const std::uint32_t end = core::vgetpos(slot);
    // Ends at a NUL, at max characters or at the end of the file, whichever comes first, so
    // unterminated text cannot run past the record file.
    for (std::uint32_t w = pos; w < end && s.size() < max; ++w) {
        char word[4];
        core::vget(slot, w, word, 4);
        for (char c : word) {
            if (c == '\0' || s.size() == max) return s;
            s += c;
        }
    }
    return s;
}

bool read_ref(std::FILE* f, core::RefRec& r) {
    // A short read counts as the end of the file; consume asks ferror afterwards to tell a read
    // error from a real end.
    return in_file([&] { return std::fread(r.data(), 1, r.kSize, f); }) == r.kSize;
}

// Opens, reads, closes and deletes one reference file.
template <class Reader>
void consume(core::CommData& b, int number, std::uint16_t bit, Reader read) {
    std::string path(core::field_text(b.tmp_dir));
    path += core::field_text(b.tmp_base);
    path += number == 18 ? ".$18" : ".$17";
    std::FILE* f = in_file([&] { return std::fopen(path.c_str(), "rb"); });
    if (f == nullptr) core::error(904, 0, 0);
    core::settmpfmode(number, core::kOwnerXref | core::kTmpStreamOpen, f);
    read(f);
    // Taken before fclose, after which the stream may not be used. The close stands first in the
    // next condition so that it runs even when the read failed.
    const bool bad = std::ferror(f) != 0;
    if (in_file([&] { return std::fclose(f); }) != 0 || bad) core::error(901, 0, 0, path.c_str());
    core::settmpfmode(number, core::kTmpStreamClosed, nullptr);
    if (in_file([&] { return std::remove(path.c_str()); }) != 0)
        core::error(901, 0, 0, path.c_str());
    // The bit goes once the file is really deleted; a failed remove reports its error with the bit
    // still set.
    b.tmp_flags &= static_cast<std::uint16_t>(~bit);
    core::settmpfmode(number, core::kTmpNone, nullptr);
    core::publish_block(b, g_run.comw);
}

} // namespace

// The maps hold indexes because push_back may move the entries. For the same reason the returned
// reference holds just until the next new entry in that list.
Entry& Chains::entry(std::vector<Entry>& list, std::uint32_t pos) {
    auto& at = &list == &symbols ? sym_at_ : mac_at_;
    auto [it, fresh] = at.try_emplace(pos, list.size());
    if (fresh) list.push_back(Entry{pos, false, {}, {}});
    return list[it->second];
}

std::uint32_t Chains::file_number(std::uint32_t name_pos, const std::string& name,
                                  const std::string& source) {
    auto it = file_at_.find(name_pos);
    if (it != file_at_.end()) return it->second;
    // The name is compared once per name position. The source takes 0 without using up a number: a
    // header, the source and a second header get 1, 0, 2.
    const std::uint32_t n = name == source ? 0 : fnumber_++;
    file_at_.emplace(name_pos, n);
    files.push_back({name_pos, n, name});
    return n;
}

void Chains::reference(Entry& e, Place at, bool at_declaration, bool external) {
    if (!e.defined && at_declaration) {
        e.defined = true;
        if (external && at.line != 0) {
            e.def = Place{};
            e.uses.push_back(at);
        } else {
            e.def = at;
        }
        return;
    }
    e.uses.push_back(at);
}

void readsym(std::FILE* refs, Chains& chains, const std::string& source) {
    core::RefRec r;
    while (read_ref(refs, r)) {
        check_inside(g_run.vmsym, r.pos(), core::kSymSize);
        if (r.file() == 0) continue; // a built-in or command-line name: no place in a file
        check_inside(g_run.vmsym, r.file(), 1);
        Entry& e = chains.entry(chains.symbols, r.pos());
        const std::uint32_t file =
            chains.file_number(r.file(), text_at(g_run.vmsym, r.file(), 260), source);
        const core::SymRec s = core::sym_load(r.pos());
        const bool at_decl = r.file() == s.file() && r.line() == s.line();
        const bool external = (s.storage() & core::kStorageClassMask) == core::kStExtern;
        Chains::reference(e, Place{r.line(), file}, at_decl, external);
    }
}

void readmac(std::FILE* refs, Chains& chains, const std::string& source, int vmmac) {
    core::RefRec r;
    while (read_ref(refs, r)) {
        check_inside(vmmac, r.pos(), core::kMacRecSize);
        if (r.file() == 0) continue; // a built-in or command-line name: no place in a file
        // Macro records lie in "$13", but their file names are in the symbol file, hence the two
        // slots.
        check_inside(g_run.vmsym, r.file(), 1);
        Entry& e = chains.entry(chains.macros, r.pos());
        const std::uint32_t file =
            chains.file_number(r.file(), text_at(g_run.vmsym, r.file(), 260), source);
        const auto m = core::slot_load<core::MacRec>(vmmac, r.pos());
        Chains::reference(e, Place{r.line(), file}, r.file() == m.file() && r.line() == m.line(),
                          false);
    }
}

void xref(core::CommData& b, Chains& chains) {
    const std::string source(core::field_text(b.source_name));
    consume(b, 18, kSymbolRefBit, [&](std::FILE* f) { readsym(f, chains, source); });
    const int vmmac = core::vopen("$13");
    consume(b, 17, kMacroRefBit, [&](std::FILE* f) { readmac(f, chains, source, vmmac); });
    // Both reference files are read and deleted even without a list. "$13" stays open until here
    // because the list takes the macro names from it.
    if (b.xref_kind != core::kOutNone) xref_list(b, chains, vmmac);
    core::vclose(vmmac, 1);
}

std::string record_text(int slot, std::uint32_t pos, std::size_t max) {
    return text_at(slot, pos, max);
}

core::CommData* pass_comw() {
    return g_run.comw;
}

volatile std::uint32_t& pass_file_flag() {
    return *g_run.flag;
}

void xomain(core::CommData& b, core::CommData* comw, volatile std::uint32_t& file_flag) {
    g_run = Run{&b, comw, &file_flag, -1};
    core::msginit();
    if (b.verbose != 0 && b.xref_kind != core::kOutNone) {
        std::printf("Phase:cross reference list output\n");
        std::fflush(stdout);
    }
    g_run.vmsym = core::vopen("$11");
    // sym_load gets no slot and the list writer asks current_vmsym, so the slot is set before the
    // readers run and reset to -1 after the close.
    core::setvmsym(g_run.vmsym);
    b.tmp_flags3 |= kNodeFileBit;
    core::publish_block(b, comw);
    {
        Chains chains;
        xref(b, chains);
    }
    b.tmp_flags3 &= ~kNodeFileBit;
    core::publish_block(b, comw);
    core::vclose(g_run.vmsym, 1);
    core::setvmsym(-1);
    core::msgshut();
}

} // namespace q3v::xo
