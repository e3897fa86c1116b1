// Reading and writing sets in the project file: the stored form (goldens), the older formats,
// the warnings of a read, option data files and build-mode deletion.
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_option_set_list.h"
#include "plugins/compiler/options/cc_startup.h"
#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/options/cc_test_support.h"
#include "plugins/framework/project_text.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

namespace q3v::ccq3v0p {
namespace {

using plugin::ProjectText;
using testing::CCModule;
using testing::ExpectGolden;
using testing::kProjectKey;

// Builds a project file of one section. The lines passed in bring their own line ends.
ProjectText Section(const std::string& key, const std::string& lines) {
    ProjectText file;
    file.SetText("[" + key + "]\r\n" + lines);
    return file;
}

// Every option and list of two sets, for comparisons.
void ExpectSameSets(const CCOptionSet& a, const CCOptionSet& b) {
    // Option numbers start at 1, so the loop includes kOptionCount itself.
    for (int n = 1; n <= kOptionCount; ++n)
        EXPECT_EQ(a.GetValue(n), b.GetValue(n)) << "option " << n;
    // Relies on the list numbers running without a gap from kDefine to kFunccall. Lists are
    // compared entry by entry, so a different order counts as a difference.
    for (int n = kDefine; n <= kFunccall; ++n) {
        plugin::StringList la, lb;
        a.CopyList(n, la);
        b.CopyList(n, lb);
        EXPECT_EQ(la, lb) << "list " << n;
    }
}

// Reading replaces the whole set: options without a key go to their defaults instead of keeping
// what the set held before.
TEST(CCStorage, AVersionOnlySectionReadsAsTheDefaults) {
    CCModule m;
    CCOptionSet read = m.Set();
    // Both values differ from the defaults on purpose. If Read only overlaid the stored keys,
    // "stale" and 80 would survive and the comparison would fail.
    read.SetCurrent(kDefine, "stale");
    read.SetValue(kColumns, 80);
    ASSERT_EQ(read.Read(Section(kProjectKey, "Version=370\r\n")), 1);
    ExpectSameSets(read, m.Set());
    for (int n = kDefine; n <= kFunccall; ++n)
        EXPECT_EQ(read.GetValue(n), 0) << n;

    // No Version: no set, and the set stays as it was.
    CCOptionSet absent = m.Set();
    absent.SetValue(kColumns, 80);
    EXPECT_EQ(absent.Read(Section(kProjectKey, "Columns=100\r\n")), 0);
    EXPECT_EQ(absent.GetValue(kColumns), 80);
    // A version that is not a number counts as no version, so the valid Columns line after it is
    // not taken either.
    EXPECT_EQ(absent.Read(Section(kProjectKey, "Version=3x0\r\nColumns=100\r\n")), 0);
    EXPECT_EQ(absent.GetValue(kColumns), 80);
}

// Each row stores a few keys under a given version and checks one option after the read, so the
// conversions, the old names and the saddr checks are tested one at a time.
TEST(CCStorage, OlderFormats) {
    CCModule m;
    struct Case {
        const char* what;
        const char* lines;
        int option;
        // The value after all steps of the read. In "300 saddr" 1058 becomes 1063 by the first
        // table, and the second leaves it.
        int want;
    };
    // Rows that look alike differ in the version: 1065 becomes 1070 in a 360 section but stays in
    // a 370 one. An unknown Kanjicode of 1299 is kept at 370, whereas at 300 an unknown
    // Maxoptimize of 1199 falls back to 1104, because codes are checked against the choices only
    // below version 370. Preprocesschk counts at 300 and is ignored at 320.
    const Case cases[] = {
        {"300 saddr", "Version=300\r\nSaddrglobalchk=1\r\nSaddrglobal=1058\r\n", kSaddrglobal, 1063},
        {"300 saddr other", "Version=300\r\nSaddrglobalchk=1\r\nSaddrglobal=1060\r\n", kSaddrglobal, 1070},
        {"360 saddr", "Version=360\r\nSaddrglobalchk=1\r\nSaddrglobal=1065\r\n", kSaddrglobal, 1070},
        {"370 saddr kept", "Version=370\r\nSaddrglobalchk=1\r\nSaddrglobal=1065\r\n", kSaddrglobal, 1065},
        {"check off", "Version=370\r\nSaddrglobalchk=0\r\nSaddrglobal=1064\r\n", kSaddrglobal, 1066},
        {"no check", "Version=370\r\nSaddrglobal=1064\r\n", kSaddrglobal, 1066},
        {"static no choice", "Version=370\r\nSaddrstaticchk=1\r\n", kSaddrstatic, 1072},
        {"300 static", "Version=300\r\nSaddrstaticchk=1\r\nSaddrstatic=1065\r\n", kSaddrstatic, 1070},
        {"360 local", "Version=360\r\nSaddrlocalchk=1\r\nSaddrlocal=1078\r\n", kSaddrlocal, 1083},
        {"300 old name", "Version=300\r\nPreprocesschk=1\r\nPreprocess=0\r\n", kPreprocess, 1},
        {"320 new name", "Version=320\r\nPreprocesschk=1\r\n", kPreprocess, 0},
        {"no Preprocess", "Version=370\r\n", kPreprocess, 0},
        {"300 char", "Version=300\r\nCharunexpand=1110\r\n", kCharunexpand, 1111},
        {"300 char absent", "Version=300\r\n", kCharunexpand, 1110},
        {"300 usesaddr", "Version=300\r\nUsesaddr=1115\r\n", kUsesaddr, 1116},
        {"300 library", "Version=300\r\nLibrarycall=1125\r\n", kLibrarycall, 1131},
        {"300 errlist", "Version=300\r\nOuterrlist=1163\r\n", kOuterrlist, 1174},
        {"300 kanji", "Version=300\r\nKanjicode=1214\r\n", kKanjicode, 1212},
        {"300 aggressive", "Version=300\r\nAggressive=1129\r\n", kAggressive, 1139},
        {"unknown code kept", "Version=370\r\nKanjicode=1299\r\n", kKanjicode, 1299},
        {"older unknown code", "Version=300\r\nMaxoptimize=1199\r\n", kMaxoptimize, 1104},
        {"older unknown saddr", "Version=360\r\nSaddrglobalchk=1\r\nSaddrglobal=1099\r\n",
         kSaddrglobal, 1066},
        {"older unknown object", "Version=360\r\nObjectsel=7\r\n", kObjectsel, 1305},
        {"damaged number", "Version=370\r\nColumns=8x\r\n", kColumns, 132},
        {"CommandFile missing", "Version=370\r\n", kCommandFile, 1},
        {"CommandFile 0", "Version=370\r\nCommandFile=0\r\n", kCommandFile, 0},
    };
    for (const auto& c : cases) {
        // A fresh set for each row keeps one row's values out of the next.
        CCOptionSet s = m.Set();
        ASSERT_EQ(s.Read(Section(kProjectKey, c.lines)), 1) << c.what;
        EXPECT_EQ(s.GetValue(c.option), c.want) << c.what;
    }
    // The parameter-file switch is the plug-in's, taken from every set read.
    CCOptionSet s = m.Set();
    s.Read(Section(kProjectKey, "Version=370\r\nCommandFile=0\r\n"));
    EXPECT_EQ(m.module.switch_value, 0);
    // The section has no CommandFile, so the switch returns to 1 instead of keeping the 0 of the
    // read before.
    s.Read(Section(kProjectKey, "Version=370\r\n"));
    EXPECT_EQ(m.module.switch_value, 1);
}

TEST(CCStorage, OlderListsAreJoinedIntoTheCurrentEntry) {
    CCModule m;
    CCOptionSet s = m.Set();
    // Define3 is missing, so Define4 must not be read. Define0 is the present form of the key and
    // must be ignored in a version 300 section, whereas Outobjectcmb0 is read, since that list did
    // not change its form.
    ASSERT_EQ(s.Read(Section(kProjectKey, "Version=300\r\nDefine1=A\r\nDefine2=B=1\r\nDefine4=gap\r\n"
                                          "Include1=inc\r\nInclude2=my inc\r\nTmpFile=/tmp/cc\r\n"
                                          "Other=-v\r\nDefine0=new form\r\nOutobjectcmb0=obj\r\n")),
              1);
    EXPECT_EQ(s.Current(kDefine), "A,B=1");
    // The value of a list is its number of entries: two stored keys became one entry.
    EXPECT_EQ(s.GetValue(kDefine), 1);
    EXPECT_EQ(s.Current(kInclude), "inc,my inc");
    EXPECT_EQ(s.Current(kTmpFile), "/tmp/cc");
    EXPECT_EQ(s.Current(kOther), "-v");
    EXPECT_EQ(s.Current(kOutobjectcmb), "obj"); // other lists as in the present form
    // No Undefine key was stored, so no empty entry may appear.
    EXPECT_EQ(s.GetValue(kUndefine), 0);
}

// The three unwanted options are corrected at each read, but their prompts appear at the first one
// only.
TEST(CCStorage, EachWarningOncePerLoadedProject) {
    CCModule m;
    ui::ScriptedPrompts prompts;
    // Three prompts for two reads: a repeated one would go beyond this script.
    prompts.Expect(kMsgIgnoredOption, ui::kIdOk)
        .Expect(kMsgIgnoredOption, ui::kIdOk)
        .Expect(kMsgIgnoredOption, ui::kIdOk);
    const char* lines = "Version=370\r\nStaticmodelchk=1\r\nAutopascal=1\r\nOldinterface=1\r\n"
                        "Aggressive=1140\r\n";
    // The second pass uses a new set, which shows that the marks belong to the project and not to
    // the set.
    for (int twice = 0; twice < 2; ++twice) {
        CCOptionSet s = m.Set();
        ASSERT_EQ(s.Read(Section(kProjectKey, lines)), 1);
        EXPECT_EQ(s.GetValue(kAutopascal), 0);
        EXPECT_EQ(s.GetValue(kOldinterface), 0);
        EXPECT_EQ(s.GetValue(kAggressive), 1138);
    }
    std::string shown;
    for (const auto& p : prompts.shown())
        shown += p.text + "\n";
    // The texts also fix the order, which is that of the tests in AfterLoad: -ZO, then -ZR, then
    // -QW3.
    EXPECT_EQ(shown, "-ZO無効なオプションを無視しました。\n-ZR無効なオプションを無視しました。\n"
                     "-QW3無効なオプションを無視しました。\n");
    EXPECT_TRUE(prompts.done());

    // A new project (the plug-in's start) shows them again; the old names warn too.
    ClearCCWarnings();
    m.text.SetLanguage(9);
    ui::ScriptedPrompts again;
    // In this language the message number is 10000 higher than the base number.
    again.Expect(kMsgIgnoredOption + 10000, ui::kIdOk).Expect(kMsgIgnoredOption + 10000, ui::kIdOk);
    CCOptionSet s = m.Set();
    // Oldinterfacechk is the key's name before version 320, and 1134 is first converted to 1144,
    // the code that is reported as -QW5.
    ASSERT_EQ(s.Read(Section(kProjectKey, "Version=300\r\nOldinterfacechk=1\r\nAggressive=1134\r\n")),
              1);
    ASSERT_EQ(again.shown().size(), 2u);
    EXPECT_EQ(again.shown()[0].text, "Ignored Options.-ZO");
    EXPECT_EQ(again.shown()[1].text, "Ignored Options.-QW5");
}

// Stored values the pages would refuse: a number out of its range is ignored (its default,
// so the compiler never stops at it), -zd beside -zf is dropped, and -sm beside the
// floating-point library is named as the option the command line leaves out.
TEST(CCStorage, ValuesThePagesRefuseAreIgnoredWithAWarning) {
    struct Case {
        const char* lines;
        // The word as the prompt shows it, with the refused number: -1 for the warning level gives
        // "-W-1".
        const char* warning; // empty: none
        // For most rows this is the option that was corrected. In the -SM row it is Floatingpoint,
        // which stays 1 because that pair is only reported and the set is not changed.
        int option, want;
    } cases[] = {
        {"Columns=200\r\n", "-LW200", kColumns, 132},
        {"Columns=40\r\n", "-LW40", kColumns, 132},
        {"Columns=72\r\n", "", kColumns, 72},
        {"Columns=132\r\n", "", kColumns, 132},
        {"Tablength=9\r\n", "-LT9", kTablength, 8},
        {"Warninglevel=-1\r\n", "-W-1", kWarninglevel, 1},
        {"Staticmodelchk=1\r\nStaticmodel=17\r\n", "-SM17", kStaticmodel, 0},
        {"Flashobj=1\r\nUseprologue=1\r\n", "-ZD", kUseprologue, 0},
        {"Flashobj=0\r\nUseprologue=1\r\n", "", kUseprologue, 1},
        {"Staticmodelchk=1\r\nFloatingpoint=1\r\n", "-SM", kFloatingpoint, 1},
        {"Staticmodelchk=0\r\nFloatingpoint=1\r\n", "", kFloatingpoint, 1},
    };
    CCModule m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Needed for each row: Columns=200 and Columns=40 share one mark, so the second would
        // otherwise show no prompt.
        ClearCCWarnings();
        ui::ScriptedPrompts prompts([](const std::string&) {});
        CCOptionSet s = m.Set();
        ASSERT_EQ(s.Read(Section(kProjectKey, std::string("Version=370\r\n") + c.lines)), 1);
        EXPECT_EQ(s.GetValue(c.option), c.want);
        if (*c.warning) {
            // Exactly one prompt, so a correction must not set off another warning in the same
            // read.
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.shown()[0].id, kMsgIgnoredOption);
            EXPECT_EQ(prompts.shown()[0].text, std::string(c.warning) + "無効なオプションを無視しました。");
        } else {
            EXPECT_TRUE(prompts.shown().empty());
        }
    }
    // The word the compiler gets: -zf alone, and no -sm beside the floating-point library.
    ClearCCWarnings();
    ui::ScriptedPrompts prompts([](const std::string&) {});
    CCOptionSet s = m.Set();
    ASSERT_EQ(s.Read(Section(kProjectKey, "Version=370\r\nFlashobj=1\r\nUseprologue=1\r\n"
                                          "Columns=200\r\n")),
              1);
    std::string words;
    s.MakeCommandLine(words, " ", nullptr);
    // The blank after -zf matters: a search for "-zf" alone would also match "-zfd", the form that
    // must not appear.
    EXPECT_NE(words.find("-zf "), std::string::npos) << words;
    EXPECT_EQ(words.find("-zfd"), std::string::npos) << words;
    // Columns=200 was replaced by its default of 132, and no -lw word is expected for it.
    EXPECT_EQ(words.find("-lw"), std::string::npos) << words;
}

