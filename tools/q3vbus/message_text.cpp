#include "tools/q3vbus/message_text.h"

#include "platform/environment_bus.h"

#include <cstdio>

namespace q3v::tools::bus {

namespace {

bool valid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > bytes.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

} // namespace

std::string quoted(std::string_view bytes) {
    const bool text = valid_utf8(bytes);
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && !text)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string describe(const platform::BusMessage& m) {
    char head[96];
    std::snprintf(head, sizeof head, "msg 0x%X wparam %u lparam %lld", m.msg, m.wparam,
                  static_cast<long long>(m.lparam));
    std::string out = head;
    if (m.msg == platform::kFileInfoMessage && !m.payload.empty()) {
        if (auto f = platform::decode_hand_over(m.payload))
            return out + " line " + std::to_string(f->line) + " path " + quoted(f->path);
        return out + " bad hand-over " + quoted(m.payload);
    }
    if (m.payload.empty()) return out;
    return out + (m.msg == platform::kDdeExecuteMessage ? " text " : " payload ") + quoted(m.payload);
}

} // namespace q3v::tools::bus
