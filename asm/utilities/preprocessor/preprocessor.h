// stq3v0, the structured-assembler preprocessor: translates one structured-assembler source
// into assembler source for raq3v0.
//
// `run` is the whole program. `Preprocessor` translates the lines of a source into an output
// text held in memory (the unit tests drive it directly); the run adds the command line, the
// device file, the files and the closing lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asm/utilities/preprocessor/messages.h"
#include "asm/utilities/preprocessor/output.h"
#include "asm/utilities/preprocessor/statements.h"
#include "asm/utilities/preprocessor/symbols.h"

namespace q3v::stq3v0 {

struct Settings {
    std::string source, output, error_list;
    std::string param_file; // -f; empty: none
    std::string chip;       // -c
    bool chip_given = false;
    char suffix = 'P';                                        // -sc, upper case
    int kanji = 2;                                            // 0 none, 1 EUC, 2 shift-JIS
    bool kanji_given = false;                                 // -z
    std::vector<std::pair<std::string, std::string>> defines; // -d name, text
    Layout layout;                                            // -wt
    std::vector<std::string> include_dirs;                    // -i, then INCQ3V0
    std::vector<std::string> device_dirs;                     // -y
    bool keep_output = false;                                 // -j
    bool debug = true;                                        // -gs
};

inline constexpr size_t kLineMax = 1946;

class Preprocessor {
  public:
    Preprocessor(const Settings& s, SymbolTable& symbols, Reporter& rep);

    // Chip named by the source's $PROCESSOR (found before the main pass) or by -c.
    void set_chip(std::string chip) { chip_ = std::move(chip); }
    void set_isa_selector(int sel) { statements_.env.isa_selector = sel; }

    // Translates the lines of a main source (name for messages).
    void translate(std::string_view text, const std::string& name);
    // After the last line: writes the head when no line did, reports what is still open.
    void finish();
    // Sets the diagnostics digit of the $TOL_INF head line.
    void patch_diagnostics(bool errors, bool warnings);

    std::string& output() { return out_; }
    unsigned lines_read() const { return lines_; }

  private:
    struct IfLevel {
        bool active;
        bool parent_active;
    };
    struct CalltGroup {
        std::string name;
        std::string call; // compacted call line; empty until read
    };

    void read_lines(std::string_view text);
    void dispatch(std::string line);
    bool directive(const std::vector<Token>& t, size_t f, std::string_view line);
    void control(const std::vector<Token>& t, size_t f, std::string_view line);
    void define(const std::vector<Token>& t, size_t i, std::string_view line);
    void include(std::string_view line);
    void callt_member(const std::vector<Token>& t, std::string_view line);
    void statement(const std::vector<Token>& t, std::string_view line);
    void relayout(std::string_view line, size_t comment);

    void ensure_head();
    void write_dgl();
    void write_line(std::string line, bool carries_source);
    void copy_line(std::string_view line) { write_line(std::string(line), false); }
    bool false_part() const { return !ifdefs_.empty() && !ifdefs_.back().active; }

    const Settings& s_;
    SymbolTable& symbols_;
    Reporter& rep_;
    LexContext lex_;
    Statements statements_;
    std::string out_;
    std::string chip_;
    std::string current_; // line being translated, copied by messages
    bool have_current_ = false;
    bool head_written_ = false;
    bool header_ended_ = false;
    bool own_processor_ = true;
    bool own_kanji_ = true;
    int kanji_ = 2;
    int processors_ = 0;
    size_t diag_pos_ = std::string::npos;
    bool in_include_ = false;
    std::vector<IfLevel> ifdefs_;
    std::vector<CalltGroup> groups_;
    bool in_group_ = false;
    unsigned lines_ = 0;
};

// Reads the module header of a source up to its first line that is neither empty, a comment
// nor a "$" control: the chip of its $PROCESSOR (empty when none) and the line number where
// the search stopped. Throws Abort for a malformed control.
std::string header_chip(std::string_view text, const SymbolTable& symbols, Reporter& rep,
                        unsigned& stop_line, unsigned& processor_line);

// The whole program; returns the exit code.
int run(int argc, char** argv);

} // namespace q3v::stq3v0
