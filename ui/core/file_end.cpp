/*
 * Reads and writes the end mark on raw text, without parsing it into keys. The text is treated as
 * chunks, each running from a line that opens with '[' to the next such line, and the writer
 * copies or drops whole chunks so that other lines keep their bytes. Reader and writer both find
 * the main section through MainChunk and so agree on which one counts.
 */
#include "ui/core/file_end.h"

#include "ui/core/text_lines.h"

#include <optional>

namespace q3v::ui {

namespace {

constexpr std::string_view kKeyLine = "FileEnd=";
constexpr std::string_view kClosingLine = "[FileEnd]";

size_t NextLine(std::string_view t, size_t p) {
    return PastBreak(t, LineEnd(t, p));
}

// The start of the next line at or after `p` that opens with '[' (a section's chunk runs to
// there), or the text's end.
size_t NextBracketLine(std::string_view t, size_t p) {
    // Looks only at the first character, so `p` must be a line start. A `p` already on a '[' line
    // comes back unchanged; callers step past it with NextLine first.
    while (p < t.size() && t[p] != '[')
        p = NextLine(t, p);
    return p;
}

std::optional<std::string_view> HeaderName(std::string_view line) {
    // "[]" yields an empty name, while "[S" yields none, though such a line still starts a chunk.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

void EndLine(std::string& out) {
    if (!out.empty() && !IsLineBreak(out.back()))
        out += "\r\n";
}

// The first section's chunk with the key set: the first "FileEnd=" line gets the value 1 in
// place, else the key goes right after the header.
void AppendKeyed(std::string& out, std::string_view chunk) {
    const size_t header_end = LineEnd(chunk, 0);
    for (size_t p = PastBreak(chunk, header_end); p < chunk.size(); p = NextLine(chunk, p)) {
        const size_t e = LineEnd(chunk, p);
        if (chunk.substr(p, e - p).starts_with(kKeyLine)) {
            // Replaces the whole old value: "FileEnd=0" becomes "FileEnd=1", and the rest from the
            // line's end follows as it was.
            out.append(chunk.substr(0, p + kKeyLine.size()));
            out += '1';
            out.append(chunk.substr(e));
            return;
        }
    }
    out.append(chunk.substr(0, PastBreak(chunk, header_end)));
    // A chunk that is just "[S]" has no break, and the key would otherwise run on from the header.
    EndLine(out);
    out.append(kKeyLine).append("1\r\n");
    out.append(chunk.substr(PastBreak(chunk, header_end)));
}

// The start of the first chunk headed "[main]", or npos.
size_t MainChunk(std::string_view text, std::string_view main) {
    for (size_t p = NextBracketLine(text, 0); p < text.size();
         p = NextBracketLine(text, NextLine(text, p)))
        if (HeaderName(text.substr(p, LineEnd(text, p) - p)) == main)
            return p;
    return std::string_view::npos;
}

} // namespace

bool MarksItsEnd(std::string_view text, std::string_view main) {
    size_t p = MainChunk(text, main);
    if (p == std::string_view::npos)
        return false;
    // Stops at the next '[' line, so a key in another section does not count.
    for (p = NextLine(text, p); p < text.size() && text[p] != '['; p = NextLine(text, p)) {
        const std::string_view line = text.substr(p, LineEnd(text, p) - p);
        if (line.starts_with(kKeyLine))
            return line.substr(kKeyLine.size()) == "1";
    }
    return false;
}

bool EndsInFileEnd(std::string_view text) {
    while (!text.empty() && (IsLineBreak(text.back()) || text.back() == '\x1a'))
        text.remove_suffix(1);
    const size_t start = text.find_last_of("\r\n");
    return text.substr(start == std::string_view::npos ? 0 : start + 1) == kClosingLine;
}

std::string WithFileEnd(std::string_view text, std::string_view main) {
    std::string out;
    out.reserve(text.size() + 32);
    size_t p = NextBracketLine(text, 0);
    out.append(text.substr(0, p));
    // An offset into `text`, not `out`, so the loop can compare it with `p`; later sections of the
    // same name are copied without the key.
    const size_t keyed_at = MainChunk(text, main);
    if (keyed_at == std::string_view::npos) {
        EndLine(out);
        out.append("[").append(main).append("]\r\n").append(kKeyLine).append("1\r\n");
    }
    while (p < text.size()) {
        const size_t end = NextBracketLine(text, NextLine(text, p));
        const std::string_view chunk = text.substr(p, end - p);
        const auto name = HeaderName(chunk.substr(0, LineEnd(chunk, 0)));
        const bool keyed = p == keyed_at;
        // Advances before the `continue` below, or a dropped closing section would be visited
        // forever.
        p = end;
        if (name == kFileEndName)
            continue;
        if (keyed)
            AppendKeyed(out, chunk);
        else
            out.append(chunk);
    }
    // The last chunk may lack its break, and the closing header needs a line of its own.
    EndLine(out);
    out.append(kClosingLine).append("\r\n");
    return out;
}

std::string KeepFileEndLast(std::string_view text, std::string_view main) {
    return MarksItsEnd(text, main) ? WithFileEnd(text, main) : std::string(text);
}

} // namespace q3v::ui
