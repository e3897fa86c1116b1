// The start-up and the exit in their order, with recording services and a fake instance.
#include "ide/app/quillo_app.h"

#include "ide/app/messages.h"
#include "ide/app/testing/golden.h"
#include "ide/app/testing/open_fixture.h"
#include "ide/app/testing/startup_recorder.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using platform::RootKey;

// Drives the application through start-up and exit with recording services and a fake instance
// link, and checks which calls are made, in what order and under which conditions. Both fakes
// write to one log, so their calls form a single sequence. Start() may run several times on the
// same application; tests then clear log.calls first, so that only the new calls count. Waiting is
// measured on the link's own clock, link.now. The last two tests use no fixture and check the
// lending of work buffers and the cursor slots alone.
struct Startup : testing::OpenFixture {
    testing::RecordingStartup startup{log};
    testing::FakeInstanceLink link{log};
    CQuilloApp::StartupContext ctx;

    // Both folders are the test's own: relative names on the command line expand to it, and
    // webinfo is looked for there.
    void SetUp() override {
        ctx.programFolder = dir.path();
        ctx.currentFolder = dir.path();
    }
    bool Start(std::vector<std::string> args = {}) {
        // Replaces the arguments of the previous call, so a plain Start() is a start with none.
        ctx.args = std::move(args);
        return app.InitInstance(startup, link, ctx);
    }
    std::string Lines() const {
        std::string s;
        for (const auto& c : log.calls) s += c + "\n";
        return s;
    }
};

TEST_F(Startup, TheRecordedOrder) {
    ide::testing::WriteFile(dir / "a.c", "int a;\n");
    // Has to be stored before Start(), since InitInstance reads the recent lists early on. This
    // workspace is a candidate for step 28, but b.prw from the command line is open by then.
    CRegistry("Orvex").WriteString("Recent WorkSpace List", "File1", "/w/last.prw");
    startup.projectFile = "/w/p/last.prj";
    startup.projectWindowDocument = true;
    ASSERT_TRUE(Start({"a.c", "-L120", "b.prw", "c.prj", "d.h"}));
    // Marks in the golden text where start-up ends and exit begins.
    log.Add("--- exit");
    EXPECT_EQ(app.ExitInstance(startup, link), 0);
    testing::ExpectGolden("startup_order.txt", [&] {
        std::string s = Lines();
        // The folder's path would tie the golden text to this one run. The loop ends because the
        // replacement does not contain the path.
        for (size_t at; (at = s.find(dir.path())) != std::string::npos;)
            s.replace(at, dir.path().size(), "@DIR@");
        return s;
    }());
}

TEST_F(Startup, TheFirstStartSetsWhatItOwns) {
    // Written through a separate CRegistry object. The application opens its own during Start()
    // and must find the same values.
    CRegistry("Orvex").WriteDword("Quillo_Env", "DblSel", 2);
    CRegistry("Orvex").WriteDword("LayerRule", "For", 0);
    ctx.systemWheelLines = 5;
    // The value is 1 even before the first start. InitInstance lowers it to 0 and raises it again
    // at its end, so 1 below means that the start ran through.
    EXPECT_EQ(app.m_changeCheck, 1);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(app.m_ownsInstanceLock);
    EXPECT_EQ(app.m_changeCheck, 1);
    EXPECT_EQ(app.m_set.DblSel, 2);
    // No Wheel is stored, so the system's 5 lines come through the load unchanged.
    EXPECT_EQ(app.m_set.Wheel, 5);
    EXPECT_FALSE(app.m_layerRules.forRule);
    EXPECT_EQ(app.m_set.programFolder, dir.path());
    EXPECT_EQ(app.m_lineDrawBuffer.size(), kLineDrawBufferBytes);
    ASSERT_NE(app.Registry(), nullptr);
    int h = 0;
    // A buffer can be lent only after Allocate, so this shows that start-up made them.
    EXPECT_NE(app.LockWorkBuffer(h), nullptr);
    app.ExitInstance(startup, link);
    EXPECT_EQ(app.Registry(), nullptr);
    EXPECT_TRUE(app.m_lineDrawBuffer.empty());
}

