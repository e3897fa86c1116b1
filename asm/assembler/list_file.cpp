/*
 * Builds the assemble list in memory as one string, statement by statement. take_next_line() fills
 * cur_ with a source line and the marks in force at that moment; the reports on addresses, bytes
 * and relocations then add to cur_ until end_listed_statement() writes it with its messages and
 * takes the next line. line_count_ holds the position on the page, and new_page_if_needed() must
 * run before the first character of a line, because page headers go into the same string. The
 * segments and further sections follow after pass 2, and write_closing() must come last because it
 * appends the end-of-file byte.
 */
#include "asm/assembler/list_file.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/source_reader.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdio>

namespace q3v::asm_ {

const char* const kBanner = "Q3V/0 Series Assembler W3.80  ";
const char* const kBuildDate = "[13 May 2006]";

namespace {
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string format(const char* fmt, auto... args) {
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, fmt, args...);
    // snprintf returns the length the whole text would have needed, so a longer text is cut to the
    // 255 characters that fit and a failed conversion gives an empty string. The message lines
    // pass through here and share that limit.
    return std::string(buf, n < 0 ? 0 : static_cast<size_t>(n) < sizeof buf ? n : sizeof buf - 1);
}

std::string hex(uint32_t v, int digits) {
    return format("%0*X", digits, v);
}

// "%Ns" / "%-Ns" of a text that may be longer than N.
std::string right(std::string_view s, size_t n) {
    return s.size() >= n ? std::string(s) : std::string(n - s.size(), ' ') + std::string(s);
}
std::string left(std::string_view s, size_t n) {
    return s.size() >= n ? std::string(s) : std::string(s) + std::string(n - s.size(), ' ');
}
} // namespace

std::string list_date() {
    struct tm t = platform::broken_down_now();
    // tm_mon counts from 0 and tm_year from 1900. The day is padded to two places, so the date is
    // 11 characters wide, which the title line's width sum relies on.
    return format("%2d %s %04d", t.tm_mday, kMonths[t.tm_mon % 12], t.tm_year + 1900);
}

std::string clean_title(std::string_view text, size_t limit) {
    std::string r;
    for (char ch : text) {
        auto c = static_cast<uint8_t>(ch);
        if (c == '\r') continue;
        // The limit counts characters written; a CR is dropped before this test and takes no room.
        // Bytes from 0x80 up are kept as they are.
        if (r.size() >= limit) break;
        if (c == '\t')
            r += ' ';
        else if (c < 0x20 || c == 0x7F)
            r += '!';
        else
            r += ch;
    }
    return r;
}

void ListFile::configure(ListSettings s) {
    s_ = std::move(s);
    // Taken once here, so every page shows the same date even if the run passes midnight.
    date_ = list_date();
}

void ListFile::set_subtitle(std::string_view text) {
    // Appears from the next page start on, because subtitle_line() reads it only there.
    if (pass_ == 2) subtitle_ = clean_title(text, 72);
}

void ListFile::eject() {
    if (pass_ != 2 || !enabled_ || !list_on_) return;
    // A break left over from an earlier statement is carried out now and no second one is
    // requested, so two ejects in a row give one new page instead of two.
    if (eject_pending_ && first_page_done_ && s_.page_length) {
        eject_pending_ = false;
        start_list_page();
        return;
    }
    eject_requested_ = true; // the page starts after this statement's line
}

void ListFile::begin_pass(int pass) {
    pass_ = pass;
    // Both passes start from the same switch settings, so controls met late in pass 1 do not reach
    // into pass 2.
    list_on_ = gen_on_ = cond_on_ = true;
    defining_ = skipping_ = false;
    cur_ = Line{};
    if (pass != 2 || !enabled_) return;
    out_.clear();
    page_ = 0;
    // Starts as a full page: 66 lines a page give 63, the last count new_page_if_needed() accepts.
    line_count_ = s_.page_length ? s_.page_length - 3 : 0;
    first_page_done_ = eject_pending_ = eject_requested_ = false;
    last_msg_stno_ = 0;
    take_next_line();
}

void ListFile::take_next_line() {
    // Keep the buffers of the last line.
    std::string source = std::move(cur_.source);
    std::vector<uint8_t> bytes = std::move(cur_.bytes);
    cur_ = Line{};
    source.clear();
    bytes.clear();
    cur_.source = std::move(source);
    cur_.bytes = std::move(bytes);
    SourceReader::NextLine n = reader_.next_line(true);
    if (!n.exists) return;
    cur_.valid = true;
    cur_.source.assign(n.text);
    cur_.alno = n.line;
    cur_.from_macro = n.kind == InputKind::Macro;
    cur_.macro_depth = n.macros;
    cur_.include_depth = n.kind == InputKind::Include ? n.includes : 0;
    // The marks are copied when the line is taken, so a control that changes them acts on the
    // following line. list_on_ and cond_on_ are read when the statement ends and therefore already
    // apply to the control's own line.
    cur_.defining = defining_;
    cur_.conditional = skipping_;
    cur_.gen = gen_on_;
}

