// The assembler's command line: its option table (data for the shared analyser) and the
// settings of one run derived from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::asm_ {

enum class KanjiCode : uint8_t;

// Record indexes of the option table.
enum AsmOption : int {
    AO_F = 0,
    AO_O,
    AO_NO,
    AO_E,
    AO_NE,
    AO_P,
    AO_NP,
    AO_KA,
    AO_NKA,
    AO_KS,
    AO_NKS,
    AO_KX,
    AO_NKX,
    AO_LW,
    AO_LL,
    AO_LF,
    AO_NLF,
    AO_LT,
    AO_LH,
    AO_CASE,
    AO_NCASE,
    AO_G,
    AO_NG,
    AO_J,
    AO_NJ,
    AO_I,
    AO_C,
    AO_HELP,
    AO_S,
    AO_NS,
    AO_COMMON,
    AO_NCOMMON,
    AO_SAD2SFR,
    AO_NSAD2SFR,
    AO_XMS_HS,
    AO_XMS_HN,
    AO_Z,
    AO_MEMFILL,
    AO_GA,
    AO_NGA,
    AO_Y,
    AO_T,
    AO_D,
    AO_U,
    AO_SELF,
    AO_W,
    AO_INPUT,
    AO_GROUP,
    AO_COUNT
};

struct Settings {
    std::string program_dir; // with a trailing '/'
    std::string input;       // the source file
    std::string param_file;
    bool object = true;
    std::string object_name;
    bool error_list = false;
    std::string error_list_name;
    bool list = true;
    std::string list_name;
    bool list_to_device = false;
    bool assemble_list = true, symbol_list = false, xref_list = false;
    int line_width = 132, page_length = 66, tab_width = 8;
    bool form_feed = false;
    std::string page_header;
    bool keep_case = false;
    bool local_symbols = true;
    bool keep_object = false;
    bool long_names = true;
    bool common = false;
    bool sad2sfr = false;
    bool source_debug = true;
    bool self = false;
    int warning_level = 1;
    uint8_t kanji = 2;                     // 0 none, 1 EUC, 2 Shift-JIS
    std::string chip;                      // lower case; empty when -c was not given
    std::vector<std::string> include_dirs; // at most 64, each ending in '/'
    std::vector<std::string> device_dirs;  // -y folders (at most 8)
    std::string temp_dir;
    std::vector<std::string> defines;   // name=value
    std::vector<std::string> arguments; // the command line after the program name
    // Pass 2 builds the instruction lines pass 1 kept instead of parsing them again (no
    // option: the tests compare the runs without it).
    bool replay_lines = true;
    // Which options were given (for the module-header controls).
    bool given[AO_COUNT] = {};
};

// Analyses the command line. Returns -1 when the run continues with `out` filled, else the
// exit code (0 usage or help shown, 2 command-line error after "Program aborted.").
int parse_command_line(int argc, char** argv, Settings& out);

} // namespace q3v::asm_
