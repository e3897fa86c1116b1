// Reader and writer of library files.
#include "formats/library_file.h"

#include <algorithm>
#include <cstring>

#include "platform/binary_io.h"

namespace q3v::formats {

using platform::ByteReader;
using platform::ByteWriter;

namespace {

constexpr const char* kFaultTexts[] = {
    "no error",
    "not a library file",
    "member header cut short",
    "invalid member header",
    "first member is not the public-symbol index",
    "member data reach past the end of the file",
    "invalid public-symbol index",
    "index entry names no member",
    "long member name outside the file",
    "name cannot be stored",
    "index entries not in member order",
    "library too large",
};
static_assert(std::size(kFaultTexts) == size_t(LibraryFault::TooLarge) + 1);

LibraryError fail(LibraryFault f, std::string detail) {
    LibraryError e;
    e.fault = f;
    e.message = library_fault_text(f);
    if (!detail.empty()) e.message += ": " + detail;
    return e;
}

std::string at(uint64_t off) {
    return "at offset " + std::to_string(off);
}

// A member header as stored, before its name is resolved.
struct RawHeader {
    bool long_name = false;
    bool index = false; // '/' in the first byte
    std::string short_name;
    uint32_t long_offset = 0, long_length = 0;
    std::string date;
    uint32_t size = 0;
};

// Text of a space-padded field, up to its first space.
std::string field_text(std::span<const uint8_t> h, size_t off, size_t width) {
    size_t n = 0;
    while (n < width && h[off + n] != ' ')
        ++n;
    return std::string(reinterpret_cast<const char*>(&h[off]), n);
}

LibraryError parse_header(std::span<const uint8_t> file, uint64_t off, RawHeader& out) {
    if (off + kMemberHeaderSize > file.size())
        return fail(LibraryFault::TruncatedHeader,
                    at(off) + ", file size " + std::to_string(file.size()));
    auto h = file.subspan(size_t(off), kMemberHeaderSize);
    out = RawHeader{};
    if (h[member_field::end] != '\'' || h[member_field::end + 1] != '\n')
        return fail(LibraryFault::BadMemberHeader, at(off) + ": no end mark");
    if (h[0] == 0) {
        ByteReader r(h);
        r.u32();
        out.long_name = true;
        out.long_offset = r.u32();
        out.long_length = r.u32();
    } else {
        out.index = h[0] == '/';
        size_t n = 0;
        while (n < member_field::name_width && h[n] != '/')
            ++n;
        if (n == member_field::name_width)
            return fail(LibraryFault::BadMemberHeader, at(off) + ": name without '/'");
        out.short_name.assign(reinterpret_cast<const char*>(h.data()), n);
    }
    out.date = field_text(h, member_field::date, member_field::date_width);
    std::string size = field_text(h, member_field::size, member_field::size_width);
    bool rest_blank = true;
    for (size_t k = size.size(); k < member_field::size_width; ++k)
        rest_blank = rest_blank && h[member_field::size + k] == ' ';
    if (size.empty() || !rest_blank ||
        !std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return fail(LibraryFault::BadMemberHeader, at(off) + ": size \"" + size + "\"");
    uint64_t v = std::stoull(size);
    if (v > 0xFFFFFFFFull) return fail(LibraryFault::TooLarge, at(off) + ": size " + size);
    out.size = uint32_t(v);
    if (off + kMemberHeaderSize + v > file.size())
        return fail(LibraryFault::MemberPastEnd,
                    at(off) + ": " + size + " bytes, file size " + std::to_string(file.size()));
    return {};
}

LibraryError resolve_member(std::span<const uint8_t> file, uint64_t off, const RawHeader& h,
                            LibraryMember& m) {
    m = LibraryMember{};
    m.header_offset = uint32_t(off);
    m.date = h.date;
    m.data = file.subspan(size_t(off + kMemberHeaderSize), h.size);
    if (!h.long_name) {
        m.name = h.short_name;
        return {};
    }
    m.long_name_offset = h.long_offset;
    uint64_t end = uint64_t(h.long_offset) + h.long_length;
    if (h.long_length == 0 || end > file.size() || file[size_t(end - 1)] != 0)
        return fail(LibraryFault::LongNameOutOfRange, "member " + at(off) + ": name at " +
                                                          std::to_string(h.long_offset) + ", " +
                                                          std::to_string(h.long_length) + " bytes");
    const char* p = reinterpret_cast<const char*>(&file[h.long_offset]);
    m.name.assign(p, strnlen(p, h.long_length));
    return {};
}

// The index body: entries with their member offsets and the file positions of their names.
LibraryError parse_index(std::span<const uint8_t> file, std::string& date,
                         std::vector<IndexEntry>& entries, std::vector<uint32_t>& name_pos,
                         uint64_t& members_start) {
    if (file.size() < kLibraryMagicSize ||
        !std::equal(kLibraryMagic.begin(), kLibraryMagic.end(), file.begin()))
        return fail(LibraryFault::NotLibrary, "");
    if (file.size() > kLibraryMagicSize && file[kLibraryMagicSize] != '/')
        return fail(LibraryFault::NoIndex, "");
    RawHeader h;
    if (auto e = parse_header(file, kLibraryMagicSize, h)) return e;
    date = h.date;
    auto body = file.subspan(kIndexOffset, h.size);
    members_start = kIndexOffset + uint64_t(h.size);
    ByteReader r(body);
    uint32_t n = r.u32();
    if (r.failed() || uint64_t(n) * 4 + 4 > body.size())
        return fail(LibraryFault::BadIndex,
                    std::to_string(n) + " entries in " + std::to_string(body.size()) + " bytes");
    entries.assign(n, IndexEntry{});
    name_pos.assign(n, 0);
    uint32_t prev = 0;
    for (uint32_t i = 0; i < n; ++i) {
        entries[i].member_offset = r.u32();
        if (entries[i].member_offset < prev)
            return fail(LibraryFault::BadIndexOffset, "entry " + std::to_string(i) + " offset " +
                                                          std::to_string(entries[i].member_offset) +
                                                          " before " + std::to_string(prev));
        prev = entries[i].member_offset;
    }
    for (uint32_t i = 0; i < n; ++i) {
        name_pos[i] = uint32_t(kIndexOffset + r.pos());
        entries[i].name = r.cstring();
        if (r.failed())
            return fail(LibraryFault::BadIndex, "name of entry " + std::to_string(i) + " missing");
    }
    if (r.remaining() > 3)
        return fail(LibraryFault::BadIndex,
                    std::to_string(r.remaining()) + " bytes after the names");
    while (!r.at_end())
        if (r.u8() != 0) return fail(LibraryFault::BadIndex, "padding not zero");
    return {};
}

void put_field(ByteWriter& w, std::string_view text, size_t width) {
    w.bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    for (size_t k = text.size(); k < width; ++k)
        w.u8(' ');
}

// name16: the 16 bytes of the name field.
void put_header(ByteWriter& w, std::span<const uint8_t> name16, std::string_view date,
                uint32_t size) {
    w.bytes(name16);
    put_field(w, date, member_field::date_width);
    put_field(w, "0", member_field::user_width);
    put_field(w, "0", member_field::group_width);
    put_field(w, "0", member_field::mode_width);
    put_field(w, std::to_string(size), member_field::size_width);
    w.u8('\'');
    w.u8('\n');
}

std::array<uint8_t, 16> short_name_field(std::string_view name) {
    std::array<uint8_t, 16> f;
    f.fill(' ');
    std::copy(name.begin(), name.end(), f.begin());
    f[name.size()] = '/';
    return f;
}

} // namespace

const char* library_fault_text(LibraryFault f) {
    size_t i = size_t(f);
    return i < std::size(kFaultTexts) ? kFaultTexts[i] : "unknown error";
}

size_t Library::find_member(std::string_view name) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == name) return i;
    return npos;
}

