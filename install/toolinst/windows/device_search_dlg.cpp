/*
 * Lets the user pick one device name from a sorted list. OK is disabled at the start, and
 * OnSelChange enables it once an entry is current. Scripted choices are led through the same
 * handler, and OnOK copies the name before it closes the dialog.
 */
#include "install/toolinst/windows/device_search_dlg.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

#include "install/toolinst/windows/res/toolinst_templates.h"
#include "platform/cp932_text.h"

namespace q3v::toolinst {

// Keeps a reference to `devices`, so the caller's vector must outlive the dialog.
CDeviceSearchDlg::CDeviceSearchDlg(const std::vector<DeviceEntry>& devices, int language,
                                   QWidget* parent)
    : ui::Dialog(SearchTemplate(language), parent), devices_(devices) {
    OnNotify(kIdcDeviceNames, ui::kCbnSelChange, [this] { OnSelChange(); });
}

bool CDeviceSearchDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The note is longer than a line.
    for (QLabel* label : findChildren<QLabel*>())
        label->setWordWrap(true);
    std::vector<std::string> names;
    for (const DeviceEntry& d : devices_)
        names.push_back(d.name);
    // The list sorts as the platform's sorted lists do: without letter case.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names that differ only in case compare equal, and the stable sort leaves them in the
        // order of the devices.
        return platform::cp932::compare_nocase(a, b) < 0;
    });
    if (auto* combo = ItemAs<QComboBox>(kIdcDeviceNames)) {
        for (const std::string& n : names)
            combo->addItem(QString::fromStdString(n));
        // Qt makes the first entry added to an empty combo box current; this takes that back, so
        // that the user has to choose.
        combo->setCurrentIndex(-1);
    }
    EnableItem(ui::kIdOk, false);
    return true;
}

bool CDeviceSearchDlg::Select(int id, int index) {
    if (!ui::Dialog::Select(id, index))
        return false;
    OnCommand(id, ui::kCbnSelChange);
    return true;
}

void CDeviceSearchDlg::OnSelChange() {
    const auto* combo = ItemAs<QComboBox>(kIdcDeviceNames);
    EnableItem(ui::kIdOk, combo && combo->currentIndex() >= 0);
}

void CDeviceSearchDlg::OnOK() {
    const auto* combo = ItemAs<QComboBox>(kIdcDeviceNames);
    // Without a choice the dialog stays open.
    if (!combo || combo->currentIndex() < 0)
        return;
    m_device = combo->currentText().toStdString();
    EndDialog(ui::kIdOk);
}

} // namespace q3v::toolinst
