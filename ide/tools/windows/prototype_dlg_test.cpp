// The prototype dialog, offscreen: its first choice, the header checks and a run.
#include "ide/tools/windows/prototype_dlg.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace q3v::ide::tools {
namespace {

namespace fs = std::filesystem;

// host has to be declared before doc: members are built in this order, and doc is given references
// to host.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    Doc(const std::string& fixture, const std::string& path, bool layered) {
        std::string error;
        // EXPECT, not ASSERT, because a fatal assertion returns a value-less return, which
        // GoogleTest does not support in a constructor.
        EXPECT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        doc.GetBuffer()->pathName = path;
        if (layered) doc.GetBuffer()->SetNativeDocument();
    }
};

// The process id in the name keeps test processes running side by side apart; the folder goes with
// all its content when the object does.
struct Dir {
    fs::path path = fs::temp_directory_path() / ("proto-" + std::to_string(::getpid()));
    Dir() { fs::create_directories(path); }
    ~Dir() { fs::remove_all(path); }
    // The closing slash is what currentFolder requires.
    std::string str() const { return path.string() + "/"; }
};

TEST(PrototypeDialog, HeaderChoiceChecksAndWritesTheHeaderLayer) {
    Dir dir;
    const std::string src = dir.str();
    Doc d("+@" + src + "a.c|a.c\n  c|int a1(void) {\n  |}\n+@" + src + "b.c|b.c\n  |int b1(void) {\n  |}\n",
          src + "prog.qlw", true);
    // Puts the name Header.h in use, which forces another proposal now and the overwrite question
    // later. The temporary stream closes the file at the end of the statement.
    std::ofstream(dir.path / "Header.h") << "old\n";
    std::vector<std::string> asked;
    PrototypeConfirmSwitches switches;
    PrototypeDlgServices s;
    s.currentFolder = src;
    s.switches = &switches;
    // Answers yes with do-not-show ticked, so a given switchable question is recorded at most once
    // over both dialogs, which share the switches.
    s.askSwitchable = [&](int m) {
        asked.push_back("switchable " + std::to_string(m));
        return ConfirmAnswer{true, true};
    };
    s.ask = [&](int m, const std::string& arg) {
        asked.push_back(std::to_string(m) + " " + arg);
        return true;
    };
    CPrototypeDlg dlg(d.doc, s);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle().toStdString(), "ﾌﾟﾛﾄﾀｲﾌﾟ宣言生成方法の指定");
    EXPECT_EQ(dlg.Target(), PrototypeTarget::caretLayer);
    // "Header.h" exists: the proposal is "Header0.h" once the header choice is taken.
    dlg.CheckRadioButton(kIdcProtoCaretLayer, kIdcProtoHeader, kIdcProtoHeader);
    // Sends the click by hand, so that OnChoice runs, proposes the name and enables the header
    // controls.
    dlg.OnCommand(kIdcProtoHeader, ui::kBnClicked);
    EXPECT_EQ(dlg.ItemText(kIdcProtoHeaderName), src + "Header0.h");
    EXPECT_TRUE(dlg.Item(kIdcProtoHeaderName)->isEnabled());
    EXPECT_TRUE(dlg.Item(kIdcProtoInclude)->isEnabled());

    // An empty name: E1010 and the dialog stays; a source layer's name: E1009.
    struct Row {
        std::string name;
        int message;
    } refused[] = {{"", 2017}, {"a.c", 2011}};
    for (const Row& r : refused) {
        // Cleared for each row, so the size check counts this attempt's message alone. A refusal
        // leaves the dialog open, which lets the next row use it again.
        d.host.shown.clear();
        dlg.SetItemText(kIdcProtoHeaderName, r.name);
        dlg.OnCommand(1, ui::kBnClicked);
        ASSERT_EQ(d.host.shown.size(), 1u) << r.name;
        EXPECT_EQ(d.host.shown[0].id, r.message);
        EXPECT_NE(dlg.result(), ui::kIdOk);
    }
    // An existing file asks Q2006 with its name, then Q2103; the header layer is written.
    dlg.SetItemText(kIdcProtoHeaderName, "Header.h");
    dlg.CheckButton(kIdcProtoInclude, 1);
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(dlg.result(), ui::kIdOk);
    // The first question carries the name as typed, without a folder. The replace question is
    // missing because the document has no header layer yet.
    EXPECT_EQ(asked, (std::vector<std::string>{"2010 Header.h", "switchable 2132"}));
    EXPECT_FALSE(switches.IsOn(kMsgUndoCleared)); // do-not-show was ticked
    // The header layer becomes the first line, and the typed name has been completed with the
    // current folder.
    EXPECT_EQ(testing::LineText(d.doc, d.doc.GetBuffer()->firstLine), "/* Function Prototypes : " + src + "Header.h*/");
    EXPECT_NE(testing::FindLine(d.doc, "#include \"Header.h\""), nullptr);

    // The second run finds its header layer: Q2102 instead of Q2006; Q2103 stays off.
    asked.clear();
    // The new dialog takes its choice and header name from the document the first run changed.
    CPrototypeDlg again(d.doc, s);
    ASSERT_TRUE(again.Create());
    EXPECT_EQ(again.Target(), PrototypeTarget::header);
    EXPECT_EQ(again.ItemText(kIdcProtoHeaderName), src + "Header.h");
    again.OnCommand(1, ui::kBnClicked);
    // Question 2129 did not come up in the first run, so its switch was still on here.
    EXPECT_EQ(asked, std::vector<std::string>{"switchable 2129"});
}

TEST(PrototypeDialog, DocumentWithoutFunctionsClosesUnchanged) {
    Doc d("|int x;\n", "/s/plain.c", false);
    // The empty services leave all callbacks unset, so this also covers the built-in defaults.
    CPrototypeDlg dlg(d.doc, {});
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.Target(), PrototypeTarget::fileHead);
    EXPECT_FALSE(dlg.Item(kIdcProtoHeader)->isEnabled());
    // OnOK finds no prototypes and ends before any question is asked.
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(dlg.result(), ui::kIdOk);
    EXPECT_EQ(testing::DumpTree(d.doc), "|int x;\n");
}

} // namespace
} // namespace q3v::ide::tools