bool is_library(std::span<const uint8_t> file) {
    return file.size() >= kLibraryMagicSize &&
           std::equal(kLibraryMagic.begin(), kLibraryMagic.end(), file.begin());
}

std::string member_date_text(int32_t time_stamp) {
    return std::to_string(time_stamp);
}
std::string index_date_text(uint32_t seconds) {
    return std::to_string(seconds);
}

LibraryError read_library_index(std::span<const uint8_t> file, std::string& index_date,
                                std::vector<IndexEntry>& out) {
    std::vector<uint32_t> pos;
    uint64_t start = 0;
    return parse_index(file, index_date, out, pos, start);
}

LibraryError read_member_at(std::span<const uint8_t> file, uint32_t header_offset,
                            LibraryMember& out) {
    RawHeader h;
    if (auto e = parse_header(file, header_offset, h)) return e;
    return resolve_member(file, header_offset, h, out);
}

LibraryError read_library(std::span<const uint8_t> file, Library& out) {
    out = Library{};
    if (file.empty()) return {};
    std::vector<uint32_t> name_pos;
    uint64_t pos = 0;
    if (auto e = parse_index(file, out.index_date, out.index, name_pos, pos)) {
        out = Library{};
        return e;
    }
    while (pos < file.size()) {
        RawHeader h;
        LibraryMember m;
        LibraryError e = pos > 0xFFFFFFFFull ? fail(LibraryFault::TooLarge, at(pos))
                                             : parse_header(file, pos, h);
        if (!e) e = resolve_member(file, pos, h, m);
        if (e) {
            out = Library{};
            return e;
        }
        out.members.push_back(std::move(m));
        pos += kMemberHeaderSize + uint64_t(h.size);
    }
    // Offsets never decrease, so one walk pairs entries with members.
    size_t j = 0;
    for (size_t i = 0; i < out.index.size(); ++i) {
        IndexEntry& e = out.index[i];
        while (j < out.members.size() && out.members[j].header_offset < e.member_offset)
            ++j;
        if (j == out.members.size() || out.members[j].header_offset != e.member_offset) {
            auto err = fail(LibraryFault::BadIndexOffset, "entry " + std::to_string(i) + " \"" +
                                                              e.name + "\" offset " +
                                                              std::to_string(e.member_offset));
            out = Library{};
            return err;
        }
        e.member = uint32_t(j);
        const LibraryMember& m = out.members[j];
        e.member_name =
            is_long_member_name(m.name) && m.long_name_offset == name_pos[i] && e.name == m.name;
    }
    return {};
}

