/*
 * Packs a path and a line number into one message payload and unpacks it again, the line in four
 * fixed bytes ahead of the path.
 */
#include "platform/environment_bus.h"

#include "platform/binary_io.h"

namespace q3v::platform {

std::string encode_hand_over(const HandOverFile& file) {
    std::string out(4, '\0');
    store_u32(reinterpret_cast<std::uint8_t*>(out.data()), file.line);
    out += file.path;
    return out;
}

std::optional<HandOverFile> decode_hand_over(std::string_view payload) {
    // A payload of exactly four bytes passes and gives an empty path.
    if (payload.size() < 4) return std::nullopt;
    HandOverFile file;
    file.line = ByteReader({reinterpret_cast<const std::uint8_t*>(payload.data()), 4}).u32();
    std::string_view path = payload.substr(4);
    // A path cannot hold a zero byte; one ends it.
    path = path.substr(0, path.find('\0'));
    file.path = std::string(path);
    return file;
}

} // namespace q3v::platform
