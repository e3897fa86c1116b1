#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "platform/serial/pty_for_tests.h"
#include "platform/serial/serial_devices.h"
#include "platform/serial/serial_port.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <termios.h>
#include <thread>

namespace q3v::platform {
namespace {

using testing::Pty;

TEST(SerialPort, RawBytesBothWaysOverAPseudoTerminal) {
    Pty pty;
    ASSERT_FALSE(pty.slave().empty());
    SerialPort::OpenError err{};
    auto port = SerialPort::open(pty.slave(), err);
    ASSERT_TRUE(port);
    EXPECT_EQ(err, SerialPort::OpenError::none);
    // Bytes that a cooked terminal would change (CR, ^C, ^D, 0xFF) pass unchanged.
    const uint8_t out[] = {0x01, 0x0D, 0x03, 0x04, 0xFF, 0x0A, 0x00};
    ASSERT_TRUE(port->write(out));
    uint8_t got[sizeof out] = {};
    size_t n = 0;
    while (n < sizeof out) {
        ssize_t r = ::read(pty.master(), got + n, sizeof out - n);
        ASSERT_GT(r, 0);
        n += size_t(r);
    }
    EXPECT_EQ(std::memcmp(got, out, sizeof out), 0);
    ASSERT_EQ(::write(pty.master(), out, sizeof out), ssize_t(sizeof out));
    uint8_t in[sizeof out] = {};
    EXPECT_EQ(port->read(in, sizeof in, 2000, n), SerialPort::Read::ok);
    EXPECT_EQ(n, sizeof out);
    EXPECT_EQ(std::memcmp(in, out, sizeof out), 0);
}

TEST(SerialPort, SpeedIsSeenOnTheMasterAndModemLinesAreNoError) {
    Pty pty;
    SerialPort::OpenError err{};
    auto port = SerialPort::open(pty.slave(), err);
    ASSERT_TRUE(port);
    termios t{};
    ASSERT_EQ(tcgetattr(pty.master(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));
    ASSERT_TRUE(port->set_speed(115200));
    ASSERT_EQ(tcgetattr(pty.master(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B115200));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(t.c_cflag & PARENB);
    EXPECT_FALSE(port->set_speed(12345));
    EXPECT_TRUE(port->set_rts(true));
    EXPECT_TRUE(port->set_dtr(false));
}

TEST(SerialPort, ReadsTimeOutAndStop) {
    Pty pty;
    SerialPort::OpenError err{};
    auto port = SerialPort::open(pty.slave(), err);
    ASSERT_TRUE(port);
    const uint8_t two[] = {1, 2};
    ASSERT_EQ(::write(pty.master(), two, 2), 2);
    uint8_t in[4];
    size_t n = 0;
    EXPECT_EQ(port->read(in, 4, 30, n), SerialPort::Read::timeout);
    EXPECT_EQ(n, 2u);
    // A stop request ends a long wait within a slice.
    std::atomic<bool> stop{false};
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stop = true;
    });
    EXPECT_EQ(port->read(in, 4, 60000, n, [&] { return stop.load(); }), SerialPort::Read::stopped);
    t.join();
    // Purge drops what has arrived.
    ASSERT_EQ(::write(pty.master(), two, 2), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    port->purge();
    EXPECT_EQ(port->read(in, 1, 20, n), SerialPort::Read::timeout);
    EXPECT_EQ(n, 0u);
}

TEST(SerialPort, OpenFailures) {
    SerialPort::OpenError err{};
    EXPECT_FALSE(SerialPort::open("/nonexistent/ttyQ9", err));
    EXPECT_EQ(err, SerialPort::OpenError::open);
    testing::ScratchDir dir;
    std::string plain = dir / "plain";
    std::ofstream(plain) << "x";
    EXPECT_FALSE(SerialPort::open(plain, err)) << "a plain file is no terminal";
    EXPECT_EQ(err, SerialPort::OpenError::setting);
}

class FakeSysfs : public ::testing::Test {
  protected:
    void SetUp() override { setenv("Q3V_SYSFS", dir_.path().c_str(), 1); }
    void TearDown() override { unsetenv("Q3V_SYSFS"); }
    void tty(const std::string& name, const std::string& driver, const std::string& usb = "",
             const std::string& type = "") {
        namespace fs = std::filesystem;
        fs::path dev = fs::path(dir_.path()) / "devices" / name;
        if (!usb.empty()) dev = fs::path(dir_.path()) / "devices/usb1" / name / "if0";
        fs::create_directories(dev);
        fs::create_directories(fs::path(dir_.path()) / "drivers" / driver);
        fs::create_directories(fs::path(dir_.path()) / "class/tty" / name);
        fs::create_symlink(dev, fs::path(dir_.path()) / "class/tty" / name / "device");
        fs::create_symlink(fs::path(dir_.path()) / "drivers" / driver, dev / "driver");
        if (!usb.empty()) {
            std::ofstream(dev / "interface") << "CDC port\n";
            std::ofstream(dev.parent_path() / "product") << usb << "\n";
            std::ofstream(dev.parent_path() / "manufacturer") << "Maker\n";
        }
        if (!type.empty()) std::ofstream(fs::path(dir_.path()) / "class/tty" / name / "type") << type << "\n";
        fs::create_directories(fs::path(dir_.path()) / "dev");
    }
    testing::ScratchDir dir_;
};

TEST_F(FakeSysfs, EnumerationOrderAndUsbStrings) {
    tty("ttyS1", "serial8250", "", "4");
    tty("ttyS0", "serial8250", "", "4");
    tty("ttyS2", "serial8250", "", "0"); // no UART
    tty("ttyUSB10", "ftdi_sio", "Adapter B");
    tty("ttyUSB9", "ftdi_sio", "Adapter A");
    tty("ttyACM0", "cdc_acm", "Programmer");
    tty("tty0", "vt");
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(dir_.path()) / "dev/serial/by-id");
    fs::create_symlink("../../ttyUSB10", fs::path(dir_.path()) / "dev/serial/by-id/usb-Maker_B-if00-port0");
    auto list = enumerate_serial_devices();
    std::vector<std::string> names;
    for (const auto& d : list) names.push_back(std::to_string(d.com) + " " + d.name + " " + d.driver);
    EXPECT_EQ(names, (std::vector<std::string>{"1 ttyUSB10 ftdi_sio", "2 ttyACM0 cdc_acm",
                                               "3 ttyUSB9 ftdi_sio", "4 ttyS0 serial8250",
                                               "5 ttyS1 serial8250"}));
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].path, dir_.path() + "/dev/serial/by-id/usb-Maker_B-if00-port0");
    EXPECT_EQ(list[0].product, "Adapter B");
    EXPECT_EQ(list[0].manufacturer, "Maker");
    EXPECT_EQ(list[0].interface, "CDC port");
    EXPECT_EQ(list[2].path, dir_.path() + "/dev/ttyUSB9");
    EXPECT_EQ(list[3].product, "");
}

