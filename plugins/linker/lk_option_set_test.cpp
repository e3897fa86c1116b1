// The linker's option set: defaults, keys by device and series, the older format, the words.
#include "plugins/framework/project_text.h"
#include "plugins/linker/lk_test_support.h"

#include <gtest/gtest.h>

namespace q3v::lkq3v0p {
namespace {

using testing::kModeKey;
using testing::LinkModule;

// Saves into an empty project text, so the result holds this set's section and nothing else. A
// failed save marks the test as failed but lets it go on.
std::string Saved(const CLinkOptionSet& set) {
    plugin::ProjectText file;
    EXPECT_TRUE(set.Save(file));
    return file.Text();
}

// The set is returned even when the load fails; `found` tells the two cases apart. The module must
// stay alive as long as the set, which is why the caller passes it in.
CLinkOptionSet Loaded(LinkModule& m, const std::string& text, bool* found = nullptr) {
    plugin::ProjectText file;
    file.SetText(text);
    CLinkOptionSet set = m.Set();
    const bool ok = set.Load(file);
    if (found)
        *found = ok;
    return set;
}

// Each word is followed by the separator, so expected texts end with a blank.
std::string Words(const CLinkOptionSet& set, bool c = false, std::string startup = {},
                  plugin::StringList libs = {}) {
    std::string text;
    set.MakeOptionText(text, " ", c, startup, libs);
    return text;
}

TEST(LinkOptionSet, DefaultsByModeAndSavedKeysByDevice) {
    LinkModule plain;
    EXPECT_EQ(Words(plain.Set()), "");
    // The last argument is the debug flag: 0 turns kG off, the one difference from the set above.
    EXPECT_EQ(Words(plain.Set("Options.LKQ3V0 1", 0)), "-ng ");
    EXPECT_EQ(Saved(plain.Set()), "[Options.LKQ3V0 0]\r\nVersion=200\r\nG=1\r\nE=0\r\nP=1\r\n"
                                  "KM=1\r\nKD=1\r\nKP=0\r\nKL=0\r\nLF=0\r\nLL=66\r\nS=0\r\nW=1\r\n"
                                  "ZB=\r\nCommandFile=1\r\n");
    // The on-chip debug and security keys exist only where the device offers them; series
    // 20 has no flash start address.
    LinkModule both(kFactFlashStart | kFactOnChipDebug | kFactSecurityId);
    // The extra keys must stand between E and P, as in kWriteOrder, so the search text spans from
    // one to the other.
    const std::string text = Saved(both.Set());
    EXPECT_NE(text.find("E=0\r\nGO=0\r\nGOSize=0\r\nGOSizeValue=256\r\nGI=0\r\n"
                        "GIValue=3A7C91E05B4D28F6C1A9\r\nP=1"),
              std::string::npos)
        << text;
    // Without any fact the ZB key must be missing altogether, not merely empty as in the plain
    // module's text.
    LinkModule s20(0, 20);
    EXPECT_EQ(Saved(s20.Set()).find("ZB="), std::string::npos);
}

TEST(LinkOptionSet, RoundTripKeepsListsAndTheRecordedLoadModule) {
    LinkModule m(kFactFlashStart | kFactOnChipDebug);
    CLinkOptionSet set = m.Set();
    // Six names go in, one more than the history keeps. The newest comes first, so f.lmf becomes
    // O0 and a.lmf drops out.
    for (const char* o : {"a.lmf", "b.lmf", "c.lmf", "d.lmf", "e.lmf", "f.lmf"})
        set.SetString(kOList, o);
    // The two trailing commas are gone in the saved text, which expects B0=x.lib,y.lib.
    set.SetString(kBList, "x.lib,y.lib,,");
    set.SetValue(kGO, 1);
    // Saved as an empty value; only the load turns it into 256, through AfterLoad.
    set.SetString(kGOSizeValue, "");
    set.PushItem(kOfile, "/project/f.lmf");
    const std::string text = Saved(set);
    EXPECT_NE(text.find("O0=f.lmf\r\nO1=e.lmf\r\nO2=d.lmf\r\nO3=c.lmf\r\nO4=b.lmf\r\nG=1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("B0=x.lib,y.lib\r\n"), std::string::npos);
    EXPECT_NE(text.find("OFILE=/project/f.lmf\r\n"), std::string::npos);
    const CLinkOptionSet back = Loaded(m, text);
    EXPECT_EQ(back.Current(kBList), "x.lib,y.lib");
    // For a list, GetValue gives the number of entries.
    EXPECT_EQ(back.GetValue(kOList), 5);
    std::string v;
    back.GetString(kGOSizeValue, v);
    EXPECT_EQ(v, "256"); // an empty size reads as the default
    back.GetString(kOfile, v);
    EXPECT_EQ(v, "/project/f.lmf");
    std::string again = text;
    // The loaded set differs from the saved text in the size alone. The search includes the line
    // end to be sure the value is empty, but only the 12 characters of "GOSizeValue=" are
    // replaced, so the line end stays.
    again.replace(again.find("GOSizeValue=\r\n"), 12, "GOSizeValue=256");
    EXPECT_EQ(Saved(back), again);
}

TEST(LinkOptionSet, ResetEmptiesCurrentValuesAndKeepsTheLoadModule) {
    LinkModule m(kFactFlashStart | kFactSecurityId);
    CLinkOptionSet set = m.Set();
    set.SetString(kOList, "old.lmf");
    // The second name is the current one when the reset comes, so it is the entry expected at
    // place 1, behind the emptied current value.
    set.SetString(kOList, "out/a.lmf");
    set.SetString(kGIValue, "1234");
    set.SetString(kZB, "8000");
    set.SetValue(kS, 1);
    set.PushItem(kOfile, "/project/out/a.lmf");
    set.ResetToDefaults(0);
    EXPECT_EQ(set.Current(kOList), "");
    std::string v;
    set.GetHistoryEntry(kOList, 1, v);
    EXPECT_EQ(v, "out/a.lmf"); // the earlier name is still offered
    set.GetString(kGIValue, v);
    EXPECT_EQ(v, "3A7C91E05B4D28F6C1A9");
    set.GetString(kZB, v);
    EXPECT_EQ(v, "");
    // TextDefault has no default for kOfile, so the recorded path must outlast the reset.
    set.GetString(kOfile, v);
    EXPECT_EQ(v, "/project/out/a.lmf");
    // Debug flag 0 leaves only "-ng"; the stack option set above must be back at 0 and give no
    // "-s".
    EXPECT_EQ(Words(set), "-ng ");
}

TEST(LinkOptionSet, OlderFormat) {
    struct Case {
        const char* section;
        const char* words;
    };
    // The first row takes every reading path: flag with name (E), flag alone (P), numbered keys
    // (B, I), single texts (D, T) and whole numbers (S, W). Its words come in MakeOptionText's
    // order, and ZB=A000 gains the leading 0. In the second row B2 is missing, so B3 is not read,
    // and the absent G keeps its default, hence no "-ng".
    const Case cases[] = {
        {"Version=100\r\nG=0\r\nE=1,err.elk\r\nP=0\r\nB1=a.lib\r\nB2=b lib.lib\r\nI1=libs\r\n"
         "D=d.dr\r\nT=tmp\r\nS=1\r\nW=2\r\nZB=A000\r\nEtcetera=-kp\r\n",
         "-ng -eerr.elk -np -ba.lib -b\"b lib.lib\" -ilibs -dd.dr -ttmp -s -w2 -zb0A000h -kp "},
        // A flag without its name, and numbered keys up to the first gap.
        {"Version=100\r\nE=1\r\nB1=a.lib\r\nB3=c.lib\r\nLL=40\r\n", "-e -ll40 -ba.lib "},
    };
    for (const Case& c : cases) {
        LinkModule m;
        // Starts as the opposite of what is expected, so the check passes only if Loaded wrote the
        // result. The last case below starts from true for the same reason.
        bool found = false;
        const CLinkOptionSet set =
            Loaded(m, std::string("[") + kModeKey + "]\r\n" + c.section, &found);
        EXPECT_TRUE(found);
        // The section says 100, but after the conversion the set carries the current version.
        EXPECT_EQ(set.version(), kLinkVersion);
        EXPECT_EQ(Words(set), c.words) << c.section;
    }
    LinkModule m;
    bool found = true;
    Loaded(m, "[Options.LKQ3V0 0]\r\nG=0\r\n", &found);
    EXPECT_FALSE(found); // no Version: no set
}

// Every row of the option words, in their order.
TEST(LinkOptionSet, OptionWords) {
    // `c` comes last with a default so that rows without a C source can omit it. The edits capture
    // nothing, which lets the lambdas convert to a plain function pointer.
    struct Case {
        const char* name;
        unsigned facts;
        void (*edit)(CLinkOptionSet&);
        const char* words;
        bool c = false;
    };
    const Case cases[] = {
        {"output with a blank", kFactFlashStart,
         [](CLinkOptionSet& s) { s.SetString(kOList, "out dir/a.lmf"); }, "-o\"out dir/a.lmf\" "},
        {"error list without name", kFactFlashStart,
         [](CLinkOptionSet& s) { s.SetValue(kE, 1); }, "-e "},
        {"on-chip debug default size", kFactOnChipDebug,
         [](CLinkOptionSet& s) { s.SetValue(kGO, 1); s.SetString(kGOSizeValue, "1024"); },
         "-go256 "},
        {"on-chip debug size", kFactOnChipDebug,
         [](CLinkOptionSet& s) {
             // All three settings matter: kGO gives the word, kGOSize makes the stored size count,
             // and the text supplies 1024. The row before leaves out kGOSize and gets 256.
             s.SetValue(kGO, 1);
             s.SetValue(kGOSize, 1);
             s.SetString(kGOSizeValue, "1024");
         },
         "-go1024 "},
        {"on-chip debug without the feature", kFactFlashStart,
         [](CLinkOptionSet& s) { s.SetValue(kGO, 1); }, ""},
        {"security ID, the default", kFactSecurityId,
         [](CLinkOptionSet& s) { s.SetValue(kGI, 1); }, "-gi3A7C91E05B4D28F6C1A9h "},
        {"security ID led by a letter", kFactSecurityId,
         [](CLinkOptionSet& s) { s.SetValue(kGI, 1); s.SetString(kGIValue, "a12"); },
         "-gi0a12h "},
        {"security ID led by a digit", kFactSecurityId,
         [](CLinkOptionSet& s) { s.SetValue(kGI, 1); s.SetString(kGIValue, "123"); },
         "-gi123h "},
        {"list options", 0,
         [](CLinkOptionSet& s) {
             // Each option is moved off its default, since a default gives no word. Map and
             // directive image are on by default and so appear in their negative forms, and 0
             // lines is written because only 66 is silent.
             s.SetString(kPList, "a.map");
             s.SetValue(kKM, 0);
             s.SetValue(kKD, 0);
             s.SetValue(kKP, 1);
             s.SetValue(kKL, 1);
             s.SetValue(kLF, 1);
             s.SetValue(kLL, 0);
         },
         "-pa.map -nkm -nkd -kp -kl -lf -ll0 "},
        {"no list drops its options", 0,
         [](CLinkOptionSet& s) { s.SetValue(kP, 0); s.SetValue(kKP, 1); }, "-np "},
        {"libraries, eleven given", 0,
         [](CLinkOptionSet& s) { s.SetString(kBList, "1,2,3,4,5,6,7,8,9,10,11"); },
         "-b1 -b2 -b3 -b4 -b5 -b6 -b7 -b8 -b9 -b10 "},
        {"compiler libraries after the user's, start-up forces -s", 0,
         [](CLinkOptionSet& s) { s.SetString(kBList, "u.lib"); }, "-bu.lib -bcl0.lib -s ",
         true},
        {"search paths, directive, temporary, stack area, warning", 0,
         [](CLinkOptionSet& s) {
             // The blank sits in one of two folders, showing that quotes go round the single item
             // and not the whole list.
             s.SetString(kIList, "lib a,lib");
             s.SetString(kDList, "d.dr");
             s.SetString(kTList, "tmp");
             s.SetValue(kS, 1);
             s.SetString(kSAreaList, "IHRAM");
             s.SetValue(kW, 0);
         },
         "-i\"lib a\",lib -dd.dr -ttmp -sIHRAM -w0 "},
        {"flash start led by a letter", kFactFlashStart,
         [](CLinkOptionSet& s) { s.SetString(kZB, "FFFF"); }, "-zb0FFFFh "},
        {"flash start in series 20", 0, [](CLinkOptionSet& s) { s.SetString(kZB, "1000"); },
         ""},
        {"parameter file and further options", 0,
         [](CLinkOptionSet& s) {
             s.SetString(kParameterfileList, "my opts.plk");
             s.SetString(kEtceteraList, "-j -a");
         },
         "-f\"my opts.plk\" -j -a "},
    };
    for (const Case& c : cases) {
        // A fresh module and set for each row keep one row's edits out of the next.
        LinkModule m(c.facts);
        CLinkOptionSet set = m.Set();
        c.edit(set);
        // The library is passed in every row, so the rows with `c` false also prove that it is
        // ignored without a C source.
        EXPECT_EQ(Words(set, c.c, c.c ? "s0l.rel" : "", {"cl0.lib"}), c.words) << c.name;
    }
    LinkModule m;
    std::string text;
    CLinkOptionSet set = m.Set();
    // The library is set before the output name, yet "-o" comes first: the words follow
    // MakeOptionText's order, not that of the calls. The separator also follows the last word.
    set.SetString(kBList, "a.lib");
    set.SetString(kOList, "x");
    set.MakeOptionText(text, "\n");
    EXPECT_EQ(text, "-ox\n-ba.lib\n");
}

} // namespace
} // namespace q3v::lkq3v0p
