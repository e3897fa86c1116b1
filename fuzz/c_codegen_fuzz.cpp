// C text through the front end and, when it compiled without an error, the normal-model code
// generator (or with Q3V_FUZZ_STATIC the static model's, by default -SM4 -ZM: register,
// work-area and common-area places; Q3V_FUZZ_SM=N and Q3V_FUZZ_ZM=N in the environment pick
// another common-area size and work-area level), both in process on the records the front
// end leaves resident: no crash, hang or sanitizer report whatever the source (internal
// checks end the pass through its abort point).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "compiler/core/common_block.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front.h"
#include "fuzz/source_block.h"

#ifdef Q3V_FUZZ_STATIC
extern "C" int cgs(q3v::core::CommData* block);
#else
extern "C" int cg(q3v::core::CommData* block);
#endif

namespace {

char g_scratch[] = "/tmp/q3vfuzzcgXXXXXX";
std::string g_source;
#ifdef Q3V_FUZZ_STATIC
std::uint16_t g_static_size = 4;
std::uint16_t g_mem_mode = 1;

// A setting of the environment, within 0-max, or def.
std::uint16_t env_setting(const char* name, std::uint16_t def, unsigned max) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == 0) return def;
    unsigned long n = std::strtoul(v, nullptr, 10);
    return static_cast<std::uint16_t>(n > max ? max : n);
}
#endif

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_source = q3v::fuzz::make_scratch(g_scratch);
    ::setenv("HOMEQ3V0", Q3V_STAGE_BIN "/", 1);
    ::setenv("CCQ3V_ERRNUM", "1000", 1);
    q3v::front::set_listing(q3v::front::Listing::None);
#ifdef Q3V_FUZZ_STATIC
    g_static_size = env_setting("Q3V_FUZZ_SM", 4, 16);
    g_mem_mode = env_setting("Q3V_FUZZ_ZM", 1, 2);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!q3v::fuzz::write_source(g_source, data, size)) return 0;
    q3v::core::CommData b = q3v::fuzz::unit_block(g_scratch, g_source, Q3V_STAGE_DEV);
    b.code_bits = 0x201;
#ifdef Q3V_FUZZ_STATIC
    b.mem_model = 2;
    b.static_size = g_static_size;
    b.mem_mode = g_mem_mode;
    if (q3v::front::sa(&b) == 0 && b.error_count == 0) (void)cgs(&b);
#else
    // The driver's defaults of the normal model: code bits 0x201, char results as words.
    b.mem_model = 1;
    b.reg_flags = 15;
    b.flag_26875 = 1;
    if (q3v::front::sa(&b) == 0 && b.error_count == 0) (void)cg(&b);
#endif
    q3v::core::tmpfile_cleanup(b);
    return 0;
}
