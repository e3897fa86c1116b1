// ui::FolderDialog: the folder chooser. Qt's own file dialog (never the desktop's) in folder
// mode, opened at the request's start folder, with its caption and the label above the
// folder view. QtFolderChooser presents it for the folder-chooser service.
#pragma once

#include "ui/core/folder_chooser.h"
#include "ui/qt/export.h"
#include "ui/qt/named_dialog_access.h"

#include <QFileDialog>

#include <string>

namespace q3v::ui {

// Scripts address the folder dialog by these ids (OK 1, Cancel 2 as everywhere).
enum FolderDialogIds : int {
    kFolderDialogTemplate = 1537,
    kIdFolderName = 1148, // the folder typed, relative to the one shown or absolute
    kIdFolderLookIn = 1137,
};

class Q3V_UI_API FolderDialog : public QFileDialog, public NamedDialogAccess {
    Q_OBJECT

public:
    explicit FolderDialog(const FolderRequest& request, QWidget* parent = nullptr);

    // kIdOk or kIdCancel.
    int DoModal();
    // The chosen folder as an absolute path; empty after a cancel.
    std::string Folder() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows a FolderDialog over the active window for each request.
class Q3V_UI_API QtFolderChooser : public FolderChooser {
public:
    std::string Choose(const FolderRequest& request) override;
};

// Installs one QtFolderChooser for the process (idempotent); returns it.
Q3V_UI_API QtFolderChooser& InstallQtFolderChooser();

} // namespace q3v::ui
