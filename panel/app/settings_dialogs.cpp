#include "panel/app/settings_dialogs.h"

#include "panel/app/leading_number.h"
#include "panel/app/startup.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/panel_board.h"
#include "panel/model/panel_cell.h"
#include "ui/core/folder_chooser.h"

#include <algorithm>
#include <cstdlib>

namespace q3v::panel::app {

namespace {

template <class T> const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
template <class T> T* At(std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
std::string TextAt(const TextList& list, int index) {
    const std::string* t = At(list, index);
    return t ? *t : std::string();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

DialogItem Item(std::string text, int data) { return {std::move(text), data, {}}; }

} // namespace

bool IsDecimalNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    for (++i; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

bool IsFrequencyAccepted(const std::string& text, const std::string& low, const std::string& high) {
    if (text.empty() || !IsDecimalNumber(text)) return false;
    const double value = std::strtod(text.c_str(), nullptr);
    if (value < std::strtod(low.c_str(), nullptr) || value > std::strtod(high.c_str(), nullptr)) return false;
    const size_t point = text.find('.');
    if (point == std::string::npos) return true;
    if (point == 0) return false;
    std::string digits = text.substr(point + 1, 3);
    digits.resize(3, '0');
    return std::atoi(digits.c_str()) % 50 == 0;
}

// ---- target CPU ----

CTargetDlg::CTargetDlg(CZtQ3VApp& app) : CPropertyDialogModel(kDlgTarget), m_app(app) {
    m_board.m_bJapanese = app.m_bJapanese;
    Add(kTargetList, CtlKind::list);
    Add(kDeviceList, CtlKind::list);
    Add(kSystemClockList, CtlKind::list);
    Add(kFrequency, CtlKind::edit, {}, 5);
    Add(kCpuClock, CtlKind::combo);
    Add(kPeripheralClock, CtlKind::combo);
}

void CTargetDlg::OnInitDialog() {
    m_board.Clear();
    m_board.LoadBoardXml(FindBoardFolder(m_app.m_strProgramFolder, m_app.m_settings.m_strTarget));
    FillSystemClocks(m_strDevice.rfind("ZDG463", 0) == 0, false);
    FillCpuClocks();
    FillPeripheralClocks();
    FillDevices();
    std::vector<DialogItem> targets;
    int current = -1;
    const std::vector<std::string>& names = m_app.m_settings.m_targets;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string folder = FindBoardFolder(m_app.m_strProgramFolder, names[i]);
        if (folder.empty()) continue;
        CBoardInfo board;
        board.m_bJapanese = m_app.m_bJapanese;
        board.LoadBoardXml(folder);
        if (names[i] == m_app.m_settings.m_strTarget) current = static_cast<int>(targets.size());
        targets.push_back(Item(board.m_strBoardName, static_cast<int>(i)));
    }
    FillList(kTargetList, targets);
    Ctl(kTargetList).selection = current;
    OnChangeFrequency();
}

// The clock list: the clocks of the board's list in file order (or, after a target change,
// every named clock by id), each with its id as item data.
void CTargetDlg::FillSystemClocks(bool leaveOutClock3, bool allNamedClocks) {
    std::vector<DialogItem> items;
    if (allNamedClocks) {
        for (size_t id = 0; id < m_board.m_clockNames.size(); ++id)
            if (!m_board.m_clockNames[id].empty()) items.push_back(Item(m_board.m_clockNames[id], static_cast<int>(id)));
    } else {
        for (const std::string& text : m_board.m_clockIds) {
            if (text.empty()) continue;
            const int id = LeadingNumber(text);
            if (leaveOutClock3 && id == 3) continue;
            items.push_back(Item(TextAt(m_board.m_clockNames, id), id));
        }
    }
    FillList(kSystemClockList, items);
    SelectData(kSystemClockList, m_nSelectedClock);
    ShowClockFrequency();
}

void CTargetDlg::ShowClockFrequency() {
    const int id = SelData(kSystemClockList);
    if (Get(kSystemClockList).selection < 0) return;
    Ctl(kFrequency).text = TextAt(m_board.m_clockFrequencies, id);
}

void CTargetDlg::FillCpuClocks() {
    std::vector<DialogItem> items;
    for (size_t i = 0; i < m_board.m_cpuClockValues.size(); ++i)
        items.push_back(Item(TextAt(m_board.m_cpuClockNames, static_cast<int>(i)), LeadingNumber(m_board.m_cpuClockValues[i])));
    FillList(kCpuClock, items);
    SelectData(kCpuClock, LeadingNumber(m_strCpuClock));
}

int CTargetDlg::CpuPosition() const { return Get(kCpuClock).selection; }

void CTargetDlg::FillPeripheralClocks() {
    std::vector<DialogItem> items;
    const int cpu = CpuPosition();
    if (const TextList* names = At(m_board.m_peripheralNames, cpu)) {
        const TextList* values = At(m_board.m_peripheralValues, cpu);
        for (size_t i = 0; i < names->size(); ++i)
            items.push_back(Item((*names)[i], values ? LeadingNumber(TextAt(*values, static_cast<int>(i))) : 0));
        // A sorted list: by name.
        std::stable_sort(items.begin(), items.end(), [](const DialogItem& a, const DialogItem& b) { return a.text < b.text; });
    }
    FillList(kPeripheralClock, items);
    SelectData(kPeripheralClock, LeadingNumber(m_strPeripheralClock));
}

void CTargetDlg::FillDevices() {
    std::vector<DialogItem> items;
    int selected = -1;
    for (size_t i = 0; i < m_board.m_deviceTexts.size(); ++i) {
        const std::string& text = m_board.m_deviceTexts[i];
        if (text.empty()) continue;
        std::string shown = text;
        if (TextAt(m_board.m_devicePinFlags, static_cast<int>(i)) == "true")
            shown += " (" + TextAt(m_board.m_devicePins, static_cast<int>(i)) + "pin)";
        if (selected < 0 && TextAt(m_board.m_deviceNames, static_cast<int>(i)) == m_strDevice)
            selected = static_cast<int>(items.size());
        items.push_back(Item(shown, static_cast<int>(i)));
    }
    FillList(kDeviceList, items);
    Ctl(kDeviceList).selection = selected;
}

void CTargetDlg::OnChanged(int id) {
    switch (id) {
    case kTargetList: OnSelChangeTarget(); break;
    case kDeviceList: OnSelChangeDevice(); break;
    case kSystemClockList: ShowClockFrequency(); break;
    case kCpuClock: OnSelChangeCpuClock(); break;
    default: break;
    }
    OnChangeFrequency();
}

void CTargetDlg::OnSelChangeTarget() {
    const int index = SelData(kTargetList);
    const std::vector<std::string>& names = m_app.m_settings.m_targets;
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return;
    const std::string folder = FindBoardFolder(m_app.m_strProgramFolder, names[static_cast<size_t>(index)]);
    if (folder.empty()) return;
    m_board.Clear();
    m_board.LoadBoardXml(folder);
    m_nSelectedClock = m_board.m_nSystemClock;
    FillSystemClocks(false, true);
    m_strCpuClock = m_board.m_strCpuClock;
    FillCpuClocks();
    m_strPeripheralClock = m_board.m_strPeripheralClock;
    FillPeripheralClocks();
    m_strDevice = m_board.m_strDevice;
    FillDevices();
}

void CTargetDlg::OnSelChangeDevice() {
    const ControlState& devices = Get(kDeviceList);
    const std::string text = devices.selection >= 0 ? devices.items[static_cast<size_t>(devices.selection)].text : "";
    FillSystemClocks(text.find("ZDG463") != std::string::npos, false);
    if (Get(kSystemClockList).selection < 0 && !Get(kSystemClockList).items.empty()) {
        Ctl(kSystemClockList).selection = 0;
        ShowClockFrequency();
    }
    m_strCpuClock = m_board.m_strCpuClock;
    FillCpuClocks();
    m_strPeripheralClock = m_board.m_strPeripheralClock;
    FillPeripheralClocks();
}

void CTargetDlg::OnSelChangeCpuClock() {
    const int cpu = CpuPosition();
    if (cpu < 0) return;
    m_strCpuClock = std::to_string(SelData(kCpuClock));
    m_strPeripheralClock = TextAt(m_board.m_peripheralClocks, cpu);
    FillPeripheralClocks();
}

void CTargetDlg::OnChangeFrequency() {
    const std::string& text = Get(kFrequency).text;
    const bool clock = Get(kSystemClockList).selection >= 0;
    const int id = SelData(kSystemClockList);
    EnableOk(clock && IsFrequencyAccepted(text, TextAt(m_board.m_clockLows, id), TextAt(m_board.m_clockHighs, id)));
}

bool CTargetDlg::OnOK() {
    CBoardInfo& app = m_app.m_board;
    if (Get(kSystemClockList).selection >= 0) {
        m_nSelectedClock = SelData(kSystemClockList);
        m_board.m_nSystemClock = app.m_nSystemClock = m_nSelectedClock;
    }
    m_strFrequency = Get(kFrequency).text;
    m_board.m_strClockFrequency = app.m_strClockFrequency = m_strFrequency;
    const int cpu = CpuPosition();
    if (cpu >= 0) {
        m_strCpuClock = std::to_string(SelData(kCpuClock));
        m_board.m_strCpuClock = app.m_strCpuClock = m_strCpuClock;
    }
    if (Get(kPeripheralClock).selection >= 0) {
        m_strPeripheralClock = std::to_string(SelData(kPeripheralClock));
        m_board.m_strPeripheralClock = app.m_strPeripheralClock = m_strPeripheralClock;
        for (CBoardInfo* b : {&m_board, &app}) {
            if (cpu < 0) break;
            if (b->m_peripheralClocks.size() <= static_cast<size_t>(cpu)) b->m_peripheralClocks.resize(static_cast<size_t>(cpu) + 1);
            b->m_peripheralClocks[static_cast<size_t>(cpu)] = m_strPeripheralClock;
        }
    }
    if (Get(kDeviceList).selection >= 0) {
        const int position = SelData(kDeviceList);
        m_strDevice = TextAt(m_board.m_deviceNames, position);
        m_board.m_strDevice = app.m_strDevice = m_strDevice;
        m_nDeviceIndex = position;
        app.m_nDevicePosition = position;
        if (const int* flag = At(m_board.m_analogInputFlags, position)) app.m_bAnalogInput = *flag;
        if (const int* flag = At(m_board.m_pwmOutputFlags, position)) app.m_bPwmOutput = *flag;
    }
    const int target = SelData(kTargetList);
    if (Get(kTargetList).selection >= 0 && static_cast<size_t>(target) < m_app.m_settings.m_targets.size())
        m_app.m_settings.m_strTarget = m_app.m_settings.m_targets[static_cast<size_t>(target)];
    m_app.m_settings.SaveSettings();
    m_bWriteBackFailed = m_board.SaveBoardXml() == 0;
    return true;
}

// ---- UART ----

CUartDlg::CUartDlg(bool japanese, std::string title, CUartInfo& channel, bool restricted)
    : CPropertyDialogModel(kDlgUart), m_strTitle(std::move(title)), m_channel(channel), m_bRestricted(restricted) {
    english_ = !japanese;
    for (int setting = 0; setting < CUartInfo::kSettings; ++setting) Add(ListOf(setting), CtlKind::combo);
}

int CUartDlg::ListOf(int setting) {
    static constexpr int kLists[CUartInfo::kSettings] = {kSpeed, kParity, kDataBits, kStartBit, kStopBits};
    return kLists[setting];
}

namespace {

std::string SpeedText(const std::string& text) {
    const std::string padded = "     " + text;
    return padded.size() > 9 ? padded.substr(padded.size() - 9) : padded;
}

// The first entry whose text begins with `text`.
int FindPrefix(const std::vector<DialogItem>& items, const std::string& text) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].text.rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
}

// The entry whose value is `value`, found again by its text.
int FindByValue(const std::vector<DialogItem>& items, const std::string& value) {
    if (value.empty()) return -1;
    const int number = LeadingNumber(value);
    for (const DialogItem& item : items)
        if (item.data == number) return FindPrefix(items, item.text);
    return -1;
}

} // namespace

void CUartDlg::OnInitDialog() {
    req_.title = m_strTitle;
    // In the order speed, parity, stop bits, data bits, start bit.
    for (int setting : {0, 1, 4, 2, 3}) {
        std::vector<DialogItem> items;
        const TextList& texts = m_channel.m_choiceTexts[static_cast<size_t>(setting)];
        const TextList& values = m_channel.m_choiceValues[static_cast<size_t>(setting)];
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string text = setting == 0 ? SpeedText(texts[i]) : texts[i];
            items.push_back(Item(text, LeadingNumber(TextAt(values, static_cast<int>(i)))));
        }
        if (m_bRestricted) {
            switch (setting) {
            case 0: items.resize(std::min<size_t>(items.size(), 1)); break;
            case 1: items = {Item("パリティなし", 1)}; break;
            case 4: items = {Item("1bit", 1)}; break;
            case 2: items = {Item("8bit", 8)}; break;
            case 3: items = {Item("LSB", 1)}; break;
            }
        }
        const int list = ListOf(setting);
        FillList(list, items);
        int at = FindByValue(items, m_channel.m_values[static_cast<size_t>(setting)]);
        if (at < 0) at = FindByValue(items, m_channel.m_defaults[static_cast<size_t>(setting)]);
        Ctl(list).selection = at;
    }
    UpdateOkButton();
}

