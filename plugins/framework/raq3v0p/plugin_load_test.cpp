// raq3v0p loaded as the environment loads it: only the two functions, its own state beside
// another plug-in's, the process's locale untouched.
#include "plugins/gateway/gateway.h"

#include "platform/scratch_dir_for_tests.h"

#include <clocale>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Owns one loaded library for the length of a scope. A failed dlopen leaves both members null, so
// the test checks gateway before calling it. RTLD_LOCAL keeps each library's symbols out of the
// global scope, and looking up Gateway through its own handle lets two libraries export the same
// name.
struct Module {
    explicit Module(const std::string& path) : handle(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (handle)
            gateway = reinterpret_cast<QvGatewayFn>(::dlsym(handle, "Gateway"));
    }
    ~Module() {
        if (handle)
            ::dlclose(handle);
    }
    void* handle;
    QvGatewayFn gateway = nullptr;
};

TEST(PluginLoad, AnswersBesideAnotherPluginWithoutTouchingTheLocale) {
    q3v::platform::testing::ScratchDir d;
    // An empty file is enough: the plug-in has to find the tool on PATH, not run it, and
    // desc.exePath must name this file below.
    d.write("raq3v0", "");
    std::filesystem::copy_file(FAKEPLUGIN_PATH, d / "fake.so");
    d.write("fake.tbl", "desc 1 0 2 0 500 c\nlist 21 Other Mode\n");
    q3v::platform::testing::ScopedEnv path("PATH", d.path().c_str());
    // Declared after d and path, so both libraries are closed before the folder and the
    // environment setting are released.
    Module ra(RAQ3V0P_PATH), fake(d / "fake.so");
    ASSERT_TRUE(ra.gateway && fake.gateway);
    EXPECT_EQ(::dlsym(ra.handle, "GatewayAbiVersion") != nullptr, true);
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", d.path().c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    ctx->languageId = 17;
    ctx->debugMode = 1;
    // With a null argument setlocale only reads the current setting. The copy into a string
    // matters because a later call may overwrite the buffer it returns.
    const std::string locale_before = std::setlocale(LC_ALL, nullptr);

    // A query ahead of QV_GATEWAY_INIT must fail and leave the caller's block as it was, here
    // still zeroed.
    QvNameBlock before{};
    EXPECT_EQ(ra.gateway(QV_GET_CURRENT_BUILD_MODE, ctx.get(), nullptr, &before), -1);
    EXPECT_EQ(before.name[0], '\0');
    ASSERT_EQ(ra.gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), 0);
    ASSERT_EQ(fake.gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), 0);
    QvNameBlock a{}, b{};
    EXPECT_EQ(ra.gateway(QV_GET_CURRENT_BUILD_MODE, ctx.get(), nullptr, &a), 0);
    EXPECT_EQ(fake.gateway(QV_GET_CURRENT_BUILD_MODE, ctx.get(), nullptr, &b), 0);
    EXPECT_STREQ(a.name, "Debug Build");
    EXPECT_STREQ(b.name, "Other Mode");
    QvToolDescription desc{};
    EXPECT_EQ(ra.gateway(QV_GET_TOOL_INFO, ctx.get(), nullptr, &desc), 0);
    EXPECT_EQ(std::string(desc.exePath), d / "raq3v0");
    EXPECT_EQ(desc.version, 0x520u);
    EXPECT_EQ(ra.gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr), 0);
    // After its terminate raq3v0p refuses queries, while the other plug-in still answers:
    // neither's state reaches the other.
    EXPECT_EQ(ra.gateway(QV_GET_TOOL_INFO, ctx.get(), nullptr, &desc), -1);
    EXPECT_EQ(fake.gateway(QV_GET_CURRENT_BUILD_MODE, ctx.get(), nullptr, &b), 0);
    // A second init after terminate has to work too, here with another language, so the locale
    // check below covers both inits.
    ctx->languageId = 9;
    EXPECT_EQ(ra.gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), 0);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale_before);
    EXPECT_FALSE(std::filesystem::exists(d / "p.prj")); // nothing to take over: no write
}

} // namespace
