/*
 * Drives one run from source text to committed outputs. run() loads the source into memory, enters
 * the module name as a symbol, reads the header controls, loads the device, makes two passes over
 * the same text, then writes and commits the object and list. Settings, symbols and recorded
 * decisions live on between the passes, while the lexer and parser are built afresh for each. An
 * AbortRun thrown on the way is caught in run(), which cleans up through close_run() and returns
 * the exception's exit code.
 */
#include "asm/assembler/assembler.h"

#include "asm/assembler/controls.h"
#include "asm/assembler/lexer.h"
#include "asm/assembler/parser.h"
#include "asm/assembler/passes.h"
#include "cmdline/conflict_check.h"
#include "platform/env.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/run_files.h"
#include "platform/temp_files.h"

#include <cctype>
#include <cstdio>

namespace q3v::asm_ {

// Defined here so that the header needs only the forward declaration.
struct Assembler::Temp {
    platform::TempFiles files;
};

// The directory goes first, so a dot in a folder name does not count as an extension.
// "src/longfilename.asm" gives "longfile", and ".asm" gives an empty name.
std::string module_name_of(std::string_view path, bool double_byte) {
    size_t s = path.find_last_of('/');
    std::string_view n = s == std::string_view::npos ? path : path.substr(s + 1);
    size_t dot = n.find_last_of('.');
    if (dot != std::string_view::npos) n = n.substr(0, dot);
    std::string out;
    for (size_t i = 0; i < n.size() && out.size() < 8;) {
        auto c = static_cast<uint8_t>(n[i]);
        bool lead = double_byte && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
        // A lead byte that is the last byte of the name has no partner and is taken as a single
        // byte.
        size_t w = lead && i + 1 < n.size() ? 2 : 1;
        // With 7 bytes taken, a two-byte character would make 9, so the name ends at 7 bytes
        // instead of holding half a character.
        if (out.size() + w > 8) break;
        out.append(n.substr(i, w));
        i += w;
    }
    return out;
}

// Reading stops at the first character that is no digit of the radix, which is also how the suffix
// drops out: "0FFH" gives 255, "1010B" gives 10, "12Z" gives 12. Empty text gives 0.
uint16_t definition_value(std::string_view text) {
    if (text.empty()) return 0;
    unsigned radix = 10;
    switch (std::toupper(static_cast<unsigned char>(text.back()))) {
    case 'B':
    case 'Y':
        radix = 2;
        break;
    case 'H':
        radix = 16;
        break;
    case 'O':
    case 'Q':
        radix = 8;
        break;
    default:
        radix = 10;
    }
    uint32_t v = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (radix == 16 && std::isxdigit(static_cast<unsigned char>(c)))
            d = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        else
            break;
        if (d >= static_cast<int>(radix)) break;
        v = v * radix + static_cast<uint32_t>(d);
    }
    // Only the low 16 bits are kept, so "65537" gives 1. Wrapping of the 32-bit sum does not
    // disturb them.
    return static_cast<uint16_t>(v);
}

Assembler::Assembler(Settings settings, std::ostream& out)
    : settings_(std::move(settings)), out_(out), diag_(out), pool_(diag_), strings_(pool_, diag_),
      symbols_(pool_, strings_, diag_), decisions_(pool_, diag_),
      exprs_(diag_, symbols_, decisions_) {
    diag_.set_warning_level(settings_.warning_level);
    symbols_.set_rules(!settings_.keep_case, settings_.long_names);
    diag_.set_location_source([this] {
        if (!reading_) return Location{settings_.input, 0};
        return Location{reader_.file_name(), reader_.line()};
    });
    // The statement layer has to exist first, because the control layer is given a reference to
    // it.
    statements_ = std::make_unique<StatementLayer>(*this);
    controls_ = std::make_unique<ControlLayer>(*this, *statements_);
}

// Placed where Temp and both layers are complete types, which unique_ptr needs in order to delete
// them.
Assembler::~Assembler() = default;

ListFile& Assembler::list() {
    return controls_->list();
}

