// The files the wizard's Finish writes for a project of the other family, on a real
// workspace whose device file q3vdevbuild makes from the fixture description: the shipped
// link-directive templates filled for the device (reviewed goldens in testdata/wizard), the
// start-up copy, their registration only after both are written, and every replaced file
// put back when one of them fails.
#include "ide/project/new_wspace_finish.h"

#include "ide/macro/testing/golden.h"
#include "ide/project/messages.h"
#include "ide/project/project_ini.h"
#include "ide/project/testing/device_fixture.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/related_files.h"
#include "ide/project/workspace.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::ide::wizard {
namespace {

namespace fs = std::filesystem;
using ide::testing::Slurp;

// The shipped templates themselves are tested, not copies kept with the fixtures, so a change to a
// template shows up against the goldens.
const std::string kTemplates = fs::path(Q3V_PROJECT_FIXTURES) / "../../../data/w_data";
const std::string kGoldens = std::string(Q3V_PROJECT_FIXTURES) + "/wizard/";
constexpr const char* kVersion = "Orvex Version 1.0.0";

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A complete small installation in a scratch folder: templates, a device file, a linker plug-in,
// registry entries and a project made from them. Startup() and Link() give a pair of steps that
// succeeds, and each test changes just what it is about before calling Write().
struct Finish : ::testing::Test {
    platform::testing::ScratchDir dir;
    ide::testing::RecordingHost host;
    // Built from `host`, which therefore has to be declared before it.
    CWorkSpace ws{host};
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::string device;
    // Kept in the fixture so that a test can look at the records after Write() and see whether a
    // restore has emptied them.
    BackupRecord startupBackup, linkBackup;

    // The files and registry entries come before CreateProject, which is given the series M4J2X.OX
    // and the device M4J2F that they describe.
    void SetUp() override {
        msg::RegisterStrings();
        util::RegisterStrings(); // E1022
        host.programDir = dir / "bin";
        fs::create_directories(dir / "bin");
        fs::copy(kTemplates, dir / "bin/w_data");
        fs::create_directories(dir / "lib");
        fs::create_directories(dir / "p");
        device = ide::testing::BuildFixtureDevice(dir);
        host.registry["M4J2X.OX\\Name"] = "M4J2X Series";
        host.registry["M4J2X.OX\\Dev"] = "M4J2.DEV";
        host.registry["M4J2.DEV\\Dir"] = dir.path();
        host.registry["M4J2.DEV\\M4J2F"] = "dm4j2f.q3v";
        // The numbers in INP_TYPE4 and INP_TYPE5 are the input types that the records of Startup()
        // and Link() carry as their last field, and that appear as "#4" and "#5" in Related().
        host.registry["M4J2X.ORVEX\\INP_TYPE4"] = "Start-up file(*.s)|STARTUP|0";
        host.registry["M4J2X.ORVEX\\INP_TYPE5"] = "Link directive(*.dir)|LINKD|1";
        // The linker takes the related files; it also writes the register mode's section.
        fs::copy_file(FAKEPLUGIN_PATH, dir / "lib/zlk.so");
        dir.write("lib/zlk.tbl", "desc 1 2 2 1 530 o\nresult 14 0\n");
        host.registry["M4J2X.OX\\Tool1"] = "zlk";
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "P",
                                     "M4J2X.OX", "M4J2F"));
        dir.write("lib/crtN.s", "; sample start-up\n");
    }

    // A start-up file copied from the library folder into the project, with a register mode that
    // is written. An empty `copySource` would instead use the target where it lies.
    StartupFinish Startup() {
        StartupFinish s;
        s.available = true;
        s.target = dir / "p/crtN.s";
        s.copySource = dir / "lib/crtN.s";
        s.record = RelatedFileRecord{s.target, 0, 0, 4};
        s.regMode = 26;
        return s;
    }
    // `copySource` stays empty, so a test that passes kLinkCopy has to set it. The operating
    // system and memory usage of the sample keep their defaults, which give the golden m4j2_i.dir.
    LinkFinish Link(int choice = kLinkSample) {
        LinkFinish l;
        l.available = true;
        l.choice = choice;
        l.resultFile = dir / "p/p.dir";
        l.record = RelatedFileRecord{l.resultFile, 0, 1, 5};
        l.sample.deviceFile = device;
        l.sample.deviceName = "M4J2F";
        l.sample.templateFolder = dir / "bin/w_data";
        l.sample.versionComment = kVersion;
        return l;
    }
    FinishFiles Write(const StartupFinish& s, const LinkFinish& l) {
        return WriteFinishFiles(ws, s, l, startupBackup, linkBackup, msg::kF0123, msg::kF0124);
    }
    std::vector<std::string> Related() { return ide::testing::RelatedFileNames(ws); }
    std::string RegMode() {
        CIniText text;
        LoadIni(text, dir / "p/p.prj");
        return IniGetString(text, "Options.zcc", "RegMode", "<none>");
    }
    // The scratch folder's path would differ from the one in the goldens, so it is replaced by a
    // fixed mark before comparing.
    std::string Neutral(std::string text) {
        ReplaceAll(text, dir.path(), "@W@");
        return text;
    }
};