void CUartDlg::UpdateOkButton() {
    bool all = true;
    for (int setting = 0; setting < CUartInfo::kSettings; ++setting) all = all && Get(ListOf(setting)).selection >= 0;
    EnableOk(all);
}

bool CUartDlg::OnOK() {
    for (int setting = 0; setting < CUartInfo::kSettings; ++setting)
        if (Get(ListOf(setting)).selection >= 0)
            m_channel.m_values[static_cast<size_t>(setting)] = std::to_string(SelData(ListOf(setting)));
    return true;
}

// ---- network ----

std::string FormatIpAddress(uint32_t a) {
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xFF) + "." + std::to_string((a >> 8) & 0xFF) +
           "." + std::to_string(a & 0xFF);
}

std::optional<uint32_t> ParseIpAddress(const std::string& text) {
    uint32_t value = 0;
    size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != '.') return std::nullopt;
            ++i;
        }
        size_t start = i;
        unsigned byte = 0;
        while (i < text.size() && IsDigit(text[i]) && i - start < 3) byte = byte * 10 + unsigned(text[i++] - '0');
        if (i == start || byte > 255) return std::nullopt;
        value = (value << 8) | byte;
    }
    if (i != text.size()) return std::nullopt;
    return value;
}

CNetworkDlg::CNetworkDlg(CZtQ3VApp& app) : CPropertyDialogModel(kDlgNetwork), m_app(app) {
    english_ = !app.m_bJapanese;
    m_board.m_bJapanese = app.m_bJapanese;
    Add(kAddressLabel, CtlKind::label);
    Add(kAddress, CtlKind::edit, {}, 15);
    Add(kMaskLabel, CtlKind::label);
    Add(kMask, CtlKind::edit, {}, 15);
}

