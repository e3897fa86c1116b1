// ui::FileDialog: the Open and Save dialog. Qt's own file dialog (never the desktop's, so an
// extra panel can be added) with the panel of a child template below its controls and the
// read-only box. The platform's hooks are virtuals: OnTypeChange (the user picked another
// file type), OnFolderChange (another folder), OnFileNameOK (OK pressed: true refuses it
// and the dialog stays open). Scripts reach the dialog by the panel's template id (1536
// without a panel) and the common ids: 1148 file name, 1136 file type, 1040 read-only box,
// 1 OK, 2 Cancel, 9 Help.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/services.h"
#include "ui/qt/control_notify.h"
#include "ui/qt/dialog_template.h"

#include <QFileDialog>

#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QGridLayout;
class QPushButton;

namespace q3v::ui {

// The flags of the Open and Save dialogs, by the platform's numbers.
enum FileDialogFlags : unsigned {
    kOfnReadOnly = 0x1,
    kOfnOverwritePrompt = 0x2,
    kOfnHideReadOnly = 0x4,
    kOfnNoChangeDir = 0x8,
    kOfnShowHelp = 0x10,
    kOfnAllowMultiSelect = 0x200,
    kOfnPathMustExist = 0x800,
    kOfnFileMustExist = 0x1000,
    kOfnExplorer = 0x80000,
};

// The common control ids of the dialog.
enum FileDialogIds : int {
    kFileDialogTemplate = 1536,
    kIdFileType = 1136,
    kIdFileName = 1148,
    kIdReadOnly = 1040,
};

class Q3V_UI_API FileDialog : public QFileDialog, public DialogAccess {
    Q_OBJECT

public:
    // `filter`: pairs of "description|patterns" separated by '|' and ended by "||", patterns
    // separated by ';' ("Text (*.txt)|*.txt|All files (*.*)|*.*||"). `file_name` may hold a
    // folder.
    FileDialog(bool open, const std::string& default_ext, const std::string& file_name,
               unsigned flags, const std::string& filter, QWidget* parent = nullptr);
    ~FileDialog() override;

    // The panel below the dialog's own controls; call before DoModal.
    bool SetPanel(const DialogTemplate& panel);
    const std::string& panel_error() const { return panel_error_; }

    // kIdOk or kIdCancel.
    int DoModal();

    bool is_open() const { return open_; }
    unsigned flags() const { return flags_; }
    void set_flags(unsigned flags) { flags_ = flags; }
    // 1-based index of the chosen file type.
    int filter_index() const;
    void set_filter_index(int index);
    // The chosen files as full paths, in selection order.
    std::vector<std::string> Paths() const;
    // The folder shown.
    std::string Folder() const;
    // Whether the read-only box is checked (false when it is hidden).
    bool ReadOnlyChecked() const;

    // A panel control or one of the common ids; nullptr when none.
    QWidget* Item(int id) const;
    void OnNotify(int id, int code, NotificationTable::Handler handler);
    // The panel's notifications; the handler table first.
    virtual bool OnCommand(int id, int code);

    // DialogAccess.
    int TemplateId() const override { return panel_tmpl_.id ? panel_tmpl_.id : kFileDialogTemplate; }
    bool HasItem(int id) const override { return Item(id) != nullptr; }
    bool SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    bool SetCheck(int id, int state) override;
    bool Select(int id, int index) override;
    bool Press(int id) override;

    // The Qt name filters made from a filter string (tests).
    static QStringList NameFilters(const std::string& filter);

protected:
    // Once, before the dialog shows (the panel exists).
    virtual void OnInitDialog() {}
    virtual void OnTypeChange() {}
    virtual void OnFolderChange() {}
    // True refuses the OK press.
    virtual bool OnFileNameOK() { return false; }
    // F1 and the Help button.
    virtual void ShowHelp() {}

    void accept() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGridLayout* Grid() const;

    bool open_;
    unsigned flags_;
    QStringList filters_;
    DialogTemplate panel_tmpl_;
    std::string panel_error_;
    QWidget* panel_ = nullptr;
    std::map<int, QWidget*> panel_items_;
    QCheckBox* read_only_ = nullptr;
    NotificationTable handlers_;
    ControlNotifier* notifier_ = nullptr;
    bool initialized_ = false;
    bool opened_ = false;
};

} // namespace q3v::ui
