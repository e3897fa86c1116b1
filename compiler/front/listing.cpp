/*
 * Prints what the front end reads, either as the lexer's tokens, one to a line with file and line
 * number, or as preprocessed text rebuilt from the token pool. run_listing() picks one by the mode
 * that set_listing() stored. The token listing pulls from yylex() until the end of input, whereas
 * the text listing calls cpp() itself and decodes the pool, bypassing the lexer. Both share the
 * byte escaping, the naming of codes and a one-entry cache of file names.
 */
#include "compiler/front/listing.h"

#include "compiler/front/front.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/preprocessor.h"

#include <cstdio>
#include <string>

namespace q3v::front {
namespace {

Listing g_mode = Listing::None;

// Text with the bytes that would not show as themselves written \xNN.
// A backslash too when `backslash` (expanded strings, where it stands for itself).
std::string shown(const char* s, std::size_t n, bool backslash = true) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        // Without the unsigned conversion a byte such as 0x80 could be negative and print as more
        // than two hex digits.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c >= 0x7F || (backslash && c == '\\')) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            out += b;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The last name position looked up and its name, so a run of tokens from one file reads the name
// once.
std::uint32_t g_cached = 0;
std::string g_cached_name;

std::string file_name(std::uint32_t pos) {
    std::uint32_t& cached = g_cached;
    std::string& name = g_cached_name;
    if (pos != cached) {
        char buf[kNameMax];
        read_name(pos, buf);
        name = buf;
        cached = pos;
    }
    return name;
}

std::string code_text(std::int32_t code) {
    if (const char* w = reserved_word(code)) return w;
    return "<" + std::to_string(code) + ">";
}

void list_tokens() {
    for (;;) {
        int code = yylex();
        if (code < 0) break;
        std::string text;
        // An expanded string may contain zero bytes, so its length comes from real_string_length;
        // the other texts end at their terminator. The special codes are tested before the general
        // range because that range includes them.
        if (code == kTokString)
            text = "\"" + shown(yytext, real_string_length) + "\"";
        else if (code == kTokChar)
            text = "'" + shown(yytext, std::char_traits<char>::length(yytext)) + "'";
        else if (code == kTokFloat)
            text = shown(yytext2, std::char_traits<char>::length(yytext2));
        else if (code >= kTokIdent && code <= kTokTypeName)
            text = shown(yytext, std::char_traits<char>::length(yytext));
        else
            text = code_text(code);
        std::printf("%d %s %s:%u\n", code, text.c_str(), file_name(yylval.file).c_str(),
                    yylval.line);
    }
    std::fflush(stdout);
}

void list_text() {
    std::string line;
    bool more = true;
    // With `always` an empty line is printed too, which keeps the blank lines of the text;
    // otherwise only pending text is written.
    auto flush = [&](bool always) {
        if (always || !line.empty()) std::printf("%s\n", line.c_str());
        line.clear();
    };
    auto add = [&](const std::string& t) {
        if (!line.empty()) line += ' ';
        line += t;
    };
    const std::string source(core::field_text(commdata.source_name));
    while (more) {
        // Each round empties the pool and lets cpp() refill it. A nonzero result ends the loop
        // only after that round's tokens are listed, and `line` lives outside the loop, so a line
        // may span rounds.
        cpp_idx = 0;
        more = cpp(source.c_str()) == 0;
        // Each case must step over exactly the operands of its code: one for a newline or an
        // include, two for line and return, a length and that many characters for text. Otherwise
        // an operand would be read as a code.
        for (int i = 0; i < cpp_idx;) {
            const std::int32_t code = cpp_pool[i++];
            switch (code) {
            case kTokNewline:
                ++i;
                flush(true);
                break;
            case kTokInclude:
                flush(false);
                std::printf("# enter \"%s\"\n",
                            file_name(static_cast<std::uint32_t>(cpp_pool[i++])).c_str());
                break;
            case kTokLine:
            case kTokReturn: {
                flush(false);
                const auto name = file_name(static_cast<std::uint32_t>(cpp_pool[i]));
                const int ln = cpp_pool[i + 1];
                i += 2;
                std::printf("# %s %d \"%s\"\n", code == kTokLine ? "line" : "return", ln,
                            name.c_str());
                break;
            }
            case kTokWhite:
            case kTokMarker437:
            case kTokComment:
                break;
            case kTokEof:
                flush(false);
                break;
            default:
                if (code >= kTokIdent && code <= kTokTypeName) {
                    std::string t;
                    const int n = cpp_pool[i++];
                    for (int k = 0; k < n; ++k)
                        t += static_cast<char>(cpp_pool[i++]);
                    if (code == kTokString) t = "\"" + t + "\"";
                    if (code == kTokChar) t = "'" + t + "'";
                    // Backslashes stay as they are because escapes are still unexpanded here: a
                    // source "a\n" is listed as "a\n", not "a\x5cn".
                    add(shown(t.data(), t.size(), false));
                } else {
                    add(code_text(code));
                }
            }
        }
    }
    std::fflush(stdout);
}

} // namespace

void set_listing(Listing mode) {
    g_mode = mode;
}

bool listing_wanted() {
    return g_mode != Listing::None;
}

void run_listing() {
    // Drops the position kept from an earlier run, so that it cannot match one of this run.
    g_cached = 0;
    std::fflush(stdout);
    // Any mode other than Tokens gives the text listing, None included, so listing_wanted() is to
    // be asked first.
    if (g_mode == Listing::Tokens)
        list_tokens();
    else
        list_text();
}

} // namespace q3v::front
