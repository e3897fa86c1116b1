// CKeywordGroupDlg: the search text and settings of a keyword grouping, started on the active
// editor document into the document itself (OK) or into its grouping window (1267).
#pragma once

#include "ide/tools/keyword_grouping.h"
#include "ide/util/windows/qlw_dialog.h"

#include <string>

namespace q3v::ide::tools {

inline constexpr int kIddKeywordGroup = 134;
inline constexpr int kIdcGroupText = 1253;
inline constexpr int kIdcGroupAnd = 1260;
inline constexpr int kIdcGroupOr = 1261;
inline constexpr int kIdcParagraphOn = 1017;
inline constexpr int kIdcParagraphOff = 1018;
inline constexpr int kIdcParagraphGroup = 1303;
inline constexpr int kIdcAfterColor = 1019;
inline constexpr int kIdcAfterDelete = 1020;
inline constexpr int kIdcAfterNothing = 1021;
inline constexpr int kIdcAfterGroup = 1225;
inline constexpr int kIdcGroupMatchCase = 1262;
inline constexpr int kIdcGroupWidth = 1036;
inline constexpr int kIdcRestoreFirst = 1257;
inline constexpr int kIdcGroupRegex = 1037;
inline constexpr int kIdcColorOnly = 1011;
inline constexpr int kIdcToWindow = 1267;
inline constexpr unsigned kKeywordGroupHelpTopic = 5120;
inline constexpr int kGroupTextLimit = 200;

extern const ui::DialogTemplate kKeywordGroupTemplate;

class CKeywordGroupDlg : public CQlwDialog {
    Q_OBJECT

public:
    CKeywordGroupDlg(CSearchEngine& engine, GroupingHost& host, QWidget* owner = nullptr);

    // Text from the box's list selection or from the box.
    void UpdateControls(bool fromList = false);
    // 1 when the grouping was done.
    int RunGrouping(bool toWindow);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string BoxText(bool fromList) const; // CP932

    CSearchEngine& m_engine;
    GroupingHost& m_host;
    bool m_readOnly = false;
    CQuilloDocCore* m_source = nullptr;
};

} // namespace q3v::ide::tools
