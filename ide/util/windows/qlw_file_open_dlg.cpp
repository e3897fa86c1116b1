/*
 * Runs the file dialog, packs its selection into a NUL-separated buffer and walks that buffer back
 * into full paths. OnFileNameOK updates the flags and calls FillBuffer; afterwards
 * GetStartPosition and GetNextPathName step through the result. A position is a byte index into
 * the buffer, and the file offset tells a single path from a folder followed by names.
 */
#include "ide/util/windows/qlw_file_open_dlg.h"

#include "ui/core/services.h"
#include "ui/qt/dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

using namespace q3v::ui;

// kOfnExplorer is added whatever the caller passes, so the walk splits at NUL, matching what
// FillBuffer writes.
CQlwFileOpenDlg::CQlwFileOpenDlg(bool open, const std::string& default_ext,
                                 const std::string& file_name, unsigned flags,
                                 const std::string& filter, QWidget* parent,
                                 unsigned help_context)
    : FileDialog(open, default_ext, file_name, flags | kOfnExplorer, filter, parent),
      help_context_(help_context) {}

int CQlwFileOpenDlg::DoModal() {
    // QPointer turns null if the widget is destroyed while the dialog runs.
    QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = FileDialog::DoModal();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return result == kIdOk ? kIdOk : kIdCancel;
}

void CQlwFileOpenDlg::SetFileBuffer(std::string buffer, std::size_t file_offset) {
    buffer_ = std::move(buffer);
    file_offset_ = file_offset;
}

void CQlwFileOpenDlg::FillBuffer() {
    const QStringList files = selectedFiles();
    buffer_.clear();
    if (files.isEmpty()) return;
    if (files.size() == 1 || !(flags() & kOfnAllowMultiSelect)) {
        // A name typed with ".." (or "./") in it comes back as the plain path it names.
        const std::string path = QDir::cleanPath(files.front()).toStdString();
        const std::size_t slash = path.rfind('/');
        SetFileBuffer(path + '\0' + '\0', slash == std::string::npos ? 0 : slash + 1);
        return;
    }
    const QString folder = directory().absolutePath();
    std::string buffer = folder.toStdString() + '\0';
    for (const QString& f : files) {
        const QFileInfo info(f);
        // A name typed with a folder of its own stays a full path.
        const bool here = QDir(info.absolutePath()) == QDir(folder);
        buffer += (here ? info.fileName() : QDir::cleanPath(info.absoluteFilePath())).toStdString() + '\0';
    }
    buffer += '\0';
    // The offset is the index of the first name: the folder "/w/src" has 6 characters, which gives
    // 7.
    SetFileBuffer(std::move(buffer), folder.toStdString().size() + 1);
}

bool CQlwFileOpenDlg::OnFileNameOK() {
    if (ReadOnlyChecked()) set_flags(flags() | kOfnReadOnly);
    else set_flags(flags() & ~static_cast<unsigned>(kOfnReadOnly));
    // Filled on each press before the base class answers, so an override that calls this one can
    // already read the paths.
    FillBuffer();
    return FileDialog::OnFileNameOK();
}

void CQlwFileOpenDlg::ShowHelp() {
    if (help_context_) q3v::ui::ShowHelp(help_context_);
}

std::string CQlwFileOpenDlg::GetNextPathName(Position& pos) const {
    return NextPathName(buffer_, file_offset_, flags(), pos);
}

std::string CQlwFileOpenDlg::GetPathName() const {
    Position pos = GetStartPosition();
    return pos == kEnd ? std::string() : GetNextPathName(pos);
}

std::string CQlwFileOpenDlg::NextPathName(const std::string& buffer, std::size_t file_offset,
                                          unsigned flags, Position& pos) {
    const bool explorer = flags & kOfnExplorer;
    const char delimiter = explorer ? '\0' : ' ';
    // The buffer's first string (up to its first NUL).
    const std::string whole = buffer.substr(0, buffer.find('\0'));
    if (pos == kEnd || pos >= buffer.size()) {
        pos = kEnd;
        return {};
    }
    if (pos == 0) {
        if (!(flags & kOfnAllowMultiSelect)) {
            pos = kEnd;
            return whole;
        }
        const std::size_t first = buffer.find(delimiter);
        // With offset 7, "/w/src/a.c" has its first NUL at 10, and 11 > 7 means a single path. The
        // folder "/w/src" has it at 6, and 7 is not above 7, so names follow.
        if (first == std::string::npos || first + 1 > file_offset) {
            pos = kEnd; // a single file: the buffer holds its full path
            return whole;
        }
        pos = first + 1;
    }
    const std::string folder = explorer ? whole : whole.substr(0, whole.find(' '));

    // Old style: the list ends with the buffer's first string.
    const std::size_t limit = explorer ? buffer.size() : whole.size();
    std::size_t end = buffer.find(delimiter, pos);
    if (end == std::string::npos || end > limit) end = limit;
    const std::string name = buffer.substr(pos, end - pos);
    pos = end + 1;
    // In "/w/src\0a.c\0b.c\0\0" the first name ends at 10 and pos becomes 11; the second ends at
    // 14, and the NUL at 15 ends the list.
    if (end >= limit || pos >= buffer.size() || buffer[pos] == '\0') pos = kEnd;

    if (name.rfind("/", 0) == 0) return name; // a full path ("//" too: a network name)
    // Without this case the root folder would give "//a.c", which reads as a network name.
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
