#include "platform/environment_bus.h"

namespace q3v::platform {

std::string encode_hand_over(const HandOverFile& file) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((file.line >> (8 * i)) & 0xFF);
    out += file.path;
    return out;
}

std::optional<HandOverFile> decode_hand_over(std::string_view payload) {
    if (payload.size() < 4) return std::nullopt;
    HandOverFile file;
    for (int i = 0; i < 4; ++i)
        file.line |= static_cast<std::uint32_t>(static_cast<unsigned char>(payload[i])) << (8 * i);
    std::string_view path = payload.substr(4);
    // A path cannot hold a zero byte; one ends it.
    path = path.substr(0, path.find('\0'));
    file.path = std::string(path);
    return file;
}

} // namespace q3v::platform
