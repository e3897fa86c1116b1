/*
 * Lets the user edit a comment format and accepts it only when it holds exactly one placeholder.
 * The text travels between m_format and the edit through DoDataExchange, while OnChangeComment
 * keeps OK disabled for an empty edit. OnOK counts the placeholders and either prompts and stays
 * open or hands over to the base class. RunCommentSymbolDlg wraps this in one modal call.
 */
#include "ide/tools/windows/comment_symbol_dlg.h"

#include "ide/tools/comment_format.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ui/core/prompt.h"

#include <QLineEdit>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

inline constexpr int kMsgTwoPlaceholders = 2055; // E1012
inline constexpr int kMsgNoPlaceholder = 2072;   // E1011

const ui::DialogTemplate kCommentSymbolTemplate = {
    .id = kIddCommentSymbol,
    .caption = "ｺﾒﾝﾄ記号のﾕｰｻﾞｰ設定",
    .cx = 236,
    .cy = 100,
    .controls = {
        {-1, ControlKind::Static, "ｺﾒﾝﾄ(&C)", {7, 9, 34, 8}},
        {kIdcCommentFormat, ControlKind::Edit, "", {44, 7, 120, 12}},
        {-1, ControlKind::Static, "指定できるｺﾒﾝﾄは16文字までです.", {7, 28, 160, 8}},
        {-1, ControlKind::Static, "前後をｺﾒﾝﾄ記号ではさむ場合 (/*  */など) は,", {7, 42, 170, 8}},
        {-1, ControlKind::Static, "/* %s */ と記述します.", {7, 54, 160, 8}},
        {-1, ControlKind::Static, "Orvexは, %s の部分に文字列を挿入します.", {7, 68, 170, 8}},
        {1, ControlKind::DefButton, "OK", {179, 6, 50, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {179, 24, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {179, 42, 50, 14}},
    }};

} // namespace

CCommentSymbolDlg::CCommentSymbolDlg(QWidget* parent) : CQlwDialog(kCommentSymbolTemplate, parent) {
    RegisterSourceToolStrings();
    OnNotify(kIdcCommentFormat, ui::kEnChange, [this] { OnChangeComment(); });
}

bool CCommentSymbolDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    // Set before UpdateData fills the edit, since a QLineEdit also cuts text set by code at its
    // maximum length.
    if (auto* edit = ItemAs<QLineEdit>(kIdcCommentFormat)) edit->setMaxLength(kCommentFormatMax);
    UpdateData(false);
    // Sets the OK button for the initial text, so an empty format starts with OK disabled.
    OnChangeComment();
    CenterWindow();
    return true;
}

void CCommentSymbolDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxText(dx, kIdcCommentFormat, m_format);
}

bool CCommentSymbolDlg::SetItemText(int id, const std::string& utf8) {
    const bool done = CQlwDialog::SetItemText(id, utf8);
    // Updates OK directly, without depending on the edit to send a change notification for text
    // set by code.
    if (id == kIdcCommentFormat) OnChangeComment();
    return done;
}

void CCommentSymbolDlg::OnChangeComment() { EnableItem(1, !ItemText(kIdcCommentFormat).empty()); }

void CCommentSymbolDlg::OnOK() {
    const int count = CountCommentPlaceholders(ItemText(kIdcCommentFormat));
    if (count != 1) {
        ui::Prompt(count == 0 ? kMsgNoPlaceholder : kMsgTwoPlaceholders, {},
                   ui::kMbOk | ui::kMbIconExclamation);
        FocusEditSelectAll(kIdcCommentFormat);
        return;
    }
    CQlwDialog::OnOK();
}

bool RunCommentSymbolDlg(QWidget* parent, std::string& format, unsigned help_topic) {
    CCommentSymbolDlg dlg(parent);
    dlg.m_format = format;
    dlg.set_help_context(help_topic);
    if (dlg.DoModal() != ui::kIdOk) return false;
    format = dlg.m_format;
    return true;
}

} // namespace q3v::ide::tools
