// The header, page breaks and closing block that every text list of the compiler shares
// (assembler source, preprocess list, error lists, cross-reference list), and the numbered
// lines of the paged preprocess list.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdio>
#include <string>

namespace q3v::lo {

enum class ListKind : int {
    Assembler = 0,  // header lines behind ";"
    Preprocess = 1, // header inside a comment; numbered lines when paged
    Error = 2,
    Xref = 3,
    Closing = 4, // the closing block only, without a page check
};

// Puts back the line width and page length that a list changes in the block for its own
// output (the console list, the unpaged list).
class SavedGeometry {
  public:
    explicit SavedGeometry(core::CommData& block)
        : b_(block), width_(block.line_width), length_(block.page_length) {}
    ~SavedGeometry() { b_.line_width = width_, b_.page_length = length_; }
    SavedGeometry(const SavedGeometry&) = delete;
    SavedGeometry& operator=(const SavedGeometry&) = delete;

  private:
    core::CommData& b_;
    std::uint32_t width_, length_;
};

// The state of one list being written. A list starts with a fresh value (page 1: the first
// header is still to come).
class ListHeader {
  public:
    // block: the fields the header shows; file_flag: set around every write (the driver
    // defers an interrupt while it is 1), may be null.
    explicit ListHeader(const core::CommData& block, volatile std::uint32_t* file_flag = nullptr);

    // Writes the first header when it is still due, checks the page, then the line as the
    // kind wants it. in_file and list_file name the files of an error list.
    int paging(int kind, const char* text, const char* in_file, const char* list_file,
               std::FILE* f);
    // The closing block with the target chip and the device file.
    void defileversion(int kind, std::FILE* f);
    // Starts a new page when the current one is full (paged kinds only): the line limit when
    // no break was needed, else 0.
    int pagebrk(int kind, std::FILE* f, int comment);
    // "label: text", folded at width without splitting a double-byte character.
    void putfline(int kind, const char* label, const char* text, int width, std::FILE* f);

    // The numbered, paged preprocess list (its option bit 20H).
    bool fc_page = false;
    // The numbered list continues with this line number at the next line end.
    void continue_at(unsigned line) {
        ppl_lno = line;
        f_line = true;
    }
    // A numbered line still collected: written without its line end (the end of the list).
    void flush_pending(std::FILE* f);
    // Columns of the numbered line collected so far.
    std::size_t pending() const { return page_buf.size(); }
    // The assembler source's closing block starts with one line end only when the pass
    // writes function information.
    bool function_info = false;

    unsigned page = 1;
    unsigned line_cnt = 0;
    unsigned gyo_no = 1;

  private:
    void first_header(int kind, const char* in_file, const char* list_file, std::FILE* f);
    void product_line(int kind, std::FILE* f);
    void param_file(int kind, int width, std::FILE* f);
    void numbered(const char* text, std::FILE* f);
    void write_numbered(std::FILE* f);
    void out(std::FILE* f, const std::string& s);

    const core::CommData& b_;
    volatile std::uint32_t* file_flag_;
    unsigned ppl_lno = 0;
    bool f_line = false;
    bool p_flag = true;
    std::string page_buf;
    int fold_ = 0;
};

} // namespace q3v::lo
