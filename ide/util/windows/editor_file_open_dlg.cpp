/*
 * Runs the Open dialog's extra panel on top of the shared file dialog. The constructor turns the
 * settings into a start path and ties the panel's controls to handlers, and OnInitDialog then sets
 * their first states. The handlers keep the public members in step with the clicks, and
 * OnFileNameOK reads the controls once more before handing over to the base class.
 */
#include "ide/util/windows/editor_file_open_dlg.h"

#include "ide/util/windows/editor_file_dialog_items.h"
#include "ide/util/windows/editor_file_logic.h"
#include "ide/util/windows/editor_file_templates.h"

#include "ui/qt/dialog.h"

#include <QComboBox>

using namespace q3v::ide::util;
namespace ui = q3v::ui;

namespace q3v::ide::util {

// Joins with exactly one slash where needed: "a.c" in "/prj" or "/prj/" gives "/prj/a.c". An
// absolute name ignores the folder, and an empty name gives the folder with its slash, "/prj/".
std::string NameInFolder(const std::string& file_name, const std::string& folder) {
    if (folder.empty() || (!file_name.empty() && file_name[0] == '/')) return file_name;
    std::string dir = folder.back() == '/' ? folder : folder + "/";
    return dir + file_name;
}

} // namespace q3v::ide::util

namespace {
constexpr int kLayeredType = 3;
constexpr unsigned kInsertHelp = 5020;
} // namespace

// The base class is built before any member, so it gets its own StartFolder call instead of
// start_folder, which has no value yet at that point.
CFileOpenDlg::CFileOpenDlg(bool open, const std::string& default_ext,
                           const std::string& file_name, unsigned flags,
                           const std::string& filter, QWidget* parent, unsigned help_context,
                           const Settings& settings)
    : CQlwFileOpenDlg(open, default_ext, NameInFolder(file_name, StartFolder(settings)), flags,
                      filter, parent, help_context),
      start_folder(StartFolder(settings)), layer_rules(settings.layer_rules),
      settings_(settings) {
    SetPanel(kFileOpenPanel);
    OnNotify(kIdcLayerRule, ui::kBnClicked, [this] { OnLayerRule(); });
    OnNotify(kIdcReadLayer, ui::kBnClicked, [this] { OnReadLayer(); });
    OnNotify(kIdcMultiFile, ui::kBnClicked, [this] { OnMultiFile(); });
    OnNotify(kIdcEncodingList, ui::kCbnSelChange, [this] { OnSelchangeEncoding(); });
}

void CFileOpenDlg::OnInitDialog() {
    CQlwFileOpenDlg::OnInitDialog();
    // Stored rules replace the ones copied from the settings; without a registry that copy stays
    // in force.
    if (settings_.registry) layer_rules = ReadLayerRules(*settings_.registry);
    if (auto* list = qobject_cast<QComboBox*>(Item(kIdcEncodingList)))
        list->setCurrentIndex(encoding);
    EnableEncoding();
    EnableFileItem(*this, kIdcLayerRule, settings_.read_layer_on && !settings_.layer_all_on);
    // When the settings ask for layers, the box is ticked and locked, so the user cannot turn it
    // off here.
    if (settings_.read_layer_on) {
        read_layer = 1;
        CheckFileItem(*this, kIdcReadLayer, 1);
        EnableFileItem(*this, kIdcReadLayer, false);
    }
    // Looked at only here, so no_layering has to be set before the dialog initialises.
    if (no_layering) {
        EnableFileItem(*this, kIdcReadLayer, false);
        EnableFileItem(*this, kIdcMultiFile, false);
    }
    if (help_context() == kInsertHelp)
        if (QWidget* w = Item(kIdcMultiFile)) w->hide();
}

void CFileOpenDlg::EnableEncoding() {
    const bool on = filter_index() != kLayeredType;
    EnableFileItem(*this, kIdcEncodingLabel, on);
    EnableFileItem(*this, kIdcEncodingList, on);
}

void CFileOpenDlg::OnLayerRule() {
    // The rule dialog edits a copy, so cancelling leaves layer_rules, the changed flag and the
    // registry as they were. With no rule_dialog set, the button does nothing.
    LayerRules rules = layer_rules;
    if (!rule_dialog || !rule_dialog(rules)) return;
    layer_rules = rules;
    layer_rules_changed = true;
    if (settings_.registry) WriteLayerRules(*settings_.registry, rules);
}

void CFileOpenDlg::OnReadLayer() {
    read_layer = FileItemCheck(*this, kIdcReadLayer);
    EnableFileItem(*this, kIdcLayerRule, read_layer && !settings_.layer_all_on);
}

// Reading several files into one window excludes read-only: its tick is cleared and the box
// greyed. Unticking frees the box again but does not bring the tick back.
void CFileOpenDlg::OnMultiFile() {
    multi_file = FileItemCheck(*this, kIdcMultiFile);
    if (multi_file) CheckFileItem(*this, ui::kIdReadOnly, 0);
    EnableFileItem(*this, ui::kIdReadOnly, !multi_file);
}

void CFileOpenDlg::OnSelchangeEncoding() {
    if (auto* list = qobject_cast<QComboBox*>(Item(kIdcEncodingList)))
        encoding = list->currentIndex();
}

void CFileOpenDlg::OnTypeChange() {
    EnableEncoding();
    CQlwFileOpenDlg::OnTypeChange();
}

bool CFileOpenDlg::OnFileNameOK() {
    read_layer = FileItemCheck(*this, kIdcReadLayer);
    multi_file = FileItemCheck(*this, kIdcMultiFile);
    OnSelchangeEncoding();
    return CQlwFileOpenDlg::OnFileNameOK();
}
