/*
 * Claims a base name that no other run holds by creating an empty file of that name, and later
 * deletes that file with the temporary files named after it. reserve_temp_base must come first: it
 * fills the block's folder and base name and sets the state that both clean-ups test. The normal
 * clean-up works from the block and the table of open files, closing streams before it deletes.
 * The signal version uses just the static copy of the path and unlink.
 */
#include "compiler/driver/temp_base.h"

#include "compiler/core/record_file.h"
#include "compiler/driver/options.h"
#include "platform/clock.h"
#include "platform/env.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <unordered_set>

namespace q3v::driver {
namespace {

constexpr std::size_t kBaseLength = 8; // "CC" and six hexadecimal digits

// The reservation file's full name, kept where a signal handler can read it.
char g_base_path[PATH_MAX + 16];
// Zero means nothing is reserved, and the signal clean-up then returns at once.
volatile std::size_t g_base_length = 0;
// The owner callback receives no driver state, so it finds the pass closers through this pointer.
const PassTable* g_passes = nullptr;

// The base names in the folder that are taken: a file of that name with any extension.
std::unordered_set<std::string> taken_names(const std::string& dir) {
    std::unordered_set<std::string> taken;
    DIR* dp = ::opendir(dir.empty() ? "." : dir.c_str());
    if (dp == nullptr) return taken;
    while (dirent* e = ::readdir(dp)) {
        std::string_view n = e->d_name;
        // "CC00000A" and "CC00000A.$02" both mark CC00000A as taken; "CC00000AB" does not, as its
        // ninth character is no period.
        if (n.size() < kBaseLength || (n.size() > kBaseLength && n[kBaseLength] != '.')) continue;
        taken.emplace(n.substr(0, kBaseLength));
    }
    ::closedir(dp);
    return taken;
}

core::StreamCloser closer_for_owner(std::uint32_t owner) {
    if (g_passes == nullptr) return nullptr;
    if (owner == core::kOwnerFront) return g_passes->safclose;
    if (owner == core::kOwnerXref || owner == core::kOwnerXref2) return g_passes->xofclose;
    return nullptr;
}

// Builds the name by hand, without allocation or stdio, because the signal clean-up calls it too.
// The number must be 0 to 99: 7 gives ".$07" and 12 gives ".$12".
void unlink_numbered(const char* base, std::size_t len, int n) noexcept {
    char name[PATH_MAX + 16];
    // Five more bytes are needed: the period, the dollar sign, two digits and the final zero.
    if (len + 5 >= sizeof name) return;
    std::memcpy(name, base, len);
    name[len] = '.';
    name[len + 1] = '$';
    name[len + 2] = static_cast<char>('0' + n / 10);
    name[len + 3] = static_cast<char>('0' + n % 10);
    name[len + 4] = '\0';
    ::unlink(name);
}

} // namespace

void reserve_temp_base(DriverState& d) {
    core::CommData& b = d.block;
    std::string dir;
    if (d.opt.T != nullptr && *d.opt.T != '\0')
        dir = d.opt.T;
    else
        dir = platform::temp_dir();
    // An empty folder stays empty, which makes the names relative to the current directory; adding
    // a slash would move them to the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // The folder must leave room for the base name and a ".$NN" extension.
    if (dir.size() + kBaseLength + 4 >= sizeof b.tmp_dir) c_abort(d, 906);
    store_field(d, b.tmp_dir, dir, "-T");

    std::unordered_set<std::string> taken = taken_names(dir);
    // The clock only picks the starting point: 0x65A1B2C3 is cut to 0xA1B2C3 and gives CCA1B2C3.
    // After FFFFFF the count wraps to 000000, so the loop tries each number once at most.
    std::uint32_t number = static_cast<std::uint32_t>(platform::now()) & 0xffffff;
    for (std::uint32_t tries = 0; tries <= 0xffffff; ++tries, number = (number + 1) & 0xffffff) {
        char base[16];
        std::snprintf(base, sizeof base, "CC%06X", number);
        if (taken.count(base) != 0) continue;
        std::string path = dir + base;
        // O_EXCL settles a race between runs: if another one creates the name after the folder was
        // read, the open fails with EEXIST and the next number is tried. Any other error ends the
        // search.
        int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            c_abort(d, 906);
        }
        std::memcpy(g_base_path, path.data(), path.size());
        g_base_path[path.size()] = '\0';
        g_base_length = path.size();
        g_passes = &d.passes;
        d.base_reserved = true;
        store_field(d, b.tmp_base, base, "");
        if (::close(fd) != 0) c_abort(d, 101);
        return;
    }
    c_abort(d, 906);
}

void remove_temp_files(DriverState& d) {
    if (!d.base_reserved) return;
    core::CommData& b = d.block;
    core::tmpfile_cleanup(b, closer_for_owner);

    // The outputs' temporary files, in the order the output pass makes them.
    // The block is packed: its kind words are read and written through their offsets.
    struct Output {
        int number;
        std::size_t kind_offset;
    };
    const Output outputs[] = {
        {2, offsetof(core::CommData, obj_kind)},      {3, offsetof(core::CommData, pp_kind)},
        {1, offsetof(core::CommData, asm_kind)},      {4, offsetof(core::CommData, xref_kind)},
        {5, offsetof(core::CommData, cer_kind)},      {6, offsetof(core::CommData, ecc_kind)},
        {7, offsetof(core::CommData, file_err_kind)}, {8, offsetof(core::CommData, fin_kind)}};
    // Taking the address of a packed member could give a misaligned pointer, hence the byte copies
    // in the loop.
    auto* raw = reinterpret_cast<unsigned char*>(&b);
    std::string base(core::field_text(b.tmp_dir));
    base += core::field_text(b.tmp_base);
    for (const Output& out : outputs) {
        std::uint32_t kind;
        std::memcpy(&kind, raw + out.kind_offset, sizeof kind);
        // The bit is set only while the output still lies under its temporary name, so a finished
        // output is left alone.
        if ((kind & core::kOutTempExists) == 0) continue;
        core::TmpFileEntry& e = core::tmpfiletbl[out.number];
        if ((e.state & core::kTmpStateMask) == core::kTmpStreamOpen && e.stream != nullptr) {
            core::StreamCloser c = out.number == 4 ? d.passes.xofclose : d.passes.lofclose;
            c != nullptr ? c(e.stream) : std::fclose(e.stream);
        }
        unlink_numbered(base.c_str(), base.size(), out.number);
        e = {core::kTmpNone, -1, nullptr};
        kind &= ~core::kOutTempExists;
        std::memcpy(raw + out.kind_offset, &kind, sizeof kind);
    }
    ::unlink(base.c_str());
    // A second call now returns at the top.
    d.base_reserved = false;
    g_base_length = 0;
}

// Cannot tell which files exist, so it tries every number from 1 up and ignores the failures.
void remove_temp_files_from_signal() noexcept {
    std::size_t len = g_base_length;
    if (len == 0) return;
    for (int n = 1; n < core::kTmpTableSize; ++n)
        unlink_numbered(g_base_path, len, n);
    ::unlink(g_base_path);
}

} // namespace q3v::driver