void Assembler::check_chip() {
    if (find_device(settings_.chip, settings_.device_dirs, settings_.program_dir).empty())
        diag_.fatal(Msg::F2102);
}

// The module header: blank and comment lines, then "$" controls of the header table.
void Assembler::read_module_header() {
    asm_::read_module_header(reader_, diag_, settings_, pass_, processor_seen_);
}

void Assembler::start_pass1() {
    // A chip from the command line is checked before the header is read; otherwise the check waits
    // until $PROCESSOR has supplied a name.
    if (settings_.given[AO_C]) check_chip();
    diag_.pass_line("Pass1 Start\n");
    pass_ = 0;
    diag_.set_pass(0);
    // The reader stays open after the header, so pass 1 goes on from the first line that is not a
    // header line.
    reader_.open_view(settings_.input, source_text_);
    reading_ = true;
    read_module_header();
    if (!settings_.given[AO_C]) {
        if (settings_.chip.empty()) diag_.fatal(Msg::F2112);
        check_chip();
    }
    load_device(settings_.chip, settings_.device_dirs, settings_.program_dir, diag_, device_);
    note_input(device_.path);
    temp_ = std::make_unique<Temp>();
    const std::string temp_dir = platform::temp_dir(settings_.temp_dir);
    if (!temp_->files.create(temp_dir, "RAXXXXXX"))
        diag_.fatal(Msg::F2910, platform::join_path(temp_dir, "RAXXXXXX"));
}

void Assembler::run_pass(int pass) {
    pass_ = pass;
    diag_.set_pass(pass);
    symbols_.set_pass(pass);
    exprs_.set_pass(pass);
    // Pass 2 starts the text again from the top and has to get past the header a second time, with
    // the pass number at 0 as in the first reading. Decisions are rewound here, not reset, since
    // pass 2 reads what pass 1 recorded.
    if (pass == 2) {
        symbols_.begin_pass2();
        decisions_.rewind();
        diag_.pass_line("Pass2 Start\n");
        pass_ = 0;
        diag_.set_pass(0);
        reader_.open_view(settings_.input, source_text_);
        read_module_header();
        pass_ = 2;
        diag_.set_pass(2);
    } else {
        decisions_.reset();
    }
    controls_->begin_pass(*this, pass);
    // This must follow begin_pass(), which clears the switches. "NAME" alone gives 1, "NAME=10H"
    // gives 16 and "NAME=" gives 0.
    for (const std::string& d : settings_.defines) {
        size_t eq = d.find('=');
        std::string name = d.substr(0, eq);
        uint16_t v =
            eq == std::string::npos ? 1 : definition_value(std::string_view(d).substr(eq + 1));
        controls_->apply_definition(*this, name, v);
    }
    Lexer lexer(reader_, diag_, device_.keywords, device_.sfrs, symbols_);
    lexer.set_kanji(static_cast<KanjiCode>(settings_.kanji));
    diag_.begin_statement(1);
    Parser parser(lexer, exprs_, diag_, symbols_, *controls_);
    const bool replay = settings_.replay_lines;
    exprs_.set_keep_calls(replay && pass == 1);
    // Pass 1 fills kept_lines_ while it parses; pass 2 rewinds and replays them, after which they
    // are dropped.
    if (replay && pass == 1) {
        kept_lines_.clear();
        parser.keep_lines(&kept_lines_, source_text_.size());
    } else if (replay) {
        kept_lines_.rewind();
        parser.replay_lines(&kept_lines_);
    }
    parser.parse();
    exprs_.set_keep_calls(false);
    if (pass == 2) kept_lines_.clear();
    if (pass == 1) controls_->between_passes(*this);
    if (pass == 2) controls_->after_pass2(*this);
}

void Assembler::note_input(std::string_view path) {
    if (auto c = cmdline::check_input(path)) diag_.fatal(Msg::F2008, c->text());
}

// The outputs named on the command line against the inputs known so far; the files read
// later check themselves against these.
void Assembler::note_outputs() {
    for (const std::string* out :
         {&settings_.object_name, &settings_.list_name, &settings_.error_list_name})
        if (auto c = cmdline::check_output(*out)) diag_.fatal(Msg::F2008, c->text());
}

