// CFileSaveAsDlg: the editor's Save As dialog, the file dialog with panel 185 below it: the
// generated source file, its save options, the line-end code and the encoding.
#pragma once

#include "ide/util/windows/editor_file_dialogs.h"
#include "ide/util/windows/qlw_file_open_dlg.h"

#include <functional>

class CFileSaveAsDlg : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    using Settings = q3v::ide::util::FileDialogSettings;

    CFileSaveAsDlg(bool open, const std::string& default_ext, const std::string& file_name,
                   unsigned flags, const std::string& filter, QWidget* parent,
                   unsigned help_context, const Settings& settings);

    int chg_tab_to_space = 0;
    int no_replace_layer = 1;
    int layer_indent = 0;
    int no_source_file = 1;
    bool view_source_word = false; // the view's source-file word is not 0
    int plain_text = 0;
    std::string text_ext;
    std::string start_folder;
    // The document's codes in; the chosen ones out after OK.
    int encoding = q3v::ide::util::kSaveShiftJis;
    int line_end = q3v::ide::util::kLineEndCrLf;
    // Renames the generated source file through the view.
    std::function<void()> rename_source;

protected:
    void OnInitDialog() override;
    void OnTypeChange() override;
    bool OnFileNameOK() override;

private:
    void OnCreateSource();
    void OnSaveOptions();
    void PreselectEncoding(int line_end_code);
    void EnableSourceItems(bool on);
    void EnableCodeItems(bool on);

    std::string last_name_; // the name field after the last type change
};
