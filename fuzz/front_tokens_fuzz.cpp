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

namespace cc = q3v::core;
namespace fs = std::filesystem;

namespace {

char g_scratch[] = "/tmp/q3vfuzzfrontXXXXXX";
std::string g_source;

cc::CommData block_for(int mode) {
    cc::CommData b{};
    b.stamp = cc::kCommStamp;
    (void)cc::set_field(b.prog_word, "CCQ3V0");
    (void)cc::set_field(b.tmp_dir, std::string(g_scratch) + "/");
    (void)cc::set_field(b.tmp_base, "CC000001");
    (void)cc::set_field(b.source_name, g_source);
    b.warning_level = 2;
    b.mem_model = 1;
    b.kanji_code = mode == 1 ? 2 : 1;
    b.portability = mode == 1 ? 1 : 0;
    b.lang_ext = mode == 2 ? 3 : 0;
    b.macro_count = 2;
    (void)cc::set_field(b.macros[0], "D=1");
    (void)cc::set_field(b.macros[1], "U");
    return b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::mkdtemp(g_scratch) == nullptr) std::abort();
    g_source = std::string(g_scratch) + "/u.c";
    ::setenv("HOMEQ3V0", Q3V_STAGE_BIN "/", 1);
    ::setenv("Q3V_REGISTRY", (std::string(g_scratch) + "/registry").c_str(), 1);
    ::setenv("INCQ3V", g_scratch, 1);
    ::unsetenv("CCQ3V_ERRNUM");
    q3v::front::set_listing(q3v::front::Listing::Tokens);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    if (std::FILE* f = std::fopen(g_source.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    for (int mode = 0; mode < 3; ++mode) {
        cc::CommData b = block_for(mode);
        q3v::front::sa(&b);
        cc::tmpfile_cleanup(b);
    }
    return 0;
}
