#include "flash/common/serial_link.h"

#include "flash/common/errors.h"
#include "flash/common/flash_clock.h"
#include "platform/serial/serial_devices.h"
#include "platform/serial/serial_port.h"

#include <cstring>

namespace q3v::flash {

namespace {

using platform::SerialPort;

class SerialLink : public Port {
  public:
    SerialLink(std::unique_ptr<SerialPort> port, const StopFlags& stop)
        : port_(std::move(port)), stop_(stop) {}
    bool set_speed(uint32_t baud) override { return port_->set_speed(baud); }
    bool set_read_constant(uint32_t ms) override {
        constant_ = ms;
        return true;
    }
    bool write(std::span<const uint8_t> bytes) override { return port_->write(bytes); }
    ReadResult read(uint8_t* out, size_t n, size_t& got) override {
        auto r = port_->read(out, n, uint32_t(300 * n) + constant_, got, [this] { return stop_.raised(); });
        switch (r) {
        case SerialPort::Read::ok: return ReadResult::ok;
        case SerialPort::Read::timeout: return ReadResult::timeout;
        case SerialPort::Read::stopped: return ReadResult::interrupted;
        case SerialPort::Read::error: return ReadResult::error;
        }
        return ReadResult::error;
    }
    void set_rts(bool on) override { port_->set_rts(on); }
    void set_dtr(bool on) override { port_->set_dtr(on); }
    bool set_even_parity(bool on) override { return port_->set_even_parity(on); }
    void purge() override { port_->purge(); }

  private:
    std::unique_ptr<SerialPort> port_;
    const StopFlags& stop_;
    uint32_t constant_ = kIdleReadConstant;
    static constexpr uint32_t kIdleReadConstant = 2000;
};

class SerialOpener : public PortOpener {
  public:
    std::unique_ptr<Port> open(uint16_t com, Clock&, const StopFlags& stop, int& error,
                               std::string& why) override {
        const std::string name = "COM" + std::to_string(com);
        auto path = platform::com_device_path(com);
        if (!path) {
            error = kOpen;
            why = name + " names no device";
            return nullptr;
        }
        SerialPort::OpenError e{};
        int os_error = 0;
        auto port = SerialPort::open(*path, e, os_error);
        if (!port) {
            error = e == SerialPort::OpenError::setting ? kSetting : kOpen;
            why = name + " is " + *path + ": " + std::strerror(os_error);
            return nullptr;
        }
        return std::make_unique<SerialLink>(std::move(port), stop);
    }
};

} // namespace

PortOpener& serial_port_opener() {
    static SerialOpener opener;
    return opener;
}

} // namespace q3v::flash
