// The setup menu offscreen on a scratch program folder: the boxes the command list gives,
// the run button's rule, runs of fake installers one after the other, the read-me page, and
// the lists that cannot be read or started.
#include "install/setupmenu/setup_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>

#include <fstream>
#include <sstream>

#include "install/setupmenu/setup_form.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/busy_pump.h"
#include "ui/core/prompt.h"
#include "ui/core/shell.h"

namespace q3v::setupmenu {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SetupMenu : public ::testing::Test {
  protected:
    // A fake installer: logs its start with its arguments, waits, logs its end.
    void Installer(const std::string& name, const char* wait = "0") {
        const std::string path = dir.write(
            name, "#!/bin/sh\necho \"start $(basename \"$0\") $(date +%s%N) $*\" >> \"" + Log() +
                      "\"\nsleep " + wait + "\necho \"end $(basename \"$0\") $(date +%s%N)\" >> \"" +
                      Log() + "\"\n");
        ::chmod(path.c_str(), 0755);
    }
    std::string Log() const { return dir / "log"; }
    std::vector<std::vector<std::string>> LogLines() const {
        std::vector<std::vector<std::string>> lines;
        std::istringstream in(ReadText(Log()));
        for (std::string line; std::getline(in, line);) {
            // "start NAME ID ARGS": the arguments are the rest of the line (a path may hold
            // a blank).
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string x; w.size() < 3 && words >> x;)
                w.push_back(x);
            std::string rest;
            std::getline(words >> std::ws, rest);
            if (!rest.empty()) w.push_back(rest);
            lines.push_back(w);
        }
        return lines;
    }
    std::unique_ptr<CSetupMenu> Open(const std::string& cmdlist) {
        dir.write("cmdlist", cmdlist);
        auto menu = std::make_unique<CSetupMenu>(dir.path());
        EXPECT_TRUE(menu->LoadCommandList());
        return menu;
    }
    static std::string Boxes(const CSetupMenu& m) {
        std::string out;
        for (int i = 0; i < kCheckBoxes; ++i)
            out += m.check(i)->isHidden() ? "-" : m.check(i)->isChecked() ? "x" : "o";
        return out;
    }
    platform::testing::ScratchDir dir;
};

TEST_F(SetupMenu, BoxesFollowTheRecordsCaptions) {
    struct Case {
        const char* name;
        const char* cmdlist;
        const char* boxes;
        const char* first_caption;
    };
    const Case cases[] = {
        {"two records", "ツール,a,\r\nボード,b,\r\n", "xx--", "ツール"},
        {"an empty caption hides its box", "Tools,a,\r\n,b,c\r\nLast,c,\r\n", "x-x-", "Tools"},
        {"a fifth record is never shown", "1,a,\n2,b,\n3,c,\n4,d,\n5,e,\n", "xxxx", "1"},
        {"an empty list", "", "----", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = Open(c.cmdlist);
        EXPECT_EQ(Boxes(*menu), c.boxes);
        EXPECT_EQ(menu->check(0)->text().toStdString(), c.first_caption);
        EXPECT_TRUE(menu->run_button()->isEnabled()) << "enabled after loading, boxes or none";
    }
}

TEST_F(SetupMenu, RunButtonNeedsOneTickedShownBox) {
    auto menu = Open("A,a,\r\nB,b,\r\n");
    menu->show();
    QApplication::processEvents();
    menu->check(0)->click();
    EXPECT_TRUE(menu->run_button()->isEnabled());
    menu->check(1)->click();
    EXPECT_FALSE(menu->run_button()->isEnabled());
    menu->check(2)->setChecked(true); // a hidden box counts for nothing
    menu->UpdateRunButton();
    EXPECT_FALSE(menu->run_button()->isEnabled());
    menu->check(1)->click();
    EXPECT_TRUE(menu->run_button()->isEnabled());
}

TEST_F(SetupMenu, TickedInstallersRunOneAfterTheOther) {
    Installer("setup", "0.3");
    Installer("second", "0.1");
    Installer("skipped");
    auto menu = Open("Tools,setup.exe ,a.ini\r\nNot this,skipped,\r\nBoard,second,\r\n");
    menu->show();
    menu->check(1)->click();
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgCompleted, ui::kIdOk);
    bool buttons_off = true, readme_on = true;
    ui::CountingBusyPump pump([&](int) {
        buttons_off = buttons_off && !menu->run_button()->isEnabled() && !menu->close_button()->isEnabled();
        readme_on = readme_on && menu->readme_button()->isEnabled();
    });
    menu->RunInstallers();
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(prompts.shown().at(0).text, kCompletedText);
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 4u) << ReadText(Log());
    EXPECT_EQ(log[0], (std::vector<std::string>{"start", "setup", log[0][2], dir / "a.ini"}));
    EXPECT_EQ(log[1][0] + log[1][1], "endsetup");
    EXPECT_EQ(log[2], (std::vector<std::string>{"start", "second", log[2][2]}));
    EXPECT_EQ(log[3][0] + log[3][1], "endsecond");
    EXPECT_LE(std::stoll(log[1][2]), std::stoll(log[2][2])) << "the second starts after the first ended";
    EXPECT_GT(pump.pumps(), 2) << "the waits pause between their polls";
    EXPECT_TRUE(buttons_off);
    EXPECT_TRUE(readme_on);
    EXPECT_TRUE(menu->run_button()->isEnabled());
    EXPECT_TRUE(menu->close_button()->isEnabled());
    EXPECT_FALSE(menu->failed());
}

