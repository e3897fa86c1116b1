// What the plug-in benchmarks share: the timer, the plug-in loaded as the environment loads
// it, the context of a scratch project, and its folder with an empty stand-in for the
// plug-in's tool.
#pragma once

#include "plugins/gateway/gateway.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace q3v::bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The plug-in's Gateway; the program ends when it cannot be loaded.
inline QvGatewayFn LoadGateway(const char* program, const char* path) {
    void* module = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    auto gateway = module ? reinterpret_cast<QvGatewayFn>(::dlsym(module, "Gateway")) : nullptr;
    if (!gateway) {
        std::fprintf(stderr, "%s: cannot load %s\n", program, path);
        std::exit(1);
    }
    return gateway;
}

// The context of a project `project` in `dir` of series Q3V0.OX with the tools in bin/,
// Japanese texts and the debug mode.
inline std::unique_ptr<QvToolContext> BenchContext(const std::filesystem::path& dir,
                                                   const std::string& device,
                                                   const std::string& project = "p.prj") {
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "%s", project.c_str());
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "bin");
    std::snprintf(ctx->deviceFile, sizeof ctx->deviceFile, "%s", device.c_str());
    ctx->languageId = 17;
    ctx->debugMode = 1;
    return ctx;
}

// A new folder below /tmp holding bin/TOOL.
inline std::filesystem::path ScratchProject(const std::string& tag, const std::string& tool) {
    std::string name = "/tmp/q3v-bench-" + tag + "-XXXXXX";
    const char* made = ::mkdtemp(name.data());
    if (!made)
        std::exit(1);
    const std::filesystem::path dir = made;
    std::filesystem::create_directories(dir / "bin");
    std::ofstream(dir / "bin" / tool);
    return dir;
}

} // namespace q3v::bench
