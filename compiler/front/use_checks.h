// Checks made while expressions are built: variables read before they are assigned, SFR and
// SFR-bit access rights, expression statements computed for nothing, operator mixes that want
// parentheses, unsigned values compared with negative constants, and assignments used as
// conditions. They set flag bits in symbol records and never change the tree.
#pragma once

#include <cstdint>

namespace q3v::front {

// refSet and w505off are declared in pending.h, which the spine includes.
void refSet(std::uint32_t op, std::uint32_t first, std::uint32_t second, std::uint32_t file,
            std::uint32_t line);
void refCheck(std::uint32_t expr);

// The expression-statement watch.
void w505lock(std::uint32_t op, std::uint32_t line);
void w505free();
void w505check(std::uint32_t file);
void w505off();

void ambiguousOp(std::uint32_t op, std::uint32_t left, std::uint32_t right);
void outRangeComp(std::uint32_t left, std::uint32_t right);
void isAssign(std::uint32_t cond, std::uint32_t file, std::uint32_t line);

} // namespace q3v::front