void CNetworkDlg::OnInitDialog() {
    m_board.Clear();
    m_board.LoadBoardXml(FindBoardFolder(m_app.m_strProgramFolder, m_app.m_settings.m_strTarget));
    const bool network = m_board.m_bNetwork != 0;
    if (network) {
        Ctl(kAddress).text = FormatIpAddress(m_app.m_settings.m_dwIPAddress);
        Ctl(kMask).text = FormatIpAddress(m_app.m_settings.m_dwIPMask);
    }
    for (int id : {kAddress, kAddressLabel, kMask, kMaskLabel}) Enable(id, network);
    UpdateOkButton();
}

void CNetworkDlg::UpdateOkButton() {
    bool ok = true;
    for (int id : {kAddress, kMask})
        if (Get(id).enabled) ok = ok && ParseIpAddress(Get(id).text).has_value();
    EnableOk(ok);
}

bool CNetworkDlg::OnOK() {
    // Disabled fields hold nothing: the stored values stay.
    if (Get(kAddress).enabled)
        if (auto a = ParseIpAddress(Get(kAddress).text)) m_app.m_settings.m_dwIPAddress = *a;
    if (Get(kMask).enabled)
        if (auto m = ParseIpAddress(Get(kMask).text)) m_app.m_settings.m_dwIPMask = *m;
    m_app.m_settings.SaveSettings();
    return true;
}

