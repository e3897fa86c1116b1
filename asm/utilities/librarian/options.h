// The librarian's command line: page layout of list files, temporary and device folders.
#pragma once

#include <string>

namespace q3v::librarian {

struct Settings {
    int page_length = 66; // 0: no paging
    int line_width = 132;
    bool form_feed = false;
    std::string temp_dir;    // from -t, TMP, TMPDIR, /tmp
    std::string device_dir;  // -y, empty when not given
    std::string program_dir; // ends with '/'
    std::string help_path;   // program_dir + "LBQ3V0.HLP"
};

inline constexpr const char* kBanner = "Q3V/0 Series Librarian %s\n";
inline constexpr const char* kVersion = "W3.80  [ 7 Nov 2005]";
inline constexpr const char* kListVersion = "W3.80 ";

// Analyses the arguments: 1 valid, 0 help shown, -1 an error was reported.
int parse_options(int argc, char** argv, Settings& s);

} // namespace q3v::librarian