TEST_F(Startup, ASecondStartHandsItsFilesOverAndEnds) {
    link.otherHoldsLock = true;
    // The other instance answers from time 0, so no waiting is involved.
    link.otherListensFrom = 0;
    EXPECT_FALSE(Start({"a.c", "-L120", "b.prw", "c.prj", "d.h"}));
    // "-L120" belongs to the name before it, so a.c carries 120 and the others 0. Of the two
    // workspace or project names only b.prw is sent. The bare message at the end raises the other
    // window.
    EXPECT_EQ(log.Text(), "Send(0x4cc,120," + dir / "a.c" + ") Send(0x4cc,0," + dir / "b.prw" +
                              ") Send(0x4cc,0," + dir / "d.h" + ") Send(0x4cc)");
    EXPECT_FALSE(app.m_ownsInstanceLock);
    log.calls.clear();
    EXPECT_FALSE(Start());
    EXPECT_EQ(log.Text(), "Send(0x4cc)"); // no file: the raise alone
}

// The first start holds the lock but does not listen yet: the second waits for it.
TEST_F(Startup, ASecondStartRetriesUntilTheFirstListens) {
    link.otherHoldsLock = true;
    // On the fake clock, the other instance begins to answer after 2500 ms.
    link.otherListensFrom = 2500;
    EXPECT_FALSE(Start({"a.c"}));
    EXPECT_EQ(log.Text(), "Send(0x4cc,0," + dir / "a.c" + ") Send(0x4cc)");
    EXPECT_GE(link.now, 2500);
    // The answer may be noticed late by one pause between tries, but not by more.
    EXPECT_LT(link.now, 2500 + kConnectPauseMs + 1);
}

TEST_F(Startup, ALockFreedWhileWaitingMakesThisTheFirst) {
    // The lock comes free at 3000 ms, while this start is still trying. It must then take the lock
    // and go on as the first instance.
    link.otherHoldsLockUntil = 3000;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(app.m_ownsInstanceLock);
    EXPECT_GE(link.now, 3000);
}

TEST_F(Startup, NoAnswerFor10SecondsRunsAlone) {
    link.otherHoldsLock = true;
    // The other instance holds the lock but is given no time at which it answers, so the wait runs
    // to its limit, kConnectRetryMs, plus at most one pause.
    ASSERT_TRUE(Start({"a.c"}));
    EXPECT_GE(link.now, kConnectRetryMs);
    EXPECT_LT(link.now, kConnectRetryMs + kConnectPauseMs + 1);
    EXPECT_FALSE(app.m_ownsInstanceLock);
    EXPECT_TRUE(log.Has("CreateMainFrame"));
    app.ExitInstance(startup, link);
    // The lock belongs to the other instance, so the exit here must leave it alone.
    EXPECT_FALSE(log.Has("Unlock"));
}

TEST_F(Startup, AnUnusableRuntimeFolderRunsAloneAtOnce) {
    // Giving a reason makes the link unusable.
    link.unusableBecause = "the runtime folder is open to others";
    ASSERT_TRUE(Start());
    // No try at the lock and no time passed: the start does not wait for an instance it could not
    // reach.
    EXPECT_EQ(link.lockTries, 0);
    EXPECT_EQ(link.now, 0);
    EXPECT_FALSE(log.Has("StartListening"));
    EXPECT_FALSE(log.Has("PublishMainWindowRecord"));
}

TEST_F(Startup, FailingStepsEndTheStartUp) {
    for (const char* step : {"CreateMainFrame", "FindReplaceBuffersReady"}) {
        log.calls.clear();
        startup.failing = {step};
        EXPECT_FALSE(Start()) << step;
        // The failing step has to be the last call in the log, so nothing after it ran.
        EXPECT_EQ(log.calls.back(), step);
        EXPECT_FALSE(log.Has("ShowMainWindow(normal)")) << step;
    }
    // A failed listen is only told.
    log.calls.clear();
    startup.failing = {"StartListening"};
    EXPECT_TRUE(Start());
}

