/*
 * Tests the Qt message effects directly, then a scenario's message step from the installed hook to
 * the box on screen. The second test changes process-wide services, so it ends by undoing them.
 */
#include "ide/app/windows/message_services.h"

#include "ide/app/windows/message_scenario_hooks.h"
#include "ui/core/prompt_driven.h"
#include "ui/qt/prompt_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

TEST(QtMessageEffects, CursorAndWindow) {
    QtMessageEffects effects;
    effects.SetArrowCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    effects.RestoreCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    effects.BringMainWindowForward(); // no main window: nothing happens
    QWidget main;
    main.show();
    effects.set_main_window(&main);
    effects.BringMainWindowForward();
    EXPECT_EQ(effects.main_window(), &main);
}

// A scenario's `message` step shows the Qt box, found by its name and message id.
TEST(MessageScenarioHooks, MessageStepRaisesTheBox) {
    QWidget main;
    QtMessageEffects& effects = InstallShellMessageServices(&main);
    ui::SetPromptsDriven(true); // this test answers the box
    InstallMessageScenarioHooks();
    const auto& hooks = ui::testing::GetScenarioHooks();
    ASSERT_TRUE(hooks.message && hooks.message_dialog);
    int seen = 0;
    // hooks.message blocks while the box is up, so the answer is queued first; the zero timer
    // fires once the box's event loop runs.
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), "message-box");
        seen = box->property("q3vMessageId").toInt();
        dynamic_cast<ui::PromptBox&>(*box).ButtonFor(ui::kIdOk)->click();
    });
    // False here means an empty result, that is, no error.
    EXPECT_FALSE(hooks.message(2158, {}));
    EXPECT_EQ(seen, 2158);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // put back
    // "x" is no number, so the hook returns its error before DoModal and no dialog waits for an
    // answer.
    const auto bad = hooks.message_dialog("x", {});
    ASSERT_TRUE(bad);
    EXPECT_NE(bad->message.find("bad kind"), std::string::npos);
    // The effects object is static and outlives this test, while main is a local widget; the
    // window, effects, presenter and driven flag are all reset so later tests do not inherit them.
    effects.set_main_window(nullptr);
    SetMessageEffects(nullptr);
    ui::SetPromptPresenter(nullptr);
    ui::SetPromptsDriven(false);
}

} // namespace
} // namespace q3v::ide::app
