/*
 * Loads the fake plug-in under different file names and calls it through its C entry points. Copy
 * places NAME.so and NAME.tbl side by side in a scratch folder, opens the module and looks up
 * Gateway; the tests then compare return values, filled blocks and the log with that table. The
 * folder is declared before the copies, so they close their modules while it still exists. Blocks
 * and strings allocated by the module are freed by the test.
 */
#include "plugins/gateway/gateway.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// One loaded copy of the fake with its own table.
struct Copy {
    void* handle = nullptr;
    QvGatewayFn gateway = nullptr;
    Copy(const q3v::platform::testing::ScratchDir& dir, const std::string& name,
         const std::string& table) {
        // Opening the same file twice would give one module with one shared table, so each name
        // gets a real copy.
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / (name + ".so"));
        // Must be in place before the first Gateway call, which reads the table once and keeps it.
        dir.write(name + ".tbl", table);
        handle = ::dlopen((dir / (name + ".so")).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle)
            gateway = reinterpret_cast<QvGatewayFn>(::dlsym(handle, "Gateway"));
    }
    ~Copy() {
        if (handle)
            ::dlclose(handle);
    }
};

std::string Slurp(const std::string& path) {
    std::ifstream f(path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(FakePlugin, TwoCopiesAnswerFromTheirOwnTables) {
    q3v::platform::testing::ScratchDir dir;
    Copy ra(dir, "raq3v0p",
            "desc 1 0 1 0 520 asm\nmenu 3 1000 &Assembler Options...\nresult 0 0\n"
            "text 9 %D/%B.rel\ntext 6 %B.rel: %S %I%E$(RA) %S\n"
            "list 20 Debug Build\nlist 20 Release Build\nlist 20 Trace\nlist 7 a.inc\n"
            "list 7 b.inc\n");
    // The result line turns the usual 0 for code 0 into -1. With no menu or list lines, codes 3
    // and 20 fail as well.
    Copy lk(dir, "lkq3v0p", "desc 1 2 2 1 500 rel lib\nresult 0 -1\n");
    ASSERT_TRUE(ra.gateway && lk.gateway);

    QvToolContext ctx{};
    std::snprintf(ctx.currentSource, sizeof ctx.currentSource, "/w/p/src/main.asm");
    ctx.scope = 1;
    EXPECT_EQ(ra.gateway(0, &ctx, nullptr, nullptr), 0);
    EXPECT_EQ(lk.gateway(0, &ctx, nullptr, nullptr), -1);

    QvToolDescription d1{}, d2{};
    ASSERT_EQ(ra.gateway(2, &ctx, nullptr, &d1), 0);
    ASSERT_EQ(lk.gateway(2, &ctx, nullptr, &d2), 0);
    EXPECT_STREQ(d1.extensions, "asm");
    EXPECT_EQ(d1.version, 0x520u);
    EXPECT_STREQ(d2.extensions, "rel lib");
    EXPECT_EQ(d2.stage, 2);
    EXPECT_EQ(d2.goalProducer, 1u);

    QvMenuEntry* menu = nullptr;
    ASSERT_EQ(ra.gateway(3, &ctx, nullptr, &menu), 1);
    EXPECT_STREQ(menu[0].text, "&Assembler Options...");
    EXPECT_EQ(menu[0].command, 1000u);
    std::free(menu);
    EXPECT_EQ(lk.gateway(3, &ctx, nullptr, &menu), -1);

    char name[QV_PATH] = {};
    ASSERT_EQ(ra.gateway(9, &ctx, nullptr, name), 0);
    EXPECT_STREQ(name, "/w/p/src/main.rel");
    std::string rule(QV_RULE_TEXT, '\0');
    ASSERT_EQ(ra.gateway(6, &ctx, "$(DEP_main)", rule.data()), 0);
    EXPECT_STREQ(rule.c_str(), "main.rel: /w/p/src/main.asm $(DEP_main)\x1b$(RA) /w/p/src/main.asm");

    QvNameBlock first{};
    ASSERT_EQ(ra.gateway(20, &ctx, nullptr, &first), 0);
    std::vector<std::string> modes;
    // Only the chained blocks came from the heap; first is a local and must not be freed. next is
    // read before its block goes away.
    for (QvNameBlock* b = &first; b;) {
        modes.push_back(b->name);
        QvNameBlock* next = b->next;
        if (b != &first)
            std::free(b);
        b = next;
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"Debug Build", "Release Build", "Trace"}));
    // Fails before writing to out, so the stale next in first is not followed.
    EXPECT_EQ(lk.gateway(20, &ctx, nullptr, &first), -1);

    char* includes = nullptr;
    ASSERT_EQ(ra.gateway(7, &ctx, "/w/p/src/main.asm", &includes), 1);
    EXPECT_STREQ(includes, "a.inc b.inc");
    std::free(includes);
    EXPECT_EQ(ra.gateway(26, &ctx, nullptr, nullptr), -1);

    // One line for each call to this copy, in order. The field between the bars is empty because
    // none of these codes takes a name.
    EXPECT_EQ(Slurp(dir / "lkq3v0p.log"),
              "0 1 /w/p/src/main.asm||-1\n2 1 /w/p/src/main.asm||0\n"
              "3 1 /w/p/src/main.asm||-1\n20 1 /w/p/src/main.asm||-1\n");
    std::string raLog = Slurp(dir / "raq3v0p.log");
    EXPECT_NE(raLog.find("7 1 /w/p/src/main.asm|/w/p/src/main.asm|1\n"), std::string::npos);
}

TEST(FakePlugin, AbiVersionIsTheHeaders) {
    q3v::platform::testing::ScratchDir dir;
    // An empty table is enough, since the version does not come from it.
    Copy c(dir, "fake", "");
    ASSERT_TRUE(c.handle);
    auto abi = reinterpret_cast<QvGatewayAbiVersionFn>(::dlsym(c.handle, "GatewayAbiVersion"));
    ASSERT_TRUE(abi);
    EXPECT_EQ(abi(), QV_GATEWAY_ABI);
}

} // namespace
