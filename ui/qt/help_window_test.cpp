// The help window behind the help service: context numbers and topics become pages of the
// help file's page folder, the title names the page, a missing page shows nothing.
#include "ui/qt/help_window.h"

#include "platform/scratch_dir_for_tests.h"

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace q3v::ui {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.path();
        std::filesystem::create_directories(dir / "env");
        std::filesystem::create_directories(dir / "lib");
        Page("env/4300.html", "Editor window");
        Page("env/index.html", "Contents");
        Page("lib/fn.html", "Library functions");
    }
    void Page(const std::string& name, const std::string& title) {
        std::ofstream(dir / name) << "<html><head><title>" << title << "</title></head><body><a name=\"a\">x</a></body></html>";
    }
    platform::testing::ScratchDir scratch;
    std::filesystem::path dir;
};

TEST_F(HelpWindowTest, ContextsTopicsAndTheContentsShowTheirPages) {
    Help help("Orvex Help");
    EXPECT_EQ(GetHelpService(), &help);
    help.SetHelpFile((dir / "env.chm").string());
    ShowHelp(4300);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_EQ(help.CurrentPage(), "4300.html");
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Editor window");
    ShowHelpTopic("index.html");
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Contents");
    // A topic of another file, with an anchor.
    ShowHelpTopic((dir / "lib.CHM").string() + "::/fn.html#a");
    EXPECT_EQ(help.CurrentPage(), "fn.html#a");
    EXPECT_EQ(help.Window()->Browser()->source().fragment().toStdString(), "a");
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Library functions");
    // A link followed inside the window: the title names the page it leads to.
    help.Window()->Browser()->setSource(QUrl::fromLocalFile(QString::fromStdString((dir / "env/4300.html").string())));
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Editor window");
    // A context without a page, and a file without pages, leave the window as it was.
    ShowHelp(4999);
    EXPECT_FALSE(help.ShowPage((dir / "none.chm").string(), "4300.html"));
    EXPECT_EQ(help.CurrentPage(), "fn.html#a");
    EXPECT_TRUE(Help::HelpFileExists((dir / "env.chm").string()));
    EXPECT_FALSE(Help::HelpFileExists((dir / "none.chm").string()));
}

// A modal dialog blocks every other window: help asked for while one runs shows in a window
// of the dialog's, which goes with it; afterwards the pages show in the main window again.
TEST_F(HelpWindowTest, HelpFromAModalDialogShowsInAWindowOfTheDialogs) {
    Help help("Orvex Help");
    help.SetHelpFile((dir / "env.chm").string());
    auto* dialog = new QDialog;
    dialog->setModal(true);
    dialog->show();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog);
    ShowHelp(4300);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_EQ(help.Window()->parentWidget(), dialog);
    EXPECT_TRUE(help.Window()->isWindow());
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Editor window");
    HelpWindow* inDialog = help.Window();
    ShowHelpTopic("index.html");
    EXPECT_EQ(help.Window(), inDialog);
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Contents");
    delete dialog;
    EXPECT_EQ(help.Window(), nullptr);
    ShowHelp(4300);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_EQ(help.Window()->parentWidget(), nullptr);
    EXPECT_EQ(help.Window()->windowTitle().toStdString(), "Orvex Help - Editor window");
}

TEST_F(HelpWindowTest, TheServiceIsGivenBackWhenTheWindowGoes) {
    HelpService* before = GetHelpService();
    {
        Help help;
        EXPECT_EQ(GetHelpService(), &help);
    }
    EXPECT_EQ(GetHelpService(), before);
}

} // namespace
} // namespace q3v::ui
