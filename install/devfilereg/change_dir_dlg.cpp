/*
 * Lists the device series found in the registry and proposes a folder for the selected one, which
 * the user can replace through the folder chooser. Filling the list ends with a direct call of
 * OnSeriesChanged, the handler that later selections reach by notification, so the first proposal
 * is made the same way. DoDataExchange ties the chosen series and folder to the public members.
 * The About box fills its labels from the version record of the running executable.
 */
#include "install/devfilereg/change_dir_dlg.h"

#include <QComboBox>

#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"
#include "install/devreg/registration_names.h"
#include "platform/paths.h"
#include "platform/version_record.h"
#include "ui/core/folder_chooser.h"

namespace q3v::install {

CChangeDirDlg::CChangeDirDlg(platform::RootKey root, int language, QWidget* parent)
    : ui::Dialog(ChangeDirTemplate(language), parent), root_(root) {
    OnNotify(kIdcSeries, ui::kCbnSelChange, [this] { OnSeriesChanged(); });
    OnNotify(kIdcChangeDir, ui::kBnClicked, [this] { OnBrowse(); });
}

bool CChangeDirDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    auto* box = ItemAs<QComboBox>(kIdcSeries);
    if (box) {
        box->addItem(QString::fromStdString(Text(kStrAll)));
        for (const std::string& key : platform::registry_subkeys(root_, Text(kStrDeviceKey))) {
            // Only the part before the suffix is listed; SeriesDeviceKey builds the key again from
            // that text.
            auto at = key.find(kDeviceKeySuffix);
            if (at != std::string::npos && key.size() <= 255)
                box->addItem(QString::fromStdString(key.substr(0, at)));
        }
        box->setCurrentIndex(0);
    }
    OnSeriesChanged();
    return true;
}

void CChangeDirDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCbString(dx, kIdcSeries, m_series);
    ui::DdxText(dx, kIdcDirectory, m_directory);
}

void CChangeDirDlg::OnSeriesChanged() {
    auto* box = ItemAs<QComboBox>(kIdcSeries);
    if (!box)
        return;
    std::optional<std::string> dir;
    // Index 0 is the "All" entry and -1 means no selection; both propose the DEV folder below
    // RootDir, such as /opt/q3v0/DEV for /opt/q3v0.
    if (box->currentIndex() <= 0) {
        if (auto root = platform::registry_get(root_, Text(kStrSettingsKey), "RootDir"))
            dir = platform::join_path(SlashPath(*root), "DEV");
    } else {
        std::string key = SeriesDeviceKey(box->currentText().toStdString());
        if (auto d = platform::registry_get(root_, key, kDirValue))
            dir = SlashPath(*d);
    }
    // Without a registered folder the text already shown stays.
    if (dir)
        SetItemText(kIdcDirectory, *dir);
}

void CChangeDirDlg::OnBrowse() {
    std::string chosen = ui::ChooseFolder({ItemText(kIdcDirectory), Text(kStrBrowseNewDir), ""});
    if (!chosen.empty())
        SetItemText(kIdcDirectory, chosen);
}

CAboutDlg::CAboutDlg(QWidget* parent) : ui::Dialog(AboutTemplate(), parent) {}

bool CAboutDlg::OnInitDialog() {
    auto record = platform::read_version_record("/proc/self/exe");
    if (record) {
        auto get = [&](const char* key) {
            auto it = record->find(key);
            return it == record->end() ? std::string() : it->second;
        };
        SetItemText(kIdcVersionLabel, get("Comments"));
        SetItemText(kIdcLegalNotice, get("ProductName"));
    }
    return ui::Dialog::OnInitDialog();
}

} // namespace q3v::install
