#include "ui/core/menu_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q3v::ui {
namespace {

// A text compared with its golden file (Q3V_UPDATE_GOLDEN=1 rewrites it).
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_UI_CORE_TESTDATA) + "/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str()) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

TEST(MenuText, LabelKeyAndName) {
    EXPECT_EQ(MenuLabel("&Open...\tCtrl+O"), "&Open...");
    EXPECT_EQ(MenuKeyText("&Open...\tCtrl+O"), "Ctrl+O");
    EXPECT_EQ(MenuKeyText("&Open..."), "");
    EXPECT_EQ(MenuName("&File"), "File");
    EXPECT_EQ(MenuName("Save && &Quit\tAlt+F4"), "Save & Quit");
    EXPECT_EQ(MenuName("ファイル(&F)"), "ファイル(F)");
    EXPECT_EQ(MenuName("trailing&"), "trailing");
}

// The first frame's menu, rebuilt as a document opens and windows come; each stage dumped
// with the state an update pass gives.
TEST(MenuModel, RebuildDump) {
    MenuModel model(128);
    int told = 0;
    const int token = model.AddObserver([&] { ++told; });

    model.BeginBatch();
    Menu& file = model.root().AddPopup("ファイル(&F)");
    file.AddItem(57600, "新規作成(&N)\tCtrl+N").AddItem(57601, "開く(&O)...\tCtrl+O");
    file.AddSeparator().AddItem(57665, "アプリケーションの終了(&X)");
    Menu& window = model.root().AddPopup("ウィンドウ(&W)");
    window.AddItem(57650, "重ねて表示(&C)").AddItem(57651, "並べて表示(&T)");
    window.AddSeparator().AddWindowList();
    model.root().AddPopup("ヘルプ(&H)").AddItem(57664, "バージョン情報(&A)...");
    model.EndBatch();
    EXPECT_EQ(told, 1); // one batch, one rebuild

    // The state of the first frame: no document, so cascade and tile are grey.
    auto state = [](unsigned id) {
        CmdUIState s;
        s.enabled = id != 57650 && id != 57651;
        if (id == 57664)
            s.text = "バージョン情報(&A)...\tF1";
        return s;
    };
    std::string dump = "-- start\n" + model.Dump(state);

    // A document opens: an edit popup goes in before the window popup, the recent file
    // list after open, three windows (the second active), and exit loses its key text.
    const unsigned before = model.revision();
    Menu* win = model.root().FindPopup("ウィンドウ(W)");
    ASSERT_EQ(win, &window);
    const int at = model.root().IndexOfPopup("ウィンドウ(W)");
    Menu& edit = model.root().InsertPopup(at, "編集(&E)");
    edit.AddItem(57643, "元に戻す(&U)\tCtrl+Z").AddSeparator();
    edit.AddPopup("変換(&V)").AddItem(30010, "大文字(&U)").AddItem(30011, "小文字(&L)");
    file.InsertItem(file.IndexOf(57601) + 1, 57616, "&1 a.c");
    EXPECT_TRUE(file.SetItemText(57665, "終了(&X)"));
    model.SetWindowList({{"a.c", false}, {"b.h", true}, {"makefile", false}});
    EXPECT_GT(model.revision(), before);
    auto state2 = [](unsigned id) {
        CmdUIState s;
        if (id == 30011) {
            s.check = 1;
            s.radio = true;
        }
        if (id == 30010)
            s.check = 2;
        return s;
    };
    dump += "-- document open\n" + model.Dump(state2);

    // The document closes again: its items go, the window list empties.
    EXPECT_TRUE(model.root().RemoveAt(static_cast<size_t>(model.root().IndexOfPopup("編集(E)"))));
    EXPECT_TRUE(model.root().RemoveItem(57616));
    EXPECT_FALSE(model.root().RemoveItem(57616));
    model.SetWindowList({});
    dump += "-- closed, no state\n" + model.Dump();
    ExpectGolden(dump, "menu_rebuild.txt");

    model.RemoveObserver(token);
    const int seen = told;
    model.root().Clear();
    EXPECT_EQ(told, seen);
}

TEST(MenuModel, LookUpByIdAndPath) {
    MenuModel model;
    Menu& tools = model.root().AddPopup("&Tools");
    Menu& options = tools.AddPopup("&Options");
    options.AddItem(33001, "&Editor...");
    EXPECT_EQ(model.root().FindPopupPath({"Tools", "Options"}), &options);
    EXPECT_EQ(model.root().FindPopupPath({"Tools", "Missing"}), nullptr);
    EXPECT_EQ(model.root().FindPopupPath({}), &model.root());
    const MenuItem* item = model.root().FindItem(33001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "&Editor...");
    EXPECT_EQ(model.root().FindItem(33002), nullptr);
    EXPECT_EQ(model.root().IndexOf(33001), -1); // not a direct item
    EXPECT_FALSE(model.root().RemoveAt(5));
    EXPECT_FALSE(model.root().SetItemText(33002, "x"));
}

TEST(MenuModel, WindowListShowsNineAtMost) {
    MenuModel model;
    std::vector<WindowListEntry> windows;
    for (int i = 0; i < 12; ++i)
        windows.push_back({"w" + std::to_string(i), i == 10});
    model.SetWindowList(windows);
    auto items = model.WindowListItems();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].id, kFirstMdiChild);
    EXPECT_EQ(items[8].text, "&9 w8");
    for (const auto& i : items)
        EXPECT_FALSE(i.checked); // the active one is beyond the list
}

} // namespace
} // namespace q3v::ui
