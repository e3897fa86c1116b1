// Installation runs with stand-in setup programs (each logs how it was started and the [MODE]
// keys it saw, then writes the [RETURN] keys its table gives) and the real devfilereg as the
// registrar. One golden transcript: the messages, the fakes' log, the hand-over file left,
// the store and the device tree.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "install/toolinst/install_run.h"
#include "install/toolinst/medium_fixture_for_tests.h"
#include "install/toolinst/tool_root.h"
#include "platform/registry.h"
#include "ui/core/busy_pump.h"

namespace q3v::toolinst {
namespace {

// Read as binary so that "\r\n" is kept as written; a file that cannot be opened gives "", which
// leaves its section of the transcript empty.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The run's events in order: the window's state changes and the messages, each answered by
// the scripted prompts.
class RecordingWindow : public RunWindow, public ui::PromptPresenter {
  public:
    // Takes the place of the current presenter and keeps it for the destructor, so messages pass
    // through the log before they reach the script. The script is borrowed and must outlive this
    // object.
    explicit RecordingWindow(ui::PromptPresenter* script) : script_(script), previous_(ui::SetPromptPresenter(this)) {}
    ~RecordingWindow() override { ui::SetPromptPresenter(previous_); }
    void Minimise() override { log += "window minimised\n"; }
    void Restore() override { log += "window restored\n"; }
    int Present(const ui::PromptRequest& p) override {
        std::string text;
        // A line break is written as the two characters \n, which keeps one message on one line of
        // the transcript.
        for (char c : p.text)
            text += c == '\n' ? std::string("\\n") : std::string(1, c);
        log += "message " + std::to_string(p.id) + ": " + text + "\n";
        // The answer comes from the script; this class adds nothing but the log entry.
        return script_->Present(p);
    }
    std::string log;

  private:
    ui::PromptPresenter* script_;
    ui::PromptPresenter* previous_;
};

struct Package {
    std::string fake;  // fake.ini beside its setup program
    int products = 2;
    bool setup = true;     // false: the folder holds no setup program
    bool registers = true; // the setup program registers RootDir, as the tools' setup does
    bool broken = false;   // SETUP is an executable file that is no program
};

// One row of the table below, also filled by position. A field added in the middle shifts the
// values of the rows that spell out the later ones.
struct RunCase {
    const char* name;
    std::vector<Package> packages;
    // Runs over the products of the packages in turn: with two products in each of two packages,
    // 0, 0, 1, 0 ticks the first product of the second package.
    std::vector<int> checked;             // one per product
    std::vector<std::pair<int, int>> prompts; // message and answer, in order
    bool device_check = true;
    int device_package = 0;
    bool tools_installed = false; // RootDir registered before the run
    std::string registrar = "DEVFILEREG.EXE";
    std::string registrar_fake = ""; // non-empty: the registrar is a stand-in with this table
    std::uint64_t free_kb = 1ull << 33;
    std::vector<std::string> env = {};
};

// Reports completion without an INSTALL key, so the package succeeds but is not counted, and a
// later setup program may still get a1.
const char* kDone = "[Return]\r\nDONE=1\r\n";

class InstallRuns : public testing::MediumFixture {
  protected:
    // Lays out the medium for one case: INSTALL.INI, a folder per package, the device-file folder,
    // the registrar and a leftover temporary file. Run sets the store variables before calling
    // this, because the RootDir of an earlier installation is registered here.
    void Build(const RunCase& c) {
        std::string ini = "[CD]\r\nBASE=Q3V0 Tools 1.0\r\nDEVFILEREG=" + c.registrar +
                          "\r\n[Package]\r\n";
        // Packages are numbered from 1 in the file and in folder names, hence the p - 1 when the
        // vector is read.
        for (size_t p = 1; p <= c.packages.size(); ++p)
            ini += std::to_string(p) + "\r\n";
        for (size_t p = 1; p <= c.packages.size(); ++p) {
            const Package& pk = c.packages[p - 1];
            const std::string n = std::to_string(p);
            ini += "[Package" + n + "]\r\nPath=Pkg" + n + "\r\nMenu=" + n + "\r\n";
            for (int i = 0; i < pk.products; ++i)
                ini += "[Product" + n + "_" + std::to_string(i) + "]\r\nProduct=Tool " + n + "." +
                       std::to_string(i) + "\r\nFileSize=1000000\r\n";
            // The case's own text comes last and continues the [Fake] section until it opens
            // another: in "SleepMs=300" followed by [Return], the first key still belongs to
            // [Fake].
            Write("Pkg" + n + "/fake.ini", "[Fake]\r\nName=PKG" + n + "\r\nLog=" + dir / "fake.log" +
                                                 "\r\n" + (pk.registers ? "RootDir=" + dir / "Tools" + "\r\nGroup=Q3V0 Tools\r\n" : "") +
                                                 pk.fake);
            // The link has the third of the names that RunPackage looks for, so the search has to
            // get past SETUP.EXE and setup.exe.
            if (pk.setup)
                std::filesystem::create_symlink(Q3V_FAKE_SETUP, Medium() + "Pkg" + n + "/SETUP");
            if (pk.broken) {
                const std::string setup = Write("Pkg" + n + "/setup.exe", "MZ not a program here");
                // Executable permission lets the search accept the file, so the failure comes from
                // starting it and not from finding it.
                std::filesystem::permissions(setup, std::filesystem::perms::owner_all);
            }
        }
        ini += "[DF]\r\n; the device-file product\r\nDevA ; for the evaluation board\r\n";
        Write("INSTALL.INI", ini);
        const std::string data = std::string(Q3V_DEVFILEREG_TESTDATA) + "/onepart/";
        Write("DevA/KAVSETUP.INI", ReadText(data + "KAVSETUP.INI"));
        Write("DevA/SETUP.INF", ReadText(data + "SETUP.INF"));
        Write("DevA/disk1.tag", "");
        std::filesystem::copy_file(std::string(std::getenv("Q3V_STAGE")) + "/dev/dq3v0a12.q3v",
                                   Medium() + "DevA/DQ3V0A12.DEV");
        std::filesystem::create_symlink(std::string(Q3V_MEDIA) + "/devfilereg", Medium() + "devfilereg");
        if (!c.registrar_fake.empty()) {
            // Linked without an extension while the case names FAILREG.EXE, so it is found by the
            // second search, which drops ".EXE".
            std::filesystem::create_symlink(Q3V_FAKE_SETUP, Medium() + "FAILREG");
            Write("fake.ini", "[Fake]\r\nName=REGISTRAR\r\nLog=" + dir / "fake.log" + "\r\n" + c.registrar_fake);
        }
        if (c.tools_installed) {
            const char* key = "Software\\KAV Electronics Tools\\Installer\\Settings";
            // Makes the first lookup in Go find the tools, as after an earlier installation;
            // without it a device file with no tool chosen is refused with 133.
            platform::registry_set(platform::RootKey::local_machine, key, "RootDir", dir / "Tools");
            platform::registry_set(platform::RootKey::local_machine, key, "Group", "Q3V0 Tools");
        }
        // Present in each case, so the transcript shows that confirmed runs remove it and refused
        // ones do not.
        Write("../tmp/KavSetup.tmp", "left by a setup program");
    }

