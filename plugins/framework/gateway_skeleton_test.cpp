// The Gateway rules every plug-in keeps, whatever its table holds: only code 0 before a
// successful start-up, missing arguments and unknown codes refused, exceptions answered -1.
#include "plugins/framework/gateway_skeleton.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace q3v::plugin;

namespace {

const q3v::ui::StringEntry kStrings[] = {{200, "t"}, {210, "Options.T"}};
// The values are positional, so their order must follow the fields of PluginSpec.
const PluginSpec kSpec{"testp", kStrings, 200, 210, ".T", 300, 301, 3, 1000, 1, 0, 1, 0, "t",
                       0x500, 602, nullptr, false};

struct Probe : OptionPlugin {
    Probe() : OptionPlugin(kSpec) {}
    // Returns the running count, so a result of 1 shows both that the handler ran and that it was
    // the first run.
    int32_t Count(QvToolContext*, const void*, void*) { return ++calls; }
    int32_t Boom(QvToolContext*, const void*, void*) { throw std::runtime_error("boom"); }
    int calls = 0;
};

// The cast to a base class member pointer is valid only while the object it is called on really is
// a Probe, as it is in this test.
GatewayHandler As(int32_t (Probe::*h)(QvToolContext*, const void*, void*)) {
    return static_cast<GatewayHandler>(h);
}

const GatewayEntry kTable[] = {
    {QV_GATEWAY_INIT, false, false, &OptionPlugin::Init},
    {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
    {QV_HAS_FILE_OPTIONS, true, false, As(&Probe::Count)},
    {QV_GET_TOOL_INFO, false, true, As(&Probe::Count)},
    {QV_SAVE_OPTIONS, false, false, As(&Probe::Boom)},
};

// Takes one plug-in through its life: refused before start-up, a failed start-up, a good one, the
// argument checks, then termination. The steps share the plug-in and its counter, so their order
// matters.
TEST(GatewaySkeleton, RunsOnlyWhatItMay) {
    q3v::platform::testing::ScratchDir d;
    d.write("tq3v0", "");
    q3v::platform::testing::ScopedEnv path("PATH", d.path().c_str());
    Probe p;
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", d.path().c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    int out = 0;
    // Context and input are both present, so only the missing start-up can refuse this call.
    EXPECT_EQ(RunGateway(p, kTable, QV_HAS_FILE_OPTIONS, ctx.get(), "a", nullptr), -1);
    // A series key without a dot fails the start-up, which then refuses the rest.
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0");
    EXPECT_EQ(RunGateway(p, kTable, QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), -1);
    EXPECT_EQ(RunGateway(p, kTable, QV_GET_TOOL_INFO, ctx.get(), nullptr, &out), -1);
    // A return of -1 alone would not prove that the handlers were left alone; the counter does.
    EXPECT_EQ(p.calls, 0);
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    ASSERT_EQ(RunGateway(p, kTable, QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), 0);
    EXPECT_EQ(RunGateway(p, kTable, QV_HAS_FILE_OPTIONS, ctx.get(), "a", nullptr), 1);
    EXPECT_EQ(RunGateway(p, kTable, QV_HAS_FILE_OPTIONS, ctx.get(), nullptr, nullptr), -1);
    EXPECT_EQ(RunGateway(p, kTable, QV_GET_TOOL_INFO, ctx.get(), nullptr, nullptr), -1);
    // The output is given, so the null context is what refuses this call.
    EXPECT_EQ(RunGateway(p, kTable, QV_GET_TOOL_INFO, nullptr, nullptr, &out), -1);
    // Boom throws, and RunGateway turns the exception into -1.
    EXPECT_EQ(RunGateway(p, kTable, QV_SAVE_OPTIONS, ctx.get(), nullptr, nullptr), -1);
    // A code with a name of its own, but kTable has no row for it.
    EXPECT_EQ(RunGateway(p, kTable, QV_SCAN_INCLUDE_FILES, ctx.get(), "a", &out), -1);
    EXPECT_EQ(RunGateway(p, kTable, 26, ctx.get(), nullptr, nullptr), -1);
    // Still the single run from the accepted call; none of the refusals reached Count.
    EXPECT_EQ(p.calls, 1);
    EXPECT_EQ(RunGateway(p, kTable, QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr), 0);
    // The same call succeeded earlier, so termination must have ended the started state.
    EXPECT_EQ(RunGateway(p, kTable, QV_HAS_FILE_OPTIONS, ctx.get(), "a", nullptr), -1);
    EXPECT_EQ(p.calls, 1);
}

} // namespace
