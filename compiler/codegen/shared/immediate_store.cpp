#include "compiler/codegen/shared/immediate_store.h"

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/opcodes.h"

namespace q3v::cg {
namespace {

constexpr std::uint32_t kShortFirst = 0xFE20, kShortLast = 0xFF1F;
// mov saddr-number,#imm and movw saddr-number,#imm.
constexpr std::uint8_t kByteNumImm = 23, kWordNumImm = 38;

} // namespace

bool immediate_store(bool word, std::uint32_t addr, std::uint32_t value) {
    const std::uint32_t last = addr + (word ? 1 : 0);
    if (addr < kShortFirst || last > kShortLast) return false;
    if (!word)
        cemit4(op::kMov, kByteNumImm, addr, value & 0xFF);
    else if ((addr & 1) == 0)
        cemit4(op::kMovw, kWordNumImm, addr, value & 0xFFFF);
    else {
        cemit4(op::kMov, kByteNumImm, addr + 1, (value >> 8) & 0xFF);
        cemit4(op::kMov, kByteNumImm, addr, value & 0xFF);
    }
    return true;
}

} // namespace q3v::cg
