// The setup menu: one fixed window offering up to four installers from the command list as
// check boxes; runs the ticked ones one after the other, each only once the one before has
// ended, and opens the product's read-me page.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <string>

#include "install/setupmenu/command_list.h"

namespace q3v::setupmenu {

// The menu's messages, by the number a scenario answers them with.
enum SetupMessage : int {
    kMsgCompleted = 1,
    kMsgNoCommandList = 2,
    kMsgCannotStart = 3,
};

class CSetupMenu : public QWidget {
    Q_OBJECT

  public:
    // `folder`: the program's own folder, where "cmdlist" and "readme.html" lie.
    explicit CSetupMenu(std::string folder, QWidget* parent = nullptr);

    // Reads the command list and fills the boxes; false (after its message) when the list
    // cannot be read, and the menu is then not to be shown.
    bool LoadCommandList();
    void UpdateRunButton();
    void RunInstallers();
    void ShowReadme();
    void CloseMenu();

    QCheckBox* check(int i) const { return checks_.at(i); }
    QPushButton* run_button() const { return run_; }
    QPushButton* readme_button() const { return readme_; }
    QPushButton* close_button() const { return close_; }
    const CommandList& list() const { return list_; }
    // Set when a command could not be started: the program ends.
    bool failed() const { return failed_; }

  signals:
    // The window has closed: the program ends.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool Shown(int i) const { return !checks_[i]->isHidden(); }
    // Starts record i and waits for its end; false when it could not be started.
    bool RunOne(int i);

    std::string folder_;
    CommandList list_;
    std::array<QCheckBox*, kCheckBoxes> checks_{};
    QPushButton* run_ = nullptr;
    QPushButton* readme_ = nullptr;
    QPushButton* close_ = nullptr;
    bool running_ = false;
    bool failed_ = false;
};

} // namespace q3v::setupmenu
