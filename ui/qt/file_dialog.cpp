/*
 * Builds an Open or Save dialog from Qt's own widgets and lets program and scripts work it by
 * control id. The constructor turns the flags and the filter string into QFileDialog settings;
 * SetPanel adds a template's controls, whose notifications go through OnCommand to the handler
 * table. The first show runs OnInitDialog and queues the script, and accept() decides whether an
 * OK press opens a folder, is refused or goes on to Qt.
 */
#include "ui/qt/file_dialog.h"

#include "ui/qt/control_access.h"
#include "ui/qt/dialog.h"
#include "ui/qt/dialog_builder.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/qt_font_metrics.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace q3v::ui {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The string is cut at each '|' and read in pairs. "Text (*.txt)|*.txt|All files (*.*)|*.*||"
// gives six parts, the last two empty: two pairs are taken, the empty name ends the loop, and the
// answer is "Text (*.txt)" and "All files (*)".
QStringList FileDialog::NameFilters(const std::string& filter) {
    QStringList parts = Q(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        if (name.isEmpty()) break; // the "||" at the end
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == "*.*") p = "*"; // every file, also those without a dot
        }
        // Qt reads the patterns from the last parentheses of the name: put the real ones
        // there.
        const qsizetype open = name.lastIndexOf('(');
        if (name.endsWith(')') && open >= 0) name = name.left(open).trimmed();
        out << name + " (" + patterns.join(' ') + ")";
    }
    return out;
}

FileDialog::FileDialog(bool open, const std::string& default_ext, const std::string& file_name,
                       unsigned flags, const std::string& filter, QWidget* parent)
    : QFileDialog(parent), open_(open), flags_(flags) {
    // Set before any lookup: the grid, the button box and the named children used below exist only
    // in Qt's widget dialog, not in a native one.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setObjectName("file-dialog");
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (open)
        setFileMode((flags & kOfnAllowMultiSelect) ? QFileDialog::ExistingFiles
                    : (flags & kOfnFileMustExist)  ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
    else
        setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !(flags & kOfnOverwritePrompt));
    // Removes one character when the extension starts with a dot, else none: ".txt" and "txt" both
    // give the suffix "txt".
    if (!default_ext.empty()) setDefaultSuffix(Q(default_ext).remove(0, default_ext[0] == '.'));
    filters_ = NameFilters(filter);
    if (!filters_.isEmpty()) setNameFilters(filters_);
    if (!file_name.empty()) {
        const QFileInfo info(Q(file_name));
        // Only a name with a folder moves the dialog; for a bare "a.txt" absolutePath() would be
        // the process's working directory.
        if (Q(file_name).contains('/')) setDirectory(info.absolutePath());
        selectFile(info.fileName());
    }

    if (open && !(flags & kOfnHideReadOnly)) {
        read_only_ = new QCheckBox(tr("読み取り専用(&R)"), this);
        read_only_->setObjectName(ControlObjectName(kIdReadOnly));
        read_only_->setChecked(flags & kOfnReadOnly);
        // rowCount() is the first row after those in use, so the box lands below Qt's controls;
        // the span of -1 stretches it to the right edge.
        if (QGridLayout* g = Grid()) g->addWidget(read_only_, g->rowCount(), 0, 1, -1);
    }
    if (flags & kOfnShowHelp) {
        if (auto* box = findChild<QDialogButtonBox*>("buttonBox")) {
            QPushButton* help = box->addButton(QDialogButtonBox::Help);
            help->setObjectName(ControlObjectName(kIdHelp));
            connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
        }
    }
    // Connected last, so the settings made above do not reach the hooks. The virtuals are called
    // when the signal comes, by which time a derived class's override is in place.
    connect(this, &QFileDialog::filterSelected, this, [this] { OnTypeChange(); });
    connect(this, &QFileDialog::directoryEntered, this, [this] { OnFolderChange(); });
}

FileDialog::~FileDialog() {
    delete notifier_; // before the panel's controls go and report their focus
}

QGridLayout* FileDialog::Grid() const {
    return qobject_cast<QGridLayout*>(layout());
}

// Replaces an earlier panel. The notifier goes before the widgets it watches, and the item map is
// emptied because its pointers die with the panel. When building fails, the half-made panel is
// deleted, panel_error() holds the reason and the dialog is left without a panel.
bool FileDialog::SetPanel(const DialogTemplate& panel) {
    delete notifier_;
    notifier_ = nullptr;
    delete panel_;
    panel_items_.clear();
    panel_tmpl_ = panel;
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel%1").arg(panel.id));
    const QFont font = DialogFont(panel);
    panel_->setFont(font);
    BuildResult built = BuildDialogControls(panel, panel_, QtFontMetrics(font));
    panel_error_ = built.error;
    if (!built.ok()) {
        delete panel_;
        panel_ = nullptr;
        return false;
    }
    panel_items_ = std::move(built.items);
    notifier_ = new ControlNotifier(this, panel_items_,
                                    [this](int id, int code) { OnCommand(id, code); });
    if (QGridLayout* g = Grid()) g->addWidget(panel_, g->rowCount(), 0, 1, -1);
    return true;
}

