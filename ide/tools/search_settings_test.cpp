/*
 * Checks that options, histories and dialog positions survive a trip through the settings store,
 * and that stored positions too far off the desktop are not applied. The main test fills an
 * engine, lets it go out of scope, compares a text dump of the store with a golden file, and then
 * reads everything back with a second engine. Dialog placements are shared between engines, so
 * they are reset where a load has to start afresh.
 */
#include "ide/tools/search_engine.h"
#include "ide/tools/testing/scripted_search_host.h"

#include "platform/codepage.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

using platform::RootKey;

// value() throws when a text has no CP932 form, so an unsuitable literal fails the test at once.
std::string Sj(std::string_view utf8) { return platform::utf8_to_cp932(utf8).value(); }

// The two keys as "name=dword:hex" and "name=text" lines, in store order.
std::string DumpStore() {
    std::string out;
    for (const char* key : {"GlobalSearch", "Position"}) {
        out += std::string("[") + key + "]\n";
        const auto values =
            platform::registry_values(RootKey::current_user, std::string("Software\\KAV Tools\\Orvex\\") + key);
        // A key that does not exist leaves just its heading in the dump.
        if (!values) continue;
        for (const auto& v : *values) {
            if (v.type == platform::ValueType::dword) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%08x", platform::dword_value(v.data));
                out += v.name + "=dword:" + buf + "\n";
            } else {
                out += v.name + "=" + v.data + "\n";
            }
        }
    }
    return out;
}

// A dialog without a window: MoveTo changes the rectangle and counts the call, so a test can tell
// a move from none. It starts 300 wide and 200 high.
struct FakeDialog : PlacedDialog {
    DialogRect rect{100, 100, 400, 300};
    int moves = 0;
    DialogRect WindowRect() override { return rect; }
    void MoveTo(int left, int top, int w, int h) override {
        rect = {left, top, left + w, top + h};
        ++moves;
    }
};