TEST_F(Startup, TheMainWindowStartsMaximisedByEitherSetting) {
    // Either setting is enough, and any value other than 0 counts, as the 2 in the last case
    // shows.
    const struct {
        uint32_t frameMaxSize, frameMax;
        const char* call;
    } cases[] = {
        {0, 0, "ShowMainWindow(normal)"},
        {1, 0, "ShowMainWindow(maximised)"},
        {0, 2, "ShowMainWindow(maximised)"},
    };
    for (const auto& c : cases) {
        // Both values are written in each round, or the 1 of the second case would still be stored
        // in the third.
        CRegistry("Orvex").WriteDword("Quillo_Env", "FrameMaxSize", c.frameMaxSize);
        CRegistry("Orvex").WriteDword("Position", "FrameMax", c.frameMax);
        log.calls.clear();
        ASSERT_TRUE(Start());
        EXPECT_TRUE(log.Has(c.call)) << c.frameMaxSize << " " << c.frameMax;
    }
}

TEST_F(Startup, TheKeyTakeOverOffer) {
    const std::string editorKeys = "Software\\KAV Tools\\Quillo\\ShortCutKey";
    // The offer needs editor keys and no keys of the environment's own. In the first and last
    // cases the answer is yes, yet no question may appear. In the second the question is asked and
    // refused, and nothing is imported.
    const struct {
        bool editorHasKeys, ownKeys, yes;
        const char* calls; // the calls before LoadAccelerators
    } cases[] = {
        {false, false, true, ""},
        {true, false, false, "AskYesNo(2263)"},
        {true, false, true, "AskYesNo(2263) ImportEditorShortcutKeys ImportEditorMacroFolder"},
        {true, true, true, ""},
    };
    for (const auto& c : cases) {
        // Stored keys outlast a start, so a case could otherwise see those of the one before.
        platform::registry_delete_key(RootKey::current_user, "Software");
        if (c.editorHasKeys) platform::registry_set(RootKey::current_user, editorKeys, "K1", "x");
        if (c.ownKeys)
            platform::registry_set(RootKey::current_user,
                                   "SOFTWARE\\KAV Tools\\Orvex\\ShortCutKey", "K1", "x");
        startup.answerYes = c.yes;
        log.calls.clear();
        ASSERT_TRUE(Start());
        std::string before;
        for (const auto& call : log.calls) {
            // LoadAccelerators is the first call after the offer. "Lock" comes from the instance
            // check and is left out of the comparison.
            if (call == "LoadAccelerators") break;
            if (call == "Lock") continue;
            before += (before.empty() ? "" : " ") + call;
        }
        EXPECT_EQ(before, c.calls) << c.editorHasKeys << c.ownKeys << c.yes;
    }
}

TEST_F(Startup, SourceControlMessages) {
    // Result 0 is silent unless the option file failed; 100 brings the network message; 7 stands
    // for any other code and shows nothing.
    const struct {
        VssEnvironment vss;
        const char* message;
    } cases[] = {
        {{0, {"a", "b", "c", "d"}, true}, nullptr},
        {{0, {"a", "b", "c", "d"}, false}, "ShowMessageBox(2122)"},
        {{100, {}, true}, "ShowMessageBox(2124)"},
        {{7, {}, true}, nullptr},
    };
    for (const auto& c : cases) {
        startup.vss = c.vss;
        log.calls.clear();
        ASSERT_TRUE(Start({"-VSS"}));
        EXPECT_TRUE(app.m_startedFromVersionControl);
        EXPECT_TRUE(log.Has("ReadVssEnvironment"));
        // Checks both ways: a message when one is expected, and neither of the two when none is.
        EXPECT_EQ(log.Has("ShowMessageBox(2122)") || log.Has("ShowMessageBox(2124)"),
                  c.message != nullptr);
        if (c.message) {
            EXPECT_TRUE(log.Has(c.message));
        }
    }
    // The last two rounds had results 100 and 7 and empty texts. "d" is still there because only
    // result 0 stores them.
    EXPECT_EQ(app.m_versionControlTexts[3], "d");
    log.calls.clear();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(log.Has("ReadVssEnvironment"));
}

