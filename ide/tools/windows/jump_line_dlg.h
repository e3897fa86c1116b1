// CJumpLineDlg: jump to a line number of the document. OK is on exactly while the leading
// digits give a line from 1 to 2,097,152; the arrows step through 1 .. line count, wrapping.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <string>

namespace q3v::ide::tools {

inline constexpr int kJumpLineMax = 0x200000;
inline constexpr unsigned kJumpLineHelpTopic = 5160;

// The number the leading decimal digits (at most 9) of `text` give; 0 for none.
int LeadingLineNumber(const std::string& text);

class CJumpLineDlg : public CQlwDialog {
    Q_OBJECT

public:
    // `lineCount` is the document's number of lines.
    CJumpLineDlg(int lineCount, QWidget* owner = nullptr);

    std::string m_line;
    int m_lineCount = 0;
    // The line chosen with OK, limited to the line count.
    int m_chosen = 0;

    void SpinUp();
    void SpinDown();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void UpdateOk();
    void Step(int delta);
};

} // namespace q3v::ide::tools
