/*
 * Turns context numbers and topic strings into page files and shows them in a text browser window.
 * Requests end in ShowPage, which finds the folder and the page before it touches a window, so a
 * failed request changes nothing. current_page_ and shown_ record the last successful request,
 * while a link followed in the browser changes only the title.
 */
#include "ui/qt/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace q3v::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr char kContextSuffix[] = ".html";

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("help-window");
    browser_->setObjectName("help-browser");
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

Help::Help(std::string caption) : caption_(std::move(caption)), previous_(SetHelpService(this)) {}

Help::~Help() {
    // The QPointer does not own this window, and the window's title handler uses this object, so
    // it must go here rather than wait for its dialog.
    delete modal_window_.data();
    SetHelpService(previous_);
}

QString Help::PageFolder(const std::string& chmPath) {
    if (chmPath.empty()) return {};
    QFileInfo file(FromUtf8(chmPath));
    const QString base = file.completeBaseName();
    // The suffix counts in either case: "lib.CHM" gives the folder "lib" beside it. A path with
    // another suffix is itself taken as the folder.
    QString folder = file.suffix().compare("chm", Qt::CaseInsensitive) == 0
                         ? file.dir().filePath(base)
                         : file.filePath();
    if (QFileInfo(folder).isDir()) return folder + '/';
    const QString embedded = ":/q3v/help/" + base;
    if (QFileInfo(embedded).isDir()) return embedded + '/';
    return {};
}

void Help::ShowHelp(unsigned context) { ShowPage(help_file_, std::to_string(context) + kContextSuffix); }

void Help::ShowTopic(const std::string& topic) {
    const size_t split = topic.find("::/");
    if (split == std::string::npos) ShowPage(help_file_, topic);
    else ShowPage(topic.substr(0, split), topic.substr(split + 3));
}

bool Help::ShowPage(const std::string& chmPath, const std::string& page) {
    const QString folder = PageFolder(chmPath);
    if (folder.isEmpty()) return false;
    const QString whole = FromUtf8(page);
    const qsizetype hash = whole.indexOf('#');
    const QString name = hash < 0 ? whole : whole.left(hash);
    const QString path = folder + name;
    if (!QFileInfo(path).isFile()) return false;
    // An embedded path ":/q3v/help/x/index.html" becomes "qrc:/q3v/help/x/index.html". The anchor
    // is added separately, since it is no part of the file name tested above.
    QUrl url = path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
    if (hash >= 0) url.setFragment(whole.mid(hash + 1));
    HelpWindow* window = WindowForNow();
    // One help window shows at a time: the one the page goes to.
    if (shown_ && shown_ != window) shown_->hide();
    window->Browser()->setSource(url);
    current_page_ = page;
    shown_ = window;
    // Set again here because sourceChanged fires inside setSource, before current_page_ is
    // updated; on the first show TitleOf would still see it empty and give the caption alone.
    window->setWindowTitle(TitleOf(window));
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

HelpWindow* Help::MakeWindow(QWidget* parent) {
    auto* window = new HelpWindow(parent);
    // A link followed inside the window names its page in the title too.
    QObject::connect(window->Browser(), &QTextBrowser::sourceChanged, window,
                     [this, window] { window->setWindowTitle(TitleOf(window)); });
    return window;
}

HelpWindow* Help::WindowForNow() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The window is reused while the same dialog runs. The QPointer turns null when the dialog
        // deletes its child, so a later dialog gets a fresh one.
        if (!modal_window_ || modal_window_->parentWidget() != modal) modal_window_ = MakeWindow(modal);
        return modal_window_.data();
    }
    if (!window_) window_.reset(MakeWindow(nullptr));
    return window_.get();
}

QString Help::TitleOf(const HelpWindow* window) const {
    QString title = FromUtf8(caption_);
    if (window && !current_page_.empty()) {
        const QString page = window->Browser()->documentTitle();
        if (!page.isEmpty()) title += " - " + page;
    }
    return title;
}

QString Help::CurrentTitle() const { return TitleOf(shown_.data()); }

} // namespace q3v::ui
