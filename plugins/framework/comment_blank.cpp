#include "plugins/framework/comment_blank.h"

namespace q3v::plugin {

namespace {

enum : int { kCode = 0, kBlock = 1, kLine = 2, kLiteral = 3, kSlash = 4, kStar = 5, kEscape = 6 };

// The first byte of a two-byte character of the source's code page.
bool IsLead(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC);
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// True when the line's last character is a backslash of its own (not the second byte of a
// two-byte character): a line comment then goes on in the next line.
bool EndsWithBackslash(std::string_view line) {
    bool last = false;
    for (size_t i = 0; i < line.size(); ++i) {
        last = line[i] == '\\';
        if (IsLead(line[i]) && i + 1 < line.size())
            ++i;
    }
    return last;
}

} // namespace

CommentState BlankCommentsAndStrings(std::string& s, CommentState st, bool blank, bool nest) {
    if (st.state == kCode)
        st.depth = 0;
    const bool continued = EndsWithBackslash(s);
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        switch (st.state) {
        case kCode:
            if (c == '\t')
                s[i] = ' ';
            else if (IsQuote(c))
                st.quote = c, st.state = kLiteral;
            else if (c == '/')
                st.state = kSlash;
            break;
        case kSlash:
            if (c == '*' || c == '/') {
                s[i - 1] = s[i] = ' ';
                st.state = c == '*' ? kBlock : kLine;
                st.depth = c == '*' ? 1 : st.depth;
            } else if (IsQuote(c)) {
                st.quote = c, st.state = kLiteral;
            } else {
                st.state = kCode;
                --i; // the character is code
            }
            break;
        case kBlock:
            if (c == '*' && st.depth == 1) {
                st.state = kStar; // blanked once we know whether it closes the comment
            } else if (c == '*' && st.depth > 1 && i + 1 < n && s[i + 1] == '/') {
                s[i] = s[i + 1] = ' ';
                --st.depth, ++i;
            } else if (c == '/' && nest && i + 1 < n && s[i + 1] == '*') {
                s[i] = s[i + 1] = ' ';
                ++st.depth, ++i;
            } else {
                s[i] = ' ';
            }
            break;
        case kStar:
            s[i - 1] = ' ';
            if (c == '/')
                st.depth = 0, st.state = kCode;
            else if (c != '*')
                st.state = kBlock;
            if (c != '*')
                s[i] = ' ';
            break;
        case kLine:
            s[i] = ' ';
            if (IsLead(c) && i + 1 < n)
                s[++i] = ' ';
            break;
        case kLiteral:
            // A two-byte character goes whole: its second byte may look like a backslash.
            if (IsLead(c) && i + 1 < n) {
                if (blank)
                    s[i] = s[i + 1] = ' ';
                ++i;
            } else if (c == st.quote) {
                st.state = kCode;
            } else if (c == '\\') {
                st.state = kEscape;
            } else if (blank) {
                s[i] = ' ';
            }
            break;
        case kEscape:
            st.state = kLiteral;
            if (blank)
                s[i - 1] = s[i] = ' ';
            if (IsLead(c) && i + 1 < n) {
                if (blank)
                    s[i + 1] = ' ';
                ++i;
            }
            break;
        }
    }
    switch (st.state) {
    case kLine:
        st.state = continued ? kLine : kCode;
        break;
    case kSlash:
        st.state = kCode;
        break;
    case kStar:
        s[n - 1] = ' ';
        st.state = kBlock;
        break;
    case kEscape:
        st.state = kLiteral;
        break;
    }
    return st;
}

} // namespace q3v::plugin
