/*
 * Finds "%s" or "%S" with one shared scan, which the count repeats to the end and the expansion
 * uses once, for the first hit.
 */
#include "ide/tools/comment_format.h"

namespace q3v::ide {

namespace {
size_t FindPlaceholder(std::string_view format, size_t from) {
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty format.
    for (size_t i = from; i + 1 < format.size(); ++i)
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'S')) return i;
    return std::string_view::npos;
}
} // namespace

int CountCommentPlaceholders(std::string_view format) {
    int n = 0;
    for (size_t at = FindPlaceholder(format, 0); at != std::string_view::npos;
         at = FindPlaceholder(format, at + 2))
        ++n;
    return n;
}

std::string ExpandCommentFormat(std::string_view format, std::string_view text) {
    const size_t at = FindPlaceholder(format, 0);
    if (at == std::string_view::npos) return std::string(format);
    std::string out(format.substr(0, at));
    // Appended without being scanned, so a "%s" inside the text stays.
    out += text;
    out += format.substr(at + 2);
    return out;
}

} // namespace q3v::ide
