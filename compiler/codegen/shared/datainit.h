// Initial values of static variables (and of automatic aggregates written into the code) as
// data items. Both memory models read the same initialiser trees into the same items; what
// differs is which opcode the items take, whether functions live in banks, and whether
// floating types exist.
#pragma once

#include <cstdint>

namespace q3v::cg {

struct InitModel {
    // 210 for data of a data section, 212 while an image is written inside the code.
    std::uint8_t (*item_op)();
    // Banked functions in the unit: a function's address is then stored with its bank.
    bool (*banks)();
    // A pointer stored as four bytes (null: none).
    bool (*bank_ptr)(std::uint32_t type);
    // The extension-table address of a function reached through the table, else 0.
    std::uint32_t (*flash_table)(std::uint32_t sym);
    // The call-kind byte stored after a banked function's address (null without banks).
    std::uint32_t (*call_kind)(std::uint32_t sym);
    // Floating types have data of their own; without them a floating variable is no
    // initialisable kind.
    bool floats;
};

// Writes the variable's initial value as data items (each counted in inum); non-zero on a
// failure the caller reports (751 for data, 750 for a local image).
int datainit(const InitModel& model, std::uint32_t sym, std::uint32_t init);
// The expression that initialises an automatic structure or union (`struct s b = a;`), to be
// assigned; 0 for a braced list, which is copied from an image.
std::uint32_t aggregate_expression(std::uint32_t type, std::uint32_t init);
// A definition with its initialiser: 206, the items, 206 rewritten with the item count and
// the size (the variable's typesize, which the caller has taken); 751 on a failure.
void define_with_init(const InitModel& model, std::uint32_t sym, std::uint32_t init,
                      std::uint32_t size);

} // namespace q3v::cg
