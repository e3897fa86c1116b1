#include "asm/utilities/librarian/library_io.h"

#include "platform/binary_io.h"
#include "platform/open_file.h"
#include "platform/output_file.h"
#include "platform/run_files.h"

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

bool refuse_output(const std::string& output, Reporter& rep) {
    auto input = platform::note_output(output);
    if (input) rep.report(Msg::E5110, output + ", " + *input);
    return input.has_value();
}

bool write_whole(const std::string& path, std::span<const uint8_t> bytes, Reporter& rep) {
    if (refuse_output(path, rep)) return false;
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

std::optional<uint64_t> index_size(std::span<const uint8_t> b) {
    if (b.size() < formats::kIndexOffset) return std::nullopt;
    uint64_t size = 0;
    size_t digits = 0;
    for (size_t i = 0; i < formats::member_field::size_width; ++i, ++digits) {
        char c = static_cast<char>(b[formats::kLibraryMagicSize + formats::member_field::size + i]);
        if (c < '0' || c > '9') break;
        size = size * 10 + static_cast<uint64_t>(c - '0');
    }
    if (digits == 0) return std::nullopt;
    return size;
}

bool index_damaged(std::span<const uint8_t> b) {
    auto size = index_size(b);
    if (!size || *size < 4 || b.size() < formats::kIndexOffset + 4 ||
        formats::kIndexOffset + *size > b.size())
        return false;
    platform::ByteReader c(b.subspan(formats::kIndexOffset));
    return c.u32() > 0 && b[formats::kIndexOffset + *size - 1] != 0;
}

bool parse_loaded(LoadedLibrary& l, Reporter& rep) {
    if (index_damaged(l.bytes)) rep.report(Msg::C5100, l.name);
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
