#include "board_info.h"

#include "leading_number.h"
#include "panel/xml/xml_document.h"

#include <optional>

namespace q3v::panel::app {

const char* const kUartSettingNames[CUartInfo::kSettings] = {"SPEED", "PARITY", "DATABIT",
                                                             "STARTBIT", "STOPBIT"};

namespace {

using xml::Node;

// A required attribute is missing: the whole read fails.
struct MissingAttribute {};

std::string Need(const Node& node, const char* name) {
    auto v = node.attribute(name);
    if (!v) throw MissingAttribute{};
    return *v;
}

template <class List, class T>
void SetAt(List& list, size_t index, T value) {
    if (list.size() <= index) list.resize(index + 1);
    list[index] = std::move(value);
}

bool IsElement(const Node& n, const char* name) {
    return n.kind() == xml::NodeKind::Element && n.is(name);
}

bool HasCommandName(const Node& n) {
    if (n.kind() != xml::NodeKind::Element) return false;
    const std::string name = n.name();
    return name.size() >= 3 && (name[0] == 'C' || name[0] == 'c') && (name[1] == 'M' || name[1] == 'm') &&
           (name[2] == 'D' || name[2] == 'd');
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

void ReadCompiler(const Node& compiler, CBoardInfo& b) {
    for (size_t i = 0; i < compiler.child_count(); ++i) {
        const Node c = compiler.child(i);
        if (IsElement(c, "DLL")) {
            b.m_strLibraryFile = Need(c, "file");
            b.m_strLibraryEntry = Need(c, "proc");
        } else if (IsElement(c, "PANEL")) {
            b.m_strPanelCompiler = Need(c, "var");
        } else if (HasCommandName(c)) {
            const std::string name = c.name();
            std::string var = Need(c, "var");
            if (name.size() == 3) {
                b.m_buildCommands.push_back(std::move(var));
                continue;
            }
            const int n = LeadingNumber(name.substr(3));
            // A number outside the list's range names no place; the command is left out.
            if (n >= 1 && n <= CBoardInfo::kMaxCommand) SetAt(b.m_buildCommands, size_t(n - 1), var);
        }
    }
}

void ReadWriter(const Node& writer, CBoardInfo& b) {
    for (size_t i = 0; i < writer.child_count(); ++i) {
        const Node c = writer.child(i);
        if (IsElement(c, "DLL")) continue;
        if (HasCommandName(c)) {
            b.m_strWriterCommand = Need(c, "var");
        } else if (IsElement(c, "PRM")) {
            b.m_strPrmDevice = Need(c, "var");
            if (b.m_strDevice.empty()) b.m_strDevice = b.m_strPrmDevice;
        }
    }
}

void ReadPalette(const Node& palette, CBoardInfo& b) {
    for (size_t i = 0; i < palette.child_count(); ++i) {
        const Node c = palette.child(i);
        if (IsElement(c, "PARTS")) b.m_strPartsFile = Need(c, "file");
        else if (IsElement(c, "INOUT")) b.m_strInoutFile = Need(c, "file");
    }
}

void ReadDevices(const Node& list, CBoardInfo& b) {
    b.m_strDevice = Need(list, "value");
    if (b.m_strDevice.empty()) b.m_strDevice = Need(list, "default");
    b.m_bAnalogInput = AnalogInputFlag(b.m_strDevice);
    b.m_analogInputFlags.clear();
    b.m_bPwmOutput = PwmOutputFlag(b.m_strDevice);
    b.m_pwmOutputFlags.clear();
    for (size_t i = 0; i < list.child_count(); ++i) {
        const Node d = list.child(i);
        if (!IsElement(d, "SELECT") && !IsElement(d, "DEVICE")) continue;
        const std::string text = Need(d, "text");
        const std::string value = Need(d, "value");
        SetAt(b.m_deviceTexts, i, text);
        SetAt(b.m_deviceNames, i, value);
        if (value == b.m_strDevice) b.m_nDevicePosition = static_cast<int>(i);
        SetAt(b.m_analogInputFlags, i, AnalogInputFlag(value));
        SetAt(b.m_pwmOutputFlags, i, PwmOutputFlag(value));
        std::string pins;
        std::string pin_flag = "false";
        TextList missing;
        for (size_t k = 0; k < d.child_count(); ++k) {
            const Node c = d.child(k);
            if (IsElement(c, "PIN")) {
                pins = Need(c, "value");
                pin_flag = Need(c, "mul");
            } else if (IsElement(c, "UNSETPORT")) {
                missing.push_back(Need(c, "id"));
            }
        }
        SetAt(b.m_devicePins, i, pins);
        SetAt(b.m_devicePinFlags, i, pin_flag);
        SetAt(b.m_deviceMissingPorts, i, std::move(missing));
    }
    // A current device outside the list is not one the board offers: nothing of it is left out.
    if (b.m_nDevicePosition < 0) b.m_bAnalogInput = b.m_bPwmOutput = 1;
}

void ReadUart(const Node& uart, CUartInfo& u) {
    for (size_t i = 0; i < uart.child_count(); ++i) {
        const Node s = uart.child(i);
        for (int k = 0; k < CUartInfo::kSettings; ++k) {
            if (!IsElement(s, kUartSettingNames[k])) continue;
            u.m_defaults[size_t(k)] = Need(s, "default");
            u.m_values[size_t(k)] = Need(s, "value");
            for (size_t j = 0; j < s.child_count(); ++j) {
                const Node c = s.child(j);
                if (!IsElement(c, "SELECT")) continue;
                u.m_choiceValues[size_t(k)].push_back(Need(c, "value"));
                u.m_choiceTexts[size_t(k)].push_back(Need(c, "text"));
            }
        }
    }
}

void ReadCpuFunctions(const Node& functions, CBoardInfo& b) {
    for (size_t i = 0; i < functions.child_count(); ++i) {
        const Node c = functions.child(i);
        if (IsElement(c, "PORT")) {
            const std::string id = Need(c, "id");
            const std::string name = Need(c, "name");
            b.m_ports.AddPorts(id, c.attribute("alias").value_or(""), name,
                               c.attribute("pu").value_or("0"));
        } else if (IsElement(c, "PWM")) {
            for (size_t k = 0; k < c.child_count(); ++k) {
                const Node f = c.child(k);
                if (!IsElement(f, "FREQUENCY")) continue;
                b.m_nPwmLow = LeadingNumber(Need(f, "LOW"));
                b.m_nPwmHigh = LeadingNumber(Need(f, "HIGH"));
            }
        } else if (IsElement(c, "UART0")) {
            ReadUart(c, b.m_uart0);
        } else if (IsElement(c, "UART6")) {
            ReadUart(c, b.m_uart6);
        }
    }
}

void ReadSystemClock(const Node& clock, CBoardInfo& b) {
    b.m_nDefaultSystemClock = LeadingNumber(Need(clock, "default"));
    b.m_nSystemClock = LeadingNumber(Need(clock, "value"));
    if (b.m_nSystemClock == 0) b.m_nSystemClock = b.m_nDefaultSystemClock;
    for (size_t i = 0; i < clock.child_count(); ++i) {
        const Node s = clock.child(i);
        if (!IsElement(s, "SELECT")) continue;
        const std::string id = Need(s, "id");
        const std::string name = Need(s, "name");
        SetAt(b.m_clockIds, i, id);
        const int k = LeadingNumber(id);
        // An id outside the lists' range is no source of this board.
        if (k < 0 || k > CBoardInfo::kMaxClockId) continue;
        const size_t at = size_t(k);
        SetAt(b.m_clockNames, at, name);
        std::string frequency = Need(s, "value");
        if (frequency.empty()) frequency = Need(s, "default");
        if (k == b.m_nSystemClock) b.m_strClockFrequency = frequency;
        SetAt(b.m_clockFrequencies, at, frequency);
        TextList ports;
        for (size_t j = 0; j < s.child_count(); ++j) {
            const Node c = s.child(j);
            if (IsElement(c, "RANGE")) {
                SetAt(b.m_clockLows, at, Need(c, "LOW"));
                SetAt(b.m_clockHighs, at, Need(c, "HIGH"));
            } else if (IsElement(c, "PORT")) {
                ports.push_back(Need(c, "id"));
                if (k == b.m_nSystemClock) b.m_ports.CountUse(ports.back(), true);
            }
        }
        SetAt(b.m_clockPorts, at, std::move(ports));
    }
}

void ReadCpuClocks(const Node& list, CBoardInfo& b) {
    b.m_strCpuClock = Need(list, "value");
    if (LeadingNumber(b.m_strCpuClock) == 0) b.m_strCpuClock = Need(list, "default");
    for (size_t i = 0; i < list.child_count(); ++i) {
        const Node s = list.child(i);
        if (!IsElement(s, "SELECT")) continue;
        const std::string value = Need(s, "value");
        SetAt(b.m_cpuClockValues, i, value);
        SetAt(b.m_cpuClockNames, i, Need(s, "name"));
        TextList values, names;
        for (size_t j = 0; j < s.child_count(); ++j) {
            const Node p = s.child(j);
            if (!IsElement(p, "PERIPHERAL")) continue;
            std::string clock = Need(p, "value");
            if (LeadingNumber(clock) == 0) clock = Need(p, "default");
            SetAt(b.m_peripheralClocks, i, clock);
            if (value == b.m_strCpuClock) b.m_strPeripheralClock = clock;
            for (size_t k = 0; k < p.child_count(); ++k) {
                const Node c = p.child(k);
                if (!IsElement(c, "SELECT")) continue;
                SetAt(values, k, Need(c, "value"));
                SetAt(names, k, Need(c, "name"));
            }
        }
        SetAt(b.m_peripheralValues, i, std::move(values));
        SetAt(b.m_peripheralNames, i, std::move(names));
    }
}

std::string InFolder(const std::string& folder, const std::string& file) {
    return !folder.empty() && folder.back() == '/' ? folder + file : folder + "/" + file;
}

} // namespace

int AnalogInputFlag(const std::string& device) { return StartsWith(device, "ZDG46") ? 0 : 1; }
int PwmOutputFlag(const std::string& device) { return StartsWith(device, "ZDG463") ? 0 : 1; }

void CBoardInfo::Clear() {
    m_uart0 = {};
    m_uart6 = {};
    m_nSystemClock = m_nDefaultSystemClock = 0;
    m_clockNames.clear();
    m_ports.RemoveAll();
    m_nPwmLow = 10;
    m_nPwmHigh = 81920;
    m_bNetwork = 0;
    for (std::string* t : {&m_strPrmDevice, &m_strInterface, &m_strBoardName, &m_strWriterCommand,
                           &m_strPanelCompiler, &m_strLibraryFile, &m_strLibraryEntry, &m_strDevice,
                           &m_strClockFrequency, &m_strCpuClock, &m_strPeripheralClock,
                           &m_strBoardFolder, &m_strPartsFile, &m_strInoutFile})
        t->clear();
    for (TextList* l : {&m_buildCommands, &m_deviceNames, &m_deviceTexts, &m_devicePins,
                        &m_devicePinFlags, &m_clockIds, &m_clockFrequencies, &m_clockLows,
                        &m_clockHighs, &m_cpuClockValues, &m_cpuClockNames, &m_peripheralClocks})
        l->clear();
    for (std::vector<TextList>* l :
         {&m_deviceMissingPorts, &m_clockPorts, &m_peripheralValues, &m_peripheralNames})
        l->clear();
    m_nDevicePosition = -1;
    m_bAnalogInput = m_bPwmOutput = 1;
    m_analogInputFlags.clear();
    m_pwmOutputFlags.clear();
}

std::string CBoardInfo::DescriptionPath() const {
    return InFolder(m_strBoardFolder, m_bJapanese ? "board.xml" : "board_e.xml");
}

int CBoardInfo::LoadBoardXml(const std::string& folder) {
    Clear();
    m_strBoardFolder = folder;
    xml::Document doc;
    if (!doc.load(DescriptionPath())) return 0;
    const Node board = doc.root() ? doc.root().child(0) : Node();
    if (!IsElement(board, "BOARD")) return 0;
    try {
        m_strBoardName = Need(board, "name");
        for (size_t i = 0; i < board.child_count(); ++i) {
            const Node c = board.child(i);
            if (IsElement(c, "INTERFACE")) m_strInterface = Need(c, "name");
            else if (IsElement(c, "COMPILER")) ReadCompiler(c, *this);
            else if (IsElement(c, "WRITER")) ReadWriter(c, *this);
            else if (IsElement(c, "PALETTE")) ReadPalette(c, *this);
            else if (IsElement(c, "DEVICELIST") || IsElement(c, "CHIPSELECT")) ReadDevices(c, *this);
            else if (IsElement(c, "CPUFUNCTION")) ReadCpuFunctions(c, *this);
            else if (IsElement(c, "NETWORK")) m_bNetwork = 1;
            else if (IsElement(c, "SYSTEMCLOCK")) ReadSystemClock(c, *this);
            else if (IsElement(c, "CPUCLOCKLIST")) ReadCpuClocks(c, *this);
        }
    } catch (const MissingAttribute&) {
        return 0;
    }
    if (!m_inout.LoadPaletteCatalogue(InFolder(folder, m_strInoutFile))) return 0;
    if (!m_parts.LoadPaletteCatalogue(InFolder(folder, m_strPartsFile))) return 0;
    return 1;
}

} // namespace q3v::panel::app
