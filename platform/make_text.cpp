#include "platform/make_text.h"

namespace q3v::platform {

std::optional<std::string> make_escape(std::string_view text, MakeText kind) {
    const char* refused = kind == MakeText::name    ? "\r\n#;"
                          : kind == MakeText::value ? "\r\n#"
                                                    : "\r\n";
    if (text.find_first_of(refused) != std::string_view::npos)
        return std::nullopt;
    return make_dollars(text);
}

std::string make_dollars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '$')
            out += '$';
    }
    return out;
}

} // namespace q3v::platform