// Writes the error list and closes it: kept when the run reported anything, else removed.
// False when it was to be kept and could not be written (the temporary is gone then).
bool Assembler::close_error_list(bool aborted) {
    // True when no list was opened or it is already closed, which lets close_run() call this again
    // at the end of a good run.
    if (!error_list_) return true;
    const bool keep = aborted || diag_.errors() || diag_.warnings();
    *error_list_ << '\x1A';
    // The diagnostics must let go of the stream before it is destroyed below.
    diag_.set_error_list(nullptr);
    const std::string text = error_list_->str();
    error_list_.reset();
    bool written = true;
    if (keep)
        written =
            std::fwrite(text.data(), 1, text.size(), error_list_out_.stream()) == text.size() &&
            error_list_out_.commit();
    error_list_out_.abandon();
    // No messages: an error list of an earlier run would tell of faults that are gone.
    if (!keep && !platform::input_at(settings_.error_list_name))
        std::remove(settings_.error_list_name.c_str());
    return written;
}

// Serves both ends of a run. temp_ is still null when the run stops before start_pass1() has made
// it.
void Assembler::close_run(bool aborted) {
    if (temp_) temp_->files.remove_all();
    object_out_.abandon();
    list_out_.abandon();
    // The run ends aborted anyway; the lost list is told of all the same.
    if (!close_error_list(aborted)) diag_.io_failure_line(Msg::F2919, settings_.error_list_name);
}

int Assembler::run() {
    try {
        cmdline::start_run_files();
        if (!platform::read_file_into(settings_.input, source_text_))
            diag_.fatal(Msg::F2901, settings_.input);
        // Inputs are registered before note_outputs() compares the output names with them.
        cmdline::check_input(settings_.input);
        if (!settings_.param_file.empty()) cmdline::check_input(settings_.param_file);
        note_outputs();
        if (settings_.error_list) {
            if (!error_list_out_.open(settings_.error_list_name))
                diag_.fatal(Msg::F2909, settings_.error_list_name);
            // Messages gather in memory and reach the file in close_error_list(), once it is known
            // whether the list is kept.
            error_list_ = std::make_unique<std::ostringstream>();
            diag_.set_error_list(error_list_.get());
        }
        std::string module = module_name_of(settings_.input, false);
        // The module name enters the table before any source line is read; a name already there as
        // another kind ends the run with F2106.
        auto [sym, found] = symbols_.find_or_enter(module);
        if (found && sym->kind() != kModuleName) diag_.fatal(Msg::F2106);
        symbols_.set_kind(*sym, kModuleName);
        sym->segment = kSegModule;
        symbols_.set_module_name(sym);

        start_pass1();
        run_pass(1);
        run_pass(2);
        symbols_.end_pass2();
        pass_ = 0;
        diag_.set_pass(0);
        controls_->write_outputs(*this);
        // Before the object and the list are put in place: a lost error list removes them.
        if (!close_error_list(false)) diag_.io_failure(Msg::F2919, settings_.error_list_name);
        // The object is committed before the list, so a failure here stops the run before the list
        // is put in place.
        if (object_out_.is_open() && !object_out_.commit())
            diag_.io_failure(Msg::F2917, settings_.object_name);
        if (list_out_.is_open() && !list_out_.commit())
            diag_.io_failure(Msg::F2918, settings_.list_name);
    } catch (AbortRun& a) {
        close_run(true);
        out_ << "Program aborted.\n";
        out_.flush();
        return a.exit_code;
    }
    out_ << "\n Target chip : " << device_.device_name
         << "\n Device file : " << device_.version_text << "\n";
    // Two ten-digit counts make 71 characters, so the buffer holds any pair.
    char line[96];
    std::snprintf(line, sizeof line, "Assembly complete, %5u error(s) and %5u warning(s) found.",
                  diag_.errors(), diag_.warnings());
    out_ << "\n" << line << "\n";
    out_.flush();
    bool errors = diag_.errors() > 0;
    close_run(false);
    // Warnings alone still give exit code 0.
    return errors ? 1 : 0;
}

} // namespace q3v::asm_