    // Runs the case and answers its transcript.
    std::string Run(const RunCase& c) {
        // A store folder of its own per run: the process caches what it read of a store.
        static int runs = 0;
        const std::string store_dir = dir / ("store" + std::to_string(++runs));
        std::filesystem::create_directories(store_dir);
        platform::testing::ScopedEnv store_env("Q3V_REGISTRY", store_dir.c_str());
        // What the run registers goes into the store of the installation chosen; the run
        // sets it for itself and its programs, and this restores it afterwards.
        const std::string installed_store = InstallationStore(dir / "Tools");
        // Scoped to this function, so the next case starts from the earlier value even though
        // OnInstall changes the store while it runs.
        platform::testing::ScopedEnv machine_env("Q3V_MACHINE_REGISTRY", installed_store.c_str());
        Build(c);
        InstallerControl control = Control(kEnglish);
        // A recognisable argument that DeviceFilePhase should pass on to the registrar, ahead of
        // the /X argument.
        control.own_arguments = {"/LE"};
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        EXPECT_EQ(ReadStartupKeys(control), 0);
        EXPECT_EQ(ReadInstallIni(control), 0);
        control.tools_not_registered = GetToolRootFolder(control.tool_root).missing;
        // The messages a case expects, with the button each is answered by.
        for (const auto& [id, button] : c.prompts)
            prompts.Expect(id, button);
        // Built by hand in place of the dialog's controls; tools_check stays on even where no
        // product is ticked, so the selection flags are still written in a confirmed run.
        RunSelection s;
        s.tools_check = true;
        s.checked = c.checked;
        s.device_check = c.device_check;
        s.device_package = c.device_package;
        s.destination = dir / "Tools";
        s.free_kb = c.free_kb;
        // Fixed for all cases, which makes the 4999 KB of the disk space case exactly one short.
        s.required_kb = 5000;
        // Declared after the prompts and so destroyed before them, which keeps the borrowed script
        // valid for as long as it is used.
        RecordingWindow window(&prompts);
        ui::CountingBusyPump pump;
        std::vector<std::unique_ptr<platform::testing::ScopedEnv>> vars;
        for (const std::string& e : c.env) {
            // Splits at the first '=', so a value may contain further ones. The variables are held
            // by pointer in the vector and last until this function returns.
            const size_t eq = e.find('=');
            vars.push_back(std::make_unique<platform::testing::ScopedEnv>(
                e.substr(0, eq).c_str(), e.substr(eq + 1).c_str()));
        }
        const RunEnd end = OnInstall(control, s, window);
        EXPECT_EQ(pump.slept(), pump.pumps() * ui::kBusySlice) << "every wait pauses in 50 ms slices";
        // Picked out by the text of the case name, so renaming that case would silently drop this
        // check. The helper's 400 ms and the second after it make about 28 slices of 50 ms,
        // comfortably above 20.
        if (std::string(c.name).find("deletes INEXEC") != std::string::npos) {
            EXPECT_GT(pump.pumps(), 20) << "the helper's work and the second after it are waited for";
        }
        std::string t = std::string("== ") + c.name + "\n";
        t += window.log;
        // Indexed by the value of RunEnd, so the order must follow its enumerators: refused,
        // finished, failed, restart.
        const char* ends[] = {"refused", "finished", "failed", "restart asked"};
        t += std::string("run ") + ends[int(end)] + "\n";
        t += "selection flags";
        for (int r = 0; r < control.product_count; ++r)
            t += " " + control.products[size_t(r)].selected;
        t += "\n-- log\n" + ReadText(dir / "fake.log");
        const std::string hand_over = HandOverFilePath();
        // Expected after a run that stopped in a package; a package that completes has its file
        // deleted.
        if (std::filesystem::exists(hand_over))
            t += "-- hand-over file left\n" + ReadText(hand_over);
        if (std::filesystem::exists(dir / "tmp/KavSetup.tmp"))
            t += "-- KavSetup.tmp left\n";
        t += "-- devices\n";
        if (std::filesystem::exists(dir / "Tools"))
            for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "Tools"))
                if (e.path().string().rfind(dir / "Tools/etc", 0) != 0)
                    t += e.path().string() + "\n";
        EXPECT_FALSE(std::filesystem::exists(store_dir + "/HKEY_LOCAL_MACHINE.ini"))
            << "nothing is registered beside the medium";
        t += "-- store\n" + ReadText(installed_store + "/HKEY_LOCAL_MACHINE.ini");
        // The next case builds the same names again, and creating a link fails where one already
        // exists, so the medium, the tools, the log and the hand-over file go. The medium folder
        // itself is made again empty.
        std::filesystem::remove_all(dir / "medium");
        std::filesystem::remove_all(dir / "Tools");
        std::filesystem::remove(dir / "fake.log");
        std::filesystem::remove(hand_over);
        std::filesystem::create_directories(dir / "medium");
        return Relative(t);
    }
    // Members are set up after the base fixture, so dir is ready to be used here, and they hold
    // for the whole test.
    platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", (dir / "share").c_str()};
    platform::testing::ScopedEnv offscreen{"QT_QPA_PLATFORM", "offscreen"};
};

