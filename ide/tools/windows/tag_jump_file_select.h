// CTagJumpQlwFileSelect: the file dialog of the tag jump that asks for the layered document a
// generated source came from. Below the dialog's own controls a button "ｿｰｽ･ﾌｧｲﾙ(&S)" ends it
// as cancelled and tells the caller to open the source itself.
#pragma once

#include "ide/util/windows/qlw_file_open_dlg.h"

#include <string>

namespace q3v::ide::tools {

inline constexpr int kIddTagJumpFileSelect = 427;
inline constexpr int kIdcTagJumpSourceFile = 1012;
inline constexpr int kIdcTagJumpPlaceholder = 1119;

class CTagJumpQlwFileSelect : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    CTagJumpQlwFileSelect(bool open, const std::string& defaultExt, const std::string& fileName,
                          unsigned flags, const std::string& filter, QWidget* owner = nullptr);

    // The source-file button ended the dialog.
    bool m_sourceFile = false;

protected:
    void OnInitDialog() override;

private:
    void OnSourceFile();
};

// The tag jump's choice of the layered document: the dialog again (at most 260 times) until
// a file with the extension "qlw" (any case) is chosen or the source-file button pressed.
// 1 chosen (`chosen` its path), 2 open the source, 0 cancelled.
enum : int { kQlwFileCancelled = 0, kQlwFileChosen = 1, kQlwFileOpenSource = 2 };
int ChooseQlwFileForTagJump(QWidget* owner, std::string& chosen);

} // namespace q3v::ide::tools
