/*
 * Builds option text from paths: JoinQuoted runs each entry through QuotePathIfBlank, so quotes
 * are added only around entries that hold a space.
 */
#include "plugins/compiler/options/cc_text.h"

namespace q3v::ccq3v0p {

std::string QuotePathIfBlank(std::string_view path) {
    // Only the space character counts; a tab adds no quotes.
    if (path.find(' ') == std::string_view::npos)
        return std::string(path);
    return "\"" + std::string(path) + "\"";
}

std::string JoinQuoted(const plugin::StringList& list, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += separator;
        out += QuotePathIfBlank(list[i]);
    }
    return out;
}

} // namespace q3v::ccq3v0p
