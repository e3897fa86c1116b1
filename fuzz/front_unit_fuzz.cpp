// The whole front end on arbitrary C text: preprocessing, the parse with every declaration,
// statement, expression and initialiser check, and the record files written, for a chip
// with registers and interrupt sources; no dump. Each input runs in the normal model and in
// the static model with the "__MOBILE__" declarations.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compiler/core/common_block.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front.h"
#include "fuzz/source_block.h"

namespace cc = q3v::core;

namespace {

char g_scratch[] = "/tmp/q3vfuzzunitXXXXXX";
std::string g_source;

cc::CommData block_for(int mode) {
    cc::CommData b = q3v::fuzz::unit_block(g_scratch, g_source, Q3V_STAGE_DEV);
    b.mem_model = mode == 1 ? 2 : 1;
    b.code_bits = mode == 1 ? 0x41010000u : 0x1000000u;
    b.promo_ext = mode == 1 ? 2 : 0;
    return b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::mkdtemp(g_scratch) == nullptr) std::abort();
    g_source = std::string(g_scratch) + "/u.c";
    ::setenv("HOMEQ3V0", Q3V_STAGE_BIN "/", 1);
    ::setenv("Q3V_REGISTRY", (std::string(g_scratch) + "/registry").c_str(), 1);
    ::setenv("INCQ3V", g_scratch, 1);
    ::setenv("CCQ3V_ERRNUM", "1000", 1);
    q3v::front::set_listing(q3v::front::Listing::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    if (std::FILE* f = std::fopen(g_source.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    for (int mode = 0; mode < 2; ++mode) {
        cc::CommData b = block_for(mode);
        q3v::front::sa(&b);
        cc::tmpfile_cleanup(b);
    }
    return 0;
}
