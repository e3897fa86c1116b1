#include "platform/version_record.h"

#include "platform/open_file.h"

#include <cstdint>
#include <cstring>
#include <elf.h>

namespace q3v::platform {

namespace {

template <typename T> bool read_at(std::string_view image, uint64_t offset, T& out) {
    if (offset > image.size() || image.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, image.data() + offset, sizeof(T));
    return true;
}

std::optional<std::string_view> section_bytes(std::string_view image, const Elf64_Shdr& sh) {
    if (sh.sh_type == SHT_NOBITS) return std::string_view();
    if (sh.sh_offset > image.size() || image.size() - sh.sh_offset < sh.sh_size)
        return std::nullopt;
    return image.substr(sh.sh_offset, sh.sh_size);
}

} // namespace

std::optional<VersionRecord> parse_version_record(std::string_view image) {
    Elf64_Ehdr eh;
    if (!read_at(image, 0, eh)) return std::nullopt;
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_ident[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    if (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum)
        return std::nullopt;
    Elf64_Shdr names_sh;
    if (!read_at(image, eh.e_shoff + uint64_t(eh.e_shstrndx) * sizeof(Elf64_Shdr), names_sh))
        return std::nullopt;
    const auto names = section_bytes(image, names_sh);
    if (!names) return std::nullopt;
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr sh;
        if (!read_at(image, eh.e_shoff + uint64_t(i) * sizeof(Elf64_Shdr), sh)) return std::nullopt;
        if (sh.sh_name >= names->size()) continue;
        const std::string_view rest = names->substr(sh.sh_name);
        if (rest.substr(0, rest.find('\0')) != kVersionSection) continue;
        const auto bytes = section_bytes(image, sh);
        if (!bytes) return std::nullopt;
        VersionRecord record;
        std::string_view text = bytes->substr(0, bytes->find('\0'));
        while (!text.empty()) {
            const size_t eol = text.find('\n');
            const std::string_view line = text.substr(0, eol);
            text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
            const size_t eq = line.find('=');
            if (eq == std::string_view::npos || eq == 0) continue;
            record.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
        }
        if (record.empty()) return std::nullopt;
        return record;
    }
    return std::nullopt;
}

std::optional<VersionRecord> read_version_record(const std::string& path) {
    auto data = read_file(path);
    if (!data) return std::nullopt;
    return parse_version_record(
        std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

} // namespace q3v::platform
