// CCommentSymbolDlg edits the user's comment format: at most 16 characters holding exactly
// one "%s", where the caller later inserts a path (for example "/* %s */").
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <string>

class QWidget;

namespace q3v::ide::tools {

inline constexpr int kIddCommentSymbol = 420;
inline constexpr int kIdcCommentFormat = 1292;
inline constexpr int kCommentFormatMax = 16;
// Help topic of the rename dialogs, the usual callers.
inline constexpr unsigned kHelpCommentSymbol = 5080;

class CCommentSymbolDlg : public CQlwDialog {
    Q_OBJECT

public:
    explicit CCommentSymbolDlg(QWidget* parent = nullptr);
    // The format: set by the caller before the dialog runs, read back after OK.
    std::string m_format;
    // A text put into the edit counts as a change of it, as a typed one does.
    bool SetItemText(int id, const std::string& utf8) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnChangeComment();
};

// Runs the dialog modally with `format` as its initial text. On OK `format` holds the
// confirmed text and the result is true; on Cancel `format` is left unchanged.
bool RunCommentSymbolDlg(QWidget* parent, std::string& format,
                         unsigned help_topic = kHelpCommentSymbol);

} // namespace q3v::ide::tools