TEST(SearchSettings, StoreDumpMatchesItsGoldenAndReadsBackUnchanged) {
    CSearchEngine::ResetPlacementsForTest();
    testing::ScriptedSearchHost host;
    host.env = {{"RecWndSrch", 1}, {"RecWndFnc", 1}, {"RecWndRep", 0}};
    {
        // The block ends this engine's life before the store is dumped. Nothing here calls
        // SaveSettings directly.
        CSearchEngine e(&host);
        EXPECT_EQ(e.m_MatchCase, 1);
        EXPECT_EQ(e.m_Double, 1);
        EXPECT_EQ(e.m_FindMini, 1);
        EXPECT_EQ(e.m_Special, 0);
        e.m_Special = 1;
        e.m_Double = 0;
        e.m_FindInSrc = 1;
        e.m_PromptSrc = 0;
        // With the text after the loop this makes twelve searches for ten places. The newest comes
        // first, so find11 follows at index 1, find3 is last at index 9, and find1 and find2 drop
        // out.
        for (int i = 1; i <= 11; ++i) {
            e.m_searchString = "find" + std::to_string(i);
            e.PrepareSearchString(false);
        }
        // In CP932 the second byte of 表 is 5C, the code of the backslash, and so is that of ソ in
        // the folder below. Byte-wise handling of escapes or paths would damage them.
        e.m_searchString = Sj("表示");
        e.m_replaceString = "a\\nb";
        e.PrepareSearchString(true);
        e.m_fileNameHistory = {"*.c", "*.h"};
        e.m_folderHistory = {Sj("/src/ソース")};

        FakeDialog find, funcs;
        for (auto [kind, dlg] : {std::pair{0, &find}, std::pair{4, &funcs}}) {
            EXPECT_EQ(e.KeepDialogPosition(nullptr, dlg, kind, CSearchEngine::kPlaceLoad), 1);
            // Nothing has been stored yet, so applying reports 0. The second engine gets 1 from
            // the same call.
            EXPECT_EQ(e.KeepDialogPosition(nullptr, dlg, kind, CSearchEngine::kPlaceApply), 0);
        }
        find.rect = {320, 240, 620, 440};
        funcs.rect = {10, 20, 510, 720};
        for (auto [kind, dlg] : {std::pair{0, &find}, std::pair{4, &funcs}, std::pair{2, &find}}) {
            e.KeepDialogPosition(nullptr, dlg, kind, CSearchEngine::kPlaceKeep);
            e.KeepDialogPosition(nullptr, dlg, kind, CSearchEngine::kPlaceSave);
        }
    }
    const std::string dump = DumpStore();
    std::ifstream f(Q3V_TOOLS_TESTDATA "/search_store.golden");
    std::stringstream golden;
    golden << f.rdbuf();
    EXPECT_EQ(dump, golden.str());

    {
        CSearchEngine e(&host);
        EXPECT_EQ(e.m_Special, 1);
        EXPECT_EQ(e.m_Double, 0);
        EXPECT_EQ(e.m_PromptSrc, 0);
        ASSERT_EQ(e.m_searchHistory.size(), 10u);
        EXPECT_EQ(e.m_searchHistory[0], Sj("表示"));
        EXPECT_EQ(e.m_searchHistory[9], "find3");
        EXPECT_EQ(e.m_replaceHistory, std::vector<std::string>{"a\\nb"});
        EXPECT_EQ(e.m_fileNamePattern, "*.c");
        EXPECT_EQ(e.m_folder, Sj("/src/ソース"));
        // Forgets the placements kept from the first engine, so that the load below has to take
        // them from the store.
        CSearchEngine::ResetPlacementsForTest();
        FakeDialog d;
        EXPECT_EQ(e.KeepDialogPosition(nullptr, &d, 4, CSearchEngine::kPlaceLoad), 1);
        EXPECT_EQ(e.KeepDialogPosition(nullptr, &d, 4, CSearchEngine::kPlaceApply), 1);
        EXPECT_EQ(d.rect, (DialogRect{10, 20, 510, 720}));  // the stored size too
        DialogRect r;
        // The rectangle can be asked for without a dialog as long as kind 4 is open. After
        // kPlaceSave the dialog is forgotten and the same query gives 0.
        EXPECT_EQ(e.KeepDialogPosition(&r, nullptr, 4, CSearchEngine::kPlaceRect), 1);
        EXPECT_EQ(e.KeepDialogPosition(nullptr, nullptr, 4, CSearchEngine::kPlaceDialog), 1);
        EXPECT_EQ(e.OpenPlacedDialog(4), &d);
        e.KeepDialogPosition(nullptr, &d, 4, CSearchEngine::kPlaceSave);
        EXPECT_EQ(e.OpenPlacedDialog(4), nullptr);
        EXPECT_EQ(e.KeepDialogPosition(&r, nullptr, 4, CSearchEngine::kPlaceRect), 0);
        EXPECT_EQ(e.KeepDialogPosition(&r, nullptr, 8, CSearchEngine::kPlaceLoad), 0);
    }
    // Loading and saving again must leave the store exactly as it was.
    EXPECT_EQ(DumpStore(), golden.str());
}

TEST(SearchSettings, APositionOffTheDesktopIsIgnored) {
    CSearchEngine::ResetPlacementsForTest();
    testing::ScriptedSearchHost host;
    struct Case {
        int x, y;
        bool moves;
    };
    // The cases come in pairs, the last accepted coordinate and the first refused one. At x = -260
    // the 300 wide dialog still reaches to 40; at -261 it reaches to 39 and is left where it was.
    const Case cases[] = {{1240, 100, true}, {1241, 100, false}, {-260, 100, true},
                          {-261, 100, false}, {100, -15, true}, {100, -16, false},
                          {100, 984, true}, {100, 985, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // A negative coordinate is stored as its unsigned 32-bit form, -260 as fffffefc, and has
        // to come back negative.
        platform::registry_set_dword(RootKey::current_user, "Software\\KAV Tools\\Orvex\\Position",
                                     "SearchX", uint32_t(c.x));
        platform::registry_set_dword(RootKey::current_user, "Software\\KAV Tools\\Orvex\\Position",
                                     "SearchY", uint32_t(c.y));
        CSearchEngine e(nullptr);
        FakeDialog d;  // 300 wide
        e.KeepDialogPosition(nullptr, &d, 0, CSearchEngine::kPlaceLoad);
        // The result is 1 even for a refused position, so the move counter is what tells the cases
        // apart.
        EXPECT_EQ(e.KeepDialogPosition(nullptr, &d, 0, CSearchEngine::kPlaceApply), 1);
        EXPECT_EQ(d.moves, c.moves ? 1 : 0);
    }
}

} // namespace
} // namespace q3v::ide
