// COpenLevelDlg and CCloseLevelDlg ask for a layer level (1 to 127) for the commands that
// open or close the layers down to it, optionally only below the caret line.
// CWhatsNewDlg shows the changes of this release once after an update.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <QFont>

#include <string>

namespace q3v::ide::tools {

inline constexpr int kIddOpenLevel = 130;
inline constexpr int kIddCloseLevel = 177;
inline constexpr int kIddWhatsNew = 601;
inline constexpr int kIdcLevel = 1157;
inline constexpr int kIdcBelowCaret = 1159;
inline constexpr int kIdcWhatsNewTitle = 1176;
inline constexpr int kIdcWhatsNewText = 1374;
inline constexpr int kMinLevel = 1, kMaxLevel = 127;

class CLevelDlg : public CQlwDialog {
    Q_OBJECT

public:
    int m_level = 1;
    int m_belowCaret = 0;

protected:
    CLevelDlg(bool open, QWidget* owner);
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

class COpenLevelDlg : public CLevelDlg {
    Q_OBJECT

public:
    explicit COpenLevelDlg(QWidget* owner = nullptr) : CLevelDlg(true, owner) {}
};

class CCloseLevelDlg : public CLevelDlg {
    Q_OBJECT

public:
    explicit CCloseLevelDlg(QWidget* owner = nullptr) : CLevelDlg(false, owner) {}
};

class CWhatsNewDlg : public CQlwDialog {
    Q_OBJECT

public:
    explicit CWhatsNewDlg(QWidget* owner = nullptr);
    // The changes of this release, one paragraph per change (UTF-8).
    std::string m_text;

protected:
    bool OnInitDialog() override;

private:
    QFont m_font;
};

} // namespace q3v::ide::tools
