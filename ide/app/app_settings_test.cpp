// The settings block against the real registry store of the test's own folder.
#include "ide/app/app_settings.h"

#include "ide/app/testing/golden.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using platform::RootKey;

// Runs the loading, correcting and saving of the settings against the platform's registry store.
// Values go in either raw, through platform calls on a full key path, or through SaveSettings.
// They come out mostly through Loaded(), which starts from new defaults at each call, so a second
// call in one test sees what the store holds and nothing of the block loaded before. The last two
// tests treat the layer rules and the keyword list alike, under neighbouring keys.
const std::string kEnvKey = "SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env";

// The Store helpers name the full path while reg takes the section "Quillo_Env". Both reach the
// same values, so a test can store raw what SaveSettings might never write.
struct Settings : ::testing::Test {
    CRegistry reg{"Orvex"};
    // Stored values outlast a test. Without this, one left by an earlier test would pass for a
    // default here.
    void SetUp() override { platform::registry_delete_key(RootKey::current_user, "SOFTWARE"); }
    void StoreDword(const char* name, uint32_t v) {
        platform::registry_set_dword(RootKey::current_user, kEnvKey, name, v);
    }
    void StoreText(const char* name, const char* v) {
        platform::registry_set(RootKey::current_user, kEnvKey, name, v);
    }
    // The arguments are the system's wheel lines and window colour. The block must be new at each
    // call, or fields from an earlier load could hide a value missing in the store.
    AppSettings Loaded() {
        AppSettings s = DefaultSettings(3, 0xFFFFFF);
        LoadSettings(reg, s);
        return s;
    }
};

TEST_F(Settings, AFreshStoreGivesEveryDefault) {
    const AppSettings s = Loaded();
    const AppSettings d = DefaultSettings(3, 0xFFFFFF);
    // FindNumberSetting is given copies because s and d are const. Its result is dereferenced
    // unchecked, so each name in this list must be one it knows.
    for (const char* name : {"BuckUpFile", "DblSel", "Tab", "Indent", "SaveTime", "Wheel",
                             "FileKanshi", "InTellisenceChar", "RecentFileLine",
                             "OpenLastWorkSpace", "DispMessageStopBuild", "LayerIndent"}) {
        AppSettings a = s, b = d;
        EXPECT_EQ(*FindNumberSetting(a, "Quillo_Env", name),
                  *FindNumberSetting(b, "Quillo_Env", name))
            << name;
    }
    // The loop shows only that loading an empty store changes nothing. These lines pin the default
    // values themselves.
    EXPECT_EQ(s.Tab, 4);
    EXPECT_EQ(s.FileKanshi, 2);
    EXPECT_EQ(s.EditMaxSize, 1);
    EXPECT_EQ(s.TopChainAri, "+");
    EXPECT_EQ(s.BkFileExt_QLW, ".bkl");
    EXPECT_EQ(s.FaceName, "ＭＳ ゴシック");
    EXPECT_EQ(s.Size, 100);
    EXPECT_EQ(s.CheckinOnClose, 1);
    EXPECT_TRUE(s.showProjectWindowAtStart);
    // "PasteReserveWord" is on by default: the built-in words seed the list.
    EXPECT_EQ(s.candidateWords, DefaultPreprocessorWords());
    // An ASSERT, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(s.candidateWords.size(), 15u);
    EXPECT_EQ(s.candidateWords.front(), "#define");
    EXPECT_EQ(s.candidateWords.back(), "#endasm");
}

TEST_F(Settings, TheWheelFollowsTheSystemAndTheWindowColourIsTheSystems) {
    // Zero and negative line counts give 3; a positive one such as 7 is taken as it is.
    EXPECT_EQ(DefaultSettings(0, 0).Wheel, 3);
    EXPECT_EQ(DefaultSettings(-2, 0).Wheel, 3);
    EXPECT_EQ(DefaultSettings(7, 0).Wheel, 7);
    EXPECT_EQ(DefaultSettings(3, 0xC0C0C0).colours.BkColor, 0xC0C0C0u);
}

TEST_F(Settings, StoredValuesAreCorrectedOnLoad) {
    // The correction differs by setting. RecentFileLine 7 falls back to 1, while Wheel 40 is cut
    // to its limit of 16. InTellisenceChar 0 gives 5, 99 gives 30, and uint32_t(-3) gives 1: it
    // must be read as signed, for as 4294967293 it would end at 30.
    const struct {
        const char* name;
        uint32_t stored;
        int loaded;
    } cases[] = {
        {"RecentFileLine", 7, 1},      {"RecentFileLine", 4, 4},
        {"RecentWorkspaceLine", 5, 1}, {"RecentWorkspaceLine", 0, 0},
        {"InTellisenceChar", 0, 5},    {"InTellisenceChar", uint32_t(-3), 1},
        {"InTellisenceChar", 99, 30},  {"InTellisenceChar", 30, 30},
        {"SaveTime", 0, 10},           {"SaveTime", 500, 500},
        {"Wheel", 40, 16},             {"Wheel", 16, 16},
        {"DblSel", 2, 2},              {"DblSel", 1, 1},
        {"DblSel", 3, 0},              {"BuckUpFile", 0, 0},
    };
    for (const auto& c : cases) {
        // Values of earlier rounds stay stored. That does no harm, as each round checks its own
        // name alone.
        StoreDword(c.name, c.stored);
        AppSettings s = Loaded();
        EXPECT_EQ(*FindNumberSetting(s, "Quillo_Env", c.name), c.loaded)
            << c.name << " stored " << int(c.stored);
    }
}

