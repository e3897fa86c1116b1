// Two small dialogs of the shell: the list of every command with its keys (Help > Shortcut
// keys), and the one-line command entry the build settings' pages add commands with.
#pragma once

#include "ide/app/shortcut_list.h"
#include "ide/util/windows/qlw_dialog.h"

#include <string>
#include <vector>

namespace q3v::ide::app {

inline constexpr int kShortcutListDlgId = 428;
inline constexpr int kIdcShortcutList = 1298;
inline constexpr unsigned kShortcutListHelp = 5600;
inline constexpr int kAddCommandDlgId = 687;
inline constexpr int kIdcCommandLine = 1383;
inline constexpr unsigned kAddCommandHelp = 5420;
inline constexpr int kMaxCommandLine = 127;
inline constexpr int kEditCommandDlgId = 722;
inline constexpr unsigned kEditCommandHelp = 5425;

extern const ui::DialogTemplate kShortcutListTemplate;
extern const ui::DialogTemplate kAddCommandTemplate;
extern const ui::DialogTemplate kEditCommandTemplate;

class CShortcutKeyListDlg : public CQlwDialog {
    Q_OBJECT
public:
    // The rows are built here, from the keys and macros of this moment.
    CShortcutKeyListDlg(std::span<const macro::RegisteredMacro> macros, const macro::ShortcutTable& keys,
                        QWidget* parent = nullptr);
    const std::vector<SHORTCUTROW>& rows() const { return rows_; }

protected:
    bool OnInitDialog() override;

private:
    void FillList();
    std::vector<SHORTCUTROW> rows_;
};

class CAddCommandDlg : public CQlwDialog {
    Q_OBJECT
public:
    explicit CAddCommandDlg(QWidget* parent = nullptr);
    std::string m_command; // read after OK

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

// The one-line command editor of the build settings' pages: starts with m_strCommand, OK
// only while the text is not empty.
class CEditCommandDlg : public CQlwDialog {
    Q_OBJECT
public:
    explicit CEditCommandDlg(QWidget* parent = nullptr);
    std::string m_strCommand;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide::app
