// The assemble list (".prn"): the page layout with its title lines, one list line per
// statement of pass 2 with fixed columns, the message lines, the segment information and the
// closing lines. The list converter reads these columns back, so every width here is format.
//
// Who calls what (pass 2 only; in pass 1 every call is ignored):
//   - the statement layer, while it works on a statement: object_bytes() for every run of
//     bytes it emits, show_address() / show_segment_mark() / show_bit_address() when the
//     statement shows an address but emits nothing, relocation_recorded() for every
//     relocation entry it records;
//   - the statement layer's end_of_statement(), BEFORE Diagnostics::begin_statement() of the
//     next statement: end_statement(stno) with the number of the statement just finished;
//   - the controls and macros: the listing switches, the subtitle, the marks of definition
//     and skipped lines.
// The source text of a statement is taken from the reader when the previous statement ends
// (the reader then stands at the start of the next line), so no caller passes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

class Diagnostics;
class SourceReader;

// A segment for the segment information after the assemble list.
struct ListSegment {
    std::string name;
    uint32_t start = 0; // bank base included
    uint32_t size = 0;  // bytes
    bool bit = false;   // size in bits: shown as bytes "." bits
};

// Settings of the list taken from the options and the module header.
struct ListSettings {
    int width = 132;      // 72..2046
    int page_length = 66; // 0: no paging
    int tab_width = 8;    // 0: tabs kept
    bool form_feed = false;
    bool banks = false; // two or more banks: addresses of five digits
    std::string title;
    std::string command;   // the arguments after the program name, joined by blanks
    std::string para_text; // the parameter file's text (empty: none)
    std::string in_file, obj_file, prn_file;
};

// The console banner and the text every list page repeats.
extern const char* const kBanner;    // "Q3V/0 Series Assembler W3.80  "
extern const char* const kBuildDate; // "[13 May 2006]"

// "18 Dec 2026" / " 5 Jan 2026" from the tools' clock.
std::string list_date();

// Turns a title or subtitle into its field: tab to blank, CR dropped, other control
// characters and DEL to '!', cut to `limit`.
std::string clean_title(std::string_view text, size_t limit);

class ListFile {
  public:
    ListFile(Diagnostics& diag, SourceReader& reader) : diag_(diag), reader_(reader) {}

    void configure(ListSettings s);
    const ListSettings& settings() const { return s_; }
    void set_enabled(bool on) { enabled_ = on; } // -p given and -ka in force
    bool enabled() const { return enabled_; }

    // Start of a pass: pass 2 resets the page state, the switches and the line fields and
    // takes the first statement's line from the reader.
    void begin_pass(int pass);
    int pass() const { return pass_; }

    // What the statement layer reports about the statement being assembled.
    // Bytes emitted at `address` (the full address: segment start, offset and bank base).
    // Consecutive calls of one statement append; the first call's address is shown.
    void object_bytes(uint32_t address, const uint8_t* bytes, size_t count) {
        if (pass_ == 2 && enabled_) add_object_bytes(address, bytes, count);
    }
    // The address a statement shows without bytes (label lines, DS, ORG).
    void show_address(uint32_t address);
    // A segment directive's line shows "----".
    void show_segment_mark();
    // A DBIT line: "%04x." and the bit number in the R column.
    void show_bit_address(uint32_t byte_address, unsigned bit);
    // At least one relocation entry recorded for this statement: "R".
    void relocation_recorded();
    // The statement numbered `stno` is complete: its lines and its messages are listed.
    void end_statement(uint32_t stno) { // every line: the test inline
        if (pass_ == 2 && enabled_) end_listed_statement(stno);
    }

    // Listing controls.
    void set_list(bool on) { list_on_ = on; }
    void set_gen(bool on) { gen_on_ = on; }
    void set_cond(bool on) { cond_on_ = on; }
    void set_subtitle(std::string_view text);
    void eject();
    // Marks of the next lines taken from the reader: inside a macro definition ("M "), part
    // of the conditional machinery (controls and skipped parts, hidden under NOCOND).
    void set_defining(bool on) { defining_ = on; }
    void mark_conditional() { cur_.conditional = true; }
    void set_skipping(bool on) { skipping_ = on; }

    // After pass 2.
    void write_segments(const std::vector<ListSegment>& segments);
    // A section after the assemble list (the symbol or cross-reference list): it starts a new
    // page (three empty lines on an unpaged list) and repeats `header` on every page. Written
    // also when the assemble list itself is off.
    void write_section(const std::vector<std::string>& header,
                       const std::vector<std::string>& lines);
    void write_closing(std::string_view chip, std::string_view device_version, unsigned errors,
                       unsigned warnings);
    // The whole list text (written by the caller through an atomic output).
    const std::string& text() const { return out_; }
    uint32_t last_message_stno() const { return last_msg_stno_; }

  private:
    void add_object_bytes(uint32_t address, const uint8_t* bytes, size_t count);
    struct Line {
        bool valid = false;
        std::string source;
        unsigned alno = 0;
        bool from_macro = false;
        unsigned macro_depth = 0, include_depth = 0;
        bool defining = false, conditional = false, gen = true;
        bool has_address = false, segment_mark = false, bit = false, reloc = false;
        unsigned bit_no = 0;
        uint32_t address = 0;
        std::vector<uint8_t> bytes;
    };
    void take_next_line();
    void write_line(const Line& l, uint32_t stno);
    void put(std::string_view s) { out_.append(s); }
    void new_page_if_needed(int lines_needed);
    void page_header();
    void start_list_page();
    void subtitle_line();
    void first_page_lines();
    void text_line(std::string_view s); // counts one line
    void source_field(std::string_view src, std::string& out) const;

    void end_listed_statement(uint32_t stno);

    Diagnostics& diag_;
    SourceReader& reader_;
    ListSettings s_;
    bool enabled_ = false;
    int pass_ = 0;
    bool list_on_ = true, gen_on_ = true, cond_on_ = true;
    bool defining_ = false, skipping_ = false;
    std::string subtitle_, date_;
    int line_count_ = 0;
    unsigned page_ = 0;
    bool first_page_done_ = false, eject_pending_ = false, eject_requested_ = false;
    uint32_t last_msg_stno_ = 0;
    Line cur_;
    std::string src_buf_; // reused for each statement line
    std::string out_;
};

} // namespace q3v::asm_
