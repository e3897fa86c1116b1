/*
 * Finds the version section in a 64-bit ELF image and turns its `key=value` lines into a record.
 * The parser knows the image only through a `read` callback, which copies from memory in one case
 * and uses pread on a file in the other. It goes from the ELF header to the section name table,
 * then through the section headers until a name matches. A failed read or an unsuitable header
 * gives no record.
 */
#include "platform/version_record.h"

#include "platform/open_file.h"

#include <cstdint>
#include <cstring>
#include <cerrno>
#include <elf.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {

namespace {

// The record from an ELF image read through `read(offset, size, out)`, which fails for bytes
// the image does not hold: only the headers, the section names and the version section are
// read.
template <typename Read>
std::optional<VersionRecord> parse_with(Read&& read) {
    Elf64_Ehdr eh;
    if (!read(0, sizeof eh, &eh)) return std::nullopt;
    // Header fields are used as they lie in the image, without byte swapping, so other classes and
    // byte orders are turned down.
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_ident[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    // The table is stepped through by sizeof(Elf64_Shdr), so its entries must have that size, and
    // the name table's index must lie inside it.
    if (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum)
        return std::nullopt;
    auto section = [&](const Elf64_Shdr& sh) -> std::optional<std::string> {
        // Such a section takes no room in the file, so its size says nothing about bytes to read.
        if (sh.sh_type == SHT_NOBITS) return std::string();
        // The size comes from the image; the limit of 1 GiB is tested before memory is set aside
        // for it.
        if (sh.sh_size > (uint64_t(1) << 30)) return std::nullopt;
        std::string bytes(size_t(sh.sh_size), '\0');
        if (!read(sh.sh_offset, bytes.size(), bytes.data())) return std::nullopt;
        return bytes;
    };
    Elf64_Shdr names_sh;
    if (!read(eh.e_shoff + uint64_t(eh.e_shstrndx) * sizeof(Elf64_Shdr), sizeof names_sh, &names_sh))
        return std::nullopt;
    const auto names = section(names_sh);
    if (!names) return std::nullopt;
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr sh;
        if (!read(eh.e_shoff + uint64_t(i) * sizeof(Elf64_Shdr), sizeof sh, &sh)) return std::nullopt;
        // substr throws for a start beyond the end, so an offset outside the name table is skipped
        // here.
        if (sh.sh_name >= names->size()) continue;
        const std::string_view rest = std::string_view(*names).substr(sh.sh_name);
        // The name is cut at its NUL and compared whole, so a longer name with the same beginning
        // does not match.
        if (rest.substr(0, rest.find('\0')) != kVersionSection) continue;
        const auto bytes = section(sh);
        if (!bytes) return std::nullopt;
        VersionRecord record;
        std::string_view text = std::string_view(*bytes).substr(0, bytes->find('\0'));
        while (!text.empty()) {
            const size_t eol = text.find('\n');
            const std::string_view line = text.substr(0, eol);
            // The last line needs no newline: "a=1\nb=2" gives two entries.
            text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
            const size_t eq = line.find('=');
            // Lines without '=' or with nothing before it are passed over. The first '=' splits,
            // so "k=a=b" gives k the value "a=b".
            if (eq == std::string_view::npos || eq == 0) continue;
            record.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
        }
        if (record.empty()) return std::nullopt;
        return record;
    }
    return std::nullopt;
}

} // namespace

std::optional<VersionRecord> parse_version_record(std::string_view image) {
    return parse_with([&](uint64_t offset, size_t n, void* out) {
        // Subtracting avoids the overflow that offset + n could meet: with 100 bytes, offset 90
        // and n 20, only 10 are left and the read fails.
        if (offset > image.size() || image.size() - offset < n) return false;
        std::memcpy(out, image.data() + offset, n);
        return true;
    });
}

std::optional<VersionRecord> read_version_record(const std::string& path) {
    // A program with its debugging information runs to hundreds of megabytes: only the
    // pieces the record needs are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Not a plain file: read through as before.
        auto data = read_file(path);
        if (!data) return std::nullopt;
        return parse_version_record(
            std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    }
    const uint64_t size = uint64_t(st.st_size);
    auto record = parse_with([&](uint64_t offset, size_t n, void* out) {
        if (offset > size || size - offset < n) return false;
        size_t got = 0;
        while (got < n) {
            const ssize_t r = ::pread(fd, static_cast<char*>(out) + got, n - got, off_t(offset + got));
            if (r < 0 && errno == EINTR) continue;
            // Zero means the file ended before the size fstat gave, so it counts as a failure too.
            if (r <= 0) return false;
            got += size_t(r);
        }
        return true;
    });
    ::close(fd);
    return record;
}

} // namespace q3v::platform