// A set with something in every group of keys.
CCOptionSet RichSet(CCModule& m, const std::string& key) {
    CCOptionSet s = m.Set(key, 1);
    // An empty first entry with "X" behind it shows whether an empty place keeps its position
    // through a write and a read.
    s.SetEntry(kDefine, 0, "");
    s.SetEntry(kDefine, 1, "X");
    s.SetCurrent(kInclude, "inc,my inc");
    s.SetValue(kStaticmodelchk, 1);
    s.SetValue(kStaticmodel, 4);
    // Saddrglobal and Saddrlocal get a choice and Saddrstatic keeps its default, so the written
    // checks include both 1 and 0.
    s.SetValue(kSaddrglobal, 1064);
    s.SetValue(kSaddrlocal, 1081);
    s.SetValue(kFlashobj, 1);
    // Contradicts Flashobj on purpose: a write has to store 1307 instead.
    s.SetValue(kObjectsel, 1305);
    s.SetValue(kMaxoptimizechk, 1);
    s.SetValue(kMaxoptimize, 1105);
    s.SetValue(kOuterrlistchk, 1);
    s.SetCurrent(kOuterrlistcmb, "err");
    s.SetValue(kColumns, 100);
    s.SetValue(kCommandFile, 0); // the set's own value is not what is written
    s.SetCurrent(kOther, "-w2");
    s.SetCurrent(kFunccall, "bank.fin");
    return s;
}

