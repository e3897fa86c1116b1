// The data sections of the assembler source: variables with their room and initial values,
// string constants, the section lines, the even-count padding and the fixed-address
// bookkeeping. The object writer places the same variables into the object's sections.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/output/asm_text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::lo {

// Buffers of the data sections.
enum AsmDataBuf : int {
    kBufCnst = 5,
    kBufRInit = 6,
    kBufRData = 7,
    kBufInit = 8,
    kBufData = 9,
    kBufRInis = 10,
    kBufRDats = 11,
    kBufInis = 12,
    kBufDats = 13,
    kBufBits = 14,
};

// What the data writer reads of a symbol and its type.
struct AsmVar {
    std::string name;
    std::uint8_t cls = 0;
    std::uint16_t storage = 0;
    std::uint8_t number = 0; // nonzero for a variable declared inside a block
    std::uint32_t label = 0; // the generated label of a block-scope static
    std::uint16_t fixed = 0; // fixed address
    std::uint32_t file = 0, line = 0;
    std::uint8_t kind = 0;      // type kind
    std::uint8_t elem_kind = 0; // the kind after following array types
    bool is_const = false;
    std::uint32_t attr = 0; // function attribute flags
    std::uint8_t bank = 0;  // a function's bank byte (nonzero: in a bank)
    std::uint32_t size = 0; // the type's size in bytes
};

// The data writer's surroundings: $11 and the message system.
class AsmDataEnv {
  public:
    virtual ~AsmDataEnv() = default;
    virtual AsmVar var(std::uint32_t sym) const = 0;
    // n bytes at a position of $11.
    virtual std::string bytes(std::uint32_t pos, std::uint32_t n) const = 0;
    virtual void message(int number, std::uint32_t file, std::uint32_t line,
                         const std::vector<std::string>& args) = 0;
    virtual void internal_error(const char* text) = 0;
};

struct AsmDataSettings {
    std::uint8_t section_options = 0; // 02H constants, 04H data, 08H short-direct data even
    bool padding_report = false;      // warn about inserted padding bytes
    bool overlaps_reported = false;   // the object's placement already reported them
    bool object_written = false;      // an object is written too: it reports the limits
    bool asm_word = true;             // assembler source requested
    bool debug = false;
    std::uint32_t sregmax = 0, sbitmax = 0;
    unsigned line_width = 79;
    std::array<std::string, 11> default_names; // by section-table index
    std::array<bool, 11> absolute{};           // a fixed address given by a SECTION pragma
    std::array<std::uint32_t, 11> address{};
    // SECTION pragmas given after code: each names its section from its place in the
    // source on (files in the order of the file chain, then lines).
    struct SectionAt {
        std::uint32_t kind = 0, order = 0, line = 0;
        std::string name;
        bool absolute = false;
        std::uint32_t address = 0;
    };
    std::vector<SectionAt> section_records;
    std::function<std::uint32_t(std::uint32_t file)> file_order; // place in the file chain
};

// Where each data section's contents end: odd count, the last item for the warnings.
struct SectionParity {
    bool odd = false;
    std::uint8_t data = 0; // putvalue kind of the last item
    std::string name, secname;
    std::uint32_t file = 0, line = 0;
};

class AsmData {
  public:
    AsmData(AsmText& text, AsmDataEnv& env, const AsmDataSettings& set);

    // A variable record (206) at recs[i - 1]; its initialiser records follow and are taken.
    void put_variable(const std::vector<cg::OpRec>& recs, std::size_t& i);
    // A string-constant record (210 mode 10) outside an initialiser.
    void put_const(const cg::OpRec& rec, std::uint32_t file, std::uint32_t line);
    // The padding of data sections that end on an odd count, after the walk.
    void end_padding();
    // The data sections in the file's order (the code and the callt table come after).
    std::string sections() const;
    // With debug information, after the sections: the data sections that hold text but were
    // never opened, and the sections that SECTION pragmas named after code and no item
    // took, each as a section line of its own.
    std::string closing_sections() const;

    // putvalue: a data line into the buffer its kind names (bit 0: with the label; 32: with
    // the value comment).
    void putvalue(std::string_view label, std::string_view word, std::string_view operand,
                  int kind);

    std::uint32_t asm_sregsize = 0, asm_sbitsize = 0;
    std::string bytes(std::uint32_t pos, std::uint32_t n) const { return env_.bytes(pos, n); }
    // The file a variable was declared in.
    std::uint32_t var_file(std::uint32_t sym) const { return env_.var(sym).file; }
    // Line records met between initialiser records.
    std::function<void(const cg::OpRec&)> line_hook;

  private:
    struct Section {
        int code;           // putvalue kind of the section
        int index;          // section-table index
        const char* word;   // segment word
        std::uint8_t align; // section-option bit
        SectionParity* parity;
    };
    Section section(int code);
    int secselect(int index, std::uint32_t file, std::uint32_t line);
    int secnamchange(int index, const AsmDataSettings::SectionAt* rec);
    void secdirline(const Section& s, int state);
    void secswitch(int mode, int code, std::uint32_t file, std::uint32_t line, std::uint32_t size,
                   const std::string& name, bool pad, bool old_parity);
    void padding(int code);
    bool parity_step(SectionParity& p, std::uint32_t size, bool even);
    void sreg_add(std::uint32_t n, std::uint32_t file, std::uint32_t line);
    void string_lines(std::string_view bytes, std::string_view label, int kind);
    void out_equext(std::uint32_t sym, const AsmVar& v);
    void skip_lines(const std::vector<cg::OpRec>& recs, std::size_t& i);
    bool putdata(const std::vector<cg::OpRec>& recs, std::size_t& i, std::string_view label,
                 int kind, int flag);

    AsmText& text_;
    AsmDataEnv& env_;
    AsmDataSettings set_;
    SectionParity cst_, dat_, ini_, dats_, inis_;
    std::array<bool, 11> opened_{};
    std::vector<bool> record_used_; // by section record: its name was applied
    struct Current {
        std::string name;
        bool absolute = false;
        std::uint32_t address = 0;
    };
    std::array<Current, 11> current_; // the name in force per section kind
    std::array<std::uint8_t, 0xF00> extmemalloc_{};
    std::array<std::uint32_t, 0xF00> extmemvptr_{};
    std::uint32_t last_762_owner_ = 0;
};

// One data form of table W (in-code data and initialiser records): the data word, its
// operand and the bytes it takes; false for a mode without a line.
bool data_form(AsmText& text, const cg::OpRec& r, std::string& word, std::string& operand,
               int& size);

// The assembler takes at most 128 bytes of object code from one line.
inline constexpr std::uint32_t kMaxDataLine = 128;
// The DB operands of a string's bytes: printable runs of at most `limit` characters as a
// quoted text, other bytes as numbers; `put(operand, bytes, is_text)` takes each in order.
void string_pieces(AsmText& text, std::string_view bytes, std::size_t limit,
                   const std::function<void(const std::string&, int, bool)>& put);

} // namespace q3v::lo
