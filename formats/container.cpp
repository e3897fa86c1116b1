#include "formats/container.h"

#include <cstdio>
#include <cstring>

#include "platform/binary_io.h"

namespace q3v::formats {

using platform::ByteReader;
using platform::ByteWriter;

ContainerHeader::ContainerHeader() {
    std::memcpy(banner.data(), kContainerBanner.data(), banner.size());
}

std::string version_text(const ContainerHeader& h) {
    char buf[32];
    unsigned major = h.file_version >> 8, minor = h.file_version & 0xFF;
    if (h.version_letter == 0)
        std::snprintf(buf, sizeof buf, "V%x.%02x", major, minor);
    else
        std::snprintf(buf, sizeof buf, "E%x.%02x%c", major, minor, char(h.version_letter & 0xFF));
    return buf;
}

const char* container_fault_text(ContainerFault f) {
    switch (f) {
    case ContainerFault::None:
        return "no fault";
    case ContainerFault::ShortHeader:
        return "file shorter than its 80-byte header";
    case ContainerFault::LeadByte:
        return "first byte is not 1AH";
    case ContainerFault::Banner:
        return "banner text differs";
    case ContainerFault::ZeroByte:
        return "header byte 24H is not 0";
    case ContainerFault::FormatVersion:
        return "unsupported container format version";
    case ContainerFault::Magic:
        return "header word 2CH is not 1148H";
    case ContainerFault::DirectoryPastEnd:
        return "directory runs past the end of the file";
    case ContainerFault::RecordsPastEnd:
        return "records run past the end of the file";
    case ContainerFault::BadRecordCount:
        return "record count does not fit the records";
    }
    return "unknown fault";
}

ContainerFault read_container_header(std::span<const uint8_t> file, ContainerHeader& h) {
    if (file.size() < kContainerHeaderSize) return ContainerFault::ShortHeader;
    ByteReader r(file.first(kContainerHeaderSize));
    h.lead = r.u8();
    auto b = r.bytes(30);
    std::memcpy(h.banner.data(), b.data(), 30);
    r.seek(hdr::zero);
    h.zero = r.u8();
    r.seek(hdr::format);
    h.format_version = r.u16();
    h.file_version = r.u16();
    h.version_letter = r.u16();
    h.magic = r.u16();
    h.chip_code = r.u16();
    h.common_code = r.u16();
    h.isa_selector = r.u8();
    r.seek(hdr::device_name);
    h.device_name = r.fixed_text(kDeviceNameField);
    h.chip_name = r.fixed_text(kChipNameField);
    h.directory_count = r.u16();
    return ContainerFault::None;
}

ContainerFault check_container_header(const ContainerHeader& h, uint32_t checks) {
    if ((checks & kCheckLead) && h.lead != kContainerLeadByte) return ContainerFault::LeadByte;
    if ((checks & kCheckBanner) &&
        std::memcmp(h.banner.data(), kContainerBanner.data(), h.banner.size()) != 0)
        return ContainerFault::Banner;
    if ((checks & kCheckZero) && h.zero != 0) return ContainerFault::ZeroByte;
    if ((checks & kCheckFormatMajor2) && (h.format_version >> 8) != 2)
        return ContainerFault::FormatVersion;
    if ((checks & kCheckFormatAtLeast2) && h.format_version < 0x0200)
        return ContainerFault::FormatVersion;
    if ((checks & kCheckMagic) && h.magic != kContainerMagic) return ContainerFault::Magic;
    return ContainerFault::None;
}

ContainerFault Container::records(const DirEntry& e, size_t record_size,
                                  std::span<const uint8_t>& out) const {
    // 64-bit arithmetic: count and size are small, so this cannot overflow.
    uint64_t len = uint64_t(e.count) * record_size;
    if (uint64_t(e.offset) > file.size() || len > file.size() - e.offset)
        return ContainerFault::RecordsPastEnd;
    out = file.subspan(e.offset, size_t(len));
    return ContainerFault::None;
}

const DirEntry* Container::first(const char (&t)[3]) const {
    for (const auto& e : directory)
        if (e.is(t)) return &e;
    return nullptr;
}

const DirEntry* Container::last(const char (&t)[3]) const {
    for (auto it = directory.rbegin(); it != directory.rend(); ++it)
        if (it->is(t)) return &*it;
    return nullptr;
}

ContainerFault open_container(std::span<const uint8_t> file, ContainerKind kind, uint32_t checks,
                              Container& out) {
    out = Container{};
    out.file = file;
    if (auto f = read_container_header(file, out.header); f != ContainerFault::None) return f;
    if (auto f = check_container_header(out.header, checks); f != ContainerFault::None) return f;
    size_t count =
        kind == ContainerKind::Device ? out.header.directory_count : out.header.version_letter;
    if (count * kDirEntrySize > file.size() - kContainerHeaderSize)
        return ContainerFault::DirectoryPastEnd;
    ByteReader r(file);
    r.seek(kContainerHeaderSize);
    out.directory.resize(count);
    for (auto& e : out.directory) {
        e.tag[0] = char(r.u8());
        e.tag[1] = char(r.u8());
        e.count = r.u16();
        e.offset = r.u32();
        e.reserved = r.u32();
    }
    return r.failed() ? ContainerFault::DirectoryPastEnd : ContainerFault::None;
}

std::vector<uint8_t> build_container(const ContainerHeader& h, ContainerKind kind,
                                     std::span<const ContainerSection> sections) {
    ByteWriter w;
    w.u8(h.lead);
    w.bytes(std::span(reinterpret_cast<const uint8_t*>(h.banner.data()), h.banner.size()));
    w.zeros(hdr::zero - w.size());
    w.u8(h.zero);
    w.u8(0);
    w.u16(h.format_version);
    w.u16(h.file_version);
    uint16_t count = uint16_t(sections.size());
    w.u16(kind == ContainerKind::InstructionSet ? count : h.version_letter);
    w.u16(h.magic);
    w.u16(h.chip_code);
    w.u16(h.common_code);
    w.u8(h.isa_selector);
    w.u8(0);
    w.fixed_text(h.device_name.substr(0, kDeviceNameField - 1), kDeviceNameField);
    w.fixed_text(h.chip_name, kChipNameField);
    w.u16(kind == ContainerKind::Device ? count : 0);
    w.u16(0);

    uint32_t offset = uint32_t(kContainerHeaderSize + kDirEntrySize * sections.size());
    for (const auto& s : sections) {
        w.u8(uint8_t(s.tag[0]));
        w.u8(uint8_t(s.tag[1]));
        w.u16(s.count);
        w.u32(offset);
        w.u32(0);
        offset += uint32_t(s.records.size());
    }
    for (const auto& s : sections)
        w.bytes(s.records);
    return std::move(w.data());
}

} // namespace q3v::formats