// Writes a project set and a source set into one file, compares the text with the golden and reads
// both sets back. It runs with and without a library folder because the folder becomes part of the
// stored start-up path.
TEST(CCStorage, WrittenFormGolden) {
    for (const bool lib1 : {true, false}) {
        CCModule m({.library_folder = lib1 ? "/opt/q3v/lib/" : "", .has_sdr0 = true});
        m.module.switch_value = 1;
        ProjectText file;
        // The file already has another section, so the golden also shows what becomes of text that
        // is not the sets' own.
        file.SetText("[Project]\r\nName=p\r\n");
        CCOptionSet project = RichSet(m, kProjectKey);
        ASSERT_TRUE(project.Write(file));
        // Write changes the set itself here, not only the stored text.
        EXPECT_EQ(project.GetValue(kObjectsel), 1307); // brought in line with Flashobj
        CCOptionSet source = RichSet(m, std::string(kProjectKey) + " /project/src/main.c");
        source.SetValue(kFlashobj, 0);
        // The opposite mismatch to the project's set: 1307 without Flashobj has to go back to
        // 1305.
        source.SetValue(kObjectsel, 1307);
        // With this and Librarychk off, the start-up and library keys are derived as empty texts.
        source.SetValue(kStartupchk, 0);
        source.SetValue(kLibrarychk, 0);
        ASSERT_TRUE(source.Write(file));
        EXPECT_EQ(source.GetValue(kObjectsel), 1305);
        ExpectGolden(lib1 ? "written_lib1.prj" : "written_no_lib1.prj", file.Text());

        // What was written reads back (the derived keys are not read).
        CCOptionSet back = m.Set(kProjectKey, 1);
        ASSERT_EQ(back.Read(file), 1);
        // RichSet put 0 here, but the module's switch of 1 was stored, so the set read back has 1.
        project.SetValue(kCommandFile, 1);
        ExpectSameSets(back, project);
        CCOptionSet back_source = m.Set(source.key(), 1);
        ASSERT_EQ(back_source.Read(file), 1);
        EXPECT_EQ(back_source.GetValue(kFunccall), 0); // never stored with a source
    }
}