TEST_F(Startup, CommandLineWorkspacesAndLines) {
    const struct {
        std::vector<std::string> args;
        bool workspaceOpen;
        std::vector<std::string> calls;
    } cases[] = {
        {{"x.prw", "y.prj"}, false, {"OpenWorkSpace(@/x.prw)"}},
        {{"x.PRW"}, true, {}},
        {{"m.c", "-L9", "n.c"}, false, {"OpenFile(@/m.c)", "OpenFileAtLine(@/m.c,9)", "OpenFile(@/n.c)"}},
        {{"bad.c", "-L9"}, false, {"OpenFile(@/bad.c)"}},
    };
    // Given as a full path, because the service receives the name already expanded.
    startup.failing = {dir / "bad.c"};
    for (const auto& c : cases) {
        startup.workspaceOpen = c.workspaceOpen;
        log.calls.clear();
        ASSERT_TRUE(Start(c.args));
        std::vector<std::string> got;
        for (std::string call : log.calls) {
            // Keeps the opening calls alone. OpenOutputWindow begins with the same word, but
            // start-up makes that call whatever the arguments.
            if (call.rfind("Open", 0) != 0 || call == "OpenOutputWindow") continue;
            for (size_t at; (at = call.find(dir.path())) != std::string::npos;)
                call.replace(at, dir.path().size(), "@");
            got.push_back(call);
        }
        EXPECT_EQ(got, c.calls) << c.args[0];
    }
}

TEST_F(Startup, WebAddressesFromWebinfo) {
    ASSERT_TRUE(Start());
    // No webinfo exists yet, so these are the built-in addresses that the checks below compare
    // with.
    const auto builtInJa = app.m_webJapanese;
    const auto builtInEn = app.m_webEnglish;
    ide::testing::WriteFile(dir / "webinfo",
                            "[Japanese]\r\nKAVOR=https://ja.example/\r\nQ3VFAQ=https://ja.example/q3v\r\n"
                            "[English]\r\nKAVOR=\r\nM4J2FAQ=https://en.example/m4j2\r\n");
    // Called directly, with no new start: the method resets and reads again each time.
    app.ReadWebInfo(dir.path());
    EXPECT_EQ(app.m_webJapanese[0], "https://ja.example/");
    // M4J2FAQ is missing from the Japanese section, so that one address stays built in while its
    // neighbours change.
    EXPECT_EQ(app.m_webJapanese[1], builtInJa[1]);
    EXPECT_EQ(app.m_webJapanese[2], "https://ja.example/q3v");
    EXPECT_EQ(app.m_webEnglish[0], builtInEn[0]); // empty keeps the built-in one
    EXPECT_EQ(app.m_webEnglish[1], "https://en.example/m4j2");
    // An unreadable or damaged file leaves the built-in addresses.
    for (const std::string& bytes : {std::string("\xff\xfe[[[=\0\0", 9), std::string(70000, '[')}) {
        // The short text is built with a length, or it would end at its first zero byte. The
        // addresses read above must not survive either text.
        ide::testing::WriteFile(dir / "webinfo", bytes);
        app.ReadWebInfo(dir.path());
        EXPECT_EQ(app.m_webJapanese, builtInJa);
    }
    // The file has to go first, since a folder cannot be made under a name in use.
    std::filesystem::remove(dir / "webinfo");
    std::filesystem::create_directory(dir / "webinfo");
    app.ReadWebInfo(dir.path());
    EXPECT_EQ(app.m_webEnglish, builtInEn);
}

TEST_F(Startup, TheExitSavesTheListsAndDeletesTemporaryObjects) {
    ASSERT_TRUE(Start());
    app.AddRecentFile(dir / "r.c");
    app.AddRecentWorkspace(dir / "w.prw");
    const std::string temp = dir / "obj1.png";
    ide::testing::WriteFile(temp, "png");
    // The empty name must be passed over without stopping the removal of the one after it.
    app.m_tempObjectFiles = {"", temp};
    app.ExitInstance(startup, link);
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_TRUE(app.m_tempObjectFiles.empty());
    // The application's own store is closed after the exit, so a new object reads what was
    // written.
    CRegistry reg("Orvex");
    EXPECT_EQ(reg.GetString("Recent File List", "File1", ""), dir / "r.c");
    EXPECT_EQ(reg.GetString("Recent WorkSpace List", "File1", ""), dir / "w.prw");
}