LibraryError write_library(const Library& lib, std::vector<uint8_t>& out) {
    out.clear();
    if (lib.members.empty()) return {};
    if (lib.index_date.size() > member_field::date_width)
        return fail(LibraryFault::BadName, "index date \"" + lib.index_date + "\"");

    for (size_t j = 0; j < lib.members.size(); ++j) {
        const auto& m = lib.members[j];
        std::string what = "member " + std::to_string(j) + " \"" + m.name + "\"";
        if (m.name.empty() || m.name.find('\0') != std::string::npos ||
            (!is_long_member_name(m.name) && m.name.find('/') != std::string::npos))
            return fail(LibraryFault::BadName, what);
        if (m.date.size() > member_field::date_width || m.date.find(' ') != std::string::npos)
            return fail(LibraryFault::BadName, what + ": date \"" + m.date + "\"");
        if (m.data.size() > 0xFFFFFFFFull) return fail(LibraryFault::TooLarge, what);
    }

    // Entries in member order: each member's symbols, then its long name.
    struct Out {
        std::string_view name;
        uint32_t member;
    };
    std::vector<Out> entries;
    entries.reserve(lib.index.size() + lib.members.size());
    size_t k = 0;
    uint32_t last = 0;
    for (const auto& e : lib.index) {
        if (e.member_name) continue;
        if (e.member >= lib.members.size() || e.member < last)
            return fail(LibraryFault::BadOrder,
                        "entry \"" + e.name + "\" of member " + std::to_string(e.member));
        if (e.name.find('\0') != std::string::npos)
            return fail(LibraryFault::BadName, "entry \"" + e.name + "\"");
        last = e.member;
    }
    for (uint32_t j = 0; j < lib.members.size(); ++j) {
        for (; k < lib.index.size(); ++k) {
            const auto& e = lib.index[k];
            if (e.member_name) continue;
            if (e.member != j) break;
            std::string_view name(e.name);
            entries.push_back({name.substr(0, kIndexNameMax), j});
        }
        if (is_long_member_name(lib.members[j].name)) entries.push_back({lib.members[j].name, j});
    }

    uint64_t n = entries.size(), strings = 0;
    for (const auto& e : entries)
        strings += e.name.size() + 1;
    uint64_t padding = (4 - strings % 4) % 4;
    uint64_t index_size = 4 + 4 * n + strings + padding;
    uint64_t first = kIndexOffset + index_size;
    std::vector<uint64_t> member_pos(lib.members.size());
    uint64_t pos = first;
    for (size_t j = 0; j < lib.members.size(); ++j) {
        member_pos[j] = pos;
        pos += kMemberHeaderSize + lib.members[j].data.size();
    }
    if (pos > 0xFFFFFFFFull) return fail(LibraryFault::TooLarge, std::to_string(pos) + " bytes");

    ByteWriter w;
    w.reserve(size_t(pos));
    w.bytes(std::span(reinterpret_cast<const uint8_t*>(kLibraryMagic.data()), kLibraryMagicSize));
    put_header(w, short_name_field(""), lib.index_date, uint32_t(index_size));
    w.u32(uint32_t(n));
    for (const auto& e : entries)
        w.u32(uint32_t(member_pos[e.member]));
    std::vector<uint32_t> long_pos(lib.members.size(), 0);
    for (const auto& e : entries) {
        if (is_long_member_name(lib.members[e.member].name) &&
            e.name.data() == lib.members[e.member].name.data())
            long_pos[e.member] = uint32_t(w.size());
        w.bytes(std::span(reinterpret_cast<const uint8_t*>(e.name.data()), e.name.size()));
        w.u8(0);
    }
    w.zeros(size_t(padding));
    for (size_t j = 0; j < lib.members.size(); ++j) {
        const auto& m = lib.members[j];
        if (is_long_member_name(m.name)) {
            ByteWriter f;
            f.u32(0);
            f.u32(long_pos[j]);
            f.u32(uint32_t(m.name.size() + 1));
            f.u32(0);
            put_header(w, f.data(), m.date, uint32_t(m.data.size()));
        } else {
            put_header(w, short_name_field(m.name), m.date, uint32_t(m.data.size()));
        }
        w.bytes(m.data);
    }
    out = std::move(w.data());
    return {};
}

ObjectError module_public_symbols(std::span<const uint8_t> module, std::vector<std::string>& out) {
    out.clear();
    ObjectModule m;
    if (auto e = read_object(module, m)) return e;
    if (!m.symbols.empty() && (m.symbols[0].is_aux || m.symbols[0].storage_class != kClassFile)) {
        ObjectError e;
        e.fault = ObjectFault::NoFileEntry;
        e.message = std::string(object_fault_text(e.fault)) + ": class " +
                    std::to_string(m.symbols[0].storage_class);
        return e;
    }
    out = public_symbol_names(m, kIndexNameMax);
    return {};
}

} // namespace q3v::formats
