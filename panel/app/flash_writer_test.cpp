/*
 * Checks the flash writer from the inside out. The first test compares finished command lines
 * without starting anything, ComScan lays out serial devices in a scratch folder and follows the
 * port search through them, and WriterStart runs stub programs to see the messages and the result.
 * Board and User build the setups for both modes, so a test names only what differs.
 */
#include "panel/app/build_fixture_for_tests.h"
#include "panel/app/flash_writer.h"

#include "platform/registry.h"
#include "platform/serial/serial_devices.h"

#include <csignal>
#include <filesystem>

namespace q3v::panel::app {
namespace {

namespace fs = std::filesystem;
using platform::RootKey;
using testing::BuildFixture;

std::string Joined(const std::vector<std::string>& words) {
    std::string s;
    // The separator makes word limits visible: "/P | file" are two arguments, while "/opt/my
    // tools/q3vflash" without a bar inside is one.
    for (const std::string& w : words) s += (s.empty() ? "" : " | ") + w;
    return s;
}

WriterSetup Board(const std::string& command, int com, const std::string& device = "Q3V0E60") {
    WriterSetup s;
    s.writer_command = command;
    s.write_com = com;
    s.write_wait = 2;
    s.device = device;
    s.board_folder = "/opt/q3v/TARGET/Q3V0EVAL";
    // Matters only when the port is 0 and the command has no /C switch, as it is the text the port
    // search looks for.
    s.interface_name = "Q3V0 Evaluation Board";
    return s;
}

WriterSetup User(const std::string& writer, const std::string& options) {
    WriterSetup s;
    s.writer = writer;
    s.writer_options = options;
    // Set although user mode makes no use of it: the expected lines for these setups hold no /P
    // and no parameter file.
    s.device = "Q3V0E60";
    return s;
}

TEST(WriterCommandLine, BoardAndUserModes) {
    const std::string hex = "/home/u/designs/lamp.hex";
    const std::string prm = "/P | /opt/q3v/TARGET/Q3V0EVAL/Q3V0E60.prm | ";
    struct Case {
        const char* name;
        WriterSetup setup;
        // The expected words, joined. Switches the command brings along keep their place, and the
        // missing ones follow: "/w5" with port 3 gives "/w5 | /C3", not a second wait.
        std::string argv;
    } cases[] = {
        {"port, wait, parameter file, HEX file", Board("q3vflash", 3), "q3vflash | /C3 | /W2 | " + prm + hex},
        {"a port of its own", Board("q3vflash /c12", 0), "q3vflash | /c12 | /W2 | " + prm + hex},
        {"a wait of its own", Board("q3vflash /w5", 3), "q3vflash | /w5 | /C3 | " + prm + hex},
        {"a path holding /C is no port piece", Board("/mnt/Cards/q3vflash", 3),
         "/mnt/Cards/q3vflash | /C3 | /W2 | " + prm + hex},
        {"quoted words stay one", Board("\"/opt/my tools/q3vflash\" -v", 3),
         "/opt/my tools/q3vflash | -v | /C3 | /W2 | " + prm + hex},
        {"no device, no parameter file", Board("q3vflash", 3, ""), "q3vflash | /C3 | /W2 | " + hex},
        {"marker between two options", User("/usr/bin/mywriter", "-a %hex% -b"),
         "/usr/bin/mywriter | -a | " + hex + " | -b"},
        {"options without the marker keep the HEX file after them", User("/usr/bin/mywriter", "-a -b"),
         "/usr/bin/mywriter | -a | -b | " + hex},
        {"no options", User("/usr/bin/mywriter", ""), "/usr/bin/mywriter | " + hex},
    };
    for (const Case& c : cases) {
        const WriterCommand w = MakeWriterCommand(c.setup, hex);
        EXPECT_EQ(w.stop, 0) << c.name;
        EXPECT_EQ(Joined(w.argv), c.argv) << c.name;
    }
    // Without a program the options do not matter, not even with a marker in them.
    EXPECT_EQ(MakeWriterCommand(User("", "-a %hex%"), hex).stop, kWtNotSet);
}

// The serial devices of a fake sysfs: a USB adapter of another maker and a port of the
// board's own driver, which the store lists.
class ComScan : public ::testing::Test {
  protected:
    void SetUp() override { setenv("Q3V_SYSFS", dir.path().c_str(), 1); }
    void TearDown() override { unsetenv("Q3V_SYSFS"); }
    void Tty(const std::string& name, const std::string& product) {
        fs::path dev = fs::path(dir.path()) / "devices" / name;
        // A product name makes the device a USB one: its folder is an interface below the USB
        // device, with the product and maker files one level higher. Without a name there are no
        // such files, and "serenum" passes the device over.
        if (!product.empty()) dev = fs::path(dir.path()) / "devices/usb1" / name / "if0";
        fs::create_directories(dev);
        fs::create_directories(fs::path(dir.path()) / "class/tty" / name);
        fs::create_symlink(dev, fs::path(dir.path()) / "class/tty" / name / "device");
        if (!product.empty()) {
            std::ofstream(dev / "interface") << "CDC port\n";
            std::ofstream(dev.parent_path() / "product") << product << "\n";
            std::ofstream(dev.parent_path() / "manufacturer") << "Maker\n";
        }
        fs::create_directories(fs::path(dir.path()) / "dev");
    }
    platform::testing::ScratchDir dir;
};

TEST_F(ComScan, SerialEnumeratorThenTheBoardsDriver) {
    const std::string board = "Q3V0 Evaluation Board";
    Tty("ttyACM0", "Other Adapter");
    // These two have neither product nor maker, so only a store entry can bring them into a
    // search.
    Tty("ttyS0", "");
    Tty("ttyS1", "");
    EXPECT_EQ(ScanComPorts("serenum", board), 0);
    EXPECT_EQ(ScanComPorts("serenum", ""), 1) << "an empty match holds in every device";
    EXPECT_EQ(ScanComPorts("HBX7PORT", board), 0);
    // With port 0 both services are searched, and both give 0 here, so the command stops instead
    // of going out without a port.
    EXPECT_EQ(MakeWriterCommand(Board("q3vflash", 0), "x.hex").stop, kWtScanFailed);

    const std::string listed = std::string(platform::kSerialPortsKey) + "\\HBX7PORT";
    ASSERT_TRUE(platform::registry_set(RootKey::current_user, listed, "ttyS1", "Q3V0 Evaluation Board (C)"));
    EXPECT_EQ(ScanComPorts("serenum", board), 0);
    // No COM name is stored yet, so the device answers with its place in the enumeration: ttyACM0,
    // ttyS0, ttyS1 gives 3.
    EXPECT_EQ(ScanComPorts("HBX7PORT", board), 3);
    EXPECT_EQ(Joined(MakeWriterCommand(Board("q3vflash", 0, ""), "x.hex").argv), "q3vflash | /C3 | /W2 | x.hex");
    // A device the COM-number map names answers that number.
    ASSERT_TRUE(platform::registry_set(RootKey::current_user, platform::kSerialPortsKey, "COM12",
                                       dir.path() + "/dev/ttyS1"));
    // The stored COM12 now comes before the place 3. The match is still made on the description,
    // which is why another board's name finds nothing.
    EXPECT_EQ(ScanComPorts("HBX7PORT", board), 12);
    EXPECT_EQ(ScanComPorts("HBX7PORT", "Another board"), 0);
    // The COM12 entry names ttyS1 only, so ttyACM0 keeps its number 1.
    EXPECT_EQ(ScanComPorts("serenum", "Other"), 1);
}

class WriterStart : public BuildFixture {
  protected:
    std::string Start(const WriterSetup& s, bool* ok = nullptr) {
        std::string text;
        const bool started = StartFlashWriter(s, dir / "designs/lamp.hex", false,
                                              [&text](const std::string& t) { text += t; });
        if (ok) *ok = started;
        return text;
    }
    WriterSetup Setup(const std::string& command) {
        // A fixed port keeps the serial search out of these tests.
        WriterSetup s = Board(command, 4);
        // Lets the setups name a stub without its folder; the start then looks for it here.
        s.program_folder = dir / "bin/";
        s.work_folder = dir / "work";
        return s;
    }
};

TEST_F(WriterStart, EndsAndTheirTexts) {
    struct Case {
        const char* plan;
        bool ok;
        const char* text;
    } cases[] = {
        {"exit 0\n", true, "Flash Memory Programmer terminated.\r\n"},
        {"exit 7\n", false, "Error on write to FLASH. code=7\r\n"},
    };
    for (const Case& c : cases) {
        Stub("writerstub", c.plan);
        // Begins as the opposite of the expected result, so a start that does not set it fails the
        // check.
        bool ok = !c.ok;
        EXPECT_EQ(Start(Setup("writerstub"), &ok), c.text) << c.plan;
        EXPECT_EQ(ok, c.ok) << c.plan;
    }
    bool ok = true;
    // The text shows the command as it was given, with its option, and the error number 2, ENOENT,
    // for a program that is not there.
    EXPECT_EQ(Start(Setup("nowriter /v"), &ok), "Command execution error.\r\n(nowriter /v,2)\r\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Start(User("", "")), "Flash Memory Programmer was not setting.\r\n");
}

TEST_F(WriterStart, AWriterStillRunningAfterTheWaitGoesOn) {
    // One question of one second instead of sixty, so the hanging stub is given up quickly.
    setenv("Q3V_WRITER_WAIT_S", "1", 1);
    Stub("writerstub", "hang\n");
    bool ok = true;
    EXPECT_EQ(Start(Setup("writerstub"), &ok), "Error on write to FLASH. code=259\r\n");
    EXPECT_FALSE(ok);
    // It was left running: end it here.
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    int running = 0;
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string pid = e.path().filename().string();
        // Only folders with a number for a name are processes.
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream cmd(e.path() / "cmdline");
        std::string argv0;
        // The arguments in cmdline are separated by zero bytes, so this reads the first one, the
        // program's path.
        std::getline(cmd, argv0, '\0');
        if (argv0 == dir / "bin/writerstub") {
            ++running;
            ::kill(std::stoi(pid), SIGKILL);
        }
    }
    // Exactly one stub was alive after the start had returned, which shows that giving up the wait
    // does not end the writer.
    EXPECT_EQ(running, 1);
}

TEST_F(WriterStart, UserModeIsNotWaitedFor) {
    // The stub would end with 9. A start that waited for it would report that code as an error, so
    // the empty text and the true result show that nobody did.
    Stub("mywriter", "sleep 200\nexit 9\n");
    WriterSetup s = User(dir / "bin/mywriter", "-a %hex% -b");
    s.work_folder = dir / "work";
    bool ok = false;
    EXPECT_EQ(Start(s, &ok), "");
    EXPECT_TRUE(ok);
}

} // namespace
} // namespace q3v::panel::app