TEST_F(FakeSysfs, ComNumberMap) {
    for (int i = 0; i < 11; ++i) tty("ttyUSB" + std::to_string(i), "ftdi_sio");
    ASSERT_TRUE(registry_set(RootKey::current_user, kSerialPortsKey, "COM10", "/dev/pts/77"));
    EXPECT_EQ(com_device_path(9), dir_.path() + "/dev/ttyUSB8");
    EXPECT_EQ(com_device_path(10), "/dev/pts/77");
    EXPECT_EQ(com_device_path(11), dir_.path() + "/dev/ttyUSB10");
    EXPECT_EQ(com_device_path(12), std::nullopt);
    EXPECT_EQ(com_device_path(0), std::nullopt);
}

} // namespace
} // namespace q3v::platform

namespace q3v::platform {
namespace {

// A real device only on request: Q3V_FLASH_REAL=1 and Q3V_FLASH_COM=<n>.
TEST(SerialPortReal, OpensTheMappedDevice) {
    const char* real = std::getenv("Q3V_FLASH_REAL");
    const char* com = std::getenv("Q3V_FLASH_COM");
    if (!real || std::string(real) != "1" || !com) GTEST_SKIP() << "no real device asked for";
    auto path = com_device_path(std::atoi(com));
    ASSERT_TRUE(path);
    SerialPort::OpenError err{};
    auto port = SerialPort::open(*path, err);
    ASSERT_TRUE(port) << *path;
    EXPECT_TRUE(port->set_speed(115200));
    EXPECT_TRUE(port->set_rts(true));
}

} // namespace
} // namespace q3v::platform
