/*
 * Runs one translation from location file to generated files. The log's place is checked first;
 * then the file is read whole, its lines are parsed into a board model, the declarations are
 * written, and the macro code is built in memory and written last. Each step returns a Result and
 * the first failure stops the run, while the log gathers text throughout and is written at the end
 * with the result message. Texts inside the board are CP932 and the log is UTF-8, so text is
 * converted whenever it passes between them.
 */
#include "panel/compilers/translator/translate.h"

#include "panel/compilers/translator/declarations.h"
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/listing.h"
#include "panel/compilers/translator/location_lines.h"
#include "panel/compilers/translator/macro_writer.h"
#include "panel/compilers/translator/text_format.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/nofollow_folder.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>

namespace q3v::panel::translator {
namespace {

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Sets bit 0x20 on the text's characters only, so `needle` must be given in lower case. The search
// starts at the last place where the needle fits: in "x.loc.loc" it finds 5, not 1. A needle
// longer than the text is not found.
std::size_t rfind_nocase(const std::string& text, std::string_view needle) {
    for (std::size_t i = text.size() >= needle.size() ? text.size() - needle.size() + 1 : 0; i-- > 0;) {
        bool same = true;
        for (std::size_t k = 0; k < needle.size() && same; ++k)
            same = (text[i + k] | 0x20) == needle[k];
        if (same) return i;
    }
    return std::string::npos;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const uint8_t b = uint8_t(s[i]);
        // n is the number of continuation bytes the lead byte announces, or -1 when it cannot
        // start a character. A CP932 katakana byte such as 0xB1 gives -1.
        const int n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // 0xC0 and 0xC1 could only start overlong forms; the last test catches a character cut off
        // by the end of the text.
        if (n < 0 || (n == 1 && b < 0xC2) || (n > 0 && i + std::size_t(n) >= s.size())) return false;
        for (int k = 1; k <= n; ++k)
            if ((uint8_t(s[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
        i += std::size_t(n) + 1;
    }
    return true;
}

// Generated texts are CP932; the log is UTF-8 until it is written in the locale's charset.
std::string cp932_for_log(const std::string& text) {
    if (auto u = platform::cp932_to_utf8(text)) return *u;
    return text;
}

// Expects bare "\n" line ends, because a "\r" already present would be doubled.
std::string with_crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char ch : text) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// The whole file under a temporary name, renamed into place; a symbolic link at the name is
// refused, never written through. False with a log line naming the link.
bool write_crlf(const std::string& path, const std::string& text, std::string& log) {
    if (platform::write_file_nofollow(path, with_crlf(text))) return true;
    // errno has to be read straight after the failed write, before another call can change it.
    if (errno == ELOOP) log += platform::link_in_the_way(path) + "\n";
    return false;
}

std::string date_text() {
    const struct tm t = platform::broken_down_now();
    char buf[64];
    std::strftime(buf, sizeof buf, "%a %b %d %H:%M:%S %Y", &t);
    return buf;
}

// State of a single run. It keeps a reference to the request, which must outlive it, and `log`
// stays readable after run() whatever the result.
class Translation {
  public:
    explicit Translation(const TranslateRequest& r) : req_(r) {}

    Result run();
    std::string log;

  private:
    Result read_lines(BoardModel& board, const std::string& bytes);
    Result read_line(BoardModel& board, Section section, const std::string& line);
    Result write_declarations(const BoardModel& board);
    Result write_macro_code(const BoardModel& board);
    Result write_outputs(const MacroWriter& w, Result r);

    const TranslateRequest& req_;
    std::string folder_;
};

Result Translation::read_line(BoardModel& board, Section section, const std::string& line) {
    // The sizes before parsing show whether the line added a record and where it is; an accepted
    // line that adds none leaves no listing in the log.
    const std::size_t inputs = board.inputs().size(), cells = board.cells().size(),
                      outputs = board.outputs().size();
    Result r = kOk;
    switch (section) {
    case Section::Input:
        r = ParseInputLine(board, line);
        if (r == kOk && board.inputs().size() > inputs) log += cp932_for_log(input_listing(board.inputs()[inputs]));
        break;
    case Section::Process:
        r = ParseProcessLine(board, line);
        if (r == kOk && board.cells().size() > cells) log += cp932_for_log(process_listing(board.cells()[cells]));
        break;
    case Section::Output:
        r = ParseOutputLine(board, line);
        if (r == kOk && board.outputs().size() > outputs)
            log += cp932_for_log(output_listing(board.outputs()[outputs]));
        break;
    // Content before the first section heading is skipped without an error.
    case Section::None:
        break;
    }
    return r;
}

Result Translation::read_lines(BoardModel& board, const std::string& bytes) {
    // Decided once for the whole file: one malformed sequence makes every line count as CP932.
    // Plain ASCII passes as UTF-8, which gives the same bytes.
    const bool utf8 = valid_utf8(bytes);
    SectionTracker sections;
    for (const std::string& raw : split_location_lines(bytes)) {
        const LineRole role = sections.classify(raw);
        if (role.kind == LineRole::Switch) log += role.log_text;
        if (role.kind != LineRole::Content) continue;
        // Empty when a character has no CP932 form; the line is then a syntax error.
        std::optional<std::string> line = utf8 ? platform::utf8_to_cp932(raw) : raw;
        Result r = line ? read_line(board, role.section, *line) : kSyntaxError;
        if (r != kOk) {
            log += "\n>" + (utf8 ? raw : cp932_for_log(raw)) + "\n";
            return r;
        }
    }
    return kOk;
}

Result Translation::write_declarations(const BoardModel& board) {
    const std::string path = folder_ + "var.inc";
    // Written before any macro code is generated, so "var.inc" is already in place when a wiring
    // or jumper error stops the run.
    if (!write_crlf(path, flag_declarations(board), log)) {
        log += "Flag Declare Open Error:" + path + "\n";
        return kWriteError;
    }
    return kOk;
}

// Whatever was written before a failure stays in the files.
Result Translation::write_outputs(const MacroWriter& w, Result r) {
    const bool assembler = req_.route == Route::Assembler;
    if (!write_crlf(req_.macro_code, w.macro, log)) {
        log += "Assemble File Open Error:" + req_.macro_code + "\n";
        return kWriteError;
    }
    if (assembler && !write_crlf(req_.init_code, w.init, log)) {
        log += "Assemble File Open Error:" + req_.init_code + "\n";
        return kWriteError;
    }
    return r;
}

Result Translation::write_macro_code(const BoardModel& board) {
    const bool assembler = req_.route == Route::Assembler;
    MacroWriter w(board, req_.peripheral_clock);
    w.macro = ";\n;   Macro Code\n;\n;\n";
    if (assembler) w.init = ";\n;   Macro Init Code\n;\n";
    // Logs the place, then still writes the text generated so far. A write error replaces the
    // original result, since the files are then incomplete as well.
    auto fail = [&](Result r, std::string place) {
        log += place;
        return write_outputs(w, r) == kWriteError ? kWriteError : r;
    };
    // Table entries are record numbers starting at 1, with 0 for an empty row. Going by row puts
    // the code in board order, whatever the order of the lines in the location file.
    for (int row = 1; row <= board.rows(); ++row)
        if (const int rec = board.input_at(row))
            if (const Result r = EmitInputPanel(w, board.inputs()[std::size_t(rec - 1)]); r != kOk)
                return fail(r, format("\n>[I_%02d]\n", row));
    w.macro += ";\n";
    // Columns outside, rows inside: this is the order runs_before describes, and jumper_kept
    // relies on it to tell which jumper runs first. Swapping the loops would break that.
    for (int x = 1; x <= board.columns(); ++x)
        for (int y = 1; y <= board.rows(); ++y)
            if (const int rec = board.cell(x, y).record)
                if (const Result r = EmitProcessCell(w, board.cells()[std::size_t(rec - 1)]); r != kOk)
                    return fail(r, format("\n>[X=%02d:Y=%02d]\n", x, y));
    w.macro += ";\n";
    for (int row = 1; row <= board.rows(); ++row)
        if (const int rec = board.output_at(row).record)
            if (const Result r = EmitOutputPanel(w, board.outputs()[std::size_t(rec - 1)]); r != kOk)
                return fail(r, format("\n>[O_%02d]\n", row));
    w.macro += ";\n;   Code END\n;\n";
    if (assembler) w.init += ";\n;   Code END\n;\n";
    return write_outputs(w, kOk);
}

Result Translation::run() {
    const int x = req_.columns, y = req_.rows;
    // Place codes are column * 100 + row, so a row above 99 would read as part of the column; the
    // flag names also have two digits for each.
    if (x < 1 || x > 99 || y < 1 || y > 99) {
        log += format("パネルサイズ X = %d, Y = %d\n", x, y);
        return kLimitError;
    }
    folder_ = folder_of(req_.macro_code);
    std::ifstream in(req_.location, std::ios::binary);
    if (!in) {
        log += "Panel Location File Open Error:" + req_.location + "\n";
        return kReadError;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        log += "Panel Location File Read Error\n";
        return kReadError;
    }
    // The heading comes after the checks on size and file, so the log of a run that fails there
    // starts with its error.
    log += ";\t\t\t\t\t" + date_text() + "\n;\n;   From:" + req_.location + "\n;     To:" + req_.macro_code + "\n;\n";
    try {
        BoardModel board(x, y, req_.route);
        if (const Result r = read_lines(board, bytes); r != kOk) return r;
        if (const Result r = write_declarations(board); r != kOk) return r;
        return write_macro_code(board);
    } catch (const std::bad_alloc&) {
        return kResourceError;
    }
}

} // namespace

std::string log_path(const std::string& location, const std::string& macro_code) {
    const std::string name = name_of(location);
    const std::size_t loc = rfind_nocase(name, ".loc");
    // A name that starts with a dot would leave an empty base for ".loc", so it takes the fixed
    // one.
    const std::string base = loc == std::string::npos || name[0] == '.' ? "a.log" : name.substr(0, loc);
    return folder_of(macro_code) + base + ".log";
}

Result TranslateLocationFile(const TranslateRequest& request) {
    if (request.location.empty() || request.macro_code.empty() || name_of(request.location).empty() ||
        (request.route == Route::Assembler && request.init_code.empty()))
        return kReadError;
    const std::string path = log_path(request.location, request.macro_code);
    // The log is written whole at the end; a name it cannot take ends the run at once.
    platform::NoFollowFolder folder;
    const std::string log_name = name_of(path);
    // Checked before the run, so that nothing is generated when the log could not be stored. Only
    // a free name or a regular file will do; a folder or a symbolic link is refused.
    if (!folder.open(folder_of(path).empty() ? "." : folder_of(path)) ||
        (folder.kind(log_name) != platform::EntryKind::none && folder.kind(log_name) != platform::EntryKind::file))
        return kReadError;
    Translation t(request);
    const Result r = t.run();
    // The result message comes last, after everything run() logged.
    t.log += result_text(r, request.japanese);
    folder.write(log_name, with_crlf(platform::to_locale_text(t.log)));
    return r;
}

} // namespace q3v::panel::translator
