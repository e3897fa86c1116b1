// The program's bus endpoint in one process: a worker thread sends what a second start or
// q3vbus sends, the UI thread serves it through the frame, and the reply comes once the
// file is open.
#include "ide/app/windows/orvex_startup.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/qt/command_actions.h"

#include <QApplication>
#include <QElapsedTimer>

#include <future>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Runs the real frame, editors and services around one COrvexStartup. The member order matters:
// each object takes references to those declared before it, and startup, declared last, is
// destroyed first, so its endpoint closes while the frame and the socket directory still exist.
struct OrvexEndpoint : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    CEditorWindows editors{frame};
    CFrameServices services{frame, editors};
    ide::testing::ScratchDir dir;
    platform::testing::ShortDir sockets;
    std::string endpoint = sockets / "orvex.sock";
    COrvexStartup startup{frame, editors, services, endpoint};

    // The frame's services and the application's DDE services are connected before listening
    // begins, so the first message already finds both. A failed listen ends the test here.
    void SetUp() override {
        frame.SetServices(&services);
        editors.App().SetDdeServices(&startup);
        ASSERT_TRUE(startup.StartListening());
    }
    // Sends from a worker while the UI thread serves; the reply.
    platform::BusReply Send(platform::BusMessage m) {
        // The send needs its own thread because the reply is produced by the UI thread's event
        // loop; sending from that thread would keep the message from being served. The lambda
        // captures by reference, which holds because get() below waits for the worker before the
        // function returns.
        auto reply = std::async(std::launch::async, [&] { return platform::bus_send(endpoint, m); });
        QElapsedTimer t;
        t.start();
        // Waits up to 5 ms for the reply, then serves pending events, and repeats. After 10,000 ms
        // events are no longer served, and get() waits for bus_send to end by itself.
        while (reply.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && t.elapsed() < 10000)
            QApplication::processEvents();
        return reply.get();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
};

TEST_F(OrvexEndpoint, AHandedOverFileIsOpenWhenTheReplyComesWithTheCaretOnItsLine) {
    testing::PromptRecording prompts;
    const std::string path = File("a.c", "one\ntwo\nthree\n");
    const auto reply = Send({platform::kFileInfoMessage, 0, 0, platform::encode_hand_over({2, path})});
    ASSERT_EQ(reply.status, platform::BusStatus::ok);
    EXPECT_EQ(reply.value, 1);
    ASSERT_EQ(editors.App().m_docList.size(), 1u);
    CQuilloDoc* doc = editors.App().m_docList.front();
    EXPECT_EQ(doc->GetBuffer()->pathName, path);
    EXPECT_EQ(doc->GetBuffer()->caretLineNumber, 2);
    EXPECT_EQ(frame.windowTitle().toStdString(), "Orvex - No Workspace  [" + path + "]");
}

TEST_F(OrvexEndpoint, RaiseAloneShortAndUnknownMessagesOpenNothing) {
    testing::PromptRecording prompts;
    EXPECT_EQ(Send({platform::kFileInfoMessage, 0, 0, {}}).value, 1);      // the raise alone
    EXPECT_EQ(Send({platform::kFileInfoMessage, 0, 0, "ab"}).value, 1);    // too short for a line
    // No case matches 0x7777 and the fixture leaves otherMessage unset, so the dispatcher reaches
    // its final 0.
    EXPECT_EQ(Send({0x7777, 1, 2, "x"}).value, 0);
    EXPECT_TRUE(editors.App().m_docList.empty());
}

TEST_F(OrvexEndpoint, AnExecuteTextOpensItsFile) {
    testing::PromptRecording prompts;
    const std::string path = File("f.c", "int f;\n");
    // The quotes belong to the command text and surround the path. The document is checked right
    // after the reply, because the dispatcher runs the command before it answers.
    const auto reply = Send({platform::kDdeExecuteMessage, 0, 0, "[open(\"" + path + "\")]"});
    EXPECT_EQ(reply.status, platform::BusStatus::ok);
    ASSERT_EQ(editors.App().m_docList.size(), 1u);
    EXPECT_EQ(editors.App().m_docList.front()->GetBuffer()->pathName, path);
}

// The frame is created directly with default settings, as no start-up sequence runs here. The
// reload goes first to show that it leaves the no-refresh flag off; only the second message sets
// it, and the editors then report the same state as the frame.
TEST_F(OrvexEndpoint, ProjectWindowMessagesFromAnotherProgram) {
    frame.Create({});
    EXPECT_FALSE(editors.SuppressProjectRefresh());
    const auto reload = Send({kReloadProjectWindowMessage, 0, 0, {}});
    EXPECT_EQ(reload.status, platform::BusStatus::ok);
    EXPECT_EQ(reload.value, 0);
    EXPECT_FALSE(frame.NoProjectRefresh());
    const auto quiet = Send({kNoProjectRefreshMessage, 0, 0, {}});
    EXPECT_EQ(quiet.status, platform::BusStatus::ok);
    EXPECT_TRUE(frame.NoProjectRefresh());
    EXPECT_TRUE(editors.SuppressProjectRefresh()) << "saving documents now leaves the project window alone";
}

} // namespace
} // namespace q3v::ide::app
