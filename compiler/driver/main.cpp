// ccq3v0: the C compiler driver, bound to the pass libraries that exist; a pass that is not
// there yet ends the run with the list of the missing ones when the sequence reaches it.
#include "compiler/driver/driver.h"
#include "compiler/front/front.h"
#include "compiler/optimize/jump/jo.h"
#include "compiler/optimize/po.h"
#include "compiler/optimize/xref/xo.h"
#include "compiler/output/lo.h"

extern "C" int cg(q3v::core::CommData* block);
extern "C" int cgs(q3v::core::CommData* block);

int main(int argc, char** argv) {
    q3v::driver::PassTable passes;
    passes.sa = q3v::front::sa;
    passes.safclose = q3v::front::safclose;
    passes.safileflag = &q3v::front::safileflag;
    passes.xo = xo;
    passes.xofclose = xofclose;
    passes.xofileflag = &xofileflag;
    passes.cg = cg;
    passes.cgs = cgs;
    passes.po = po;
    passes.jo = jo;
    passes.lo = lo;
    passes.lofclose = lofclose;
    passes.lofileflag = &lofileflag;
    return q3v::driver::driver_main(argc, argv, passes);
}
