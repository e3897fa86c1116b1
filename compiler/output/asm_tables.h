// Interrupt vectors and function-table entries of the assembler source: the same sections,
// groups and addresses as the object's, one entry line per slot, into the code.
#pragma once

#include "compiler/output/asm_data.h"

#include <vector>

namespace q3v::lo {

struct AsmTableSettings {
    bool e_mode = false;           // -ZF: vectors are br entries in the table at the base
    std::uint16_t vector_base = 0; // vector-table base address
    bool banks = false;            // the device has banks: 8-byte function-table entries
};

void put_vect(AsmText& text, AsmDataEnv& env, const std::vector<cg::OpRec>& recs,
              const AsmTableSettings& set);
void put_functbl(AsmText& text, AsmDataEnv& env, const std::vector<cg::OpRec>& recs,
                 const AsmTableSettings& set);

} // namespace q3v::lo