TEST(CCStorage, StartupAndLibraryNames) {
    CCModule m;
    struct Case {
        const char* what;
        // Laid over the defaults, which have Fixation on; that is where the "l" in "s0l.rel" comes
        // from.
        std::vector<std::pair<int, int>> values;
        bool sdr0;
        const char* startup;
        std::array<const char*, 3> libraries;
    };
    // The "static unit" row, traced: the names start as cl0sm, empty and cl0xsm. The unit moves
    // the last to the front, giving cl0xsm, cl0sm and empty. In "static pascal" the plain name is
    // dropped as well, so cl0xsmr is alone. Without SDR0 the unit option changes nothing, as the
    // fourth row shows.
    const Case cases[] = {
        {"defaults", {}, false, "s0l.rel", {"cl0.lib", "cl0f.lib", ""}},
        {"float", {{kFloatingpoint, 1}}, false, "s0l.rel", {"cl0f.lib", "cl0.lib", ""}},
        {"unit", {{kMuldivunit, 1}}, true, "s0l.rel", {"cl0x.lib", "cl0.lib", "cl0f.lib"}},
        {"unit without SDR0", {{kMuldivunit, 1}}, false, "s0l.rel", {"cl0.lib", "cl0f.lib", ""}},
        {"static", {{kStaticmodelchk, 1}}, false, "s0sml.rel", {"cl0sm.lib", "", ""}},
        {"static unit", {{kStaticmodelchk, 1}, {kMuldivunit, 1}}, true, "s0sml.rel",
         {"cl0xsm.lib", "cl0sm.lib", ""}},
        {"static boot no fixed area", {{kStaticmodelchk, 1}, {kObjectsel, 1306}, {kFixation, 0}},
         false, "s0smb.rel", {"cl0sm.lib", "", ""}},
        {"no mul/div", {{kMuleDivu, 1}}, false, "s0l.rel", {"cl00.lib", "cl00f.lib", ""}},
        {"pascal", {{kAutopascal, 1}, {kMuldivunit, 1}}, true, "s0l.rel",
         {"cl0xr.lib", "cl0r.lib", "cl0f.lib"}},
        {"static pascal", {{kStaticmodelchk, 1}, {kAutopascal, 1}, {kMuldivunit, 1}}, true,
         "s0sml.rel", {"cl0xsmr.lib", "", ""}},
        {"flash", {{kFlashobj, 1}}, false, "s0le.rel", {"cl0e.lib", "cl0fe.lib", ""}},
        {"flash off, flash object", {{kObjectsel, 1307}}, false, "s0l.rel",
         {"cl0.lib", "cl0f.lib", ""}},
    };
    for (const auto& c : cases) {
        CCOptionSet s = m.Set();
        for (const auto& [option, value] : c.values)
            s.SetValue(option, value);
        EXPECT_EQ(StartupObjectName(s, ""), c.startup) << c.what;
        const auto names = LibraryNames(s, c.sdr0);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(names[i], c.libraries[i]) << c.what << " " << i;
    }
    CCOptionSet s = m.Set();
    EXPECT_EQ(StartupObjectName(s, "/opt/lib"), "/opt/lib/s0l.rel");
    EXPECT_EQ(StartupObjectName(s, "/opt/lib/"), "/opt/lib/s0l.rel");
    std::string text = "keep";
    // A number beyond the three names leaves the caller's text as it was.
    s.GetLibraryName(text, 4);
    EXPECT_EQ(text, "keep");
    s.GetLibraryName(text, 2);
    EXPECT_EQ(text, "cl0f.lib");
}