// Calls the link step directly, without registration. The operating system picks the template
// family, ignoring case ("zkern" and "ZKERN"), and the usage picks the variant: 1 gives the "_i"
// golden, 2 the "_e" one.
TEST_F(Finish, EveryTemplateGivesTheSampleOfTheDevice) {
    struct Case {
        const char* os;
        int usage;
        const char* golden;
    };
    const Case cases[] = {
        {"", 1, "m4j2_i.dir"},           {"", 2, "m4j2_e.dir"},
        {"zkern", 1, "m4j2zk_i.dir"},    {"ZKERN", 2, "m4j2zk_e.dir"},
        {"zkernpro", 1, "m4j2zp_i.dir"}, {"ZkernPro", 2, "m4j2zp_e.dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        LinkFinish l = Link();
        l.sample.osName = c.os;
        l.sample.memoryUsage = c.usage;
        ASSERT_TRUE(MakeLinkDirectiveFile(l, dir / "p", linkBackup));
        std::string text = Slurp(l.resultFile);
        macro::testing::ExpectGolden(Neutral(text), kGoldens + c.golden);
        // Every line ends in CR LF; no "##" line and no placeholder is left.
        ReplaceAll(text, "\r\n", "");
        // All CR LF pairs are gone by now, so a line feed found here would have stood without its
        // carriage return.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(text.find("##"), std::string::npos);
        EXPECT_EQ(text.find("%%"), std::string::npos);
        // From the second case on, p.dir exists and is backed up into this same record, so the
        // backup of one case is done with before the next begins.
        RemoveBackupTempFile(linkBackup);
    }
}

// The user's old start-up file ends up as crtN.s.bak after success. There was no p.dir before, so
// that target has nothing to keep.
TEST_F(Finish, BothFilesAreWrittenThenRegistered) {
    dir.write("p/crtN.s", "; the user's old start-up\n");
    ASSERT_EQ(Write(Startup(), Link()), FinishFiles::written);
    EXPECT_EQ(Slurp(dir / "p/crtN.s"), "; sample start-up\n");
    EXPECT_EQ(Slurp(dir / "p/crtN.s.bak"), "; the user's old start-up\n");
    EXPECT_EQ(Neutral(Slurp(dir / "p/p.dir")), Slurp(kGoldens + "m4j2_i.dir"));
    EXPECT_EQ(Related(), (std::vector<std::string>{"crtN.s #4", "p.dir #5"}));
    EXPECT_EQ(RegMode(), "26");
    // Finish replaces an existing target without asking; the overwrite question belongs to
    // CheckTargetFolder.
    EXPECT_TRUE(prompts.shown().empty());
}

// Covers the choices that use no template, and the ways in which the register mode stays
// unwritten.
TEST_F(Finish, ChoicesDecideWhatIsWrittenAndRegistered) {
    dir.write("mine.dir", "; my own directive\n");
    struct Case {
        const char* name;
        int choice;
        bool startup; // the start-up step is part of it
        int regMode;
        std::vector<std::string> related;
        const char* regModeWritten;
    };
    // The mode is missing for two different reasons: 32 is not one of the modes written, and in
    // the last case 26 would be, but the start-up step is not available and takes its mode with
    // it.
    const Case cases[] = {
        {"no link-directive file", kLinkNone, true, 22, {"crtN.s #4"}, "22"},
        {"an existing file where it lies",
         kLinkExisting,
         true,
         32,
         {"crtN.s #4", "mine.dir #5"},
         "<none>"},
        {"a copy", kLinkCopy, false, 26, {"p.dir #5"}, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one workspace and project file, so the related files, the saved register
        // mode and p.dir of the case before are cleared first.
        ws.GetCurrentProject()->data.ClearRelatedFiles();
        {
            CIniText text;
            LoadIni(text, dir / "p/p.prj");
            IniRemoveKey(text, "Options.zcc", "RegMode");
            ASSERT_TRUE(SaveIni(text, dir / "p/p.prj"));
        }
        fs::remove(dir / "p/p.dir");
        StartupFinish s = Startup();
        s.available = c.startup;
        s.regMode = c.regMode;
        LinkFinish l = Link(c.choice);
        if (c.choice == kLinkNone) {
            l.resultFile.clear();
            l.record.reset();
        } else if (c.choice == kLinkExisting) {
            l.resultFile = dir / "mine.dir";
            // Link() has set the record to p.dir; the record is what gets registered, so its path
            // has to follow `resultFile`.
            l.record->path = l.resultFile;
        } else {
            l.copySource = dir / "mine.dir";
        }
        ASSERT_EQ(Write(s, l), FinishFiles::written);
        EXPECT_EQ(Related(), c.related);
        EXPECT_EQ(RegMode(), c.regModeWritten);
        // The user's own directive is only read or referred to, so it must be unchanged whatever
        // the choice.
        EXPECT_EQ(Slurp(dir / "mine.dir"), "; my own directive\n");
        // Only a copy creates a file in the project folder; the other two choices must leave none.
        EXPECT_EQ(fs::exists(dir / "p/p.dir"), c.choice == kLinkCopy);
        if (c.choice == kLinkCopy) {
            EXPECT_EQ(Slurp(dir / "p/p.dir"), "; my own directive\n");
        }
    }
}

// Starts each case from a pair that would succeed, spoils one thing, and expects the project
// folder as it was. In most cases the start-up file has already been replaced when the directive
// fails, so its restoration is tested too.
TEST_F(Finish, AFailureRegistersNothingAndPutsTheReplacedFilesBack) {
    struct Case {
        const char* name;
        int message;
        // A plain function pointer: the lambdas capture nothing and get the fixture as an
        // argument.
        void (*spoil)(Finish&, StartupFinish&, LinkFinish&);
        bool linkTried;
    };
    const Case cases[] = {
        {"no template", msg::kF0126,
         [](Finish& f, StartupFinish&, LinkFinish&) { fs::remove_all(f.dir / "bin/w_data"); },
         true},
        {"a device without internal RAM", msg::kF0128,
         [](Finish& f, StartupFinish&, LinkFinish& l) {
             l.sample.deviceFile =
                 ide::testing::BuildFixtureDevice(f.dir, {{"mem ram ", "mem ixram "}});
         },
         true},
        {"a copy source that is gone", kMsgFileNotFound,
         [](Finish& f, StartupFinish&, LinkFinish& l) {
             l.choice = kLinkCopy;
             l.copySource = f.dir / "gone.dir";
         },
         true},
        {"a copy onto its own source", msg::kE1029,
         [](Finish& f, StartupFinish&, LinkFinish& l) {
             l.choice = kLinkCopy;
             // Differs from the target only in case. No such file needs to exist, since the paths
             // are compared before the disk is looked at.
             l.copySource = f.dir / "P/P.DIR";
             l.resultFile = f.dir / "p/p.dir";
         },
         true},
        {"a start-up copy onto its own source", msg::kE1029,
         [](Finish& f, StartupFinish& s, LinkFinish&) { s.copySource = f.dir / "P/CRTN.S"; },
         false},
        {"a start-up source that is gone", kMsgFileNotFound,
         [](Finish& f, StartupFinish& s, LinkFinish&) { s.copySource = f.dir / "lib/gone.s"; },
         false},
        // The reader refuses the device file: no message of Finish's own.
        {"a device file the reader refuses", 0,
         [](Finish& f, StartupFinish&, LinkFinish& l) {
             l.sample.deviceFile =
                 ide::testing::BuildFixtureDevice(f.dir, {{"format +530", "format 0x200"}});
         },
         true},
        {"a device file that is gone", 0,
         [](Finish& f, StartupFinish&, LinkFinish& l) { l.sample.deviceFile = f.dir / "gone.q3v"; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // fs::copy without options fails on files that are already there, and one case has removed
        // the folder, so it is cleared and filled afresh each time.
        fs::remove_all(dir / "bin/w_data");
        fs::copy(kTemplates, dir / "bin/w_data");
        dir.write("p/crtN.s", "old start-up");
        // A backup from an earlier time. Replacing crtN.s would put "old start-up" in its place,
        // so a restore has to bring back two files, not one.
        dir.write("p/crtN.s.bak", "older start-up");
        dir.write("p/p.dir", "old directive");
        StartupFinish s = Startup();
        LinkFinish l = Link();
        c.spoil(*this, s, l);
        // The prompts pile up over all the cases, so only the growth in this one is compared.
        const size_t shown = prompts.shown().size();
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        EXPECT_EQ(Write(s, l), FinishFiles::failed);
        EXPECT_EQ(prompts.shown().size(), shown + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(prompts.shown().back().id, c.message);
        }
        EXPECT_TRUE(Related().empty());
        EXPECT_EQ(RegMode(), "<none>");
        EXPECT_EQ(Slurp(dir / "p/crtN.s"), "old start-up");
        // Shows that the earlier backup survives a failed run and is not lost to the newer one.
        EXPECT_EQ(Slurp(dir / "p/crtN.s.bak"), "older start-up");
        EXPECT_EQ(Slurp(dir / "p/p.dir"), "old directive");
        // p.dir had no backup before, so the restore must not leave one behind.
        EXPECT_FALSE(fs::exists(dir / "p/p.dir.bak"));
        // A restored record is emptied, which lets the next case use the same two records again.
        EXPECT_TRUE(startupBackup.file.empty() && linkBackup.file.empty());
        // The backups use temporary names in the project folder that begin with "Orv"; none may be
        // left over.
        for (const auto& e : fs::directory_iterator(dir / "p"))
            EXPECT_NE(e.path().filename().string().substr(0, 3), "Orv") << e.path();
        // Some cases build a device file from a changed description in the same scratch folder, so
        // the proper one is made again for the case that follows.
        ide::testing::BuildFixtureDevice(dir);
    }
}

TEST_F(Finish, AReplacedFileThatCannotComeBackIsReported) {
    // The directive's copy takes the start-up file's backup as its target and then fails:
    // the start-up file's backup is no longer there to be put back.
    dir.write("p/crtN.s", "old start-up");
    LinkFinish l = Link(kLinkCopy);
    l.resultFile = dir / "p/crtN.s.bak";
    l.copySource = dir / "gone.dir";
    // The messages come in the order of events: the copy finds no source, then the restore of the
    // start-up file cannot rename its backup.
    prompts.Expect(kMsgFileNotFound, ui::kIdOk);
    prompts.Expect(msg::kF0124, ui::kIdOk);
    // The start-up record is restored first, while its backup is still held by the directive's
    // record. One failed record is enough for `restoreFailed`, even though the second one
    // succeeds.
    EXPECT_EQ(Write(Startup(), l), FinishFiles::restoreFailed);
    EXPECT_NE(prompts.shown().back().text.find(dir / "p/crtN.s.bak"), std::string::npos);
    // The directive's own record is still restored: the start-up file's backup is back.
    EXPECT_EQ(Slurp(dir / "p/crtN.s.bak"), "old start-up");
    EXPECT_TRUE(Related().empty());
}

// Only the directive is read-only, so the start-up file is replaced first and has to be put back
// when the directive's backup is refused.
TEST_F(Finish, ReadOnlyTargetsAreRefusedWithE1022) {
    dir.write("p/crtN.s", "old start-up");
    dir.write("p/p.dir", "old directive");
    fs::permissions(dir / "p/p.dir",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Permissions do not stop root: the check then runs as an ordinary user in a child.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        // The child gives up its rights, so the whole tree is opened for everybody except the file
        // under test. Symbolic links are skipped because changing permissions through one would
        // change its target.
        fs::permissions(dir.path(), fs::perms::all);
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (!fs::is_symlink(e) && e.path() != dir / "p/p.dir")
                fs::permissions(e, fs::perms::all);
        // A process that has given up root cannot take it back, so this happens in a child and the
        // rest of the test run keeps its user.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid > 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // The child's exit status is its only report; the checks after it look at the disk
            // both processes share.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            EXPECT_TRUE(Related().empty());
            EXPECT_EQ(Slurp(dir / "p/crtN.s"), "old start-up");
            EXPECT_EQ(Slurp(dir / "p/p.dir"), "old directive");
            // No backup existed at the start, so the restore must have taken away the one made on
            // the way.
            EXPECT_FALSE(fs::exists(dir / "p/crtN.s.bak"));
            return;
        }
        // The group goes first, because after setuid the process would no longer be allowed to
        // change it. Status 3 keeps this failure apart from the 1 of failed checks.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    }
    // Test failures recorded in the child would never reach the parent, so every check adds to a
    // count that becomes the exit status.
    int failures = 0;
    {
        ui::ScriptedPrompts child([&](const std::string& m) {
            ++failures;
            if (!asRoot) ADD_FAILURE() << m;
        });
        child.Expect(kMsgReadOnlySettings, ui::kIdOk);
        failures += Write(Startup(), Link()) != FinishFiles::failed;
        // The size is tested first, so the first prompt is read only when there is exactly one.
        failures += child.shown().size() != 1 ||
                    child.shown()[0].text.find(dir / "p/p.dir") == std::string::npos;
    }
    failures += !Related().empty();
    failures += Slurp(dir / "p/crtN.s") != "old start-up";
    failures += Slurp(dir / "p/p.dir") != "old directive";
    // Leaves at once, without running the fixture's clean-up or the remaining tests a second time
    // in the child.
    if (asRoot) ::_exit(failures ? 1 : 0);
    EXPECT_EQ(failures, 0);
}

TEST_F(Finish, AnEarlierFileOfTheSameTypeGivesWay) {
    LinkFinish l = Link(kLinkExisting);
    dir.write("a.dir", "a");
    dir.write("b.dir", "b");
    // The first name is registered, the second takes its place, and the third registers the same
    // file again. In that last round both entries bear one path, and exactly one must remain.
    for (const char* name : {"a.dir", "b.dir", "b.dir"}) {
        l.resultFile = dir / name;
        l.record->path = l.resultFile;
        ASSERT_EQ(Write(StartupFinish{}, l), FinishFiles::written);
    }
    EXPECT_EQ(Related(), std::vector<std::string>{"b.dir #5"});
    // Files whose input type is not available are neither written nor registered.
    LinkFinish off = Link();
    off.available = false;
    StartupFinish offStartup = Startup();
    offStartup.available = false;
    // With both steps off there is nothing to do, and that counts as written.
    ASSERT_EQ(Write(offStartup, off), FinishFiles::written);
    EXPECT_FALSE(fs::exists(dir / "p/p.dir"));
    EXPECT_FALSE(fs::exists(dir / "p/crtN.s"));
    // A step that is switched off also leaves the file registered earlier in place.
    EXPECT_EQ(Related(), std::vector<std::string>{"b.dir #5"});
}

// Copies onto an existing file, then tries three copies that cannot work.
TEST(WizardFinishFiles, CopiesReplaceTheTargetOrSayWhyNot) {
    platform::testing::ScratchDir dir;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    msg::RegisterStrings();
    dir.write("src.s", "new");
    dir.write("dst.s", "old");
    EXPECT_TRUE(CopySampleFile(dir / "src.s", dir / "dst.s"));
    EXPECT_EQ(Slurp(dir / "dst.s"), "new");
    struct Case {
        std::string source, target;
        int message;
    };
    // A folder counts as a missing source. The last case has a good source but no target folder,
    // which the copy does not create, so it gets the message for a failed copy.
    const Case cases[] = {
        {dir / "gone.s", dir / "dst.s", kMsgFileNotFound},
        {dir.path(), dir / "dst.s", kMsgFileNotFound},
        {dir / "src.s", dir / "missing/dst.s", msg::kF0130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + " -> " + c.target);
        prompts.Expect(c.message, ui::kIdOk);
        EXPECT_FALSE(CopySampleFile(c.source, c.target));
        EXPECT_NE(prompts.shown().back().text.find(c.source), std::string::npos);
        // Only this message names both paths; the one for a missing source gets the source alone.
        if (c.message == msg::kF0130) {
            EXPECT_NE(prompts.shown().back().text.find(c.target), std::string::npos);
        }
        // The target keeps the content of the successful copy through every refusal.
        EXPECT_EQ(Slurp(dir / "dst.s"), "new");
    }
}

// The empty results cover no path at all, a path to nothing, and a fixture file that gives no
// comment; none of them is treated as an error.
TEST(WizardFinishFiles, TheVersionCommentIsTheProgramsComments) {
    // q3vdevbuild carries the version record every program of the tool chain has.
    EXPECT_EQ(GetVersionComment(Q3V_DEVBUILD), "q3vdevbuild");
    EXPECT_EQ(GetVersionComment(""), "");
    EXPECT_EQ(GetVersionComment("/nonexistent/orvex"), "");
    EXPECT_EQ(GetVersionComment(std::string(Q3V_PROJECT_FIXTURES) + "/devinfo/m4j2f.dev"), "");
}

} // namespace
} // namespace q3v::ide::wizard
