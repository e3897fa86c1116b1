#include "flash/common/prm_lines.h"

namespace q3v::flash {

void for_each_prm_line(std::string_view text, const std::function<bool(std::string_view)>& line) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view phys = text.substr(pos, (end == std::string_view::npos ? text.size() : end) - pos);
        if (!phys.empty() && phys.back() == '\r') phys.remove_suffix(1);
        do {
            std::string_view part = phys.substr(0, kPrmLineMax);
            phys.remove_prefix(part.size());
            if (!line(part)) return;
        } while (!phys.empty());
        pos = next;
    }
}

bool prm_skipped_line(std::string_view line) {
    if (!line.empty() && line[0] == ';') return true;
    for (char c : line)
        if (!prm_blank(c)) return false;
    return true;
}

std::string_view prm_trim_front(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && prm_blank(line[i])) ++i;
    return line.substr(i);
}

} // namespace q3v::flash