void ListFile::add_object_bytes(uint32_t address, const uint8_t* bytes, size_t count) {
    // Later runs keep the first address. write_line() computes the continuation addresses from it,
    // so the runs of one statement must follow each other without a gap.
    if (cur_.bytes.empty()) cur_.address = address;
    cur_.has_address = true;
    if (cur_.bytes.size() + count > 128) diag_.fatal(Msg::F2111);
    cur_.bytes.insert(cur_.bytes.end(), bytes, bytes + count);
}

void ListFile::show_address(uint32_t address) {
    // Emitted bytes take precedence: an address reported after them is ignored, and one reported
    // before them is replaced by the address of the first run.
    if (pass_ != 2 || !enabled_ || !cur_.bytes.empty()) return;
    cur_.has_address = true;
    cur_.address = address;
}

void ListFile::show_segment_mark() {
    if (pass_ == 2) cur_.segment_mark = true;
}

void ListFile::show_bit_address(uint32_t byte_address, unsigned bit) {
    if (pass_ != 2) return;
    cur_.has_address = cur_.bit = true;
    cur_.address = byte_address;
    cur_.bit_no = bit;
}

void ListFile::relocation_recorded() {
    if (pass_ == 2) cur_.reloc = true;
}

void ListFile::end_listed_statement(uint32_t stno) {
    const auto& msgs = diag_.statement_messages();
    // A statement with messages is listed even when the switches hide it, so that a message never
    // stands without its source line.
    bool listed = !msgs.empty() ||
                  (list_on_ && (!cur_.from_macro || cur_.gen) && (!cur_.conditional || cond_on_));
    if (listed && cur_.valid) write_line(cur_, stno);
    // Only now does the break become pending, and only write_line() or a further eject carries it
    // out. The statement's own line and its messages thus stay on the old page.
    if (eject_requested_) eject_pending_ = true, eject_requested_ = false;
    if (!msgs.empty()) {
        for (const StatementMessage& m : msgs) {
            bool err = m.severity == Severity::Error || m.severity == Severity::Fatal;
            const MessageDef& d = message(m.msg);
            new_page_if_needed(1);
            text_line(format("%s%4s, STNO %5u (%5u) %s", err ? "***   ERROR " : "*** WARNING ",
                             d.code, stno, last_msg_stno_, message_text(m.msg, m.arg).c_str()));
        }
        // Set after the loop, so all messages of one statement point back to the same earlier one.
        // With messages at statements 12 and 40, the lines of 40 show (12) and the closing line
        // shows 40.
        last_msg_stno_ = stno;
    }
    take_next_line();
}

namespace {
// Appenders for the statement lines, which are built in place: the list has a line per
// source line and temporaries there dominate the run time.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// "%0*X"
void put_hex(std::string& o, uint32_t v, int digits) {
    // Eight places hold any 32-bit value; the digits arise lowest first and are appended in
    // reverse. `digits` is a minimum: 0x1A with 4 gives "001A", but 0x12345 with 4 keeps all five
    // digits.
    char buf[8];
    int n = 0;
    do {
        buf[n++] = kHexDigits[v & 0xF];
        v >>= 4;
    } while (v);
    for (int i = n; i < digits; ++i)
        o += '0';
    while (n)
        o += buf[--n];
}

// "%*u" with the given width.
void put_uint_right(std::string& o, unsigned v, size_t width) {
    char buf[10];
    size_t n = 0;
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (n < width) o.append(width - n, ' ');
    while (n)
        o += buf[--n];
}

void put_uint(std::string& o, unsigned v) {
    put_uint_right(o, v, 0);
}

// Blanks until `width` characters follow position `from`.
void pad_to(std::string& o, size_t from, size_t width) {
    // A field longer than its width is not cut; it pushes the columns after it to the right.
    size_t used = o.size() - from;
    if (used < width) o.append(width - used, ' ');
}
} // namespace

void ListFile::source_field(std::string_view src, std::string& r) const {
    r.clear();
    for (size_t i = 0; i < src.size(); ++i) {
        auto c = static_cast<uint8_t>(src[i]);
        if (c == '\r') continue;
        if (c == '\t' && s_.tab_width > 0) {
            // Tab stops count from the start of the source text, not of the list line. With width
            // 8, "AB" and a tab give six blanks; a tab at a stop gives a full eight.
            size_t t = static_cast<size_t>(s_.tab_width);
            do
                r += ' ';
            while (r.size() % t);
        } else if (c == '\t') {
            r += '\t';
        } else if (c < 0x20 || c == 0x7F) {
            r += '!';
        } else {
            r += static_cast<char>(c);
        }
    }
}