TEST(CCStorage, LibraryFolderFromTheRegistrationElseBesideTheCompiler) {
    EXPECT_EQ(CompilerLibraryFolder("Q3V0", "/opt/q3v/bin"), "/opt/q3v/lib");
    EXPECT_EQ(CompilerLibraryFolder("Q3V0", "/opt/q3v/bin/"), "/opt/q3v/lib");
    // Set only now, so the two checks above see no registration and take the folder beside "bin".
    ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine,
                                       "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG", "LIB1",
                                       "/usr/share/q3v/lib"));
    EXPECT_EQ(CompilerLibraryFolder("Q3V0", "/opt/q3v/bin"), "/usr/share/q3v/lib");
    // The registration is kept per series, so the entry for Q3V0 has no effect on Q3V4.
    EXPECT_EQ(CompilerLibraryFolder("Q3V4", "/opt/q3v/bin"), "/opt/q3v/lib");
}

TEST(CCStorage, OptionDataFileRoundTrip) {
    platform::testing::ScratchDir dir;
    CCModule m({.library_folder = "/opt/q3v/lib"});
    const std::string path = (std::filesystem::path(dir.path()) / "saved.occ").string();
    const std::string section = OptionFileSection(m.module, "Q3V0");
    EXPECT_EQ(section, "Options.CCQ3V0");
    // A source's set saved as a data file keeps its function-information file.
    CCOptionSet source = RichSet(m, std::string(kProjectKey) + " /project/a.c");
    // The set is passed as const and a copy is written, so `source` still holds its Objectsel of
    // 1305 afterwards.
    ASSERT_TRUE(WriteOptionFile(source, path, section));
    ExpectGolden("saved.occ", testing::ReadAll(path));
    CCOptionSet loaded = m.Set(kProjectKey, 1);
    ASSERT_TRUE(ReadOptionFile(loaded, path, section));
    // The set keeps its project key although the file's section has another name.
    EXPECT_EQ(loaded.key(), kProjectKey);
    source.SetValue(kCommandFile, 1);
    // Brings the expectation in line with what was stored: 1307, because Flashobj is on in
    // RichSet.
    source.SetValue(kObjectsel, 1307);
    ExpectSameSets(loaded, source);
    EXPECT_FALSE(ReadOptionFile(loaded, (std::filesystem::path(dir.path()) / "none.occ").string(), section));
}