// ---- folders ----

std::string BrowseForFolder(const std::string& start, bool japanese) {
    ui::FolderRequest request;
    request.start = start;
    request.title = ZentroText(kZsSelectFolder, japanese);
    return ui::ChooseFolder(request);
}

CFoldersDlg::CFoldersDlg(bool japanese) : CPropertyDialogModel(kDlgFolders) {
    english_ = !japanese;
    Add(kProject, CtlKind::label);
    Add(kLocation, CtlKind::label);
    Add(kBrowseProject, CtlKind::button);
    Add(kBrowseLocation, CtlKind::button);
}

void CFoldersDlg::OnInitDialog() {
    Ctl(kProject).text = m_strProject;
    Ctl(kLocation).text = m_strLocation;
}

void CFoldersDlg::OnChanged(int id) {
    if (id != kBrowseProject && id != kBrowseLocation) return;
    std::string& folder = id == kBrowseProject ? m_strProject : m_strLocation;
    const std::string chosen = BrowseForFolder(folder, !english_);
    if (chosen.empty()) return;
    folder = chosen;
    Ctl(id == kBrowseProject ? kProject : kLocation).text = chosen;
}

// ---- flash programmer ----

CWriterPortDlg::CWriterPortDlg(bool japanese, CZtQ3VSettings& settings)
    : CPropertyDialogModel(kDlgWriterPort), m_settings(settings) {
    english_ = !japanese;
    Add(kComPort, CtlKind::combo);
    Add(kWaitCount, CtlKind::combo);
}

