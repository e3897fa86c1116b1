// The jump optimiser's view of one instruction record: its size in bytes (branches counted
// with their longest form) and its class, from one table by opcode and mode.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <cstdint>

namespace q3v::jo {

// Record classes of the list builder.
enum RecClass : int {
    kClassBranchOp1 = 1, // br to a label, the conditional branches: the label in op1
    kClassLabel = 2,     // a label record
    kClassBranchOp3 = 3, // dbnz in its label form, bt, bf: the label in op3
    kClassNoCode = 4,    // neither code nor the end of a run of code (deleted, pseudo records)
    kClassOther = 5,     // any other record
};

// Classes of the dead-code scan behind an unconditional branch.
enum RemoveClass : int {
    kKeep = 0,    // a record that stays (line, variable and other pseudo records)
    kRemove = 1,  // code that is deleted
    kStop = 2,    // the function's end: the scan ends
    kUnknown = 3, // no class: an internal error
};

// The size in bytes; an opcode or mode the table does not name raises message 101 with
// the "opc = %d opt = %d" line and counts 0.
std::uint32_t byte_tbl(const cg::OpRec& r);
// The internal-error line "opc = %d opt = %d" (or "opc = %d") of a record and message 101.
void bad_record(int line, const cg::OpRec& r, bool with_mode = true);
// Whether the table names the opcode and mode (no message).
bool size_known(std::uint8_t op, std::uint8_t mode);
// The record's class, and its size through byte_tbl.
RecClass chk_code(const cg::OpRec& r, std::uint32_t& size);
// The class alone (no size, no message).
RecClass record_class(const cg::OpRec& r);
// The class of the dead-code scan; kUnknown for an opcode it does not name.
RemoveClass chkopc(std::uint8_t op);

} // namespace q3v::jo
