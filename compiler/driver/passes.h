// The compiler passes as the driver sees them: one entry per pass, each taking the address of
// the driver's common data block and returning 0 after a normal run or 1 after an abort, plus
// the close routines and in-file-operation flags that the clean-up and the interrupt handler
// use. The real program binds the pass libraries; tests bind passes of their own.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace q3v::driver {

using PassEntry = int (*)(core::CommData* block);
using PassCloser = int (*)(std::FILE* stream);

struct PassTable {
    PassEntry sa = nullptr;  // front end
    PassEntry xo = nullptr;  // cross-reference list
    PassEntry cg = nullptr;  // code generator, normal model
    PassEntry cgs = nullptr; // code generator, static model
    PassEntry po = nullptr;  // peephole optimiser
    PassEntry jo = nullptr;  // jump optimiser
    PassEntry lo = nullptr;  // output pass
    PassCloser safclose = nullptr;
    PassCloser xofclose = nullptr;
    PassCloser lofclose = nullptr;
    const volatile std::uint32_t* safileflag = nullptr;
    const volatile std::uint32_t* xofileflag = nullptr;
    const volatile std::uint32_t* lofileflag = nullptr;
};

// The names of the entries that the compilation the block describes would call and that are
// missing, blank-separated ("" when every one is there).
std::string missing_passes(const PassTable& passes, const core::CommData& block);

} // namespace q3v::driver
