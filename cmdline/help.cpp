// Paging of the tool's help file, with prompts answered on standard input. Only a user at a
// terminal (input and output both) is asked to press RETURN; into a file or a pipe the whole
// text goes at once, without page padding or prompts.
#include "cmdline/comline_impl.h"

#include "platform/open_file.h"

#include <unistd.h>

namespace q3v::cmdline {

namespace {

constexpr int kPageLines = 23;
constexpr int kTextLines = 22;

bool read_line(std::FILE* f, std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

} // namespace

int Analyser::cl_help() {
    std::FILE* out = impl_->config.out;
    std::FILE* f = platform::open_read(help_path_);
    if (!f) {
        cl_errbox(E_NOTFOUND, -1, help_path_.c_str());
        return -1;
    }
    std::FILE* in = impl_->config.in;
    const bool paged = in && ::isatty(fileno(in)) && ::isatty(fileno(out));
    auto wait = [&] {
        std::fputs("  Press RETURN to continue ... ", out);
        std::fflush(out);
        std::string answer;
        read_line(in, answer);
    };
    auto pad = [&](int shown) {
        for (int i = shown; paged && i < kPageLines; ++i)
            std::fputc('\n', out);
    };
    std::string line;
    int shown = 0;
    while (read_line(f, line)) {
        if (!line.empty() && line[0] == ';') {
            pad(shown);
            if (line.find(';', 1) != std::string::npos) break;
            if (paged) wait();
            shown = 0;
            continue;
        }
        std::fputs(line.c_str(), out);
        std::fputc('\n', out);
        if (++shown == kTextLines && paged) {
            pad(shown);
            wait();
            shown = 0;
        }
    }
    std::fclose(f);
    std::fflush(out);
    return 0;
}

} // namespace q3v::cmdline
