/*
 * Keeps the series and device combo boxes in step with the device registration. InitSeriesDevice
 * loads the series records once and fills both lists; a later change of series looks up its record
 * by display name, reads that record's devices again and recomputes the step kind. The stored
 * selection is separate from what the boxes show: RestoreSeriesDevice writes it back to them, and
 * GetSelectedSeriesDevice reads the boxes for a derived page to store. InitSeriesDevice therefore
 * has to run before the other selection methods can find a record. The name checks and the backups
 * are handed on to the wizard namespace.
 */
#include "ide/project/windows/new_wspace_info_base.h"
#include "ide/util/ascii_case.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/workspace_host.h"
#include "ide/util/file_util.h"
#include "ui/core/prompt.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cctype>

namespace q3v::ide {

namespace {

// The registration's values are read into 100-byte buffers: a longer text does not fit.
constexpr size_t kRegText = 100;


// A text of 99 characters is kept and one of 100 becomes empty, which leaves room for a terminator
// in the 100-byte buffer. The text is dropped whole, not cut, so no shortened key is ever looked
// up.
std::string Fit(std::string text) {
    return text.size() < kRegText ? text : std::string();
}

// The entry whose whole text equals `text` ignoring case; -1 when there is none.
int FindWholeText(const QComboBox* combo, const std::string& text) {
    for (int i = 0; i < combo->count(); ++i)
        if (EqualNoCase(combo->itemText(i).toStdString(), text)) return i;
    return -1;
}

// A null combo box and one without a selection both give an empty text, so callers need only test
// for that.
std::string Selected(const QComboBox* combo) {
    return combo && combo->currentIndex() >= 0 ? combo->currentText().toStdString() : std::string();
}

} // namespace

CNewWSpaceInfoBase::CNewWSpaceInfoBase(const ui::DialogTemplate& tmpl, int deleteFailed,
                                       int renameFailed)
    : ui::PropertyPage(tmpl), deleteFailed_(deleteFailed), renameFailed_(renameFailed) {
    // The device list is read again when its box gets the focus, so devices registered while the
    // page is open appear before the user chooses one.
    OnNotify(kIdcWizSeries, ui::kCbnSelChange, [this] { SeriesChanged(); });
    OnNotify(kIdcWizDevice, ui::kCbnSetFocus, [this] { RefreshDevices(); });
    OnNotify(kIdcWizInstall, ui::kBnClicked, [this] { RunDeviceInstaller(); });
}

CNewWSpaceInfoBase::~CNewWSpaceInfoBase() = default;

CNewWSpaceSheet* CNewWSpaceInfoBase::Sheet() const {
    return NewWSpaceSheetOf(this);
}

bool CNewWSpaceInfoBase::OnInitDialog() {
    return ui::PropertyPage::OnInitDialog();
}

// Keys are collected first, under Series1, Series2 and so on, and the first empty or overlong one
// ends the list. With Series1, Series2 and Series4 registered, Series4 is not reached. An overlong
// name or device key only empties that field; the record stays in the list.
std::vector<SeriesRecord> CNewWSpaceInfoBase::LoadSeriesRecords() const {
    std::vector<SeriesRecord> out;
    CNewWSpaceSheet* s = Sheet();
    if (!s || !s->host()) return out;
    DeviceRegistry& reg = *s->host();
    for (int n = 1;; ++n) {
        const std::string key = reg.GetValue("Project", "Series" + std::to_string(n));
        if (key.empty() || key.size() >= kRegText) break;
        SeriesRecord r;
        r.key = key;
        out.push_back(std::move(r));
    }
    for (SeriesRecord& r : out) {
        r.name = Fit(reg.GetValue(r.key, "Name"));
        r.deviceKey = Fit(reg.GetValue(r.key, "Dev"));
    }
    return out;
}

// The box is emptied before the checks, so an empty key or a missing host leaves no devices of the
// previous series behind. Nothing is selected here; callers pick the entry afterwards.
void CNewWSpaceInfoBase::FillDeviceList(QComboBox* combo, const std::string& deviceKey) const {
    if (!combo) return;
    combo->clear();
    CNewWSpaceSheet* s = Sheet();
    if (deviceKey.empty() || !s || !s->host()) return;
    std::vector<std::string> names;
    for (const DeviceRegistry::Value& v : s->host()->GetValues(deviceKey)) {
        // An overlong name or text ends the reading; the values collected before it are still
        // listed.
        if (v.name.size() >= kRegText || v.text.size() >= kRegText) break;
        names.push_back(v.name);
    }
    std::vector<std::string> devices = wizard::DeviceListOf(deviceKey, names);
    std::sort(devices.begin(), devices.end()); // the list is a sorted one
    for (const std::string& d : devices)
        combo->addItem(QString::fromStdString(d));
}

// Sorting applies to a copy of the names while records_ keeps registration order. A combo index is
// therefore no index into records_, and a record has to be found through its display name.
void CNewWSpaceInfoBase::InitSeriesDevice() {
    records_ = LoadSeriesRecords();
    auto* series = ItemAs<QComboBox>(kIdcWizSeries);
    auto* device = ItemAs<QComboBox>(kIdcWizDevice);
    if (!series || !device) return;
    series->clear();
    std::vector<std::string> names;
    for (const SeriesRecord& r : records_)
        names.push_back(r.name);
    std::sort(names.begin(), names.end()); // the list is a sorted one
    for (const std::string& n : names)
        series->addItem(QString::fromStdString(n));
    // selectedSeries_ is set here so that a first RestoreSeriesDevice has a series to restore.
    // selectedDevice_ is not touched; while it is empty, restoring picks the first device.
    selectedSeries_.clear();
    if (series->count() > 0) {
        series->setCurrentIndex(0);
        selectedSeries_ = series->currentText().toStdString();
    }
    if (records_.empty()) {
        device->clear();
        return;
    }
    FillDeviceList(device, FindSeriesRecord(selectedSeries_).deviceKey);
    if (device->count() > 0) device->setCurrentIndex(0);
}

// Of two records with the same name the first registered wins. The reference points into records_
// or at empty_, so it must not be kept across a new InitSeriesDevice, which replaces records_.
const SeriesRecord& CNewWSpaceInfoBase::FindSeriesRecord(const std::string& displayName) const {
    for (const SeriesRecord& r : records_)
        if (r.name == displayName) return r;
    return empty_;
}

// The two outputs are written only when the answer is true; with a combo box missing they keep the
// caller's values.
bool CNewWSpaceInfoBase::GetSelectedSeriesDevice(std::string& series, std::string& device) const {
    const auto* s = ItemAs<QComboBox>(kIdcWizSeries);
    const auto* d = ItemAs<QComboBox>(kIdcWizDevice);
    if (!s || !d) return false;
    series = Selected(s);
    device = series.empty() ? std::string() : Selected(d);
    return true;
}

// Without a selected series nothing changes, the step kind included.
void CNewWSpaceInfoBase::SeriesChanged() {
    auto* series = ItemAs<QComboBox>(kIdcWizSeries);
    auto* device = ItemAs<QComboBox>(kIdcWizDevice);
    const std::string name = Selected(series);
    if (!device || name.empty()) return;
    FillDeviceList(device, FindSeriesRecord(name).deviceKey);
    if (device->count() > 0) device->setCurrentIndex(0);
    // Comes last because the step kind depends on whether the device list, refilled just above, is
    // empty.
    UpdateStepKind();
}

void CNewWSpaceInfoBase::RestoreSeriesDevice() {
    auto* series = ItemAs<QComboBox>(kIdcWizSeries);
    auto* device = ItemAs<QComboBox>(kIdcWizDevice);
    if (!series || !device) return;
    if (!selectedSeries_.empty())
        if (const int i = FindWholeText(series, selectedSeries_); i >= 0)
            series->setCurrentIndex(i);
    if (selectedSeries_.empty()) {
        device->clear();
        return;
    }
    FillDeviceList(device, FindSeriesRecord(selectedSeries_).deviceKey);
    int pick = device->count() > 0 ? 0 : -1;
    // The stored device is matched as a beginning, ignoring case: a stored "AB1" would also pick
    // "AB12" when no earlier entry fits. Without a match the first device stays chosen, or none in
    // an empty list.
    if (!selectedDevice_.empty())
        for (int i = 0; i < device->count(); ++i)
            if (QString p = QString::fromStdString(selectedDevice_);
                device->itemText(i).startsWith(p, Qt::CaseInsensitive)) {
                pick = i;
                break;
            }
    device->setCurrentIndex(pick);
}

// Does nothing unless the sheet's hook exists and reports a registration. Only devices are read
// again; records_ stays as InitSeriesDevice loaded it, so a newly registered series does not show
// up here.
void CNewWSpaceInfoBase::RefreshDevices() {
    CNewWSpaceSheet* s = Sheet();
    if (!s || !s->hooks().takeDevicesRegistered || !s->hooks().takeDevicesRegistered()) return;
    auto* series = ItemAs<QComboBox>(kIdcWizSeries);
    auto* device = ItemAs<QComboBox>(kIdcWizDevice);
    if (!series || !device) return;
    // Noted before SeriesChanged, which refills the list and selects its first device.
    const std::string noted = Selected(device);
    SeriesChanged();
    const int i = FindWholeText(device, noted);
    if (i >= 0)
        device->setCurrentIndex(i);
    else if (!noted.empty()) {
        // The noted device is gone: the box is left without a selection, so the first device does
        // not silently take its place, and both boxes are enabled for a new choice.
        device->setCurrentIndex(-1);
        EnableItem(kIdcWizSeries, true);
        EnableItem(kIdcWizDevice, true);
    }
}

bool CNewWSpaceInfoBase::Select(int id, int index) {
    if (!ui::PropertyPage::Select(id, index)) return false;
    // Raises the notification the constructor registered for the series, so SeriesChanged refills
    // the devices after a scripted choice too.
    if (id == kIdcWizSeries || id == kIdcWizDevice) OnCommand(id, ui::kCbnSelChange);
    return true;
}

void CNewWSpaceInfoBase::RunDeviceInstaller() {
    if (CNewWSpaceSheet* s = Sheet(); s && s->hooks().runInstaller) s->hooks().runInstaller();
}

bool CNewWSpaceInfoBase::IsLibrarySeries(const SeriesRecord& record) {
    return wizard::IsLibrarySeries(record.key);
}
bool CNewWSpaceInfoBase::IsM4J2Series(const SeriesRecord& record) {
    return wizard::IsM4J2Series(record.key);
}

// Reads the boxes, not the stored selection. Without a matching record the key passed on is empty,
// and a missing device box counts as one without devices.
void CNewWSpaceInfoBase::UpdateStepKind() {
    const auto* device = ItemAs<QComboBox>(kIdcWizDevice);
    const std::string series = Selected(ItemAs<QComboBox>(kIdcWizSeries));
    const SeriesRecord& r = FindSeriesRecord(series);
    stepKind_ = wizard::ComputeStepKind(!records_.empty(), r.key, !device || device->count() == 0);
    if (CNewWSpaceSheet* s = Sheet()) s->EnableStepLabels(*this, stepKind_);
}

bool CNewWSpaceInfoBase::CheckFileName(std::string& name, std::string_view extension) const {
    return wizard::CheckFileName(name, extension);
}

bool CNewWSpaceInfoBase::CheckFolder(const std::string& folder) const {
    return wizard::CheckFolder(folder);
}

// Starts in the typed folder, cut to 260 bytes, if it exists, else in the default, else in the
// current folder. A default longer than 261 bytes opens no chooser, and a cancelled one leaves the
// edit as it was.
void CNewWSpaceInfoBase::BrowseFolderInto(int editId, const std::string& defaultFolder) {
    auto* edit = ItemAs<QLineEdit>(editId);
    if (!edit) return;
    std::string start = edit->text().toStdString().substr(0, 260);
    if (start.empty() || !CFileUtil::IsFolder(start)) {
        if (defaultFolder.size() > 261) return;
        start = !defaultFolder.empty() ? defaultFolder : CFileUtil::GetCurrentFolder();
    }
    CFileUtil util;
    const std::string chosen = util.BrowseFolder(start, "ﾌｫﾙﾀﾞ(&F):");
    if (!chosen.empty()) edit->setText(QString::fromStdString(chosen));
}

bool CNewWSpaceInfoBase::BackupExistingFile(const std::string& folder, const std::string& file,
                                            wizard::BackupRecord& record) const {
    return wizard::BackupExistingFile(folder, file, record);
}

bool CNewWSpaceInfoBase::RestoreBackup(wizard::BackupRecord& record) const {
    return wizard::RestoreBackup(record, deleteFailed_, renameFailed_);
}

void CNewWSpaceInfoBase::RemoveBackupTempFile(const wizard::BackupRecord& record) const {
    wizard::RemoveBackupTempFile(record);
}

// Folds the prompt's answers into two: Yes and OK give kIdYes, and another answer, such as Cancel,
// gives kIdNo. Callers can therefore compare with kIdYes whatever buttons the message has.
int CNewWSpaceInfoBase::ShowStepMessage(int id, std::vector<std::string> args) const {
    const int answer = ui::Prompt(id, std::move(args), msg::PromptStyleOf(id));
    return answer == ui::kIdYes || answer == ui::kIdOk ? ui::kIdYes : ui::kIdNo;
}

} // namespace q3v::ide
