// The page states of the Startup Routine and Others pages computed from edit copies.
#include "plugins/compiler/windows/cc_page_state_startup_others.h"

#include "plugins/compiler/options/cc_test_support.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace q3v::ccq3v0p;

namespace {

using q3v::ccq3v0p::testing::Items;

// The module object belongs to the fixture, so each test gets its own and option sets changed by
// one test do not affect another.
class CCStartupOthersStates : public ::testing::Test {
  protected:
    CCOptionSet With(const Items& items) { return cc.SetWith(items); }
    q3v::ccq3v0p::testing::CCModule cc;
};

// Checks which controls are enabled for one change at a time. The own set of a C source disables
// all of them. Without the start-up routine its six dependent controls go off while the library
// half stays as it was, and without libraries the reverse holds.
TEST_F(CCStartupOthersStates, StartupRoutineEnablesByScopeOptionsAndDevice) {
    // enabled: 733 734 735 736 737 738 740 742 743 744 666 746
    const int ids[] = {kIdcUseStartup,  kIdcFixedArea,   kIdcObjectSelect, kIdcObjectNormal,
                       kIdcObjectBoot,  kIdcObjectFlash, kIdcStartupName,  kIdcUseLibrary,
                       kIdcFloatPrintf, kIdcNoMulDiv,    kIdcMulDivUnit,   kIdcLibraryNames};
    struct Case {
        const char* what;
        Items items;
        bool own_c_set;
        bool sdr0;
        // One flag per entry of ids, in the same order. The loop takes its length from ids and
        // indexes this vector unchecked, so a new control needs a flag in each case. In the -zf
        // case the flags 0, 0, 1 in the fourth to sixth places are Normal, Boot and Flash.
        std::vector<bool> enabled;
    } cases[] = {
        {"defaults", {}, false, false, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1}},
        {"SDR0", {}, false, true, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}},
        {"own set of a C source", {}, true, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no start-up routine",
         {{kStartupchk, 0}},
         false,
         false,
         {1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1}},
        {"-zf", {{kFlashobj, 1}}, false, false, {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1}},
        {"no libraries", {{kLibrarychk, 0}}, false, true, {1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0}},
        {"static model",
         {{kStaticmodelchk, 1}},
         false,
         false,
         {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1}},
        {"-zr", {{kAutopascal, 1}}, false, false, {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        // The facts not named here keep their defaults. The library folder is therefore empty,
        // which does not matter because this test does not look at the object name.
        const PageState s = StartupRoutineState(
            With(c.items), {.own_c_set = c.own_c_set, .has_sdr0 = c.sdr0}, "cmd");
        for (size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(s.at(ids[i]).enabled, c.enabled[i]) << c.what << " control " << ids[i];
        EXPECT_EQ(s.at(kIdcCommandLine).text, "cmd");
    }
}

// The object name shows the options in its letters: with the static model, the fixed area gives
// s0sml.rel, while Boot without the fixed area gives s0smb.rel. In the library list kMuldivunit
// puts cl0x.lib first, but only when the device has SDR0; kFloatingpoint moves cl0f.lib ahead of
// cl0.lib.
TEST_F(CCStartupOthersStates, StartupRoutineNamesTheObjectAndTheLibraries) {
    struct Case {
        const char* what;
        Items items;
        bool sdr0;
        const char* object;
        const char* libraries;
        int radio; // the button shown
    } cases[] = {
        {"defaults", {}, false, "/lib/s0l.rel", "cl0.lib,cl0f.lib", kIdcObjectNormal},
        {"SDR0 and the multiplier/divider",
         {{kMuldivunit, 1}},
         true,
         "/lib/s0l.rel",
         "cl0x.lib,cl0.lib,cl0f.lib",
         kIdcObjectNormal},
        {"the multiplier/divider on a device without SDR0",
         {{kMuldivunit, 1}},
         false,
         "/lib/s0l.rel",
         "cl0.lib,cl0f.lib",
         kIdcObjectNormal},
        {"floating-point printf",
         {{kFloatingpoint, 1}},
         false,
         "/lib/s0l.rel",
         "cl0f.lib,cl0.lib",
         kIdcObjectNormal},
        {"static model, boot, no fixed area",
         {{kStaticmodelchk, 1}, {kObjectsel, 1306}, {kFixation, 0}},
         false,
         "/lib/s0smb.rel",
         "cl0sm.lib",
         kIdcObjectBoot},
        {"static model with the multiplier/divider",
         {{kStaticmodelchk, 1}, {kMuldivunit, 1}},
         true,
         "/lib/s0sml.rel",
         "cl0xsm.lib,cl0sm.lib",
         kIdcObjectNormal},
        {"-zf makes it Flash",
         {{kFlashobj, 1}},
         false,
         "/lib/s0le.rel",
         "cl0e.lib,cl0fe.lib",
         kIdcObjectFlash},
        {"Flash without -zf is Normal again",
         {{kObjectsel, 1307}},
         false,
         "/lib/s0l.rel",
         "cl0.lib,cl0f.lib",
         kIdcObjectNormal},
        {"an unknown code shows Normal",
         {{kObjectsel, 4711}},
         false,
         "/lib/s0l.rel",
         "cl0.lib,cl0f.lib",
         kIdcObjectNormal},
        {"no multiply instructions, -zr",
         {{kMuleDivu, 1}, {kAutopascal, 1}},
         false,
         "/lib/s0l.rel",
         "cl00r.lib,cl00f.lib",
         kIdcObjectNormal},
        // The list does not depend on the library switch; the field is only disabled.
        {"no libraries",
         {{kLibrarychk, 0}},
         false,
         "/lib/s0l.rel",
         "cl0.lib,cl0f.lib",
         kIdcObjectNormal},
    };
    for (const Case& c : cases) {
        // The folder is given without a closing slash, and the expected names such as /lib/s0l.rel
        // need exactly one to be added.
        const PageState s =
            StartupRoutineState(With(c.items), {.has_sdr0 = c.sdr0, .library_folder = "/lib"}, "");
        EXPECT_EQ(s.at(kIdcStartupName).text, c.object) << c.what;
        EXPECT_EQ(s.at(kIdcLibraryNames).text, c.libraries) << c.what;
        // All three buttons are compared, so exactly one may be checked, also for the unknown code
        // 4711.
        for (int id : {kIdcObjectNormal, kIdcObjectBoot, kIdcObjectFlash})
            EXPECT_EQ(s.at(id).checked, id == c.radio) << c.what << " button " << id;
    }
    // The own set of a C source shows the values while every control is disabled.
    const PageState own = StartupRoutineState(With({{kFloatingpoint, 1}, {kMuleDivu, 1}}),
                                              {.own_c_set = true, .library_folder = "/lib"}, "");
    // The three boxes keep their check marks although the scope disables them, so the user can
    // still read what applies.
    EXPECT_TRUE(own.at(kIdcFloatPrintf).checked);
    EXPECT_TRUE(own.at(kIdcNoMulDiv).checked);
    EXPECT_TRUE(own.at(kIdcUseStartup).checked);
    // Both options act together: kMuleDivu changes the stem from cl0 to cl00, and kFloatingpoint
    // puts the f library first.
    EXPECT_EQ(own.at(kIdcLibraryNames).text, "cl00f.lib,cl00.lib");
}

// Code 1305 is Normal, 1306 Boot and 1307 Flash. With kFlashobj on, Normal and Boot both become
// 1307. With it off only 1307 changes, to 1305, so a Boot choice replaced by Flash does not come
// back when the option is cleared again.
TEST_F(CCStartupOthersStates, TheObjectSelectionFollowsFlash) {
    struct Case {
        int flash, before, after;
    } cases[] = {
        {1, 1305, 1307}, {1, 1306, 1307}, {0, 1307, 1305}, {0, 1306, 1306}, {0, 1305, 1305}};
    for (const Case& c : cases) {
        // The set is a local copy that is not const, because the alignment writes into it and the
        // result is read back from the same object.
        CCOptionSet set = With({{kFlashobj, c.flash}, {kObjectsel, c.before}});
        AlignObjectSelection(set);
        EXPECT_EQ(set.GetValue(kObjectsel), c.after) << c.flash << " " << c.before;
    }
}

// The three function information controls need four things at once: support by the device, no
// static model, no kAutopascal and no own set. The command file box depends on the own set alone,
// and the save button on the modified flag alone, so each case moves only the flags of its rule.
TEST_F(CCStartupOthersStates, OthersEnablesFunctionInformationAndTheSaveButton) {
    // enabled: 658 662 660 595 510
    const int ids[] = {kIdcFuncInfo, kIdcFuncInfoBrowse, kIdcFuncInfoLabel, kIdcCommandFileBox,
                       kIdcSaveOptionFile};
    struct Case {
        const char* what;
        Items items;
        bool function_info;
        bool own_c_set;
        bool modified;
        // Same order and length as ids; the loop below indexes it without a bounds check.
        std::vector<bool> enabled;
    } cases[] = {
        {"a device with function information", {}, true, false, false, {1, 1, 1, 1, 1}},
        {"a device without", {}, false, false, false, {0, 0, 0, 1, 1}},
        {"-sm", {{kStaticmodelchk, 1}}, true, false, false, {0, 0, 0, 1, 1}},
        {"-zr", {{kAutopascal, 1}}, true, false, false, {0, 0, 0, 1, 1}},
        {"own set of a C source", {}, true, true, false, {0, 0, 0, 0, 1}},
        {"something not applied", {}, true, false, true, {1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        // Only the modified flag is set. The four history views stay empty, since the texts play
        // no part in enabling.
        const OthersView view{.modified = c.modified};
        const PageState s =
            OthersState(With(c.items), view,
                        {.own_c_set = c.own_c_set, .function_info = c.function_info}, "cmd");
        for (size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(s.at(ids[i]).enabled, c.enabled[i]) << c.what << " control " << ids[i];
        EXPECT_EQ(s.at(kIdcCommandLine).text, "cmd");
    }
}

// Texts and histories must pass through unchanged, each to its own combo box; the four views
// differ so that a swapped pair would be noticed.
TEST_F(CCStartupOthersStates, OthersShowsItsValuesAndSlots) {
    const OthersView view{.temporary = {"tmp/", {"tmp/", "old/"}},
                          .parameter = {"my.pcc", {}},
                          .function_info = {"", {"", "bank.fin"}},
                          .other = {"-qx3", {"-qx3"}}};
    // The empty facts mean a device without function information, so that combo box is disabled
    // here, yet it must still carry its history.
    const PageState s =
        OthersState(With({{kVerbose, 1}, {kWarninglevel, 2}, {kCommandFile, 0}}), view, {}, "");
    EXPECT_TRUE(s.at(kIdcVerbose).checked);
    EXPECT_FALSE(s.at(kIdcCommandFileBox).checked);
    EXPECT_EQ(s.at(kIdcWarningLevel).text, "2");
    EXPECT_EQ(s.at(kIdcWarningSpin).selected, 2);
    EXPECT_EQ(s.at(kIdcTempFolder).text, "tmp/");
    EXPECT_EQ(s.at(kIdcTempFolder).items, (q3v::plugin::StringList{"tmp/", "old/"}));
    EXPECT_EQ(s.at(kIdcParameterFile).text, "my.pcc");
    // The empty first entry is part of the history and is expected to stay; dropping empty strings
    // would lose it.
    EXPECT_EQ(s.at(kIdcFuncInfo).items, (q3v::plugin::StringList{"", "bank.fin"}));
    EXPECT_EQ(s.at(kIdcOtherOptions).text, "-qx3");
    // A level out of range shows as it is; the apply refuses it.
    const PageState three = OthersState(With({{kWarninglevel, 3}}), view, {}, "");
    EXPECT_EQ(three.at(kIdcWarningLevel).text, "3");
}

} // namespace