void ListFile::write_line(const Line& l, uint32_t stno) {
    if (eject_pending_) {
        eject_pending_ = false;
        if (first_page_done_ && s_.page_length) start_list_page();
    }
    size_t aw = s_.banks ? 6 : 5;
    int digits = s_.banks ? 5 : 4;
    std::string& src = src_buf_;
    source_field(l.source, src);
    // The columns before the source take 12 for the two numbers, 5 for the address, 1 for R, 9 for
    // the bytes, 2 each for M and I, and 1 blank: 32, or 33 with banks. Width 132 thus leaves 100
    // or 99 characters.
    size_t room = s_.width > 32 ? static_cast<size_t>(s_.width) - 32 - (s_.banks ? 1 : 0) : 40;
    new_page_if_needed(1);
    std::string& o = out_;
    if (l.from_macro)
        o.append(5, ' ');
    else
        put_uint_right(o, l.alno, 5);
    o += ' ';
    put_uint_right(o, stno, 5);
    o += ' ';
    size_t at = o.size();
    if (l.segment_mark) {
        o.append(static_cast<size_t>(digits), '-');
        o += ' ';
    } else if (l.has_address) {
        put_hex(o, l.address, digits);
        o += l.bit ? '.' : ' ';
    }
    pad_to(o, at, aw);
    // A bit line reads as "0020.5": the point fills the address field and the bit number takes the
    // R column, so a relocation mark is not shown there.
    if (l.bit)
        o += kHexDigits[l.bit_no & 0xF];
    else
        o += l.reloc ? 'R' : ' ';
    at = o.size();
    for (size_t i = 0; i < l.bytes.size() && i < 4; ++i)
        put_hex(o, l.bytes[i], 2);
    pad_to(o, at, 9);
    at = o.size();
    if (l.from_macro) {
        o += '#';
        put_uint(o, l.macro_depth);
    } else if (l.defining) {
        o += "M ";
    }
    pad_to(o, at, 2);
    at = o.size();
    if (l.include_depth) {
        o += 'I';
        put_uint(o, l.include_depth);
    }
    pad_to(o, at, 2);
    o += ' ';
    o.append(src, 0, std::min(room, src.size()));
    o += '\n';
    ++line_count_;
    // Bytes after the first four go on lines of their own. Ten bytes at 0100H give lines at 0100,
    // 0104 and 0108, the last with two bytes.
    for (size_t i = 4; i < l.bytes.size(); i += 4) {
        new_page_if_needed(1);
        o.append(12, ' ');
        at = o.size();
        put_hex(o, l.address + static_cast<uint32_t>(i), digits);
        o += ' ';
        pad_to(o, at, aw);
        o += ' ';
        for (size_t k = i; k < l.bytes.size() && k < i + 4; ++k)
            put_hex(o, l.bytes[k], 2);
        o += '\n';
        ++line_count_;
    }
    // The rest of a long source text follows under the source column: 250 characters with room for
    // 100 give pieces of 100, 100 and 50.
    for (size_t p = room; p < src.size(); p += room) {
        new_page_if_needed(1);
        text_line(std::string(aw + 27, ' ') + src.substr(p, room));
    }
}

void ListFile::text_line(std::string_view s) {
    put(s);
    put("\n");
    ++line_count_;
}

void ListFile::new_page_if_needed(int lines_needed) {
    if (!first_page_done_ || (s_.page_length && line_count_ + lines_needed > s_.page_length - 3))
        start_list_page();
}

// A page of the assemble list: page header, subtitle, on page 1 the run's header lines, and
// the column header (on a page of its own when fewer than three body lines remain).
void ListFile::start_list_page() {
    // Must be read before page_header(), which sets first_page_done_.
    bool first = !first_page_done_;
    page_header();
    subtitle_line();
    if (first) first_page_lines();
    // The column header takes two lines and needs at least one body line below it. This is tested
    // once, not in a loop, so a very short page cannot repeat headers forever.
    if (s_.page_length && line_count_ + 3 > s_.page_length - 3) {
        page_header();
        subtitle_line();
    }
    text_line(s_.banks ? " ALNO  STNO ADRS   OBJECT   M I  SOURCE STATEMENT"
                       : " ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT");
    text_line("");
}

