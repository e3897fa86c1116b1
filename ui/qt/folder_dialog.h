// ui::FolderDialog: the folder chooser. Qt's own file dialog (never the desktop's) in folder
// mode, opened at the request's start folder, with its caption and the label above the
// folder view. QtFolderChooser presents it for the folder-chooser service.
#pragma once

#include "ui/core/folder_chooser.h"
#include "ui/qt/export.h"

#include <QFileDialog>

#include <string>

namespace q3v::ui {

class Q3V_UI_API FolderDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit FolderDialog(const FolderRequest& request, QWidget* parent = nullptr);

    // kIdOk or kIdCancel.
    int DoModal();
    // The chosen folder as an absolute path; empty after a cancel.
    std::string Folder() const;
};

// Shows a FolderDialog over the active window for each request.
class Q3V_UI_API QtFolderChooser : public FolderChooser {
public:
    std::string Choose(const FolderRequest& request) override;
};

// Installs one QtFolderChooser for the process (idempotent); returns it.
Q3V_UI_API QtFolderChooser& InstallQtFolderChooser();

} // namespace q3v::ui
