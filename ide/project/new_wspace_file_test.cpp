// The wizard's file-step logic on real folders: input types parsed from their registry
// text, the path checks with their messages and questions, the name proposed for a copy,
// and what the registration gives the OS, start-up and register-mode steps.
#include "ide/project/new_wspace_file.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"

#include "ide/project/messages.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide::wizard {
namespace {

// Carries the registered message texts and turns whatever the script object reports through its
// callback into a test failure. ADD_FAILURE does not end the test, so the remaining cases of a
// table still run after one has failed.
struct Prompts : ui::ScriptedPrompts {
    Prompts() : ui::ScriptedPrompts([](const std::string& m) { ADD_FAILURE() << m; }) {
        msg::RegisterStrings();
    }
};

using Strings = std::vector<std::string>;

// Runs each registry text through ParseInputType and compares all three results. The filter
// helpers at the end need no registry text and work on plain strings.
TEST(WizardInputType, TextsGiveExtensionsFilterAndFlag) {
    msg::RegisterStrings();
    struct Case {
        const char* text;
        bool allFiles;
        bool loads;
        Strings extensions;
        const char* filter;
        uint32_t flag;
    };
    // The first case mixes ";" and "," between its patterns: ".s", ".asm" and ".o" are all found,
    // the description keeps the comma as typed, and the pattern part of the filter is joined with
    // ";" alone. The second shows that a fourth field has no effect and that `allFiles` puts its
    // entry before the closing "||".
    const Case cases[] = {
        {"ｽﾀｰﾄｱｯﾌﾟ(*.s;*.asm,*.o)|STARTUP|1",
         false,
         true,
         {".s", ".asm", ".o"},
         "ｽﾀｰﾄｱｯﾌﾟ(*.s;*.asm,*.o)|*.s;*.asm;*.o||",
         1},
        {"Link directive (*.dir)|LINKD|0|x",
         true,
         true,
         {".dir"},
         "Link directive (*.dir)|*.dir|すべて表示(*.*)|*.*||",
         0},
        // The third field is read as a number: "12" is not 1; a missing one is 0.
        {"D (*.d)|U|12", false, true, {".d"}, "D (*.d)|*.d||", 0},
        {"D (*.d)|U", false, true, {".d"}, "D (*.d)|*.d||", 0},
        {"D (*.d)|U|1|", false, true, {".d"}, "D (*.d)|*.d||", 1},
        // Only the first field's parentheses count; a pattern without a dot gives nothing.
        {"D (*.d;make*)|U (*.x)|1", false, true, {".d"}, "D (*.d;make*)|*.d;make*||", 1},
        {"No patterns|U|1", false, false, {}, "", 0},
        {"Wrong )(*.d|U|1", false, false, {}, "", 0},
        {"D (*.d)", false, false, {}, "", 0},
        {"", false, false, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto type = ParseInputType(c.text, c.allFiles);
        // A fatal check, because the expectations below dereference `type`.
        ASSERT_EQ(type.has_value(), c.loads);
        if (!type) continue;
        EXPECT_EQ(type->extensions, c.extensions);
        EXPECT_EQ(type->filter, c.filter);
        EXPECT_EQ(type->flag, c.flag);
    }
    // The pattern stands once in the description and once in the pattern part, and both go. The
    // two lines differ in where "*.o" stands: last it is removed with the ";" before it, first
    // with the ";" after it, so no stray separator remains.
    EXPECT_EQ(FilterWithoutObjects("S (*.s;*.o)|*.s;*.o||"), "S (*.s)|*.s||");
    EXPECT_EQ(FilterWithoutObjects("S (*.o;*.s)|*.o;*.s||"), "S (*.s)|*.s||");
    EXPECT_TRUE(HasInputExtension({".s", ".asm"}, "/p/CRT.S"));
    EXPECT_FALSE(HasInputExtension({".s"}, "/p/crt"));
    // The only dot is in the folder's name, so the file itself has no extension.
    EXPECT_FALSE(HasInputExtension({".s"}, "/p.s/crt"));
}

// A project folder "p" and a folder "other" beside it, each with a main.s, so that a test can name
// a source inside the project or outside it under the same file name.
struct WizardFiles : ::testing::Test {
    platform::testing::ScratchDir dir;
    std::string project;
    const Strings exts{".s", ".asm"};

    void SetUp() override {
        project = dir / "p";
        std::filesystem::create_directories(project);
        dir.write("p/main.s", "");
        dir.write("other/main.s", "");
        // A folder whose name has an accepted extension: it passes the extension test, so only the
        // check for folders can refuse it.
        std::filesystem::create_directories(dir / "p/sub.s");
    }
};

// Each path is completed against the project folder or refused with exactly one message. Nothing
// here has to exist as a file, since existence is the matter of CheckExistingFile.
TEST_F(WizardFiles, FilePathsAreCompletedOrRefused) {
    struct Case {
        std::string typed;
        int message; // 0: accepted
        std::string completed;
    };
    // The completed path is the project folder, a slash and this name. With a project folder of 40
    // characters the name has 219, and 40 + 1 + 219 = 260, where 259 is the most a record holds.
    const std::string longName(259 - project.size() - 1 + 1, 'a'); // one past the record
    // "./x/../crt.s" is accepted although there is no folder "x", so the path is normalised as
    // text. A missing folder below an existing one ("q") is accepted as well, while a path whose
    // topmost folder is missing is refused.
    const Case cases[] = {
        {"main.s", 0, project + "/main.s"},
        {"./x/../crt.s", 0, project + "/crt.s"},
        {"../other/main.s", 0, dir / "other/main.s"},
        {dir / "q/new.s", 0, dir / "q/new.s"},
        {"", kMsgFileNotFound, ""},
        {"//server/share/a.s", msg::kE1711, ""},
        {"a:b.s", msg::kE1711, ""},
        {"a*.s", msg::kE1711, ""},
        {"a?.s", msg::kE1711, ""},
        {"a\"b.s", msg::kE1711, ""},
        {"a<b.s", msg::kE1711, ""},
        {"a|b.s", msg::kE1711, ""},
        {"/no-such-top-folder-q3v/a.s", kMsgFileNotFound, ""},
        {longName, kMsgNameTooLong, ""},
        {dir / std::string(260, 'b'), kMsgNameTooLong, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Prompts prompts;
        // An accepted path gets no scripted answer, since it must not show a message.
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        std::string path = c.typed;
        EXPECT_EQ(CheckFilePath(path, project), c.message == 0);
        // The text left in `path` after a refusal is not pinned down, so callers should not rely
        // on it.
        if (c.message == 0) {
            EXPECT_EQ(path, c.completed);
        }
    }
}

// The cases fix the order of the checks. "main.c" does not exist either, yet it gives the
// extension message, so the extension is tested before the disk. The empty path gives the
// not-found message, so emptiness is tested before the extension.
TEST_F(WizardFiles, ExistingAndSourceFilesMustExistWithAnAcceptedExtension) {
    struct Case {
        std::string typed;
        int message;
    };
    const Case cases[] = {
        {"main.s", 0},
        {"MAIN.S", kMsgFileNotFound}, // names are case-sensitive; the extension
                                 // test is not
        {"main.c", kMsgBadExtension},
        {"missing.s", kMsgFileNotFound},
        {"sub.s", kMsgFileNotFound}, // a folder
        {"", kMsgFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Prompts prompts;
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        std::string path = c.typed;
        EXPECT_EQ(CheckSourceFile(path, exts, project), c.message == 0);
    }
    // An existing file of any extension passes the existence check alone.
    Prompts prompts;
    // ".dir" is not among `exts`, so CheckSourceFile would refuse this file; CheckExistingFile
    // takes no list and completes the path in place all the same.
    dir.write("p/link.dir", "");
    std::string path = "link.dir";
    EXPECT_TRUE(CheckExistingFile(path, project));
    EXPECT_EQ(path, project + "/link.dir");
}

// One `confirmed` string goes through all the blocks, as it would through repeated attempts in one
// wizard step.
TEST_F(WizardFiles, TargetsAskToOverwriteOncePerTargetAndCreateMissingFolders) {
    std::string confirmed;
    {
        Prompts prompts; // a new file in the project folder: nothing asked
        EXPECT_TRUE(CheckTargetFile(project + "/crt.s", exts, confirmed));
        EXPECT_EQ(confirmed, "");
    }
    {
        Prompts prompts;
        prompts.Expect(msg::kQ2600, ui::kIdNo);
        EXPECT_FALSE(CheckTargetFile(project + "/main.s", exts, confirmed));
        // A No leaves the memory empty, so the next attempt on the same target asks again.
        EXPECT_EQ(confirmed, "");
        prompts.Expect(msg::kQ2600, ui::kIdYes);
        EXPECT_TRUE(CheckTargetFile(project + "/main.s", exts, confirmed));
        // The overwrite question names the full path of the file.
        EXPECT_EQ(prompts.shown().back().args, Strings{project + "/main.s"});
        // Asked once: the same target again (in another case) passes at once.
        EXPECT_TRUE(CheckTargetFile(project + "/MAIN.S", exts, confirmed));
        EXPECT_EQ(prompts.shown().size(), 2u);
    }
    {
        Prompts prompts;
        prompts.Expect(msg::kQ2011, ui::kIdNo);
        // Two folder levels are missing. After No neither is created, and after Yes one call
        // creates both.
        EXPECT_FALSE(CheckTargetFolder(dir / "new/deep/crt.s", confirmed));
        EXPECT_FALSE(std::filesystem::exists(dir / "new"));
        prompts.Expect(msg::kQ2011, ui::kIdYes);
        EXPECT_TRUE(CheckTargetFolder(dir / "new/deep/crt.s", confirmed));
        // This question names the folder to be created, not the file that will go into it.
        EXPECT_EQ(prompts.shown().back().args, Strings{dir / "new/deep"});
        EXPECT_TRUE(std::filesystem::is_directory(dir / "new/deep"));
    }
    {
        Prompts prompts;
        // The answers are used up in order, one for each call below: a folder named as the file, a
        // wrong extension, an empty path.
        prompts.Expect(kMsgFileNotFound, ui::kIdOk)
            .Expect(kMsgBadExtension, ui::kIdOk)
            .Expect(kMsgFileNotFound, ui::kIdOk);
        EXPECT_FALSE(CheckTargetFolder(project + "/sub.s", confirmed));
        EXPECT_FALSE(CheckTargetFile(project + "/crt.c", exts, confirmed));
        EXPECT_FALSE(CheckTargetFile("", exts, confirmed));
    }
    // Root is not held back by permission bits, so neither refusal could be provoked when the test
    // runs as root.
    if (::geteuid() != 0) {
        Prompts prompts;
        std::filesystem::create_directories(dir / "locked");
        ::chmod((dir / "locked").c_str(), 0555);
        // The folder "locked" allows no writing, so creating "in" fails after the user has agreed:
        // first the question, then the error.
        prompts.Expect(msg::kQ2011, ui::kIdYes).Expect(msg::kE1025, ui::kIdOk);
        EXPECT_FALSE(CheckTargetFolder(dir / "locked/in/crt.s", confirmed));
        EXPECT_EQ(prompts.shown().back().args, Strings{dir / "locked/in"});
        ::chmod((dir / "locked").c_str(), 0755);
        // A read-only target is refused before any question, also once confirmed.
        const std::string fixed = dir.write("p/fixed.s", "");
        ::chmod(fixed.c_str(), 0444);
        std::string once = fixed;
        prompts.Expect(kMsgReadOnlySettings, ui::kIdOk).Expect(kMsgReadOnlySettings, ui::kIdOk);
        EXPECT_FALSE(CheckTargetFile(fixed, exts, confirmed));
        EXPECT_FALSE(CheckTargetFolder(fixed, once));
    }
}

TEST_F(WizardFiles, CopiesAreNamedInTheProjectFolder) {
    dir.write("p/main_1.s", "");
    dir.write("p/main_1_1.s", "");
    std::filesystem::create_directories(dir / "p/crt_1.s");
    struct Case {
        std::string source;
        std::string proposed;
    };
    // crt.s does not exist itself, yet it gets a number because its path lies in the project
    // folder. A source from elsewhere keeps its name even though the project already has a main.s;
    // asking about overwriting is left to CheckTargetFolder.
    const Case cases[] = {
        {project + "/main_1.s", project + "/main_1_2.s"},
        {project + "/main.s", project + "/main_2.s"}, // main_1.s is there
        {project + "/crt.s", project + "/crt_2.s"},   // a folder of the name is taken too
        {dir / "other/main.s", project + "/main.s"},
        {dir / "P/main.s", project + "/main_2.s"}, // folders compare ignoring case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(MakeCopyTargetName(c.source, project), c.proposed);
        // A trailing slash on the project folder must neither double in the result nor make the
        // folder look like a different one.
        EXPECT_EQ(MakeCopyTargetName(c.source, project + "/"), c.proposed);
    }
    Prompts prompts;
    // One answer for two calls: the first pair differs only in case and must pass silently.
    prompts.Expect(msg::kE1028, ui::kIdOk);
    EXPECT_TRUE(CheckSameExtension("/a/x.S", "/b/y.s"));
    EXPECT_FALSE(CheckSameExtension("/a/x.s", "/b/y.asm"));
}

// The host's registry is a plain map keyed by "key\value", filled step by step so that each reader
// is first seen with nothing registered.
TEST(WizardRegistration, OsProductsLibraryFolderAndSamples) {
    testing::RecordingHost host;
    EXPECT_EQ(ReadRtosProducts(host), Strings{});
    host.registry["M4J2.OS\\OS1"] = "ZKERN";
    host.registry["M4J2.OS\\OS2"] = std::string(100, 'x'); // too long for the name buffer
    host.registry["M4J2.OS\\OS3"] = std::string(99, 'y');
    host.registry["M4J2.OS\\OS5"] = "beyond the count of four values";
    // Four values are registered, so OS1 to OS4 are asked for. OS2 is too long, OS4 is missing and
    // OS5 is never reached, which leaves two names; a gap does not end the list.
    EXPECT_EQ(ReadRtosProducts(host), (Strings{"ZKERN", std::string(99, 'y')}));

    EXPECT_EQ(CompilerLibraryFolder(host), "");
    host.registry["M4J2.ZC\\LibDir"] = "/opt/zc/lib";
    EXPECT_EQ(CompilerLibraryFolder(host), "/opt/zc/lib");

    EXPECT_EQ(StartupSampleName(0x70FF), "crtN.s");
    EXPECT_EQ(StartupSampleName(0x70FC), "crtE.s");
    EXPECT_EQ(StartupSampleName(0x71EA), "crtE.s");
    EXPECT_EQ(StartupSampleName(0x1234), "");
    EXPECT_EQ(StartupSamplePath("/opt/zc/lib", "crtN.s", 26), "/opt/zc/lib/r26/crtN.s");
    // A folder registered with a trailing slash gives the same form of path, without a double
    // slash.
    EXPECT_EQ(StartupSamplePath("/opt/zc/lib/", "crtE.s", 22), "/opt/zc/lib/r22/crtE.s");
    EXPECT_EQ(StartupSamplePath("/opt/zc/lib", "crtN.s", 24), "");
    EXPECT_EQ(StartupSamplePath("", "crtN.s", 32), "");
    EXPECT_EQ(StartupSamplePath("/opt/zc/lib", "", 32), "");
}

} // namespace
} // namespace q3v::ide::wizard
