// Parameter files: options and input names in a text file, read in place of "-F".
#include "cmdline/comline_impl.h"

#include "platform/command_words.h"
#include "platform/open_file.h"

#include <cerrno>
#include <new>

namespace q3v::cmdline {

// Reads the whole file, then copies it into buffer either as one text with single blanks between
// words (keep_tokens 0) or as NUL-ended tokens without their quotes. For example, a line -a, two
// blanks, -b and a line -c become "-a -b -c" in the first form. Returns 0, or 1 on failure; a file
// that cannot be opened gives no message here, whereas read and memory errors are reported.
int Analyser::cl_readpmf(PmfBuffer& buffer, const char* name, int keep_tokens) {
    std::string opened;
    std::FILE* f = platform::open_read(name ? name : "", &opened);
    if (!f) return 1;
    std::vector<char> raw;
    try {
        char chunk[8192];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            raw.insert(raw.end(), chunk, chunk + n);
        if (std::ferror(f)) {
            std::fclose(f);
            cl_errbox(E_PMFREAD, -1, name);
            return 1;
        }
        std::fclose(f);
        // Keeps the bad_alloc handler from closing the file a second time when the copying below
        // runs out of memory.
        f = nullptr;

        std::vector<char>& out = buffer.text;
        out.clear();
        out.reserve(raw.size() + 2);
        // Words are split by the rule every command line of the system follows.
        platform::WordScanner scanner;
        // A blank is owed, not written, until the next word starts, so leading and trailing
        // separators leave nothing behind.
        bool in_token = false, pending_blank = false;
        auto end_token = [&] {
            if (!in_token) return;
            if (keep_tokens)
                out.push_back('\0');
            else
                pending_blank = true;
            in_token = false;
        };
        for (size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (c == '#' || c == ';') {
                // A comment runs to the end of the line, inside quotes too.
                while (i + 1 < raw.size() && raw[i + 1] != '\n')
                    ++i;
                continue;
            }
            if (c == '\n' || c == '\r') {
                // Quotes do not carry over lines. The text form has copied the opening quote, so
                // it is closed here before the scanner is reset; the token form dropped it.
                if (scanner.quoted() && !keep_tokens) out.push_back('"');
                scanner.reset();
                end_token();
                continue;
            }
            switch (scanner.classify(c)) {
            case platform::WordScanner::Kind::quote:
                if (keep_tokens) {
                    in_token = true; // "" is an empty token
                    continue;
                }
                break;
            case platform::WordScanner::Kind::separator:
                end_token();
                continue;
            case platform::WordScanner::Kind::content:
                break;
            }
            // A NUL from the file would end the text or token early.
            if (c == '\0') c = ' ';
            if (pending_blank && !keep_tokens) out.push_back(' ');
            pending_blank = false;
            out.push_back(c);
            in_token = true;
        }
        if (scanner.quoted() && !keep_tokens) out.push_back('"');
        if (keep_tokens) {
            if (in_token) out.push_back('\0');
            buffer.length = out.size();
        } else {
            buffer.length = out.size();
        }
        // These two terminators are not counted in length, which was taken before them.
        out.push_back('\0');
        out.push_back('\0');
    } catch (const std::bad_alloc&) {
        if (f) std::fclose(f);
        cl_errbox(E_MEMORY, -1, nullptr);
        return 1;
    }
    return 0;
}

} // namespace q3v::cmdline
