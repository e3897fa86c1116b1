// The code-information trailer of the assembler source: after END, a comment block with each
// function's file, name, line, where its result and parameters live and its size, clocks and
// stack use, followed by the calls it makes with the same details.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::lo {

// Size, clocks and stack maximum of one finished function, in the order of the functions.
struct FuncFigures {
    std::uint32_t size = 0, clocks = 0, stack = 0;
};

struct InfoSources {
    std::function<std::string(std::uint32_t pos)> text;      // a name at a $11 position
    std::function<std::string(const std::string&)> fullpath; // a file name made absolute
    std::function<int(int)> is_lead;                         // double-byte lead bytes
};

// The trailer text; false when the records are malformed (the text so far is kept).
bool put_codeinfo(const std::vector<cg::InfoRec>& infos, const std::vector<FuncFigures>& sizes,
                  const InfoSources& src, std::string& out);

// Where a register number places a value of a type code ("" for a number without a name).
std::string info_regname(std::uint32_t reg, std::uint32_t type);
// The C name of a type code ("" for a code without one).
std::string_view info_typename(std::uint32_t type);

} // namespace q3v::lo
