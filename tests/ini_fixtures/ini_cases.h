// INI fixtures that the profile functions (platform/profile) and the in-memory INI text
// (ide/util CIniText) are both tested on: the two readers differ on purpose (case, blanks,
// quotes), and agree on duplicates, line ends and where a new key goes.
#pragma once

#include <string>
#include <string_view>

namespace q3v::ini_fixtures {

// The same text with CR LF, LF and CR line ends.
inline constexpr std::string_view kCrLf = "; settings\r\n"
                                          "[Tools]\r\n"
                                          "MakeFile=x\r\n"
                                          "Path= \"a b\"\r\n"
                                          " Spaced Key = v \r\n"
                                          "Quoted='q'\r\n"
                                          "[tools]\r\n"
                                          "MakeFile=second\r\n"
                                          "[Dup]\r\n"
                                          "k=1\r\n"
                                          "k=2\r\n"
                                          "[Dup]\r\n"
                                          "k=3\r\n"
                                          "[Trail] ; not a header for the INI text\r\n"
                                          "t=1\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* profile; // what the profile functions read ("<d>": the default)
    const char* ini_text; // what CIniText reads
};

inline constexpr ReadCase kReadCases[] = {
    {"Tools", "MakeFile", "x", "x"},
    {"Tools", "makefile", "x", "<d>"},           // keys: case only for the INI text
    {"tools", "MakeFile", "x", "second"},        // sections likewise
    {"TOOLS", "MAKEFILE", "x", "<d>"},
    {"Tools", "Path", "a b", " \"a b\""},        // blanks and quotes kept by the INI text
    {"Tools", "Spaced Key", "v", "<d>"},
    {"Tools", " Spaced Key ", "<d>", " v "},
    {"Tools", "Quoted", "q", "'q'"},
    {"Dup", "k", "1", "1"},                      // first section, first key
    {"Trail", "t", "1", "<d>"},
    {"Missing", "k", "<d>", "<d>"},
    {"Tools", "Absent", "<d>", "<d>"},
};

// Adding n=3 to [A]: after its last key, before the blank line that precedes [B].
inline constexpr std::string_view kInsertBefore = "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n";
inline constexpr std::string_view kInsertAfter = "[A]\r\na=1\r\nn=3\r\n\r\n[B]\r\nb=2\r\n";

// The text with each CR LF replaced by `end`.
inline std::string with_line_ends(std::string_view text, std::string_view end) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            out += end;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace q3v::ini_fixtures
