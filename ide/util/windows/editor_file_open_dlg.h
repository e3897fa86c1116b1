// CFileOpenDlg: the editor's Open dialog, the file dialog with panel 214 below it: read with
// layers, the layering rules, several files into one window and the text encoding.
#pragma once

#include "ide/util/windows/editor_file_dialogs.h"
#include "ide/util/windows/qlw_file_open_dlg.h"

#include <functional>

class CFileOpenDlg : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    using Settings = q3v::ide::util::FileDialogSettings;
    // Runs the layering-rule dialog on the rules; true on OK.
    using RuleDialog = std::function<bool(q3v::ide::util::LayerRules&)>;

    CFileOpenDlg(bool open, const std::string& default_ext, const std::string& file_name,
                 unsigned flags, const std::string& filter, QWidget* parent,
                 unsigned help_context, const Settings& settings);

    int encoding = q3v::ide::util::kOpenAutoSelect; // the list position chosen
    int no_layering = 0;
    int multi_file = 0;
    int read_layer = 0;
    std::string start_folder;
    q3v::ide::util::LayerRules layer_rules;
    bool layer_rules_changed = false;
    RuleDialog rule_dialog;

protected:
    void OnInitDialog() override;
    void OnTypeChange() override;
    bool OnFileNameOK() override;

private:
    void OnLayerRule();
    void OnReadLayer();
    void OnMultiFile();
    void OnSelchangeEncoding();
    void EnableEncoding();

    Settings settings_;
};