int FileDialog::DoModal() {
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// With no filters, or a selection that matches none of them, the answer is 1, the same as for the
// first filter.
int FileDialog::filter_index() const {
    const qsizetype i = filters_.indexOf(selectedNameFilter());
    return i < 0 ? 1 : static_cast<int>(i) + 1;
}

void FileDialog::set_filter_index(int index) {
    if (index >= 1 && index <= filters_.size()) selectNameFilter(filters_[index - 1]);
}

std::vector<std::string> FileDialog::Paths() const {
    std::vector<std::string> out;
    for (const QString& f : selectedFiles()) out.push_back(QDir::cleanPath(f).toStdString());
    return out;
}

std::string FileDialog::Folder() const {
    return directory().absolutePath().toStdString();
}

bool FileDialog::ReadOnlyChecked() const {
    return read_only_ && read_only_->isChecked();
}

// The common ids are tried first, so a panel control that reuses one of them cannot be reached
// here. The read-only box and the Help button give nullptr when the flags left them out.
QWidget* FileDialog::Item(int id) const {
    switch (id) {
    case kIdFileName: return findChild<QLineEdit*>("fileNameEdit");
    case kIdFileType: return findChild<QComboBox*>("fileTypeCombo");
    case kIdReadOnly: return read_only_;
    case kIdHelp: return findChild<QPushButton*>(ControlObjectName(kIdHelp));
    case kIdOk:
    case kIdCancel:
        if (auto* box = findChild<QDialogButtonBox*>("buttonBox"))
            return box->button(id == kIdOk ? (open_ ? QDialogButtonBox::Open
                                                    : QDialogButtonBox::Save)
                                           : QDialogButtonBox::Cancel);
        return nullptr;
    default: break;
    }
    auto it = panel_items_.find(id);
    return it == panel_items_.end() ? nullptr : it->second;
}

void FileDialog::OnNotify(int id, int code, NotificationTable::Handler handler) {
    handlers_.Set(id, code, std::move(handler));
}

// ControlNotifier reports here. An override that does not call this version cuts off the handlers
// set with OnNotify.
bool FileDialog::OnCommand(int id, int code) {
    return handlers_.Run(id, code);
}

bool FileDialog::SetItemText(int id, const std::string& text) {
    QWidget* w = Item(id);
    return w && SetControlText(w, text);
}

std::string FileDialog::GetItemText(int id) const {
    const QWidget* w = Item(id);
    return w ? ControlText(w) : std::string();
}

bool FileDialog::SetCheck(int id, int state) {
    QWidget* w = Item(id);
    return w && SetControlCheck(w, state);
}

bool FileDialog::Select(int id, int index) {
    QWidget* w = Item(id);
    if (!w || index < 0 || index >= ControlItemCount(w)) return false;
    if (id == kIdFileType) {
        // As the user would: the dialog and OnTypeChange hear of it.
        auto* combo = static_cast<QComboBox*>(w);
        // QComboBox sends no activated signal for an index set by code, so both are emitted by
        // hand, after the change so that listeners read the new entry.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return true;
    }
    return SetControlSelection(w, index);
}

// OK and Cancel call accept() and reject() directly, without looking at their buttons. True for OK
// means it was pressed, not that the dialog closed: accept() may open a folder or be refused.
bool FileDialog::Press(int id) {
    if (id == kIdOk) {
        accept();
        return true;
    }
    if (id == kIdCancel) {
        reject();
        return true;
    }
    QWidget* w = Item(id);
    return w && w->isEnabled() && ClickControl(w);
}

void FileDialog::accept() {
    // A typed folder name opens the folder (Qt would add the default suffix to it first):
    // that is no OK press.
    if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) {
        const QString typed = edit->text().trimmed();
        // A leading quote starts Qt's form for several names ("a" "b"), which is no single path to
        // test.
        if (!typed.isEmpty() && !typed.startsWith('"')) {
            // A relative name counts from the folder shown: "src" typed in /home/a becomes
            // /home/a/src, while an absolute path stays as it is.
            const QFileInfo info(QDir(directory()).absoluteFilePath(typed));
            if (info.isDir()) {
                const QString folder = QDir::cleanPath(info.absoluteFilePath());
                setDirectory(folder);
                edit->clear();
                emit directoryEntered(folder);
                return;
            }
            // The name in the box is what OK takes. Qt lets a file still selected in the list
            // win over a name put into the box without the focus (by a script or a program).
            const QStringList selected = selectedFiles();
            if (selected.size() != 1 || QDir::cleanPath(selected.front()) !=
                                            QDir::cleanPath(info.absoluteFilePath())) {
                // Without a selection Qt takes the text of the name box: with a.txt selected and
                // b.txt put in by a script, b.txt is the file chosen.
                if (auto* view = findChild<QAbstractItemView*>("listView"))
                    if (view->selectionModel()) view->selectionModel()->clearSelection();
            }
        }
    }
    if (OnFileNameOK()) return; // refused: the dialog stays open
    // Qt's own checks, such as the overwrite question, come after the hook, so an OK it let pass
    // can still leave the dialog open.
    QFileDialog::accept();
}

// Both flags keep a second show from repeating the work. OnInitDialog runs before the base class
// shows the dialog; the script waits for the event loop, and the timer is dropped if the dialog is
// destroyed first.
void FileDialog::showEvent(QShowEvent* event) {
    if (!initialized_) {
        initialized_ = true;
        OnInitDialog();
    }
    QFileDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        QTimer::singleShot(0, this, [this] { RunDialogScript(*this); });
    }
}

void FileDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        event->accept();
        return;
    }
    QFileDialog::keyPressEvent(event);
}

} // namespace q3v::ui
