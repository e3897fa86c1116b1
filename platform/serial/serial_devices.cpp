/*
 * Lists the machine's serial ports and maps COM numbers to device paths. Ports with a link in
 * serial/by-id come first, sorted by link name; the remaining ttyACM, ttyUSB and ttyS ports follow
 * from sysfs, each described from its entries there. COM numbers are positions in that list,
 * unless the registry names a path for the number. Q3V_SYSFS moves both the sysfs and the device
 * tree to another folder.
 */
#include "platform/serial/serial_devices.h"

#include "platform/registry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace q3v::platform {

namespace fs = std::filesystem;

namespace {

std::string sysfs_root() {
    const char* s = std::getenv("Q3V_SYSFS");
    return s && *s ? s : "/sys";
}
std::string dev_root() {
    const char* s = std::getenv("Q3V_SYSFS");
    return s && *s ? std::string(s) + "/dev" : "/dev";
}

std::string first_line(const fs::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}

// ttyUSB10 after ttyUSB9.
bool natural_less(const std::string& a, const std::string& b) {
    // Equal text before the first digit lets the numbers decide: "ttyUSB9" and "ttyUSB10" share
    // "ttyUSB", and 9 is less than 10. Otherwise plain text order applies.
    size_t i = a.find_first_of("0123456789"), j = b.find_first_of("0123456789");
    std::string pa = a.substr(0, i), pb = b.substr(0, j);
    if (pa != pb || i == std::string::npos || j == std::string::npos) return a < b;
    return std::atol(a.c_str() + i) < std::atol(b.c_str() + j);
}

SerialDevice describe(const std::string& name) {
    SerialDevice d;
    d.name = name;
    d.path = dev_root() + "/" + name;
    std::error_code ec;
    fs::path dev = fs::path(sysfs_root()) / "class/tty" / name / "device";
    fs::path driver = fs::read_symlink(dev / "driver", ec);
    if (!ec) d.driver = driver.filename().string();
    // The USB strings lie on the interface (interface) and the device above it.
    fs::path at = fs::canonical(dev, ec);
    // Climbs at most four levels from the resolved device folder, keeping the nearest interface
    // text and stopping at the first folder with a product.
    for (int up = 0; !ec && up < 4 && !at.empty(); ++up, at = at.parent_path()) {
        if (d.interface.empty() && fs::exists(at / "interface")) d.interface = first_line(at / "interface");
        if (fs::exists(at / "product")) {
            d.product = first_line(at / "product");
            d.manufacturer = first_line(at / "manufacturer");
            break;
        }
    }
    return d;
}

bool has_uart(const std::string& name) {
    fs::path type = fs::path(sysfs_root()) / "class/tty" / name / "type";
    // A missing type file counts as a real port; only a type of "0" rules one out.
    return !fs::exists(type) || first_line(type) != "0";
}

} // namespace

std::vector<SerialDevice> enumerate_serial_devices() {
    std::vector<SerialDevice> out;
    std::vector<std::string> taken;
    std::error_code ec;
    std::vector<fs::path> ids;
    for (const auto& e : fs::directory_iterator(dev_root() + "/serial/by-id", ec)) ids.push_back(e.path());
    std::sort(ids.begin(), ids.end());
    for (const auto& id : ids) {
        fs::path target = fs::read_symlink(id, ec);
        if (ec) continue;
        std::string name = target.filename().string();
        SerialDevice d = describe(name);
        // The by-id link replaces the plain path because it stays the same when the kernel numbers
        // the device differently.
        d.path = id.string();
        taken.push_back(name);
        out.push_back(d);
    }
    for (const char* prefix : {"ttyACM", "ttyUSB", "ttyS"}) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(fs::path(sysfs_root()) / "class/tty", ec)) {
            std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) != 0 || n.size() == std::string(prefix).size()) continue;
            // Only digits may follow the prefix, so "ttySAC0" is not taken for a ttyS port.
            if (n.find_first_not_of("0123456789", std::string(prefix).size()) != std::string::npos) continue;
            if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
            if (std::string(prefix) == "ttyS" && !has_uart(n)) continue;
            names.push_back(n);
        }
        std::sort(names.begin(), names.end(), natural_less);
        for (const auto& n : names) out.push_back(describe(n));
    }
    for (size_t i = 0; i < out.size(); ++i) out[i].com = int(i) + 1;
    return out;
}

std::optional<std::string> com_device_path(int com) {
    // Besides refusing bad numbers, this keeps the index below from wrapping round when com is 0.
    if (com < 1) return std::nullopt;
    if (auto v = registry_get(RootKey::current_user, kSerialPortsKey, "COM" + std::to_string(com)))
        if (!v->empty()) return v;
    auto devices = enumerate_serial_devices();
    if (size_t(com) <= devices.size()) return devices[size_t(com) - 1].path;
    return std::nullopt;
}

} // namespace q3v::platform