// Deleting a mode in the middle moves the later one down: mode 2 becomes mode 1, in the list and
// in the file.
TEST(CCStorage, DeletingModeOneOfThree) {
    CCModule m;
    ProjectText file;
    CCOptionSetList list;
    for (int mode = 0; mode < 3; ++mode)
        for (const char* source : {"", " /project/a.c"}) {
            CCOptionSet s = m.Set("Options.CCQ3V0 " + std::to_string(mode) + source, mode != 1);
            // The width identifies the mode a set came from: 100, 101 or 102.
            s.SetValue(kColumns, 100 + mode);
            ASSERT_TRUE(s.Write(file));
            list.AddOrReplace(s);
        }
    ASSERT_TRUE(list.DeleteBuildMode("Options.CCQ3V0 1", file));
    // Three modes with two sets each make six; two are deleted.
    ASSERT_EQ(list.size(), 4u);
    const CCOptionSet moved(*list.Find("Options.CCQ3V0 1 /project/a.c"), 1);
    // 102 shows that this is the former mode 2 under the new key; 101 would mean that the deleted
    // set was still there.
    EXPECT_EQ(moved.GetValue(kColumns), 102);
    EXPECT_FALSE(list.Find("Options.CCQ3V0 2"));
    ExpectGolden("mode_deleted.prj", file.Text());
}

