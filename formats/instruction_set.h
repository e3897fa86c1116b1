// The assembler's instruction set: mnemonics with their operand forms and opcode
// templates, the reserved words with their token codes, and the binary instruction-set
// files raq3v0.isN that carry them (container of container.h, tags "IN", "OP", "RS").
//
// The source of truth is the text table data/isa/q3v0.isa (format at its top); q3visbuild
// turns it into the binary files, the assembler reads those.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::formats {

inline constexpr size_t kIsKeywordRecordSize = 20; // "IN" and "RS" records
inline constexpr size_t kIsFormRecordSize = 16;    // "OP" records
inline constexpr size_t kIsNameField = 12;         // names of at most 11 characters
inline constexpr size_t kIsMaxTemplate = 3;        // opcode bytes a form begins with

// Token codes of the keyword records (the assembler's lexer returns them).
namespace tok {
inline constexpr uint16_t mnemonic0 = 263;  // no operand
inline constexpr uint16_t mnemonic1 = 264;  // one operand
inline constexpr uint16_t mnemonic2 = 265;  // two operands (the second may be left out)
inline constexpr uint16_t branch = 266;     // $expr, pair, [pair], !expr, bare expr (BR)
inline constexpr uint16_t testbranch = 267; // operand , $expr
inline constexpr uint16_t reg = 268;        // byte register word
inline constexpr uint16_t reg_pair = 269;   // register-pair word
inline constexpr uint16_t stack_ptr = 270;  // fixed special operand, also [SP+n]
inline constexpr uint16_t carry = 272;      // fixed special operand
inline constexpr uint16_t bank = 273;       // register-bank word
inline constexpr uint16_t status = 274;     // status word (bit operands of their own)
inline constexpr uint16_t constant_word = 279;
} // namespace tok

// Register codes the encoder relies on (values of the keyword records).
namespace regcode {
inline constexpr uint16_t X = 128, A = 129, C = 130, B = 131;
inline constexpr uint16_t AX = 64, BC = 65, DE = 70, HL = 71;
inline constexpr uint16_t PSW = 510;
} // namespace regcode

// Operand kinds of the parser's operand descriptors (the ones the classes test).
namespace opkind {
inline constexpr uint16_t reg = 1, pair = 4, absolute = 7, sfr = 11, sfrp = 12, expr = 16,
                          immediate = 19, relative = 20, ind = 21, ind_inc = 22, ind_dec = 23,
                          ind_disp = 24, ind_expr_reg = 25, ind_index = 26, mem_ind = 30, bank = 32,
                          reg_bit = 36, sfr_bit = 37, addr_bit = 38, carry = 41, stack_ptr = 42,
                          status = 43, status_bit = 46, special277 = 49, special276 = 50,
                          omitted = 51, special278 = 52, sfr_bitreg = 55, ind_bit = 32768;
} // namespace opkind

// One operand class of the forms: its code, its name in the text table, how the reference
// shows it, and how many bytes it appends after the template.
struct OperandClassInfo {
    uint16_t code;
    const char* name;   // spelling in q3v0.isa, e.g. "saddr.bit"
    const char* syntax; // operand as written in assembler source, e.g. "saddr.bit"
    uint8_t append;     // bytes appended behind the template
    const char* doc;    // one line for the reference
};
std::span<const OperandClassInfo> operand_classes();
const OperandClassInfo* operand_class(uint16_t code);
const OperandClassInfo* operand_class_by_name(std::string_view name);

struct InstructionForm {
    uint16_t class1 = 0; // 0: no operand
    uint16_t class2 = 0; // 0: no second operand
    std::array<uint8_t, kIsMaxTemplate> tmpl{};
    uint8_t length = 0;  // template bytes the instruction begins with (L)
    uint8_t size = 0;    // L plus the bytes the operands append
    uint8_t swap = 0;    // 0: operands in order only; else bit (swap&7) of byte (swap>>4)&7
    uint16_t access = 0; // SFR access requirement: selector low byte, right high byte
    uint16_t access_swapped = 0;
    // Text table only (not in the binary files):
    std::string template_text;   // e.g. "71 0A|b ff"
    uint16_t selectors = 0xFFFF; // bit n: the form is in raq3v0.isn
    int line = 0;
};

struct Mnemonic {
    std::string name; // upper case
    uint16_t token = 0;
    uint16_t value = 0;
    uint16_t first_form = 0;
    uint16_t form_count = 0;
};

struct ReservedWord {
    std::string name; // upper case
    uint16_t token = 0;
    uint16_t value = 0;
};

// One instruction set as one raq3v0.isN holds it; mnemonics and words sorted by name.
struct InstructionSet {
    uint8_t selector = 0;
    uint16_t file_version = 0x0100;
    std::vector<Mnemonic> mnemonics;
    std::vector<InstructionForm> forms;
    std::vector<ReservedWord> words;

