/*
 * Binds the pass libraries linked into the program to the driver's pass table, including the
 * closers and busy flags of those passes that have them.
 */
#include "compiler/driver/real_passes.h"

#include "compiler/front/front.h"
#include "compiler/optimize/jump/jo.h"
#include "compiler/optimize/po.h"
#include "compiler/optimize/xref/xo.h"
#include "compiler/output/lo.h"

// Declared by hand with C linkage, so the signature must stay equal to PassEntry; the linker would
// not notice a difference.
extern "C" int cg(q3v::core::CommData* block);
extern "C" int cgs(q3v::core::CommData* block);

namespace q3v::driver {

PassTable real_pass_table() {
    PassTable passes;
    passes.sa = front::sa;
    passes.safclose = front::safclose;
    passes.safileflag = &front::safileflag;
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
    return passes;
}

} // namespace q3v::driver
