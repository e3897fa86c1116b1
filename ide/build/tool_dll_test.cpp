// The plug-in loader: names from the device registration, loading and refusing libraries,
// and the argument check of every call.
#include "ide/build/build_messages.h"
#include "ide/build/testing/tool_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::ToolFixture;

// The table covers a bare name, both library extensions, upper case and absolute paths. Only the
// extension changes, so "Q3VCC.DLL" keeps its capitals, and an absolute path ignores the program
// folder.
TEST(PluginFile, NamesOfTheDeviceRegistration) {
    struct Case {
        const char* name;
        const char* programDir;
        const char* file;
    } cases[] = {
        {"q3vcc", "/opt/q3v/bin", "/opt/q3v/lib/q3vcc.so"},
        {"q3vcc.dll", "/opt/q3v/bin", "/opt/q3v/lib/q3vcc.so"},
        {"Q3VCC.DLL", "/opt/q3v/bin", "/opt/q3v/lib/Q3VCC.so"},
        {"q3vcc.so", "/opt/q3v/bin", "/opt/q3v/lib/q3vcc.so"},
        {"/plug/x.dll", "/opt/q3v/bin", "/plug/x.so"},
        {"/plug/x.so", "/opt/q3v/bin", "/plug/x.so"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluginFile(c.name, c.programDir), c.file) << c.name;
}

// GoogleTest builds a new object for each test, so every test starts with its own scratch folder,
// an empty manager and an empty message list.
struct LoaderTest : ::testing::Test, ToolFixture {};

TEST_F(LoaderTest, ToolNamesSkipEmptyValuesAndReportMissingFiles) {
    // The files must exist before SetToolNames runs, because it keeps a name only when its file is
    // found.
    Plugin("cc", "desc 1 0 1 0 520 c\n");
    Plugin("lk", "desc 1 1 1 1 520 obj\n");
    host.registry.push_back({"S",
                             {{"Name", "Series S"},
                              {"Tool1", "cc.dll"},
                              {"Tool2", ""},
                              {"Tool3", "gone"},
                              {"Tool4", dir / "lib/lk.so"}}});
    ASSERT_TRUE(tools.SetToolNames(host, "S"));
    // Of the four tool values, the empty one and the missing file drop out. The index of a kept
    // name is thus not its number in the registry: "Tool4" is at index 1.
    ASSERT_EQ(tools.GetToolNameCount(), 2);
    EXPECT_EQ(tools.GetToolName(0), "cc.dll");
    EXPECT_EQ(tools.GetToolName(1), dir / "lib/lk.so");
    EXPECT_EQ(tools.GetToolName(2), "");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].id, msg::kF0114);
    // The message carries the resolved path, not the bare name "gone", so the user sees where the
    // file was looked for.
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{dir / "lib/gone.so"});
    // An empty key names nothing and empties the list.
    EXPECT_FALSE(tools.SetToolNames(host, ""));
    EXPECT_EQ(tools.GetToolNameCount(), 0);
}

TEST_F(LoaderTest, LibrariesThatBreakTheInterfaceAreRefused) {
    struct Case {
        const char* what;
        std::string file;
        bool loads;
    } cases[] = {
        {"fake plug-in", Plugin("cc", "desc 1 0 1 0 520 c\n"), true},
        {"missing file", dir / "lib/none.so", false},
        {"not a library", dir.write("lib/text.so", "not an ELF file"), false},
        {"no Gateway", ODD_NO_GATEWAY_PATH, false},
        {"other ABI", ODD_ABI_PATH, false},
        {"start refused", ODD_INIT_FAILS_PATH, true},
    };
    // Counts the loads that should succeed. Comparing it after each case shows that a refused
    // library leaves no record behind; it ends at 2.
    int records = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(tools.Load(c.file, &ctx), c.loads) << c.what;
        records += c.loads;
        EXPECT_EQ(tools.GetToolCount(), records) << c.what;
    }
    // Two entries, code 0 and then code 2, show that loading the other libraries sent nothing more
    // to this plug-in.
    EXPECT_EQ(Log("cc"), "0 0 ||0\n2 0 ||0\n");
    // The plug-in whose start failed keeps its record but is described by nothing and
    // answers -1 to everything.
    const CToolDLL::Tool* failed = tools.GetTool(1);
    // Stops the test here, since the next line reads through the pointer.
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->description.buildTool, 0u);
    char out[QV_PATH] = {};
    EXPECT_EQ(tools.GatewayCallAt(1, QV_GET_OUTPUT_NAME, &ctx, nullptr, out), -1);
    // For this code a refused call would normally answer 0, so -1 shows that the failed start
    // decides and not FailureValue.
    EXPECT_EQ(tools.GatewayCallAt(1, QV_GET_BUILD_MODE_LIST, &ctx, nullptr, out), -1);
}

