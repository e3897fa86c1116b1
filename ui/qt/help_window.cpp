#include "ui/qt/help_window.h"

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

Help::~Help() { SetHelpService(previous_); }

QString Help::PageFolder(const std::string& chmPath) {
    if (chmPath.empty()) return {};
    QFileInfo file(FromUtf8(chmPath));
    const QString base = file.completeBaseName();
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
    QUrl url = path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
    if (hash >= 0) url.setFragment(whole.mid(hash + 1));
    if (!window_) {
        window_ = std::make_unique<HelpWindow>();
        // A link followed inside the window names its page in the title too.
        QObject::connect(window_->Browser(), &QTextBrowser::sourceChanged, window_.get(),
                         [this] { window_->setWindowTitle(CurrentTitle()); });
    }
    window_->Browser()->setSource(url);
    current_page_ = page;
    window_->setWindowTitle(CurrentTitle());
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

QString Help::CurrentTitle() const {
    QString title = FromUtf8(caption_);
    if (window_ && !current_page_.empty()) {
        const QString page = window_->Browser()->documentTitle();
        if (!page.isEmpty()) title += " - " + page;
    }
    return title;
}

} // namespace q3v::ui
