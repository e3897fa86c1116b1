// The output pass's list preprocessor on arbitrary source bytes: the preprocess list of the
// input, written to memory, in three modes: every list flag off; strict mode with Shift-JIS
// and every flag on; "//" and nested comments with expanded macros, paged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compiler/core/common_block.h"
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/output/ppl.h"

namespace cc = q3v::core;
namespace ppl = q3v::lo::ppl;

namespace {

char g_scratch[] = "/tmp/q3vfuzzpplXXXXXX";
std::string g_source;

cc::CommData block_for(int mode) {
    cc::CommData b{};
    b.stamp = cc::kCommStamp;
    (void)cc::set_field(b.prog_word, "CCQ3V0");
    (void)cc::set_field(b.tmp_dir, std::string(g_scratch) + "/");
    (void)cc::set_field(b.tmp_base, "CC000001");
    (void)cc::set_field(b.source_name, g_source);
    b.line_width = mode == 2 ? 72 : 132;
    b.page_length = mode == 2 ? 20 : 0;
    b.tab_width = 8;
    b.kanji_code = mode == 1 ? 2 : 1;
    b.portability = mode == 1 ? 1 : 0;
    b.lang_ext = mode == 2 ? 3 : 0;
    b.macro_count = 2;
    (void)cc::set_field(b.macros[0], "D=1");
    (void)cc::set_field(b.macros[1], "U");
    return b;
}

const std::uint8_t kFlags[] = {0, 0x3F, ppl::kFcDef | ppl::kFcPage};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::mkdtemp(g_scratch) == nullptr) std::abort();
    g_source = std::string(g_scratch) + "/u.c";
    ::setenv("Q3V_REGISTRY", (std::string(g_scratch) + "/registry").c_str(), 1);
    ::setenv("INCQ3V", g_scratch, 1);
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
        cc::setcomdata(&b);
        cc::initq3vkanji();
        char* buf = nullptr;
        std::size_t len = 0;
        std::FILE* out = ::open_memstream(&buf, &len);
        std::FILE* in = std::fopen(g_source.c_str(), "rb");
        if (out != nullptr && in != nullptr) {
            ppl::Ppl p(b, out, nullptr);
            p.flags = kFlags[mode];
            p.header.fc_page = (p.flags & ppl::kFcPage) != 0;
            p.run(in, g_source);
        }
        if (in != nullptr) std::fclose(in);
        if (out != nullptr) std::fclose(out);
        std::free(buf);
        cc::setcomdata(nullptr);
    }
    return 0;
}
