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

} // namespace q3v::plugin
