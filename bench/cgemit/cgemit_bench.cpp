// Throughput of the code generator's emitter: nanoseconds per record written through
// cemit5 for a typical mix, with the local peephole on and off, at 1x and 10x the records.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/common_block.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

using namespace q3v;
using namespace q3v::cg;

namespace {

core::CommData block;
NormalModel normal;
MemorySymbols syms;
std::uint32_t x, w, arr;

// One round of ten records, as expression code writes them.
void round(std::uint32_t i) {
    cemit5(1, 1, AX, i & 0xFF, 0);     // movw ax,#n
    cemit5(1, 30, BC, AX, 0);          // movw bc,ax (merged when the peephole is on)
    cemit5(10, 5, A, x, 0);            // mov a,x
    cemit5(12, 2, A, 3, 0);            // add a,#3
    cemit5(10, 17, A, w, 0);           // mov !w,a
    cemit5(19, 3, x, 0, i & 7);        // cmp x,#n
    cemit3(73, 5, i & 0x7FFF);         // bz
    cemit5(1, 11, AX, arr, 0);         // word from a char array: three byte moves
    cemit5(3, 1, DE, 1, 0);            // addw de,#1 -> incw de
    cemit4(208, 0, 1, i);              // line
}

double run(std::uint32_t records, std::uint32_t peephole) {
    oprfile = core::vcreate("$30", 120);
    peepholeopt = peephole;
    oprinit();
    for (auto& p : winpos)
        p = 0;
    auto start = std::chrono::steady_clock::now();
    for (std::uint32_t i = 0; i < records / 10; ++i)
        round(i);
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count() /
                records;
    core::vclose(oprfile, 0);
    return ns;
}

} // namespace

int main() {
    // A folder of its own: two runs side by side must not share the record files.
    std::string made = (std::filesystem::temp_directory_path() / "q3vcgbenchXXXXXX").string();
    if (::mkdtemp(made.data()) == nullptr) {
        std::perror("cgemit_bench: temporary folder");
        return 1;
    }
    const std::string dir = made;
    block.stamp = core::kCommStamp;
    std::snprintf(block.tmp_dir, sizeof block.tmp_dir, "%s/", dir.c_str());
    std::snprintf(block.tmp_base, sizeof block.tmp_base, "CGBENCH");
    core::setcomdata(&block);
    core::vinit();
    bind_model(&normal);
    bind_symbols(&syms);
    x = syms.declare({.name = "x", .storage = 0x20});
    w = syms.declare({.name = "w"});
    arr = syms.declare({.name = "arr", .type_kind = 20, .elem_kind = 1, .size = 8});
    regreset();
    hl_regreset();
    aryoptflag = t_questflag = 1;
    for (std::uint32_t peephole : {1u, 0u}) {
        double one = run(1'000'000, peephole), ten = run(10'000'000, peephole);
        std::printf("peephole %-3s  1x: %6.1f ns/record  10x: %6.1f ns/record  (ratio %.2f)\n",
                    peephole ? "on" : "off", one, ten, ten / one);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
