/*
 * Runs whole installations against a scratch directory that holds a two-disk medium, a target tree
 * and a registry store. The fixture builds the medium, a scripted object answers the worker's
 * questions and logs them, and install() goes through the steps in order: read the setup files,
 * copy, register, make shortcuts, write the uninstall entry. Tests compare the logs, the resulting
 * tree and the store. Times and time zone are fixed so that the golden text stays the same from
 * run to run.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "install/devreg/package_copy.h"
#include "install/devreg/product_entries.h"
#include "install/devreg/registration_fixture_for_tests.h"
#include "install/devreg/registration_names.h"
#include "platform/registry.h"

namespace q3v::install {
namespace {

using namespace testing;
namespace fs = std::filesystem;
namespace reg = platform;

const std::string kMedium = std::string(Q3V_DEVREG_TESTDATA) + "/medium";

// Scripted questions of the worker, each logged; the disk prompt runs `on_ask` first.
class ScriptedCopyUi : public DiskPrompt, public CopyProgressSink {
  public:
    // The hook runs with the mutex held, so it must not call back into this object. Once the
    // scripted answers are used up, each question is answered with OK.
    bool AskForDisk(const std::string& label) override {
        std::lock_guard lock(mutex);
        log += "disk? 307/308 " + label + "\n";
        if (on_ask)
            on_ask();
        bool ok = disk_answers.empty() ? true : disk_answers.front();
        if (!disk_answers.empty())
            disk_answers.pop_front();
        return ok;
    }
    void Progress(int index, std::string text) override {
        std::lock_guard lock(mutex);
        // Line breaks become bars so that each progress report stays on one log line.
        for (char& c : text)
            if (c == '\n')
                c = '|';
        log += "progress " + std::to_string(index) + " " + text + "\n";
        // Cancelling from inside a report fixes the moment exactly: the flag is set while the
        // worker is at that file's index.
        if (index == cancel_at && copy)
            copy->cancel.store(1);
    }
    std::mutex mutex;
    std::string log;
    std::deque<bool> disk_answers;
    std::function<void()> on_ask;
    // -1 is the index of the closing report, so the default has to be another value that no report
    // uses.
    int cancel_at = -2;
    PackageCopy* copy = nullptr;
};

// Each test gets its own medium, so it may rename or remove folders freely. The base fixture is
// set up first and torn down last, because this one relies on its directory and registry root.
class Installation : public RegistrationTest {
  protected:
    void SetUp() override {
        RegistrationTest::SetUp();
        root = dir / "Tools";
        medium = dir / "medium";
        fs::create_directories(root + "/setup");
        fs::create_directories(medium + "/sub");
        // The second disk waits under another name, so the worker cannot find it until a test
        // renames the folder to disk2.
        fs::create_directories(medium + "/disk2.later");
        fs::copy_file(kMedium + "/KAVSETUP.INI", medium + "/KAVSETUP.INI");
        fs::copy_file(kMedium + "/SETUP.INF", medium + "/SETUP.INF");
        const char* stage = std::getenv("Q3V_STAGE");
        // The device files come from a stage directory named by the environment; without it the
        // set-up stops here.
        ASSERT_NE(stage, nullptr);
        std::string dev = std::string(stage) + "/dev/";
        fs::copy_file(dev + "dq3v0a12.q3v", medium + "/DQ3V0A12.DEV");
        fs::copy_file(dev + "dq3v0b48.q3v", medium + "/sub/DQ3V0B48.DEV");
        fs::copy_file(dev + "dq3v0c32.q3v", medium + "/disk2.later/DQ3V0C32.DEV");
        dir.write("medium/disk1.tag", "");
        dir.write("medium/uninst", "#!/bin/sh\necho uninstall\n");
        dir.write("medium/disk2.later/disk2.tag", "");
        std::string view = dir.write("medium/disk2.later/view", "#!/bin/sh\necho view\n");
        ::chmod(view.c_str(), 0755);
        dir.write("medium/disk2.later/README.TX_", "new read-me\n");
        dir.write("medium/main.c", "int main(void) { return 0; }\n");
        // An older read-me where the install name puts the new one.
        fs::create_directories(root + "/q3v/bin");
        std::string old = dir.write("Tools/q3v/bin/readme.txt", "old read-me\n");
        // Far older than the time given to the medium's files below, so the two read-me files
        // differ in version.
        struct timespec t[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, old.c_str(), t, 0);

        ASSERT_TRUE(reg::registry_set(ctx.root, "Software\\KAV Electronics Tools\\Installer\\Settings",
                                      "Group", "Q3V0 Tools"));
        // Sends the shared programs folder into the scratch directory, where tree() can list the
        // shortcuts.
        ASSERT_TRUE(reg::registry_set(reg::RootKey::local_machine,
                                      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                                      "Common Programs", dir / "programs"));
        places.root = ctx.root;
        places.windows_folder = dir / "etc";
        // Stamped after the medium has been filled, since writing a file would renew its time.
        places.system_folder = dir / "lib";
        // Fixed times, shown in UTC, so the overwrite question reads the same every run.
        for (const auto& e : fs::recursive_directory_iterator(medium)) {
            struct timespec when[2] = {{1798441200, 0}, {1798441200, 0}};
            ::utimensat(AT_FDCWD, e.path().c_str(), when, 0);
        }
        const char* tz = std::getenv("TZ");
        saved_tz = tz ? tz : "";
        had_tz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        ui.on_ask = [this] {
            // The first OK comes while the disk is still absent, so the worker has to ask again;
            // the rename during the second question lets it go on.
            if (++asks == 2) // the disk arrives after the second question
                fs::rename(medium + "/disk2.later", medium + "/disk2");
        };
    }
    void TearDown() override {
        if (had_tz)
            setenv("TZ", saved_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        RegistrationTest::TearDown();
    }
    std::string saved_tz;
    bool had_tz = false;
    // The whole installation as the wizard's last page runs it.
    std::string install(OverwritePrompt* prompt) {
        EXPECT_TRUE(info.ReadSetupIni(medium + "/KAVSETUP.INI"));
        // The root must be known before SETUP.INF is read and before the directory macros are
        // expanded.
        info.device_root = root;
        EXPECT_GE(info.ReadSetupInf(medium + "/SETUP.INF", dir / "Devices"), 0);
        // Filled by position: setup data, source folder, overwrite prompt, disk prompt, progress
        // sink, cancel flag, result, reason. One scripted object serves as both disk prompt and
        // progress sink.
        PackageCopy copy{info, medium, prompt, &ui, &ui, {0}, {}, {}};
        // Points at a local, so it is valid during this call alone; the next call sets it anew.
        ui.copy = &copy;
        std::string result = CopyPackageFiles(copy);
        if (!result.empty())
            return result;
        EXPECT_TRUE(WriteRegistEntries(info, places, dir / "Devices"));
        EXPECT_TRUE(DoIconSet(info, places));
        EXPECT_TRUE(WriteUninstallEntry(info));
        return result;
    }
    // Lists folders with a trailing slash and files with their size, adding the contents when they
    // hold no NUL byte. A binary device file is thus represented by its size.
    std::string tree() const {
        std::string out;
        std::vector<std::string> names;
        for (const char* top : {"Tools", "Devices", "programs"}) {
            // A run that failed early may not have created all three folders.
            if (!fs::exists(dir / top))
                continue;
            for (const auto& e : fs::recursive_directory_iterator(dir / top)) {
                std::string rel = e.path().string().substr(dir.path().size() + 1);
                if (e.is_directory()) {
                    names.push_back(rel + "/");
                    continue;
                }
                std::string body = read_file(e.path().string());
                bool text = body.find('\0') == std::string::npos;
                names.push_back(rel + " (" + std::to_string(body.size()) + " bytes)" +
                                (text ? "\n" + body : std::string()));
            }
        }
        // Directory iteration has no fixed order, so the entries are sorted before they are
        // joined.
        std::sort(names.begin(), names.end());
        for (const auto& n : names)
            out += n + (n.back() == '\n' ? "" : "\n");
        return out;
    }
    std::string root, medium;
    CSetupInfo info;
    EntryPlaces places;
    ScriptedCopyUi ui;
    int asks = 0;
};

// The first run is held against the golden file; the second proves that refusing to overwrite
// leaves both the tree and the registry store unchanged.
TEST_F(Installation, TwoDisksGoldens) {
    LoggedOverwrite always(log);
    always.reply = {true, 1, 1};
    EXPECT_EQ(install(&always), "");
    transcript += "-- worker\n" + ui.log + log + "-- tree\n" + tree();
    log.clear();
    ui.log.clear();
    step("after the installation");
    // The golden text covers the worker's log, the overwrite questions, the tree and the state
    // after the step.
    expect_golden(golden_text(), "installation.txt");

    // Again, answered "never, same setting": nothing changes.
    std::string before = tree() + read_file(dir / "store/HKEY_LOCAL_MACHINE.ini");
    LoggedOverwrite never(log);
    never.reply = {true, 2, 1};
    EXPECT_EQ(install(&never), "");
    EXPECT_EQ(tree() + read_file(dir / "store/HKEY_LOCAL_MACHINE.ini"), before);
    // The log was cleared before this run, so position 0 means that the overwrite question is its
    // first entry.
    EXPECT_EQ(log.find("overwrite?"), 0u); // asked once, then the same setting
}

// Without the hook the second disk does not arrive, and the single scripted answer refuses it. The
// files of disk 1 stay in place: a cancelled copy is not rolled back.
TEST_F(Installation, CancelAtTheDiskPrompt) {
    ui.on_ask = nullptr;
    ui.disk_answers = {false};
    EXPECT_EQ(install(nullptr), "*");
    EXPECT_TRUE(fs::exists(dir / "Devices/DQ3V0A12.DEV")); // disk 1 was copied
    EXPECT_FALSE(fs::exists(root + "/q3v/bin/view"));
}

// The result names the file that could not be placed, and the missing Devices folder shows that
// the copy stopped before the first device file.
TEST_F(Installation, NoSetupFolderFailsBeforeAnyFile) {
    fs::remove_all(root + "/setup");
    EXPECT_EQ(install(nullptr), medium + "/uninst");
    EXPECT_FALSE(fs::exists(dir / "Devices"));
    EXPECT_EQ(ui.log, "progress -1 \n"); // only the end
}

// The flag is set during the report for index 4, yet the result is success, so a cancel that comes
// after the last file has begun does not undo the installation.
TEST_F(Installation, CancelDuringTheLastFileStillSucceeds) {
    LoggedOverwrite always(log);
    always.reply = {true, 1, 1};
    ui.cancel_at = 4; // the fifth and last file
    EXPECT_EQ(install(&always), "");
    EXPECT_EQ(read_file(root + "/q3v/bin/readme.txt"), "new read-me\n");
    // Indexes count from 0, so this sets the flag at the third file and the copy ends before the
    // next one.
    ui.cancel_at = 2; // before the fourth file is copied
    asks = 0;
    EXPECT_EQ(install(&always), "*");
}

// The window's thread reads the progress text and cancels while the worker copies (the
// ThreadSanitizer preset runs this).
TEST_F(Installation, CancelFromAnotherThread) {
    ASSERT_TRUE(info.ReadSetupIni(medium + "/KAVSETUP.INI"));
    info.device_root = root;
    // Both disks are present from the start, so no disk question has to be scripted here.
    fs::rename(medium + "/disk2.later", medium + "/disk2");
    ASSERT_GE(info.ReadSetupInf(medium + "/SETUP.INF", dir / "Devices"), 0);
    LoggedOverwrite always(log);
    always.reply = {true, 1, 1};
    PackageCopy copy{info, medium, &always, &ui, &ui, {0}, {}, {}};
    // CopyAllFiles is called directly, so the list path is set first, as RunInstallation does.
    info.package_list_path = PackageListPath(info);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        CopyAllFiles(copy);
        done.store(true);
    });
    std::string seen;
    while (!done.load()) {
        // Reads the text while the worker may be changing it, which is the shared access under
        // test. The first text seen triggers the cancel.
        seen = info.progress_text();
        if (!seen.empty())
            copy.cancel.store(1);
        std::this_thread::yield();
    }
    worker.join();
    // Either outcome is right, because the worker may finish before the flag is seen. The join
    // above makes it valid to read the result here.
    EXPECT_TRUE(copy.result.empty() || copy.result == "*") << copy.result;
}

// A valid section is written first, then four that must be refused. Comparing the store file
// before and after shows that a refusal leaves no partial entry.
TEST_F(Installation, EntriesKeepToTheProductsSeries) {
    ASSERT_TRUE(info.ReadSetupIni(dir.write(
        "KAVSETUP.INI", "[ToolInfo]\r\nName=Q3V0,P\r\nGroup=G\r\n[Product]\r\nProduct0=A\r\n"
                        "[DirName]\r\nDir0=r,@\r\nDir1=t,q3v\r\n"
                        "[Regist0]\r\nRegist=0,Q3V0.DEV\r\nKey0=Dir,(%1)/bin\r\nKey1=DEV1,D1.DEV\r\n")));
    info.device_root = root;
    EXPECT_TRUE(WriteRegistEntries(info, places, ""));
    // Dir1 is "q3v" under the root, so "(%1)/bin" becomes the root plus "/q3v/bin".
    EXPECT_EQ(reg::registry_get(ctx.root, SeriesDeviceKey("Q3V0"), "Dir"), root + "/q3v/bin");

    const char* refused[] = {
        "[Regist0]\r\nRegist=0,Q3V0.OX\r\nKey0=Tool1,/opt/evil.so\r\n",        // another key
        "[Regist0]\r\nRegist=0,Q3V1.DEV\r\nKey0=DEV1,D1.DEV\r\n",               // another series
        "[Regist0]\r\nRegist=0,Q3V0.DEV\r\nKey0=DEV2,(%90)/x.dev\r\n",          // a path as data
        "[Regist0]\r\nRegist=0,Q3V0.DEV\\..\\Q3V0.OX\r\nKey0=DEV2,D2.DEV\r\n",  // a key path
    };
    // Every case keeps the product name Q3V0, so the refusal has to come from the Regist0 section
    // alone.
    for (const char* r : refused) {
        ASSERT_TRUE(info.ReadSetupIni(dir.write("KAVSETUP.INI",
                                                std::string("[ToolInfo]\r\nName=Q3V0,P\r\nGroup=G\r\n"
                                                            "[Product]\r\nProduct0=A\r\n") + r)));
        std::string before = read_file(dir / "store/HKEY_LOCAL_MACHINE.ini");
        EXPECT_FALSE(WriteRegistEntries(info, places, "")) << r;
        EXPECT_EQ(read_file(dir / "store/HKEY_LOCAL_MACHINE.ini"), before) << r;
    }
}

// Numbers pick an entry of the directory table, whose entry 0 is the root itself. With three
// entries, (%3) is one past the end and stays as written, as does a macro without its closing
// bracket.
TEST_F(Installation, ExpandDirMacros) {
    info.device_root = "/r";
    info.dirs = {{"root", ""}, {"t", "q3v"}, {"d", "DEV"}};
    struct Case {
        const char* text;
        const char* expanded;
    };
    const Case cases[] = {
        {"(%0)", "/r"},          {"(%x)", "/r"},          {"(%1)/bin", "/r/q3v/bin"},
        {"(%2)", "/r/DEV"},      {"(%3)", "(%3)"},        {"(%5)/x", "(%5)/x"},
        {"(%90)/a", ""},         {"(%91)", ""},           {"a(%1", "a(%1"},
        {"(%1)(%2)", "/r/q3v/r/DEV"},
    };
    for (const auto& c : cases) {
        std::string want = c.expanded;
        // The windows and system folders lie in the scratch directory and are known at run time
        // only, so the table leaves these two results blank.
        if (std::string_view(c.text).starts_with("(%90)"))
            want = places.windows_folder + "/a";
        if (std::string_view(c.text) == "(%91)")
            want = places.system_folder;
        EXPECT_EQ(ExpandDirMacros(info, places, c.text), want) << c.text;
    }
}

TEST_F(Installation, UnwritableShortcutFailsTheStep) {
    ASSERT_TRUE(info.ReadSetupIni(medium + "/KAVSETUP.INI"));
    info.device_root = root;
    info.package_list_path = PackageListPath(info);
    // A plain file takes the name of the programs folder, so the shortcut's folder cannot be made.
    dir.write("programs", "a file where the folder should be");
    EXPECT_FALSE(DoIconSet(info, places));
    // The failed step must not have recorded shortcuts in the package list.
    EXPECT_EQ(read_file(info.package_list_path).find("[Files]"), std::string::npos);
}

} // namespace
} // namespace q3v::install
