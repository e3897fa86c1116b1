// Project files through raq3v0p's start-up and save: whatever the bytes, codes 0 and 8 come
// back, and a file the plug-in wrote reads back to the same file (start-up and save again
// change nothing).
#include "plugins/gateway/gateway.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& Folder() {
    // A plain array: the handler that removes the folder at the end (a replay under CTest
    // runs this every time) may still read it after the static objects are gone.
    static char name[] = "/tmp/q3v-fuzz-prj-XXXXXX";
    static const std::filesystem::path dir = [] {
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        std::filesystem::create_directory(std::filesystem::path(made) / "bin");
        std::ofstream(std::filesystem::path(made) / "bin/raq3v0");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(name, ec);
        });
        return std::filesystem::path(made);
    }();
    return dir;
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = Folder();
    const auto prj = dir / "p.prj";
    std::ofstream(prj, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    static const char* const kSources[] = {"a.asm", "src/b.asm", "/abs/c.asm"};
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "bin");
    ctx->languageId = 17;
    ctx->debugMode = 1;
    ctx->sources = kSources;
    ctx->sourceCount = 3;
    if (Gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr) != 0)
        return 0;
    if (Gateway(QV_SAVE_OPTIONS, ctx.get(), nullptr, nullptr) == 0) {
        const std::string first = Read(prj);
        if (Gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr) != 0 ||
            Gateway(QV_SAVE_OPTIONS, ctx.get(), nullptr, nullptr) != 0 || Read(prj) != first)
            std::abort();
    }
    Gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr);
    return 0;
}