void CWriterPortDlg::OnInitDialog() {
    std::vector<DialogItem> ports = {Item(ZentroText(kZsAutoselect, !english_), 0)};
    for (int n = 1; n <= 255; ++n) ports.push_back(Item("COM" + std::to_string(n), n));
    FillList(kComPort, ports);
    if (m_settings.m_nWriteCOM >= 0 && m_settings.m_nWriteCOM <= 255) Ctl(kComPort).selection = m_settings.m_nWriteCOM;
    std::vector<DialogItem> waits;
    for (int n = 1; n <= 5; ++n) waits.push_back(Item(std::to_string(n), n));
    FillList(kWaitCount, waits);
    SelectData(kWaitCount, m_settings.m_nWriteWait);
}

void CWriterPortDlg::OnChanged(int id) {
    if (id == kComPort || id == kWaitCount)
        EnableOk(Get(kComPort).selection >= 0 && Get(kWaitCount).selection >= 0);
}

bool CWriterPortDlg::OnOK() {
    if (Get(kComPort).selection >= 0) m_settings.m_nWriteCOM = SelData(kComPort);
    if (Get(kWaitCount).selection >= 0) m_settings.m_nWriteWait = SelData(kWaitCount);
    m_settings.SaveSettings();
    return true;
}

CWriterProgramDlg::CWriterProgramDlg(bool japanese, ChooseFile choose)
    : CPropertyDialogModel(kDlgWriterProgram), m_choose(std::move(choose)) {
    english_ = !japanese;
    Add(kProgram, CtlKind::edit);
    Add(kBrowse, CtlKind::button);
    Add(kOptions, CtlKind::edit);
}

