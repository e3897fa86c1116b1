// CMessageDlg: the environment's own message dialog, for questions the message box cannot
// ask: a "do not show again" check box, a list of names under the text, a Debug button, a
// third button, and a question the shortcut of the command that raised it also answers.
// One template serves every use; the layout follows the text.
//
//   CMessageDlg dlg(frame);
//   dlg.m_nKind = 2181;
//   dlg.m_strText = text;
//   dlg.m_bShowFileList = true;
//   dlg.m_astrFiles = missing;
//   if (dlg.DoModal() == kMessageDlgButton1) ...
#pragma once

#include "ide/app/message_dlg_kinds.h"
#include "ide/app/message_dlg_layout.h"
#include "ui/qt/dialog.h"

#include <string>
#include <vector>

namespace q3v::ide::app {

class CMessageDlg : public ui::Dialog {
    Q_OBJECT
public:
    // Without an owner the dialog is centred on the screen. `metrics` (tests) lays the
    // dialog out on fixed metrics instead of its fonts'.
    explicit CMessageDlg(QWidget* owner = nullptr, const ui::FontMetrics* metrics = nullptr);
    ~CMessageDlg() override;

    // 10, 11, 12 for buttons 1-3; 2 for Esc where it works; m_nRepeatCommand for kind 2
    // answered by that command; 0 at once for kinds 2181 and 2206 while messages are off.
    int DoModal();

    bool m_bShowCheckBox = false;
    bool m_bShowFileList = false;
    int m_nKind = 0;
    std::string m_strText;
    std::vector<std::string> m_astrFiles;
    int m_nCheckState = 0;
    int m_nRepeatCommand = 0;

    // The layout computed when the dialog opened.
    const MessageDlgLayout& layout() const { return layout_; }
    const MessageDlgKind& kind() const { return kind_; }

    // A command id delivered to the dialog (the key pre-translation posts a search or jump
    // shortcut's command here) or a control's notification.
    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowHelp() override;

private:
    bool DroppedNow() const;
    void OnButton(int index);
    void ApplyLayout();

    QWidget* owner_;
    const ui::FontMetrics* metrics_;
    MessageDlgKind kind_;
    MessageDlgLayout layout_;
};

// The message dialog that is up, from its initialisation until it is destroyed (nullptr:
// none).
CMessageDlg* CurrentMessageDialog();

} // namespace q3v::ide::app
