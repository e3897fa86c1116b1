/*
 * Runs Qt's file dialog in folder mode and answers the chosen folder as a clean absolute path.
 * ChooseFolder requests reach QtFolderChooser once it is installed; it builds one FolderDialog per
 * request, and an empty string stands for a cancel.
 */
#include "ui/qt/folder_dialog.h"

#include "ui/core/prompt.h"
#include "ui/qt/focus_return.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListView>

namespace q3v::ui {

FolderDialog::FolderDialog(const FolderRequest& request, QWidget* parent)
    : QFileDialog(parent),
      NamedDialogAccess(this, kFolderDialogTemplate,
              {{kIdFolderName, "fileNameEdit"}, {kIdFolderLookIn, "lookInCombo"}}) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ShowDirsOnly, true);
    setObjectName("folder-dialog");
    setFileMode(QFileDialog::Directory);
    // Folders only: their names say it all, and none is cut short by the detail columns.
    setViewMode(QFileDialog::List);
    // The places at the left are shown whole.
    if (auto* places = findChild<QListView*>("sidebar"))
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8);
    setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.title.empty()) setWindowTitle(QString::fromStdString(request.title));
    if (!request.label.empty()) setLabelText(QFileDialog::LookIn, QString::fromStdString(request.label));
    // A start folder that is gone opens its nearest existing parent.
    QString start = QString::fromStdString(request.start);
    // Climbs one level at a time: with only /a present, /a/gone/x goes to /a/gone and then /a. The
    // root is its own parent, which ends the loop there.
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString up = QFileInfo(start).absolutePath();
        if (up == QFileInfo(start).absoluteFilePath()) break;
        start = up;
    }
    if (!start.isEmpty() && QFileInfo(start).isDir()) setDirectory(QDir(start).absolutePath());
}

int FolderDialog::DoModal() {
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void FolderDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    RunScriptOnShow();
}

// Reads the dialog's result, so it is meaningful only after DoModal has returned.
std::string FolderDialog::Folder() const {
    if (result() != QDialog::Accepted) return {};
    const QStringList files = selectedFiles();
    const QString folder = files.isEmpty() ? directory().absolutePath() : files.first();
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).toStdString();
}

std::string QtFolderChooser::Choose(const FolderRequest& request) {
    // Declared before the dialog, so it is destroyed after it: the focus goes back once the dialog
    // is gone.
    FocusReturn focus;
    FolderDialog dialog(request, ModalOwner());
    return dialog.DoModal() == kIdOk ? dialog.Folder() : std::string();
}

QtFolderChooser& InstallQtFolderChooser() {
    // Static because the service is handed its address and uses it after this call returns.
    static QtFolderChooser chooser;
    SetFolderChooser(&chooser);
    return chooser;
}

} // namespace q3v::ui