TEST_F(Settings, EmptyTextsReadAsTheirDefaultsAndLiteralsIgnoreTheField) {
    StoreText("TopChainAri", "");
    StoreText("BkFileExt_QLW", "");
    StoreText("Help1", "");
    // Loaded() would not do here: the fields have to be changed between taking the defaults and
    // loading.
    AppSettings s = DefaultSettings(3, 0);
    s.OpenLastWorkSpace = 0; // a literal default: the field's value is not the fallback
    s.ExEditor = "vi";
    LoadSettings(reg, s);
    EXPECT_EQ(s.TopChainAri, "+");
    EXPECT_EQ(s.BkFileExt_QLW, ".bkl");
    EXPECT_EQ(s.Help1, "");
    EXPECT_EQ(s.OpenLastWorkSpace, 1);
    EXPECT_EQ(s.ExEditor, "");
}

TEST_F(Settings, CandidateWordsSaveAtMost64AndStopAtAnEmptyOne) {
    AppSettings s = Loaded();
    s.candidateWords.clear();
    // Of w0 to w69 the save writes w0 to w63, so index 64 must be missing and the reload must give
    // 64 words.
    for (int i = 0; i < 70; ++i) s.candidateWords.push_back("w" + std::to_string(i));
    ASSERT_TRUE(SaveSettings(reg, s));
    EXPECT_EQ(reg.GetString("Quillo_Env", "Keyword_Paste63", ""), "w63");
    // registry_get tells a missing value from a stored one, which GetString with an empty fallback
    // cannot.
    EXPECT_FALSE(platform::registry_get(RootKey::current_user, kEnvKey, "Keyword_Paste64"));
    EXPECT_EQ(Loaded().candidateWords.size(), 64u);

    // The shorter list must also clear the old words: Keyword_Paste2 and Keyword_Paste4 held w2
    // and w4 until now. "delta" is still written at index 3, but loading stops at the gap at 2 and
    // returns two words.
    s.candidateWords = {"alpha", "beta", "", "delta"};
    ASSERT_TRUE(SaveSettings(reg, s));
    EXPECT_FALSE(platform::registry_get(RootKey::current_user, kEnvKey, "Keyword_Paste2"));
    EXPECT_EQ(reg.GetString("Quillo_Env", "Keyword_Paste3", ""), "delta");
    EXPECT_FALSE(platform::registry_get(RootKey::current_user, kEnvKey, "Keyword_Paste4"));
    EXPECT_EQ(Loaded().candidateWords, (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(Settings, SwitchedOffCandidatesAreReadNotSeeded) {
    StoreDword("PasteReserveWord", 0);
    EXPECT_TRUE(Loaded().candidateWords.empty());
    StoreText("Keyword_Paste0", "mine");
    // With the switch on again, one stored word is enough to keep the built-in words out.
    StoreDword("PasteReserveWord", 1);
    EXPECT_EQ(Loaded().candidateWords, std::vector<std::string>{"mine"});
}

TEST_F(Settings, TheProjectWindowTexts) {
    // In the last case 99999 wraps in 16 bits to 34463, "7x" reads as 7, the empty part as 0, and
    // "123456" is cut to five digits, 12345. Only the exact "OFF" hides the window; "off" does
    // not.
    const struct {
        const char* size;
        const char* off;
        ProjectWindowRect rect;
        bool shown;
    } cases[] = {
        {"10;300;20;400", "OFF", {10, 300, 20, 400}, false},
        {"10;300;20;400", "off", {10, 300, 20, 400}, true},
        {"1;2", "ON", {1, 2, 0, 0}, true},
        {"99999;7x;;123456", "", {uint16_t(99999), 7, 0, uint16_t(12345)}, true},
    };
    for (const auto& c : cases) {
        // The "%d" is part of the value's name as stored and is not filled in.
        StoreText("ProjectWindowSize%d", c.size);
        StoreText("ProjectWindowOff", c.off);
        const AppSettings s = Loaded();
        EXPECT_EQ(s.projectWindowRect.top, c.rect.top) << c.size;
        EXPECT_EQ(s.projectWindowRect.bottom, c.rect.bottom) << c.size;
        EXPECT_EQ(s.projectWindowRect.left, c.rect.left) << c.size;
        EXPECT_EQ(s.projectWindowRect.right, c.rect.right) << c.size;
        EXPECT_EQ(s.showProjectWindowAtStart, c.shown) << c.off;
    }
}

TEST_F(Settings, ColoursAreReadButNeverSaved) {
    StoreDword("ErrColor", 0x123456);
    AppSettings s = Loaded();
    // ErrColor comes from the store; ReadOnlyColor is not stored and takes its default.
    LoadTextColours(reg, s.colours);
    EXPECT_EQ(s.colours.ErrColor, 0x123456u);
    EXPECT_EQ(s.colours.ReadOnlyColor, 0xBEBEBEu);
    s.colours.CharColor = 0x10;
    ASSERT_TRUE(SaveSettings(reg, s));
    EXPECT_FALSE(platform::registry_get_dword(RootKey::current_user, kEnvKey, "CharColor"));
}

// The user's store after an orderly exit with some settings changed in the sheet.
TEST_F(Settings, TheSavedStoreAsItStands) {
    AppSettings s = Loaded();
    s.DblSel = 2;
    s.Tab = 8;
    s.AutoSave = 1;
    s.SaveTime = 25;
    s.TopChainAri = "▶";
    s.UserExt1 = "*.cpp;*.h";
    s.candidateWords = {"#define", "#include", "__interrupt"};
    s.projectWindowRect = {10, 300, 20, 400};
    s.projectWindowOpen = true;
    ASSERT_TRUE(SaveSettings(reg, s));
    // The whole file is compared, so a value that SaveSettings adds, drops or renames shows up
    // here.
    testing::ExpectGolden("settings_store.txt",
                          testing::Slurp(platform::registry_dir() + "/HKEY_CURRENT_USER.ini"));
    // And it reads back as saved.
    const AppSettings back = Loaded();
    EXPECT_EQ(back.DblSel, 2);
    EXPECT_EQ(back.TopChainAri, "▶");
    EXPECT_EQ(back.candidateWords, s.candidateWords);
}

TEST_F(Settings, ADamagedStoreReadsAsDefaults) {
    StoreDword("Tab", 8); // makes the store's file
    {
        // Opening the stream empties the file, so the stored Tab of 8 is gone. Reading 4 below
        // shows that the new content was seen.
        std::ofstream f(platform::registry_dir() + "/HKEY_CURRENT_USER.ini", std::ios::binary);
        f << "[SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env]\nTab=dword:zz\nIndent=hex:0g\n"
          << "SaveTime=7\n\xff\xfe\x00=\n[unclosed\nDblSel=dword:00000002\n";
    }
    // The store sees a file changed by other means a tenth of a second later.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const AppSettings s = Loaded();
    EXPECT_EQ(s.Tab, 4);       // a damaged number reads as missing
    EXPECT_EQ(s.Indent, 4);
    EXPECT_EQ(s.SaveTime, 10); // a text where a number belongs reads as missing
}

TEST_F(Settings, LayerRulesAndKeywords) {
    platform::registry_set_dword(RootKey::current_user, "SOFTWARE\\KAV Tools\\Orvex\\LayerRule",
                                 "Case", 0);
    LayerRules rules;
    // Set against the default beforehand: a rule missing in the store must come back as true, not
    // keep the field's value.
    rules.ifRule = false;
    LoadLayerRules(reg, rules);
    EXPECT_TRUE(rules.ifRule);
    EXPECT_FALSE(rules.caseRule);
    EXPECT_TRUE(rules.ifdefRule);
    EXPECT_FALSE(rules.allOn);

    KeywordSettings k;
    // Loading also writes: with no list stored it puts in the built-in words, Keyword_C0 to
    // Keyword_C32, 33 in all.
    LoadKeywordSettings(reg, k);
    EXPECT_EQ(k.ComKeywordColor, 0x8000u);
    EXPECT_EQ(reg.GetString("Keyword", "Keyword_C0", ""), "__asm");
    EXPECT_EQ(reg.GetString("Keyword", "Keyword_C32", ""), "while");
    EXPECT_EQ(reg.GetString("Keyword", "Keyword_C33", ""), "");
    // A stored list is left as it is.
    reg.WriteString("Keyword", "Keyword_C0", "mine");
    // After a null write the name reads as the fallback. The second load must not fill this gap
    // again.
    reg.WriteString("Keyword", "Keyword_C1", nullptr);
    LoadKeywordSettings(reg, k);
    EXPECT_EQ(reg.GetString("Keyword", "Keyword_C0", ""), "mine");
    EXPECT_EQ(reg.GetString("Keyword", "Keyword_C1", ""), "");
}

TEST_F(Settings, KeywordsSwitchedOffWriteNoList) {
    // Keyword_C is the switch, and the words carry an index after that name. At 0 the load must
    // leave the list unwritten.
    platform::registry_set_dword(RootKey::current_user, "SOFTWARE\\KAV Tools\\Orvex\\Keyword",
                                 "Keyword_C", 0);
    KeywordSettings k;
    LoadKeywordSettings(reg, k);
    EXPECT_EQ(k.Keyword_C, 0);
    EXPECT_EQ(reg.GetString("Keyword", "Keyword_C0", ""), "");
}

} // namespace
} // namespace q3v::ide::app
