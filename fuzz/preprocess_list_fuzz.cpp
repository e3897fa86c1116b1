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
#include "fuzz/source_block.h"

namespace cc = q3v::core;
namespace ppl = q3v::lo::ppl;

namespace {

char g_scratch[] = "/tmp/q3vfuzzpplXXXXXX";
std::string g_source;

cc::CommData block_for(int mode) {
    cc::CommData b = q3v::fuzz::source_block(g_scratch, g_source, mode);
    b.line_width = mode == 2 ? 72 : 132;
    b.page_length = mode == 2 ? 20 : 0;
    b.tab_width = 8;
    return b;
}

const std::uint8_t kFlags[] = {0, 0x3F, ppl::kFcDef | ppl::kFcPage};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_source = q3v::fuzz::make_scratch(g_scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!q3v::fuzz::write_source(g_source, data, size)) return 0;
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
