/*
 * Turns message text into a one-line table field and back, and replaces a file through a temporary
 * neighbour.
 */
#include "tools/msghelp/page_table.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace q3v::msghelp {

std::string TableField(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string FieldText(std::string_view field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // An escape uses up two characters at once, so the field \\n reads as a backslash and an
        // n, not as a line break. A lone backslash at the end is kept.
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char c = field[++i];
            text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    {
        // The block closes the stream before the rename. A failed open also makes the flush fail.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace q3v::msghelp