    const Mnemonic* find_mnemonic(std::string_view name) const; // any case
    const ReservedWord* find_word(std::string_view name) const; // any case
    std::span<const InstructionForm> forms_of(const Mnemonic& m) const;
    // The form whose operand classes have these names ("A", "r_nA"); nullptr if none.
    const InstructionForm* find_form(std::string_view mnemonic,
                                     std::span<const std::string_view> class_names) const;
    // Register and pair words (tokens 268 and 269), in name order.
    std::vector<const ReservedWord*> registers(uint16_t token) const;
};

// The keyword lookup of the lexer: the name is upper-cased; 12 or more characters are never
// keywords; before the statement's mnemonic the instructions are searched first.
struct KeywordHit {
    const Mnemonic* mnemonic = nullptr;
    const ReservedWord* word = nullptr;
    explicit operator bool() const { return mnemonic || word; }
};
KeywordHit lookup_keyword(const InstructionSet& set, std::string_view name, bool mnemonic_seen);

// --- Text table ----------------------------------------------------------------------

// The whole table; each form knows the instruction sets it belongs to.
struct InstructionTable {
    uint16_t file_version = 0x0100;
    struct Entry {
        Mnemonic mnemonic;                  // first_form/form_count unused here
        std::vector<InstructionForm> forms; // in trial order
        uint16_t selectors = 0xFFFF;
        int line = 0;
    };
    std::vector<Entry> entries; // in table order
    std::vector<ReservedWord> words;
    std::vector<int> word_lines;
};

struct TableError {
    int line = 0;
    std::string message;
};

// Parses q3v0.isa; every fault is reported with its line and nothing partial is returned
// when errors is not empty afterwards.
bool parse_instruction_table(std::string_view text, InstructionTable& out,
                             std::vector<TableError>& errors);

// The instruction set for one selector (0-9): the entries and forms marked for it.
InstructionSet select_instruction_set(const InstructionTable& table, uint8_t selector);

// --- Binary files --------------------------------------------------------------------

std::vector<uint8_t> write_instruction_set_file(const InstructionSet& set);

// Reads and checks a raq3v0.isN image; on failure err holds the reason and out is untouched.
bool read_instruction_set_file(std::span<const uint8_t> file, InstructionSet& out,
                               std::string& err);

// "raq3v0.is" + the digit of the selector.
std::string instruction_set_file_name(uint8_t selector);

// --- Form matching (the encoder's view) ----------------------------------------------

// What the encoder tests against a form's classes.
struct OperandDesc {
    uint16_t kind = 0;
    uint16_t code = 0;  // register/pair code, SFR address, bank code, status code
    uint16_t code2 = 0; // second word of [pair+register]
    uint16_t value = 0; // absolute value of the expression (address, immediate, target)
    uint8_t bit = 0;    // bit number of bit operands
    uint16_t disp = 0;  // displacement of [pair+expr]
};

enum class ClassMatch { No, Yes, Rewritten };

// Tests one operand against a class; an SFR operand at or below sfr_saddr_limit is rewritten
// to its plain-address kind (expr or addr_bit) and Rewritten returned.
ClassMatch match_operand_class(uint16_t cls, OperandDesc& op, bool two_operands,
                               uint16_t sfr_saddr_limit);

struct FormChoice {
    const InstructionForm* form = nullptr;
    bool swapped = false;
    bool sfr_as_saddr = false; // an SFR operand became a plain address
};

// Tries the mnemonic's forms in order (restarting after a rewrite), as the encoder does.
// ops holds 0, 1 or 2 descriptors; a two-operand mnemonic written with one operand passes
// an opkind::omitted descriptor as the second.
FormChoice choose_form(const InstructionSet& set, const Mnemonic& m, std::span<OperandDesc> ops,
                       uint16_t sfr_saddr_limit = 0xFF1F);

// choose_form with its results remembered. The choice depends only on the mnemonic's forms
// and each operand's kind and codes, never on its value, so an instruction written with the
// same operand kinds again (the rule in dense code) is one table look-up.
class FormCache {
  public:
    FormChoice choose(const InstructionSet& set, const Mnemonic& m, std::span<OperandDesc> ops,
                      uint16_t sfr_saddr_limit = 0xFF1F);

  private:
    static constexpr size_t kSlots = 1024;
    struct Slot {
        uint64_t key[3] = {};
        bool used = false;
        FormChoice choice;
        uint16_t kind[2] = {}, code[2] = {};
        bool value_is_code[2] = {}; // rewritten to a plain address: the value became the code
    };
    const InstructionSet* set_ = nullptr;
    std::vector<Slot> slots_;
};

// Device values the field rules need for absolute operands.
struct EncodeContext {
    uint16_t location = 0; // address of the instruction
    uint16_t callt_low = 0x0040;
    uint16_t callf_low = 0x0800;
};

// The bytes of a chosen form with absolute operand values (no relocation): the template,
// the fields merged into it and the appended bytes. Used by tests and the reference.
std::vector<uint8_t> encode_absolute(const FormChoice& choice, std::span<const OperandDesc> ops,
                                     const EncodeContext& ctx);

// --- Reference ------------------------------------------------------------------------

// The Markdown instruction-set reference generated from the table.
std::string instruction_set_markdown(const InstructionTable& table);

} // namespace q3v::formats
