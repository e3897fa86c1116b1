// Comments of a source line as the include scans see them: block comments over lines, line
// comments continued by a final backslash, literals in single or double quotes.
#pragma once

#include <string>
#include <string_view>

namespace q3v::plugin {

// Where a line starts: code, block comment, line comment, literal, and the nesting depth of
// block comments.
struct CommentState {
    int state = 0;
    int depth = 0;
    char quote = '"'; // the character that closes the literal
    bool operator==(const CommentState&) const = default;
};

// Replaces every character of a comment by a blank (and, with `blank_strings`, every
// character inside a literal), tabs in code too; the state after the line. `nest`: a "/*"
// inside a block comment opens one more level.
CommentState BlankCommentsAndStrings(std::string& line, CommentState state, bool blank_strings,
                                     bool nest);

// Calls `f` with each line of an assembler source (its LF or CR LF end removed), comments
// blanked and literals kept, the comment state carried from line to line.
template <class F> void ForEachAsmCodeLine(std::string_view text, F&& f) {
    CommentState state;
    for (size_t p = 0; p < text.size();) {
        size_t e = text.find('\n', p);
        e = e == std::string_view::npos ? text.size() : e;
        std::string line(text.substr(p, e - p));
        p = e + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        state = BlankCommentsAndStrings(line, state, false, false);
        f(line);
    }
}

} // namespace q3v::plugin
