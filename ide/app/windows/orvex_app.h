// The environment's application object as far as it is built: the application level of the
// command route with Help > About and the exit of the program.
#pragma once

#include "ide/app/about_info.h"
#include "ui/qt/win_app.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace q3v::ide::app {

// The File menu's commands as the editor windows carry them out.
class FileCommandSink {
public:
    virtual ~FileCommandSink() = default;
    virtual void FileNew() = 0;
    virtual void FileOpen() = 0;
    virtual void FileClose() = 0;
    virtual void FileSave() = 0;
    virtual void FileSaveAs() = 0;
    // An editor window is active: Close, Save and Save As have a document to act on.
    virtual bool HasActiveDocument() = 0;
};

class COrvexApp : public ui::WinApp {
    Q_OBJECT
public:
    explicit COrvexApp(QApplication& app);

    void SetMainWindow(QWidget* window) { main_window_ = window; }
    QWidget* MainWindow() const { return main_window_; }

    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    // 57664: the About dialog, modal, with its help topic.
    void OnAppAbout();
    // 57665: closes the main window, which ends the program.
    void OnAppExit();

    void SetFileCommands(FileCommandSink* sink) { files_ = sink; }
    // The active project the About box shows; none: no project.
    void SetAboutProject(const AboutProject* project) { project_ = project; }
    // Further application-level commands, asked after the application's own table.
    void AddCommandTarget(ui::CommandTarget* target) { targets_.push_back(target); }
    void OnFileNew();
    void OnFileOpen();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateDocumentCommand(ui::CmdUI& cmd);

    static constexpr unsigned kAboutHelpContext = 5610;

private:
    static const ui::CommandEntry<COrvexApp> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<COrvexApp>> CommandTable();
private:
    QPointer<QWidget> main_window_;
    FileCommandSink* files_ = nullptr;
    const AboutProject* project_ = nullptr;
    std::vector<ui::CommandTarget*> targets_;
};

} // namespace q3v::ide::app