constexpr int kOk = ui::kIdOk, kCancel = ui::kIdCancel, kYes = ui::kIdYes;

TEST_F(InstallRuns, GoldenTranscript) {
    // Unlike kDone it also answers INSTALL=1, so the package is counted and the next setup program
    // gets a2.
    const std::string installs = "[Return]\r\nINSTALL=1\r\nDONE=1\r\n";
    // The transcripts are joined in this order, so moving, renaming or adding a case changes the
    // golden file. Expected messages begin with the confirmation (120 for tools, 121 for the
    // device file, 122 for both) unless a check refuses first. In the second case the ticks 1, 1,
    // 1, 0, 1 are two rows each for packages 1 and 2 and one for package 3; its first package
    // answers INSTALL2=0, so a2 is first used for the third.
    const RunCase cases[] = {
        {"all of a package unchecked: its setup is not started and leaves no key",
         {{kDone}, {kDone}}, {0, 0, 1, 0}, {{120, kOk}, {131, kOk}}, false},
        {"INSTALL2=0 with INSTALL=1 counts nothing; INSTALL=1 makes the next /z-a2",
         {{"[Return]\r\nINSTALL2=0\r\nINSTALL=1\r\nDONE=1\r\n"}, {installs}, {kDone, 1}},
         {1, 1, 1, 0, 1}, {{120, kOk}, {131, kOk}}, false},
        {"a setup that never writes INEXEC is read when it ends; DONE2 alone completes",
         {{"SleepMs=300\r\n[Return]\r\nDONE2=yes\r\n", 1}}, {1}, {{120, kOk}, {131, kOk}}, false},
        {"REBOOT in packages 1 and 3: one question, nothing restarts",
         {{"[Return]\r\nDONE=1\r\nREBOOT=1\r\n", 1}, {kDone, 1}, {"[Return]\r\nDONE2=1\r\nREBOOT2=yes\r\n", 1}},
         {1, 1, 1}, {{120, kOk}, {113, kYes}}, false},
        {"package 2 of 3 without DONE: 112, package 3 not started, no registration, the restart question",
         {{"[Return]\r\nDONE=1\r\nREBOOT=1\r\n", 1}, {"[Return]\r\nINSTALL=1\r\n", 1}, {kDone, 1}},
         {1, 1, 1}, {{122, kOk}, {112, kOk}, {113, ui::kIdNo}}, true, 0},
        {"a setup that stops saying why (after 20000 lines of chatter): 112 shows its last lines",
         {{"Chatter=20000\r\nSay=  |SETUP: /dest/bin: Permission denied  |SETUP: nothing installed\r\nExit=1\r\n"
           "[Return]\r\nINSTALL=1\r\n", 1}, {kDone, 1}},
         {1, 1}, {{120, kOk}, {112, kOk}}, false},
        {"device file without installed tools and no tool chosen: 133 before anything is written",
         {{kDone}}, {0, 0}, {{133, kOk}}, true, 0},
        {"no device-file package chosen: 132", {{kDone}}, {1, 0}, {{132, kOk}}, true, -1, true},
        {"not enough space: 130", {{kDone}}, {1, 0}, {{130, kOk}}, false, 0, false, "DEVFILEREG.EXE", "", 4999},
        {"Cancel at the confirmation writes nothing", {{kDone}}, {1, 1}, {{120, kCancel}}, false},
        {"RootDir still missing after the tools: 134 in place of the registration, no 131",
         {{kDone, 2, true, false}}, {1, 1}, {{122, kOk}, {134, kOk}}, true, 0},
        {"tools alone, RootDir still missing after them: 135 names the key, no 131",
         {{kDone, 2, true, false}}, {1, 1}, {{120, kOk}, {135, kOk}}, false, 0},
        {"the tools installed, the device-file package registered by devfilereg",
         {{installs}}, {1, 1}, {{122, kOk}, {131, kOk}}, true, 0},
        {"a registrar that exits 1: 112",
         {{kDone, 1}}, {1}, {{122, kOk}, {112, kOk}}, true, 0, true, "FAILREG.EXE", "Exit=1\r\n"},
        {"a registrar that is not there", {{kDone, 1}}, {0}, {{121, kOk}, {908, kOk}}, true, 0, true, "NOPE.EXE"},
        {"a package without a setup program", {{kDone, 1, false}, {kDone, 1}}, {1, 1},
         {{120, kOk}, {908, kOk}}, false},
        {"a setup program that cannot be started", {{kDone, 1, false, true, true}, {kDone, 1}}, {1, 1},
         {{120, kOk}, {908, kOk}}, false},
        {"a helper that deletes INEXEC later",
         {{"Inexec=helper\r\nHelperMs=400\r\n[Return]\r\nDONE=1\r\n", 1}, {kDone, 1}}, {1, 1},
         {{120, kOk}, {131, kOk}}, false},
        {"a helper that ends leaving INEXEC: 112 after the grace time",
         {{"Inexec=dying\r\nHelperMs=100\r\n[Return]\r\nDONE=1\r\n", 1}, {kDone, 1}}, {1, 1},
         {{120, kOk}, {112, kOk}}, false, 0, false, "DEVFILEREG.EXE", "", 1ull << 33,
         {"Q3V_INSTALL_GRACE_MS=200"}},
    };
    std::string transcript;
    for (const RunCase& c : cases) {
        // The checks sit in a shared helper, so the trace tells which case a failure belongs to.
        SCOPED_TRACE(c.name);
        std::fprintf(stderr, "run: %s\n", c.name);
        transcript += Run(c);
    }
    const std::string golden = std::string(Q3V_TOOLINST_TESTDATA) + "/runs.txt";
    // With the variable set the file is rewritten and not compared, so such a run proves nothing
    // about the transcript; the other expectations still apply.
    if (std::getenv("Q3V_UPDATE_GOLDEN"))
        std::ofstream(golden, std::ios::binary) << transcript;
    else
        EXPECT_EQ(transcript, ReadText(golden)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << golden;
}

} // namespace
} // namespace q3v::toolinst
