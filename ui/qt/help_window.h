// ui::Help: the process's help service on a help window with a QTextBrowser. A help file
// "x.chm" stands for the page folder "x/" beside it; a context number n is the page
// "n.html" there, a topic "x.chm::/page.html#a" the page "page.html#a", "index.html" the
// contents. A page folder that is not on disk is looked for among the embedded pages
// ":/q3v/help/x/". The window's title is "<caption> - <the page's title>", so a reader (and
// a scenario's `expect title`) sees which topic shows. A modal dialog blocks every window but
// its own, so help asked for while one runs shows in a help window of that dialog's, which
// can be read and followed and goes when the dialog goes.
#pragma once

#include "ui/core/services.h"
#include "ui/qt/export.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

class QTextBrowser;

namespace q3v::ui {

class Q3V_UI_API HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

class Q3V_UI_API Help : public HelpService {
public:
    // Installs itself as the help service while it lives; `caption` heads the window title.
    explicit Help(std::string caption = "Help");
    ~Help() override;
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // The file context numbers and bare page names refer to.
    void SetHelpFile(const std::string& chmPath) { help_file_ = chmPath; }
    const std::string& HelpFile() const { return help_file_; }

    void ShowHelp(unsigned context) override;
    // "x.chm::/page.html#a", or a page of the help file ("index.html").
    void ShowTopic(const std::string& topic) override;
    // A page of a given help file; false (nothing shown) when the page does not exist.
    bool ShowPage(const std::string& chmPath, const std::string& page);

    // The page folder of a help file: "x.chm" -> "x/" on disk when it exists, else the
    // embedded ":/q3v/help/x/"; empty when neither exists.
    static QString PageFolder(const std::string& chmPath);
    // Whether the help file's pages exist (on disk or embedded).
    static bool HelpFileExists(const std::string& chmPath) { return !PageFolder(chmPath).isEmpty(); }

    // The window the page last shown is in (made on the first show; null once a modal
    // dialog's window has gone with its dialog), that page ("" none) and its title.
    HelpWindow* Window() const { return shown_.data(); }
    const std::string& CurrentPage() const { return current_page_; }
    QString CurrentTitle() const;

private:
    // The window for a page now: the modal dialog's own while one runs, else the main one.
    HelpWindow* WindowForNow();
    HelpWindow* MakeWindow(QWidget* parent);
    QString TitleOf(const HelpWindow* window) const;

    std::string caption_;
    std::string help_file_;
    std::string current_page_;
    std::unique_ptr<HelpWindow> window_;
    QPointer<HelpWindow> modal_window_;
    QPointer<HelpWindow> shown_;
    HelpService* previous_;
};

} // namespace q3v::ui
