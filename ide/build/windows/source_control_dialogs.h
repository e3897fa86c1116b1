// The version-control dialogs: the CVS command dialogs (update, log, status: a file and an
// editable command line with its history; commit adds the log message) and the SourceSafe
// check-in dialog (the files to check in, keep checked out, the comment). The CVS dialogs
// hand the finished command to `execute` and store the history on OK.
#pragma once

#include "ide/build/cvs_commands.h"
#include "ide/util/windows/qlw_dialog.h"

#include <functional>
#include <string>
#include <vector>

class CCheckListBoxEx;

namespace q3v::ide::build {

inline constexpr int kCvsDlgId = 760;
inline constexpr int kCvsCommitDlgId = 761;
inline constexpr int kVssCheckInDlgId = 762;

inline constexpr int kIdcCvsFile = 1301;
inline constexpr int kIdcCvsCommand = 1302;
inline constexpr int kIdcCvsMessage = 1303;
inline constexpr int kIdcVssFiles = 1310;
inline constexpr int kIdcVssKeep = 1311;
inline constexpr int kIdcVssComment = 1312;
inline constexpr int kIdcVssSelectAll = 1313;
inline constexpr int kIdcVssDifference = 1314;

extern const ui::DialogTemplate kCvsTemplate;
extern const ui::DialogTemplate kCvsCommitTemplate;
extern const ui::DialogTemplate kVssCheckInTemplate;

// Runs a finished command (the engine's hand-over); what ExecuteCvs answers.
using CvsExecute = std::function<bool(const CvsCommand& command)>;

class CCvsDlg : public CQlwDialog {
    Q_OBJECT
public:
    CCvsDlg(std::string target, CvsExecute execute, QWidget* parent = nullptr);

    const std::string& command_word() const { return m_strCommand; }
    const std::string& target_file() const { return m_strFile; }

protected:
    CCvsDlg(const ui::DialogTemplate& tmpl, const char* caption, unsigned help, const char* word,
            std::string target, CvsExecute execute, QWidget* parent);
    bool OnInitDialog() override;
    void OnOK() override;
    // Fills the combo box from the word's history, else puts the default line in its edit.
    void InitCommandCombo(const std::string& word, const std::string& defaultLine);
    // The combo box's typed text and its list.
    std::string CommandText() const;
    std::vector<std::string> ListedLines() const;

    std::string m_strFile;
    std::string m_strCommand;
    CvsExecute execute_;

private:
    const char* caption_;
};

// Help topics of the update, commit, log and status dialogs.
inline constexpr unsigned kCvsUpdateHelp = 5620;
inline constexpr unsigned kCvsCommitHelp = 5630;
inline constexpr unsigned kCvsLogHelp = 5640;
inline constexpr unsigned kCvsStatusHelp = 5650;

class CCvsUpdateDlg : public CCvsDlg {
    Q_OBJECT
public:
    CCvsUpdateDlg(std::string target, CvsExecute execute, QWidget* parent = nullptr)
        : CCvsDlg(kCvsTemplate, "CVS ｱｯﾌﾟﾃﾞｰﾄ", kCvsUpdateHelp, "update", std::move(target), std::move(execute), parent) {}
};

class CCvsLogDlg : public CCvsDlg {
    Q_OBJECT
public:
    CCvsLogDlg(std::string target, CvsExecute execute, QWidget* parent = nullptr)
        : CCvsDlg(kCvsTemplate, "CVS ﾛｸﾞ", kCvsLogHelp, "log", std::move(target), std::move(execute), parent) {}
};

class CCvsStatusDlg : public CCvsDlg {
    Q_OBJECT
public:
    CCvsStatusDlg(std::string target, CvsExecute execute, QWidget* parent = nullptr)
        : CCvsDlg(kCvsTemplate, "CVS ｽﾃｰﾀｽ", kCvsStatusHelp, "status", std::move(target), std::move(execute), parent) {}
};

class CCvsCommitDlg : public CCvsDlg {
    Q_OBJECT
public:
    CCvsCommitDlg(std::string target, CvsExecute execute, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

class CVssCheckInDlg : public CQlwDialog {
    Q_OBJECT
public:
    CVssCheckInDlg(std::vector<std::string> paths, QWidget* parent = nullptr);

    // After OK: the ticked paths in order, the keep flag and the comment.
    std::vector<std::string> m_paths;
    int m_keepCheckedOut = 0;
    std::string m_comment;

    CCheckListBoxEx* Files() const { return files_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CCheckListBoxEx* files_ = nullptr;
};

} // namespace q3v::ide::build
