#include "asm/utilities/librarian/library_io.h"

#include "platform/binary_io.h"
#include "platform/open_file.h"
#include "platform/output_file.h"

namespace q3v::librarian {

ReadResult read_whole(const std::string& path, std::vector<uint8_t>& out, std::string* opened) {
    auto found = platform::find_nocase(path);
    if (!found || platform::is_dir(*found)) return ReadResult::NotFound;
    auto bytes = platform::read_file(*found);
    if (!bytes) return platform::exists(*found) ? ReadResult::ReadError : ReadResult::NotFound;
    out = std::move(*bytes);
    if (opened) *opened = *found;
    return ReadResult::Ok;
}

bool write_whole(const std::string& path, std::span<const uint8_t> bytes, Reporter& rep) {
    platform::OutputFile f;
    if (!f.open(path)) {
        rep.report(Msg::F5901, path);
        return false;
    }
    if ((!bytes.empty() &&
         std::fwrite(bytes.data(), 1, bytes.size(), f.stream()) != bytes.size()) ||
        !f.commit()) {
        f.abandon();
        rep.report(Msg::F5903, path);
        return false;
    }
    return true;
}

bool parse_loaded(LoadedLibrary& l, Reporter& rep) {
    const auto& b = l.bytes;
    // The last byte of a non-empty index ends the last name.
    if (b.size() >= formats::kIndexOffset + 4) {
        std::string size_text;
        for (size_t i = 0; i < formats::member_field::size_width; ++i) {
            char c =
                static_cast<char>(b[formats::kLibraryMagicSize + formats::member_field::size + i]);
            if (c < '0' || c > '9') break;
            size_text += c;
        }
        uint64_t size = size_text.empty() ? 0 : std::stoull(size_text);
        platform::ByteReader c(std::span<const uint8_t>(b).subspan(formats::kIndexOffset));
        uint32_t count = c.u32();
        if (count > 0 && size >= 4 && formats::kIndexOffset + size <= b.size() &&
            b[formats::kIndexOffset + size - 1] != 0)
            rep.report(Msg::C5100, l.name);
    }
    if (formats::read_library(l.bytes, l.lib)) {
        rep.report(Msg::F5902, l.name);
        return false;
    }
    return true;
}

bool same_output(const std::string& output, const std::string& other) {
    return output == other || platform::same_file(output, other);
}

} // namespace q3v::librarian