void ListFile::page_header() {
    ++page_;
    put("\f\n\n\n");
    size_t w = static_cast<size_t>(s_.width);
    size_t t = w < 120 ? w - 60 : 60;
    std::string title = left(left(clean_title(s_.title, t), t), w - 58);
    put(std::string(kBanner) + " " + title + "Date:" + date_ + " Page:" + format("%4u", page_) +
        "\n\n");
    // Three empty lines, the title line and the blank line after it.
    line_count_ = 5;
    first_page_done_ = true;
}

void ListFile::first_page_lines() {
    size_t w = static_cast<size_t>(s_.width);
    auto wrapped = [&](std::string_view label, std::string_view text) {
        std::string body;
        for (char ch : text) {
            auto c = static_cast<uint8_t>(ch);
            body += c == '\t' ? ' ' : (c < 0x20 || c == 0x7F) ? '!' : ch;
        }
        std::string line(label);
        size_t room = w > 10 ? w - 10 : 1;
        size_t p = 0;
        // The body runs at least once, so an empty text still prints its label. Labels are 10
        // characters wide, and continuation lines are indented to match.
        do {
            line += body.substr(p, room);
            text_line(line);
            line.assign(10, ' ');
            p += room;
        } while (p < body.size());
    };
    wrapped("Command:  ", s_.command);
    if (s_.para_text.empty()) {
        text_line("Para-file:");
    } else {
        std::string_view rest = s_.para_text;
        bool first = true;
        while (!rest.empty()) {
            size_t e = rest.find('\n');
            std::string_view one = rest.substr(0, e);
            if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
            wrapped(first ? "Para-file:" : "          ", one);
            first = false;
            // A line feed at the very end leaves `rest` empty and adds no line, while an empty
            // line in the middle is printed.
            rest = e == std::string_view::npos ? std::string_view{} : rest.substr(e + 1);
        }
    }
    wrapped("In-file:  ", s_.in_file);
    wrapped("Obj-file: ", s_.obj_file);
    wrapped("Prn-file: ", s_.prn_file);
    text_line("");
    text_line("      Assemble list");
    text_line("");
}

void ListFile::subtitle_line() {
    text_line(subtitle_);
    text_line("");
}

void ListFile::write_segments(const std::vector<ListSegment>& segments) {
    if (!enabled_ || segments.empty()) return;
    if (!first_page_done_) start_list_page();
    auto header = [&] {
        text_line("ADRS  LEN      NAME");
        text_line("");
    };
    if (s_.page_length == 0) {
        put("\n\n\n");
    } else if (line_count_ + 6 > s_.page_length - 3) {
        page_header();
    }
    text_line("");
    text_line("Segment informations:");
    text_line("");
    header();
    int digits = s_.banks ? 5 : 4;
    for (const ListSegment& g : segments) {
        if (s_.page_length && line_count_ + 1 > s_.page_length - 3) {
            page_header();
            header();
        }
        // A bit segment of 19 bits shows as 0002H.3, two bytes and three bits. The blanks after a
        // plain "H" give both forms the same width.
        std::string len = g.bit ? hex(g.size / 8, digits) + "H." + hex(g.size % 8, 1)
                                : hex(g.size, digits) + "H  ";
        if (s_.banks)
            text_line(right(hex(g.start, 5), 5) + " " + left(len, 7) + " " + g.name);
        else
            text_line(right(hex(g.start, 4), 4) + "  " + left(len, 7) + "  " + g.name);
    }
}

void ListFile::write_section(const std::vector<std::string>& header,
                             const std::vector<std::string>& lines) {
    auto heading = [&] {
        for (const std::string& h : header)
            text_line(h);
    };
    // An enabled list is not required here. page_header() also marks the first page as done, so a
    // later page start does not print the run's header lines.
    if (s_.page_length || !first_page_done_)
        page_header();
    else
        put("\n\n\n");
    heading();
    for (const std::string& l : lines) {
        if (s_.page_length && line_count_ + 1 > s_.page_length - 3) {
            page_header();
            heading();
        }
        text_line(l);
    }
}

void ListFile::write_closing(std::string_view chip, std::string_view device_version,
                             unsigned errors, unsigned warnings) {
    // The closing lines belong to the assemble list; the file's end (the form feed of -lf
    // and the end-of-file byte) ends every list, also one that holds only other parts.
    if (enabled_) {
        if (!first_page_done_) start_list_page();
        // These lines are neither counted nor tested against the page length, so the closing block
        // stays together on the current page.
        put("\n");
        put(" Target chip : " + std::string(chip) + "\n");
        put(" Device file : " + std::string(device_version) + "\n");
        put(format("Assembly complete, %5d error(s) and %5d warning(s) found. (%5d)\n",
                   static_cast<int>(errors), static_cast<int>(warnings),
                   static_cast<int>(last_msg_stno_)));
    }
    if (s_.form_feed) put("\f");
    put("\x1A");
}

} // namespace q3v::asm_