TEST_F(SetupMenu, EmptyListRunsNothingAndCompletes) {
    Installer("setup");
    auto menu = Open("");
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgCompleted, ui::kIdOk);
    menu->RunInstallers();
    EXPECT_TRUE(prompts.done());
    EXPECT_FALSE(std::filesystem::exists(Log()));
}

TEST_F(SetupMenu, InstallerEndingWithAnErrorIsNotNoticed) {
    const std::string path = dir.write("bad", "#!/bin/sh\nexit 7\n");
    ::chmod(path.c_str(), 0755);
    Installer("next");
    auto menu = Open("Bad,bad,\r\nNext,next,\r\n");
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgCompleted, ui::kIdOk);
    menu->RunInstallers();
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(SetupMenu, CommandThatCannotStartEndsTheMenu) {
    Installer("later");
    const std::string plain = dir.write("notexec", "data\n");
    const char* lists[] = {"Gone,no-such-installer,\r\nLater,later,\r\n",
                           "Plain,notexec,\r\nLater,later,\r\n", "Empty,,a.ini\r\nLater,later,\r\n"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        auto menu = Open(list);
        menu->show();
        ui::ScriptedPrompts prompts;
        prompts.Expect(kMsgCannotStart, ui::kIdOk);
        menu->RunInstallers();
        EXPECT_TRUE(prompts.done());
        EXPECT_TRUE(menu->failed());
        EXPECT_FALSE(menu->isVisible()) << "the menu closed";
        EXPECT_FALSE(std::filesystem::exists(Log())) << "nothing after it started";
    }
}

TEST_F(SetupMenu, MissingListShowsItsMessage) {
    CSetupMenu menu(dir.path());
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgNoCommandList, ui::kIdOk);
    EXPECT_FALSE(menu.LoadCommandList());
    EXPECT_TRUE(prompts.done());
    EXPECT_NE(prompts.shown().at(0).text.find(dir / "cmdlist"), std::string::npos);
}

TEST_F(SetupMenu, ReadmeGoesToTheDesktopHandler) {
    auto menu = Open("A,a,\r\n");
    ui::ScriptedShell shell;
    menu->readme_button()->click();
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].file, dir / "readme.html");
}

TEST_F(SetupMenu, WindowHasTheFormsFixedSize) {
    auto menu = Open("A,a,\r\n");
    EXPECT_EQ(menu->minimumSize(), QSize(735, 365));
    EXPECT_EQ(menu->maximumSize(), QSize(735, 365));
    EXPECT_EQ(menu->windowTitle().toStdString(), "Zentro Lumo ソフトウェアSetup");
    for (const FormControl& c : SetupForm()) {
        QWidget* w = menu->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        QWidget* parent = w->parentWidget();
        EXPECT_LE(w->geometry().right(), parent->width()) << c.name << " fits its parent";
        EXPECT_LE(w->geometry().bottom(), parent->height()) << c.name << " fits its parent";
    }
}

} // namespace
} // namespace q3v::setupmenu
