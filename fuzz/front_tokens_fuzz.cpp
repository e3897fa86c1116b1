// The front end's preprocessor and lexer on arbitrary source bytes: the pass runs with the
// token listing in place of the parse, in a scratch folder, with the staged message file.
// Each input is tried in three modes: plain, strict with Shift-JIS, and with "//" and
// nested comments.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "compiler/core/common_block.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front.h"
#include "fuzz/source_block.h"

namespace cc = q3v::core;
namespace fs = std::filesystem;

namespace {

char g_scratch[] = "/tmp/q3vfuzzfrontXXXXXX";
std::string g_source;

cc::CommData block_for(int mode) {
    cc::CommData b = q3v::fuzz::source_block(g_scratch, g_source, mode);
    b.warning_level = 2;
    b.mem_model = 1;
    return b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_source = q3v::fuzz::make_scratch(g_scratch);
    ::setenv("HOMEQ3V0", Q3V_STAGE_BIN "/", 1);
    ::unsetenv("CCQ3V_ERRNUM");
    q3v::front::set_listing(q3v::front::Listing::Tokens);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!q3v::fuzz::write_source(g_source, data, size)) return 0;
    for (int mode = 0; mode < 3; ++mode) {
        cc::CommData b = block_for(mode);
        q3v::front::sa(&b);
        cc::tmpfile_cleanup(b);
    }
    return 0;
}