TEST_F(LoaderTest, DescriptionTextsWithoutTheirZeroAreReadToTheFieldsEnd) {
    ASSERT_TRUE(tools.Load(ODD_UNTERMINATED_PATH, &ctx));
    const CToolDLL::Tool* t = tools.GetTool(0);
    // The plug-in fills all 64 bytes, so the text must end at the field's size and not run on into
    // the version behind it.
    EXPECT_EQ(t->extensions, std::string(64, 'x'));
    EXPECT_EQ(t->exePath, std::string(QV_PATH, 'p'));
    EXPECT_EQ(tools.GetInputExtensions(0).size(), 64u);
    // The other filters are -1 and match anything, so only the extension decides: "c" is no word
    // of a list that is one run of x.
    EXPECT_EQ(tools.FindTool(0, "c", -1, -1, -1, -1), -1);
}

// Each code's arguments: a required one missing gives the code's failure value without a
// call; the others reach the plug-in (its log shows the call).
TEST_F(LoaderTest, ArgumentCheckByCode) {
    // Each "result" line sets the answer for a code. The unusual values 3, 4 and 6 prove that an
    // answer came from the plug-in and not from the argument check.
    Plugin("t", "desc 1 0 1 0 520 c\nresult 5 3\nresult 11 4\nresult 4 1\nresult 14 6\n");
    ASSERT_TRUE(tools.Load(dir / "lib/t.so", &ctx));
    // Removes the entries that loading wrote, so the log starts empty for the cases below.
    ClearLog("t");
    char text[QV_PATH] = "main.c";
    char out[QV_RULE_TEXT] = {};
    struct Case {
        uint32_t code;
        const void* in;
        void* out;
        int32_t result;
        bool called;
    } cases[] = {
        {QV_GET_OUTPUT_NAME, text, nullptr, -1, false},
        {5, nullptr, nullptr, 3, true},
        {QV_GET_TOOL_INFO, nullptr, nullptr, 0, false},
        {QV_MAKE_MENU_ENTRIES, nullptr, nullptr, 0, false},
        {QV_MAKE_TOOL_MACRO, nullptr, nullptr, -1, false},
        {QV_GET_OS_FILES, nullptr, nullptr, -1, false},
        {QV_RUN_OPTION_DIALOG, nullptr, nullptr, -1, false},
        {QV_RUN_OPTION_DIALOG, text, nullptr, 1, true},
        {QV_HAS_FILE_OPTIONS, nullptr, nullptr, 0, false},
        {QV_HAS_FILE_OPTIONS, text, nullptr, 4, true},
        {QV_MAKE_BUILD_RULE, text, nullptr, -1, false},
        {QV_GET_EXTRA_OUTPUTS, nullptr, nullptr, -1, false},
        {QV_SCAN_INCLUDE_FILES, text, nullptr, 0, false},
        {QV_ADD_RELATED_FILE, text, nullptr, 6, true},
        {QV_SAVE_OPTIONS, text, out, 0, true},
    };
    for (const Case& c : cases) {
        // A refused call can return the same value as a real one, so the log is compared before
        // and after to see whether the plug-in was reached.
        std::string before = Log("t");
        EXPECT_EQ(tools.GatewayCallAt(0, c.code, &ctx, c.in, c.out), c.result) << c.code;
        EXPECT_EQ(Log("t") != before, c.called) << c.code;
    }
    // No context, no plug-in, an index out of range: refused by the code's value.
    for (uint32_t code : {0u, 4u, 6u, 8u, 9u, 10u, 12u, 13u})
        EXPECT_EQ(tools.GatewayCallAt(0, code, nullptr, text, out), -1) << code;
    // The counterpart to the loop above: the same refusal gives 0 for a code outside the -1 group.
    EXPECT_EQ(tools.GatewayCallAt(0, QV_GET_BUILD_MODE_LIST, nullptr, text, out), 0);
    // Only one plug-in is loaded, so index 7 yields no record and the call ends as it does for a
    // null tool.
    EXPECT_EQ(tools.GatewayCallAt(7, QV_GET_OUTPUT_NAME, &ctx, text, out), -1);
    EXPECT_EQ(tools.GatewayCall(nullptr, QV_SAVE_OPTIONS, &ctx, nullptr, nullptr), -1);
}

} // namespace
} // namespace q3v::ide
