// The LIST command: the library's name and date, one line per module and, with the
// public-symbol switch, each module's public symbols.
#include <cstdarg>
#include <cstdlib>

#include "asm/common/text_format.h"
#include "formats/library_file.h"
#include "asm/utilities/librarian/librarian.h"
#include "asm/utilities/librarian/library_io.h"
#include "platform/clock.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/run_files.h"

namespace q3v::librarian {

namespace fm = q3v::formats;

namespace {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

using toolmsg::format;

std::string day_text(time_t t) {
    struct tm tm = platform::broken_down(t);
    return format("%2d %s %02d", tm.tm_mday, kMonths[tm.tm_mon % 12], tm.tm_year % 100);
}

// A header's date field: decimal seconds up to its first space.
std::string header_day(const std::string& field) {
    return day_text(static_cast<time_t>(std::strtoll(field.c_str(), nullptr, 10)));
}

class Lister {
  public:
    Lister(bool file, int width, int page_length)
        : file_(file), width_(width), page_length_(page_length), date_(day_text(platform::now())) {}

    void start(const std::string& library, const std::string& index_date) {
        out_ += file_ ? "\r\f\n\n\n" : "\r\n";
        out_ += title(1);
        out_ += format("LIB-FILE NAME : %-16s(%s)\n\n", library.c_str(),
                       header_day(index_date).c_str());
        line_ = 10;
        page_ = 2;
    }

    void module(int number, const fm::LibraryMember& m, bool publics) {
        if (!publics) out_ += "  ";
        out_ +=
            format(fm::is_long_member_name(m.name) ? "%04d  %-s(%s)\n\n" : "%04d  %-16s(%s)\n\n",
                   number, m.name.c_str(), header_day(m.date).c_str());
        line_ += 2;
        check();
    }

    void symbols(const std::vector<std::string>& names) {
        bool open = false;
        int column = 2;
        for (const std::string& s : names) {
            if (s.size() < 32) {
                if (!open) {
                    out_ += "  ";
                    column = 2;
                    open = true;
                }
                out_ += format("%-32s", s.c_str());
                column += 32;
                if (column + 32 > width_) {
                    newline();
                    open = false;
                }
                continue;
            }
            if (open) {
                newline();
                open = false;
            }
            std::string_view rest(s);
            size_t piece = static_cast<size_t>(width_ - 3);
            while (rest.size() > static_cast<size_t>(width_ - 2)) {
                out_ += "  ";
                out_ += rest.substr(0, piece);
                out_ += "\\";
                newline();
                rest.remove_prefix(piece);
            }
            out_ += "  ";
            out_ += rest;
            out_ += "\n";
            ++line_;
        }
        out_ += open ? "\n\n" : "\n";
        line_ += open ? 2 : 1;
        check();
        out_ += format("  NUMBER OF PUBLIC SYMBOLS : %3d\n\n", static_cast<int>(names.size()));
        line_ += 2;
        check();
    }

    // A list file ends with the end-of-file byte, after the optional form feed.
    void finish(bool form_feed) {
        if (!file_) return;
        if (form_feed) out_ += "\r\f";
        out_ += '\x1A';
    }
    const std::string& text() const { return out_; }

  private:
    std::string title(int page) const {
        std::string t =
            format("Q3V/0 Series librarian %s    DATE : %s", kListVersion, date_.c_str());
        if (file_) {
            if (t.size() < static_cast<size_t>(width_ - 8))
                t.resize(static_cast<size_t>(width_ - 8), ' ');
            t += format("PAGE %3d", page);
        }
        return t + "\n\n";
    }
    void newline() {
        out_ += "\n";
        ++line_;
        check();
    }
    void check() {
        if (!file_ || page_length_ == 0 || line_ < page_length_) return;
        out_ += "\r\f\n\n\n";
        out_ += title(page_);
        line_ = 8;
        ++page_;
    }

    bool file_;
    int width_;
    int page_length_;
    std::string date_;
    std::string out_;
    int line_ = 0;
    int page_ = 1;
};

} // namespace

void Session::list(const Command& c) {
    bool console = c.output.empty() || platform::device_kind(c.output) == platform::Device::console;
    // The list may not overwrite the library, however it is spelt.
    if (!console && same_output(c.output, c.library)) {
        rep_.report(Msg::E5110, c.library);
        return;
    }
    LoadedLibrary target;
    target.name = c.library;
    const std::vector<uint8_t>* bytes = nullptr;
    switch (read_whole(c.library, target.bytes, &target.path)) {
    case ReadResult::Ok:
        bytes = &target.bytes;
        break;
    case ReadResult::ReadError:
        rep_.report(Msg::F5902, c.library);
        return;
    case ReadResult::NotFound:
        break;
    }
    if (bytes && !console && same_output(c.output, target.path)) {
        rep_.report(Msg::E5110, c.library);
        return;
    }
    if (chips_.check(CheckKind::List, c.library, bytes, nullptr, {}, false, rep_) != ChipResult::Ok)
        return;
    if (bytes) platform::note_input(target.path);
    if (!console && refuse_output(c.output, rep_)) return;
    platform::OutputFile file;
    if (!console && !file.open(c.output)) {
        rep_.report(Msg::F5901, c.output);
        return;
    }
    if (!parse_loaded(target, rep_)) return;
    const fm::Library& lib = target.lib;
    std::vector<size_t> members;
    if (c.modules.empty()) {
        for (size_t i = 0; i < lib.members.size(); ++i)
            members.push_back(i);
    } else {
        for (const std::string& name : c.modules) {
            size_t k = lib.find_member(name);
            if (k == fm::Library::npos) {
                rep_.report(Msg::E5105, name);
                return;
            }
            members.push_back(k);
        }
    }
    Lister out(!console, console ? 80 : settings_.line_width, settings_.page_length);
    out.start(c.library, lib.index_date);
    std::vector<std::string> pubs;
    int number = 0;
    for (size_t k : members) {
        out.module(++number, lib.members[k], c.publics);
        if (!c.publics) continue;
        pubs.clear();
        if (fm::module_public_symbols(lib.members[k].data, pubs)) {
            rep_.report(Msg::E5111, c.library);
            return;
        }
        out.symbols(pubs);
    }
    out.finish(settings_.form_feed);
    const std::string& text = out.text();
    if (console) {
        std::fwrite(text.data(), 1, text.size(), rep_.out());
        std::fflush(rep_.out());
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size() || !file.commit()) {
        file.abandon();
        rep_.report(Msg::F5903, c.output);
    }
}

} // namespace q3v::librarian