TEST_F(Startup, TheRecentListsKeepTheFixedEntriesTheSettingsAskFor) {
    ASSERT_TRUE(Start());
    // Added in reverse, since each new name goes to the front: the list then reads a, b, c, d.
    for (const char* n : {"/w/d", "/w/c", "/w/b", "/w/a"}) app.AddRecentFile(n);
    app.m_set.RecentFile = 1;
    app.m_set.RecentFileLine = 1; // two fixed
    app.AddRecentFile("/w/x");
    // Two entries are fixed, so /w/a and /w/b keep places 0 and 1 and the new name lands at 2.
    EXPECT_EQ(app.m_recentFiles[2], "/w/x");
    // With the switch off, RecentFileLine is still 1 but no longer counts, and the next name goes
    // to the front.
    app.m_set.RecentFile = 0;
    app.AddRecentFile("/w/y");
    EXPECT_EQ(app.m_recentFiles[0], "/w/y");
}

TEST_F(Startup, ANewRecentRecordTakesTheDefaultFontAndReadsBack) {
    CRegistry("Orvex").WriteString("DefFont", "FaceName", "IPAGothic");
    ASSERT_TRUE(Start());
    app.AddRecentFile("/w/a.c");
    // The size 0 and the empty font name given here must not reach the record; the settings' 100
    // and "IPAGothic" take their place.
    app.UpdateRecentFileTable({1, 2, 3, 4, 0, ""});
    const RecentFileState& r = app.m_recentFileStates.Records()[0];
    EXPECT_EQ(r.fontName, "IPAGothic");
    EXPECT_EQ(r.fontSize, 100u);
    EXPECT_EQ(r.right, 3);
    ASSERT_TRUE(app.m_recentFileStates.Save(*app.Registry()));
    RecentFileStates back;
    back.Load(*app.Registry());
    // The formatted texts are compared, so one line covers what the format writes out, not just
    // single fields.
    EXPECT_EQ(FormatRecentFileState(back.Records()[0]), FormatRecentFileState(r));
}

TEST(WorkBuffers, FiveToLendAndNoSixth) {
    WorkBuffers wb;
    // Starts at -1 so that the 0 below is known to come from Lock.
    int h = -1;
    EXPECT_EQ(wb.Lock(h), nullptr); // none allocated
    EXPECT_EQ(h, 0);
    wb.Allocate();
    std::vector<int> handles;
    for (int i = 0; i < kWorkBufferCount; ++i) {
        unsigned char* p = wb.Lock(h);
        ASSERT_NE(p, nullptr);
        // Writing the last byte shows that the buffer has its full length, and leaves a mark to
        // look for when it is lent again.
        p[kWorkBufferBytes - 1] = 0x55;
        handles.push_back(h);
    }
    // Handles count from 1, which leaves 0 to mean that no buffer was lent.
    EXPECT_EQ(handles, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(wb.Lock(h), nullptr);
    EXPECT_EQ(h, 0);
    // Frees one from the middle; the next Lock must find that gap and return handle 3 again.
    wb.Unlock(3);
    unsigned char* again = wb.Lock(h);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(again[kWorkBufferBytes - 1], 0); // zero-filled when lent
    // A handle that was never lent must be ignored.
    wb.Unlock(99);
    wb.Free();
    EXPECT_EQ(wb.Lock(h), nullptr);
}

TEST(Cursors, EachHasItsSlot) {
    // The addresses of two integers serve as distinct values. Setting one slot must not disturb
    // another, and a slot never set gives null.
    AppCursors c;
    int a = 0, b = 0;
    c.Set(AppCursor::margin, &a);
    c.Set(AppCursor::ibeam, &b);
    EXPECT_EQ(c.Get(AppCursor::margin), &a);
    EXPECT_EQ(c.Get(AppCursor::ibeam), &b);
    EXPECT_EQ(c.Get(AppCursor::wait), nullptr);
}

} // namespace
} // namespace q3v::ide::app