TEST(CCStorage, AssemblerOptionText) {
    platform::testing::ScratchDir dir;
    const std::string prj = (std::filesystem::path(dir.path()) / "p.prj").string();
    // The older section is written in small letters to test that names are compared without case.
    // Mode 1 has an empty text and mode 2 no section, the two ways of reaching the fallback.
    std::ofstream(prj, std::ios::binary)
        << "[Options.RAQ3V0 0]\r\nVersion=200\r\nRA_OPT=-g -np\r\n"
           "[Options.RAQ3V0 1]\r\nVersion=200\r\nRA_OPT=\r\n"
           "[options.raq3v0 N]\r\nRA_OPT=-ng\r\n";
    EXPECT_EQ(ReadAssemblerOptionText(prj, "Q3V0", 0), "-g -np");
    EXPECT_EQ(ReadAssemblerOptionText(prj, "Q3V0", 1), "-ng"); // empty: the older " N" section
    EXPECT_EQ(ReadAssemblerOptionText(prj, "Q3V0", 2), "-ng");
    // Another series finds none of these sections and gets an empty text, the same result as for a
    // project file that does not exist.
    EXPECT_EQ(ReadAssemblerOptionText(prj, "Q3V4", 0), "");
    EXPECT_EQ(ReadAssemblerOptionText((std::filesystem::path(dir.path()) / "none.prj").string(), "Q3V0", 0), "");
}

} // namespace
} // namespace q3v::ccq3v0p
