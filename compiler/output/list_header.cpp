/*
 * Writes the headers, page breaks, numbered lines and closing block of the compiler's text lists.
 * paging is the usual entry: it writes the first header while page is still 1, lets pagebrk start
 * a new page if needed, then writes the text for kinds 1 and 3. All output goes through out, which
 * raises the file flag around the write. line_cnt and page carry the position between calls, so
 * whatever writes a line end has to count it.
 */
#include "compiler/output/list_header.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"

#include <cstdarg>
#include <cstring>

namespace q3v::lo {
namespace {

const char* const kTitles[] = {"Assembler Source", "Preprocess List", "Error List",
                               "Cross reference List"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// As wide as "%-10s: " and "Para-file : ", so continued text lines up.
constexpr const char* kContinued = "            "; // twelve columns: under the label's text

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof buf)
        return std::string(buf, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    // The first vsnprintf used up the argument list, so it has to be started again for the second
    // pass.
    va_start(ap, fmt);
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    va_end(ap);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// Length of the longest prefix of s[0, n) that ends on a character boundary and is at most
// `room` bytes; `room` plus one when the cut would split a double-byte character and the
// caller allows it.
std::size_t cut_at(const char* s, std::size_t n, std::size_t room, bool one_more) {
    std::size_t i = 0;
    while (i < n) {
        const std::size_t w =
            core::isq3vkanji(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
        if (i + w > room) {
            if (one_more && w == 2 && i + 1 == room) return i + 2;
            return i == 0 ? w : i; // never an empty piece
        }
        i += w;
    }
    return n;
}

// The kind indexes kTitles, which has no title for the closing kind 4.
void check_kind(int kind) {
    if (kind < 0 || kind > 3) core::internal_abort(__FILE__, __LINE__, "paging: format error.");
}

} // namespace

// Only a reference to the block is kept: it must outlive the header, and a later change of width
// or page length takes effect at the next line that reads it.
ListHeader::ListHeader(const core::CommData& block, volatile std::uint32_t* file_flag)
    : b_(block), file_flag_(file_flag) {}

void ListHeader::out(std::FILE* f, const std::string& s) {
    if (file_flag_ != nullptr) *file_flag_ = 1;
    std::fwrite(s.data(), 1, s.size(), f);
    if (file_flag_ != nullptr) *file_flag_ = 0;
}

void ListHeader::product_line(int kind, std::FILE* f) {
    const int w = static_cast<int>(b_.line_width);
    // Both version parts print in hexadecimal: 0x0123 shows as V1.23.
    out(f, format("%s Series C Compiler V%x.%02x %s", "Q3V/0", b_.version >> 8, b_.version & 0xFF,
                  kTitles[kind]));
    auto pad_or_break = [&](int over) {
        if (w > over) {
            out(f, format("%*s", w - over, ""));
        } else {
            // 26 is the width of the date and page text that follows, so it ends at the right edge
            // of its own line.
            out(f, format("\n%*s", w - 26, ""));
            ++line_cnt;
        }
    };
    switch (kind) {
    case 0:
        // The semicolon plus 30 columns of date and time make 31, which puts their end at column
        // w.
        out(f, format("\n;%*s", w - 31, ""));
        ++line_cnt;
        break;
    case 1:
        if (fc_page)
            pad_or_break(73);
        else
            out(f, format("%*s", w > 73 ? w - 73 : 0, ""));
        break;
    case 2:
        out(f, format("%*s", w > 72 ? w - 72 : 0, ""));
        break;
    default:
        pad_or_break(78);
        break;
    }
}

void ListHeader::first_header(int kind, const char* in_file, const char* list_file, std::FILE* f) {
    const int w = static_cast<int>(b_.line_width);
    if (kind == 3 || (kind == 1 && fc_page)) {
        out(f, "\f\n\n\n");
        line_cnt = 3;
    }
    if (kind == 1 || kind == 2) {
        out(f, "/*\n");
        ++line_cnt;
    }
    if (kind == 0) out(f, "; ");
    product_line(kind, f);
    // The label takes 12 columns, and the "; " of the assembler list 2 more. At width 80 the text
    // folds at 66 or 68.
    fold_ = kind == 0 ? w - 14 : w - 12;
    const std::uint32_t* t = b_.time_parts;
    // time_parts runs from the year since 1900 and the month from 0 down to the seconds.
    out(f, format("Date:%2u %s %4u ", t[2], kMonths[t[1] % 12], t[0] + 1900));
    if (kind == 1 || kind == 3)
        out(f, format("Page:%4u\n\n", page));
    else
        out(f, format("Time:%02u:%02u:%02u\n\n", t[3], t[4], t[5]));
    line_cnt += 2;
    // Ends the "first header due" state that paging tests. It precedes the field lines because
    // putfline may break the page, and that page must already be number 2.
    ++page;
    putfline(kind, "Command", std::string(core::field_text(b_.cmdline)).c_str(), fold_, f);
    putfline(kind, "In-file",
             kind == 2 ? in_file : std::string(core::field_text(b_.source_name)).c_str(), fold_, f);
    switch (kind) {
    case 0:
        putfline(kind, "Asm-file", std::string(core::field_text(b_.asm_name)).c_str(), fold_, f);
        break;
    case 1:
        putfline(kind, "PPL-file", std::string(core::field_text(b_.pp_name)).c_str(), fold_, f);
        break;
    case 2:
        putfline(kind, "Err-file", list_file, fold_, f);
        break;
    default:
        putfline(kind, "Xref-file", std::string(core::field_text(b_.xref_name)).c_str(), fold_, f);
        break;
    }
    param_file(kind, fold_, f);
    if (kind == 1 || kind == 2) {
        // The header comment is still open here, so a break must not open another; after the
        // closing mark the call below passes 1.
        pagebrk(kind, f, 0);
        out(f, "*/\n");
        ++line_cnt;
    }
    if (kind != 3) {
        pagebrk(kind, f, 1);
        out(f, "\n");
        ++line_cnt;
    }
}

void ListHeader::param_file(int kind, int width, std::FILE* f) {
    const std::string name(core::field_text(b_.param_file));
    const char* lead = kind == 0 ? "; " : "";
    if (name.empty()) {
        pagebrk(kind, f, 0);
        out(f, std::string(lead) + "Para-file : \n");
        ++line_cnt;
        return;
    }
    const std::string prog(core::field_text(b_.prog_word));
    std::FILE* in = std::fopen(name.c_str(), "r");
    if (in == nullptr) {
        std::printf("%s error F0902: Cannot open '%s'\n", prog.c_str(), name.c_str());
        core::ccabort();
    }
    // Also records whether anything was printed. Blank lines in the file emit nothing, so a file
    // of blank lines still gets its label from the last emit.
    bool first = true;
    std::string line;
    auto emit = [&](const std::string& piece) {
        pagebrk(kind, f, 0);
        out(f, std::string(lead) + (first ? "Para-file : " : kContinued) + piece + "\n");
        ++line_cnt;
        first = false;
    };
    const std::size_t room = width > 0 ? static_cast<std::size_t>(width) : 1;
    auto flush_line = [&] {
        std::size_t at = 0;
        while (at < line.size()) {
            std::size_t n = cut_at(line.data() + at, line.size() - at, room, false);
            emit(line.substr(at, n));
            at += n;
        }
        line.clear();
    };
    int c;
    while ((c = std::fgetc(in)) != EOF) {
        if (c == '\n') {
            flush_line();
            continue;
        }
        if (c == '\r') continue;
        // A tab becomes one space, which keeps the byte count equal to the columns used for
        // folding.
        line += c == '\t' ? ' ' : static_cast<char>(c);
    }
    // The last line may lack a line end.
    flush_line();
    // The error state has to be read before fclose ends the stream.
    const bool bad = std::ferror(in) != 0;
    std::fclose(in);
    if (bad) {
        std::printf("%s error F0901: File I/O error\n", prog.c_str());
        core::ccabort();
    }
    if (first) emit("");
}

void ListHeader::putfline(int kind, const char* label, const char* text, int width, std::FILE* f) {
    const char* lead = kind == 0 ? "; " : "";
    const std::size_t n = std::strlen(text);
    const std::size_t room = width > 0 ? static_cast<std::size_t>(width) : 1;
    std::size_t at = 0;
    bool first = true;
    // The body runs once even for an empty text, so the label is still printed.
    do {
        const std::size_t len = cut_at(text + at, n - at, room, false);
        const std::string piece(text + at, len);
        out(f, first ? format("%s%-10s: %s\n", lead, label, piece.c_str())
                     : std::string(lead) + kContinued + piece + "\n");
        ++line_cnt;
        pagebrk(kind, f, 0);
        first = false;
        at += len;
    } while (at < n);
}

// With page length 66 the limit is 63, and a paged list breaks once line_cnt reaches it. A length
// of 0 turns paging off and returns 0; unpaged kinds get the limit back even when it is passed.
// comment tells that the caller's text is outside a comment, so the preprocess list's page header
// needs its own.
int ListHeader::pagebrk(int kind, std::FILE* f, int comment) {
    if (b_.page_length == 0) return 0;
    const unsigned limit = b_.page_length > 3 ? b_.page_length - 3 : 0;
    if (line_cnt < limit) return static_cast<int>(limit);
    if (!(kind == 3 || (kind == 1 && fc_page))) return static_cast<int>(limit);
    out(f, "\f\n\n\n");
    // Set before product_line, which may add a line of its own on a narrow list.
    line_cnt = 3;
    if (kind == 1 && comment) {
        out(f, "/*\n");
        ++line_cnt;
    }
    product_line(kind, f);
    const std::uint32_t* t = b_.time_parts;
    out(f, format("Date:%2u %s %4u Page:%4u\n", t[2], kMonths[t[1] % 12], t[0] + 1900, page));
    ++line_cnt;
    if (kind == 1 && comment) {
        out(f, "*/\n");
        ++line_cnt;
    }
    out(f, "\n");
    ++line_cnt;
    ++page;
    return 0;
}

// p_flag is true for the first piece of a source line only. Later pieces get blanks of the same 8
// columns instead of the number.
void ListHeader::write_numbered(std::FILE* f) {
    if (p_flag) {
        out(f, format("%5u : %s\n", gyo_no, page_buf.c_str()));
        p_flag = false;
    } else {
        out(f, "      : " + page_buf + "\n");
    }
    ++line_cnt;
    page_buf.clear();
}

void ListHeader::numbered(const char* text, std::FILE* f) {
    // 8 columns go to the number and colon: width 80 leaves 72. The value is at least 1, so the
    // loop below always has room to advance.
    const std::size_t usable = b_.line_width > 9 ? static_cast<std::size_t>(b_.line_width) - 8 : 1;
    // A text that starts with a line end closes the collected line, and nothing after that
    // character is used. The next number is the one set by continue_at, if any, otherwise one
    // more.
    if (text[0] == '\n') {
        write_numbered(f);
        p_flag = true;
        if (f_line) {
            gyo_no = ppl_lno;
            f_line = false;
        } else {
            ++gyo_no;
        }
        return;
    }
    std::string rest = text;
    while (page_buf.size() + rest.size() > usable) {
        // What fits on this line; a double-byte character is never split.
        std::string joined = page_buf + rest;
        const std::size_t n = cut_at(joined.data(), joined.size(), usable, true);
        page_buf = joined.substr(0, n);
        rest = joined.substr(n);
        write_numbered(f);
    }
    page_buf += rest;
}

void ListHeader::flush_pending(std::FILE* f) {
    if (page_buf.empty()) return;
    out(f, p_flag ? format("%5u : %s", gyo_no, page_buf.c_str()) : "      : " + page_buf);
    page_buf.clear();
}

int ListHeader::paging(int kind, const char* text, const char* in_file, const char* list_file,
                       std::FILE* f) {
    check_kind(kind);
    // first_header raises page, so this holds for one call per list.
    if (page == 1) first_header(kind, in_file, list_file, f);
    const int r = pagebrk(kind, f, 1);
    if (kind == 3) {
        out(f, text);
        ++line_cnt;
    } else if (kind == 1) {
        if (fc_page)
            numbered(text, f);
        else
            out(f, text);
    }
    return r;
}

void ListHeader::defileversion(int kind, std::FILE* f) {
    if (kind == 1) line_cnt += 2;
    // The block's lines are counted ahead of the page check, so a block that would reach the limit
    // starts on a new page.
    line_cnt += 3;
    if (kind != 4) pagebrk(kind, f, 1);
    out(f, kind == 0 && function_info ? "\n" : "\n\n");
    if (kind == 1 || kind == 2) out(f, "/*\n");
    const char* lead = kind == 0 ? ";" : "";
    out(f, format("%s Target chip : %s\n", lead,
                  std::string(core::field_text(b_.target_chip)).c_str()));
    out(f, format("%s Device file : %s\n", lead,
                  std::string(core::field_text(b_.device_version)).c_str()));
    if (kind == 1) out(f, "*/\n");
}

} // namespace q3v::lo