FileChoice CWriterProgramDlg::BrowseChoice() const {
    FileChoice choice;
    // Programs on this system carry no extension: the filter lists every file.
    choice.filter = "execution file (*)|*||";
    choice.must_exist = true;
    const size_t slash = m_strWriter.rfind('/');
    if (slash != std::string::npos) {
        choice.initial_folder = m_strWriter.substr(0, slash);
        choice.initial_name = m_strWriter;
    }
    return choice;
}

void CWriterProgramDlg::OnInitDialog() {
    Ctl(kProgram).text = m_strWriter;
    Ctl(kOptions).text = m_strOptions;
}

void CWriterProgramDlg::OnChanged(int id) {
    if (id == kProgram) m_strWriter = Get(kProgram).text;
    if (id == kOptions) m_strOptions = Get(kOptions).text;
    if (id != kBrowse || !m_choose) return;
    if (auto chosen = m_choose(BrowseChoice())) {
        m_strWriter = *chosen;
        Ctl(kProgram).text = *chosen;
    }
}

bool CWriterProgramDlg::OnOK() {
    m_strWriter = Get(kProgram).text;
    m_strOptions = Get(kOptions).text;
    return true;
}

// ---- port list ----

namespace {

std::string PortRowKey(const std::string& id) {
    const int key = GetPortSortKey(id);
    return key >= 0 ? std::to_string(key) : id;
}

void Append(std::string& cell, const std::string& text) {
    if (!cell.empty()) cell += "/";
    cell += text;
}

UsedPortRow* FindRow(std::vector<UsedPortRow>& rows, const std::string& id) {
    const std::string key = PortRowKey(Trim(id));
    for (UsedPortRow& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}

} // namespace

std::vector<UsedPortRow> UsedPortRows(const CBoardInfo& board, const CPanelBoard& panels, bool japanese) {
    std::vector<std::string> missing;
    if (const std::vector<TextList>& lists = board.m_deviceMissingPorts; const TextList* l = At(lists, board.m_nDevicePosition))
        for (const std::string& id : *l) missing.push_back(PortRowKey(Trim(id)));
    std::vector<UsedPortRow> rows;
    for (int i = 0; i < board.m_ports.GetCount(); ++i) {
        const std::string key = PortRowKey(board.m_ports.GetPortId(i));
        if (std::find(missing.begin(), missing.end(), key) != missing.end()) continue;
        rows.push_back({key, board.m_ports.GetPortName(i), {}, {}});
    }
    if (const TextList* ports = At(board.m_clockPorts, board.m_nSystemClock))
        for (const std::string& id : *ports)
            if (UsedPortRow* row = FindRow(rows, id))
                Append(row->panels, ZentroText(kZsSystemClock, japanese) + "(" + TextAt(board.m_clockNames, board.m_nSystemClock) + ")");
    for (int column : {kInputColumn, kOutputColumn}) {
        for (int y = 1; y <= 40; ++y) {
            const CPanelCell* cell = panels.GetCell(column, y);
            if (!cell || cell->IsContinuation()) continue;
            const CPortTable& own = cell->GetPart()->own_ports;
            char place[16];
            std::snprintf(place, sizeof place, column == kInputColumn ? "IN , %02d" : "OUT, %02d", y);
            for (int i = 0; i < own.GetCount(); ++i) {
                if (!own.IsUsedAt(i)) continue;
                const std::string id = own.GetPortId(i);
                std::vector<std::string> ids = column == kOutputColumn ? SplitCommaList(id) : std::vector<std::string>{id};
                for (const std::string& one : ids)
                    if (UsedPortRow* row = FindRow(rows, one)) {
                        Append(row->panels, cell->GetPaletteName());
                        Append(row->location, place);
                    }
            }
        }
    }
    return rows;
}

std::vector<UsedPortColumn> UsedPortColumns(bool japanese) {
    if (japanese) return {{"ポート", 150}, {"割り当てパネル", 150}, {"パネル位置", 80}};
    return {{"assigned", 150}, {"Assigned Panel", 150}, {"location", 80}};
}

} // namespace q3v::panel::app
