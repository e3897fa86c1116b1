/*
 * Escapes text for makefile lines and reads escaped names back, each in one pass over the bytes.
 */
#include "platform/make_text.h"

namespace q3v::platform {

std::optional<std::string> make_escape(std::string_view text, MakeText kind) {
    const char* refused = kind == MakeText::name    ? "\r\n#;"
                          : kind == MakeText::value ? "\r\n#"
                                                    : "\r\n";
    if (text.find_first_of(refused) != std::string_view::npos)
        return std::nullopt;
    if (kind != MakeText::name)
        return make_dollars(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == ' ' || c == '\t')
            out += '\\';
        out += c;
        if (c == '$')
            out += '$';
    }
    return out;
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

std::string make_unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash before a blank or tab is dropped, so "a\b" keeps its own.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t'))
            ++i;
        out += text[i];
        // Skipping the second '$' uses up the pair, so "$$$$" gives "$$" and a lone '$' stays as
        // it is.
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '$')
            ++i;
    }
    return out;
}

} // namespace q3v::platform
