// q3vmsgbuild TABLE OUTPUT: builds the compiler's message file from its readable table.
// Each line "number severity text" becomes record `number` (128 bytes at number * 128):
// "<severity><4 digits>: <text>\n", NUL-filled. Unlisted records hold the internal-error text.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Records have a fixed size so that one can be found from its number alone.
constexpr std::size_t kRecord = 128;
// This limit covers the "E0012: " head as well, which leaves 112 characters for the text itself.
constexpr std::size_t kTextMax = 119; // the reader takes at most this many characters
constexpr int kMaxNumber = 9999;
// The record whose text fills every gap in the numbering.
constexpr int kInternal = 101;

// True when every conversion of text is one the compiler's formatter accepts and there
// are at most three of them.
bool conversions_ok(const std::string& text, std::string& why) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // "%%" prints a percent sign and takes no argument, so it is not counted as a conversion.
        if (++i < text.size() && text[i] == '%') continue;
        while (i < text.size() && std::strchr("-+ #0", text[i]))
            ++i;
        // d counts the digits already read, so a fourth one fails: width 999 passes, 1000 does
        // not. The return uses the comma operator to set why and give false.
        for (int d = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
             ++d, ++i)
            if (d == 3) return why = "width too large", false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            for (int d = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
                 ++d, ++i)
                if (d == 3) return why = "precision too large", false;
        }
        while (i < text.size() && (text[i] == 'h' || text[i] == 'l'))
            ++i;
        // Also catches a text that ends inside a conversion, such as "50%". Floating-point forms,
        // pointers and a '*' width are refused here.
        if (i >= text.size() || !std::strchr("diuxXocs", text[i]))
            return why = "unsupported conversion", false;
        if (++count > 3) return why = "more than three conversions", false;
    }
    return true;
}

// Returns the exit code, so that main can report and leave in one statement.
int fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "q3vmsgbuild: %s(%d): %s\n", file.c_str(), line, what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: q3vmsgbuild TABLE OUTPUT\n");
        return 2;
    }
    std::string in_name = argv[1], out_name = argv[2];
    std::ifstream in(in_name);
    if (!in) {
        std::fprintf(stderr, "q3vmsgbuild: cannot open '%s'\n", in_name.c_str());
        return 1;
    }
    // Sorted by number, so the last entry gives the size of the file.
    std::map<int, std::string> records;
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line[b] == '#') continue;
        std::istringstream ls(line);
        int number = -1;
        std::string sev;
        if (!(ls >> number >> sev)) return fail(in_name, no, "expected: number severity text");
        if (number < 0 || number > kMaxNumber) return fail(in_name, no, "number out of range");
        if (sev.size() != 1 || !std::strchr("WECF", sev[0]))
            return fail(in_name, no, "severity must be W, E, F or C");
        std::string text;
        // Takes the rest of the line after the severity, blanks inside the text included; the
        // blanks in front of it are removed next.
        std::getline(ls, text);
        text.erase(0, text.find_first_not_of(" \t"));
        std::string why;
        if (!conversions_ok(text, why)) return fail(in_name, no, why);
        char head[16];
        // Number 12 with severity E gives "E0012: ". The range check above keeps the number to
        // four digits, so the head always has 7 characters.
        std::snprintf(head, sizeof head, "%c%04d: ", sev[0], number);
        std::string rec = head + text;
        if (rec.size() > kTextMax) return fail(in_name, no, "text too long");
        if (rec.find('\n') != std::string::npos || rec.find('\0') != std::string::npos)
            return fail(in_name, no, "control character in text");
        // The newline is added after the length check, so a record holds at most 120 of its 128
        // bytes and ends in at least 8 NULs.
        if (!records.emplace(number, rec + "\n").second)
            return fail(in_name, no, "number listed twice");
    }
    auto internal = records.find(kInternal);
    if (internal == records.end() || internal->second.compare(0, 5, "C0101") != 0)
        return fail(in_name, 0, "message 101 must be the internal error (C)");

    int last = records.rbegin()->first;
    // One record for each number from 0 to the highest: if that is 101, the image is 102 * 128 =
    // 13056 bytes.
    std::string image(static_cast<std::size_t>(last + 1) * kRecord, '\0');
    for (int n = 0; n <= last; ++n) {
        auto it = records.find(n);
        // An unlisted number gets the internal-error record unchanged, so its text still begins
        // with C0101.
        const std::string& r = it != records.end() ? it->second : internal->second;
        std::memcpy(&image[static_cast<std::size_t>(n) * kRecord], r.data(), r.size());
    }
    // Written under a temporary name and renamed, so a failed run leaves no partial file.
    std::string tmp = out_name + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(image.data(), static_cast<std::streamsize>(image.size()));
        // Flushing before the test brings out write errors still held back by buffering; a failed
        // open is caught here as well.
        if (!out.flush()) {
            ::unlink(tmp.c_str());
            std::fprintf(stderr, "q3vmsgbuild: cannot write '%s'\n", out_name.c_str());
            return 1;
        }
    }
    // The stream was closed at the end of the block above, so the file is complete when it takes
    // the output's name. The temporary file lies in the same folder, which keeps the rename within
    // one file system.
    if (std::rename(tmp.c_str(), out_name.c_str()) != 0) {
        ::unlink(tmp.c_str());
        std::fprintf(stderr, "q3vmsgbuild: cannot write '%s'\n", out_name.c_str());
        return 1;
    }
    return 0;
}
