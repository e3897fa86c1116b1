// CSourceJumpDlg: jump to a line of one member file of a multi-file document. The combo box
// lists the member files (full paths with "ﾊﾟｽ名も表示" ticked, else the names only); the
// path choice is kept in "SourceJump\WithPath" from one run to the next.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <string>
#include <vector>

class CRegistry;

namespace q3v::ide::tools {

inline constexpr int kIddSourceJump = 527;
inline constexpr int kIdcSourceFile = 1006;
inline constexpr int kIdcSourceLine = 1366;
inline constexpr int kIdcSourceWithPath = 1001;
inline constexpr unsigned kSourceJumpHelpTopic = 5170;

class CSourceJumpDlg : public CQlwDialog {
    Q_OBJECT

public:
    // `registry`: the environment's settings root (null: none read or written).
    explicit CSourceJumpDlg(CRegistry* registry, QWidget* owner = nullptr);

    // The member file paths (UTF-8), the selected index, the line entered and the path
    // choice.
    std::vector<std::string> m_paths;
    int m_index = -1;
    int m_line = 1;
    int m_withPath = 0;

    // Selects the first member whose path equals `name` ignoring case, else the first.
    void SelectFileByName(const std::string& name);
    // The selected path, "" when none.
    std::string GetSelectedFile() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void FillList();
    void OnWithPath();

    CRegistry* m_registry;
};

} // namespace q3v::ide::tools
