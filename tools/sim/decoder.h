// The simulator's decoder, generated at run time from the instruction-set table
// (data/isa/q3v0.isa) so that decoding and assembling read the same forms.
//
// Every form of the table is expanded over the field values its operand classes allow
// (registers, pairs, bits, indirect sub-codes, banks, callt and callf fields) into opcode
// keys; the keys fill a 256-entry dispatch whose entries are either a candidate list or,
// for a prefix byte, a second 256-entry table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/instruction_set.h"

namespace q3v::sim {

// Where an appended byte of a form sits in the instruction (-1: the form has none).
struct ByteSlots {
    int8_t ss = -1; // saddr / saddrp
    int8_t ff = -1; // sfr / sfrp
    int8_t nn = -1; // immediate byte or [HL+byte] displacement
    int8_t ll = -1; // 16-bit value (hh follows)
    int8_t dd = -1; // relative displacement
    int8_t aa = -1; // CALLF low address byte
};

// One form of the table as the simulator sees it.
struct SimForm {
    std::string mnemonic; // upper case
    const formats::InstructionForm* form = nullptr;
    uint16_t selectors = 0xFFFF;
    char field = 0;         // 'r', 'p', 'b', 'i', 'k', 't', 'f' or 0
    int8_t field_byte = -1; // template byte the field is ORed into
    std::array<uint8_t, formats::kIsMaxTemplate> tmpl{};
    uint8_t length = 0; // template bytes
    uint8_t size = 0;   // whole instruction
    ByteSlots slots;
    std::string text; // "MOV A,rx" for messages and traces
};

// A decoded instruction: the form, the value of its field and its bytes.
struct Decoded {
    const SimForm* form = nullptr;
    uint8_t field = 0;
    uint8_t size = 0;
    std::array<uint8_t, 8> bytes{};

    uint8_t byte_at(int8_t slot) const { return slot < 0 ? 0 : bytes[size_t(slot)]; }
    uint16_t word_at(int8_t slot) const {
        return slot < 0 ? 0 : uint16_t(bytes[size_t(slot)] | bytes[size_t(slot) + 1] << 8);
    }
};

// The field values a form's operand classes allow, e.g. {0, 2, 3, 4, 5, 6, 7} for "rx".
std::vector<uint8_t> field_values(const SimForm& f);

class Decoder {
  public:
    // Builds the dispatch for the forms of one instruction-set selector (the device's).
    // Fails with err naming the form when a template cannot be read or two forms of
    // different mnemonics claim the same bytes.
    static bool build(const formats::InstructionTable& table, uint8_t selector, Decoder& out,
                      std::string& err);

    // Decodes the instruction whose bytes `fetch` returns (offset 0 first); false when
    // the bytes match no form.
    bool decode(const std::function<uint8_t(unsigned)>& fetch, Decoded& out) const;

    // Every form of the selector, in table order.
    const std::vector<SimForm>& forms() const { return forms_; }

    // The instruction bytes of a form with the given field value and appended bytes
    // (zeros where absent): the inverse of decode, for tests.
    static std::vector<uint8_t> encode(const SimForm& f, uint8_t field,
                                       const std::vector<uint8_t>& appended = {});

  private:
    struct Candidate {
        uint16_t form = 0; // index into forms_
        uint8_t field = 0;
        uint8_t key_len = 0; // bytes of the key checked
        std::array<uint8_t, formats::kIsMaxTemplate> key{};
    };
    struct Entry {
        std::vector<Candidate> candidates; // most specific first
        int sub = -1;                      // index into subs_ for a prefix byte
    };
    std::vector<SimForm> forms_;
    std::array<Entry, 256> top_{};
    std::vector<std::array<Entry, 256>> subs_;
};

// Parses the text table; false with err (line: message) on faults.
bool load_instruction_table(const std::string& path, formats::InstructionTable& out,
                            std::string& err);

} // namespace q3v::sim
