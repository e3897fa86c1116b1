/*
 * Runs the common message dialog: one template is filled, trimmed and laid out for the kind and
 * fields the caller sets before DoModal. OnInitDialog looks the kind up and writes the controls,
 * then ApplyLayout measures the text and moves the controls to fit. Clicks, Enter, Esc and a
 * repeated command end in EndDialog, whose code DoModal hands back. The check box state returns to
 * the caller through m_nCheckState. The dialog that was initialised last is also kept in a
 * file-wide pointer for CurrentMessageDialog.
 */
#include "ide/app/windows/message_dlg.h"

#include "ide/app/message_box.h"
#include "ide/app/windows/res/shell_templates.h"
#include "ui/qt/qt_font_metrics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

namespace q3v::ide::app {

namespace {

CMessageDlg* g_current = nullptr;

// Parallel to kButtonCodes: the same index names a button's control and the code DoModal returns
// for it.
constexpr int kButtonIds[] = {kIdcButton1, kIdcButton2, kIdcButton3};
constexpr int kButtonCodes[] = {kMessageDlgButton1, kMessageDlgButton2, kMessageDlgButton3};

QRect ToQt(const DlgRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// Right and bottom are exclusive here, while QRect::right() is left + width - 1. An icon at (10,
// 20) sized 32 by 32 gives right 42 and bottom 52, where QRect::right() would give 41, so the
// edges are computed from the width and height.
DlgRect FromQt(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A label breaks lines at LF; the message's lines end in CR LF.
std::string LabelText(const std::string& text) {
    std::string out;
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR or one
    // at the end of the text stays.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

} // namespace

CMessageDlg* CurrentMessageDialog() {
    return g_current;
}

CMessageDlg::CMessageDlg(QWidget* owner, const ui::FontMetrics* metrics)
    : ui::Dialog(kMessageDlgTemplate, owner), owner_(owner), metrics_(metrics) {}

CMessageDlg::~CMessageDlg() {
    // Compared first, so destroying a dialog that was dropped or never opened leaves another
    // dialog's entry alone.
    if (g_current == this) g_current = nullptr;
}

// Looks the kind up from m_nKind because kind_ is not filled until OnInitDialog, which runs after
// this test.
bool CMessageDlg::DroppedNow() const {
    return FindMessageDlgKind(m_nKind).dropped_while_messages_off && !MessagesShown;
}

int CMessageDlg::DoModal() {
    // Returning before the base class runs means no initialisation: the layout stays empty and
    // CurrentMessageDialog does not change.
    if (DroppedNow()) return kMessageDlgDropped;
    return ui::Dialog::DoModal();
}

bool CMessageDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Everything below, ApplyLayout and the button handlers read kind_, so it is set before any of
    // them.
    kind_ = FindMessageDlgKind(m_nKind);

    ShowItem(kIdcCheck, m_bShowCheckBox);
    if (m_bShowCheckBox) {
        SetItemText(kIdcCheck, std::string(kind_.check_text));
        CheckButton(kIdcCheck, m_nCheckState ? 1 : 0);
    }
    const int buttons = kind_.ButtonCount(m_bShowCheckBox);
    for (int i = 0; i < 3; ++i) {
        // Buttons are used from the first upwards: with a count of 2, indexes 0 and 1 get their
        // labels and index 2 is hidden with its text cleared.
        ShowItem(kButtonIds[i], i < buttons);
        SetItemText(kButtonIds[i], i < buttons ? std::string(kind_.labels[size_t(i)]) : "");
    }
    // The enabled state of this hidden button is the switch OnCancel reads to decide whether Esc
    // closes the dialog.
    EnableItem(kIdcHiddenCancel, !kind_.esc_disabled);
    // A QLabel guesses the format by default, so a message containing something like "<b>" could
    // be rendered as markup instead of shown literally.
    if (auto* message = ItemAs<QLabel>(kIdcMessageText)) message->setTextFormat(Qt::PlainText);
    SetItemText(kIdcMessageText, kind_.supported ? LabelText(m_strText) : std::string());
    SetItemText(kIdcListLabel, std::string(kind_.list_label));
    // The label's text comes after the template is built, so it gets its list as buddy here:
    // a QLabel without one shows the "&" of its mnemonic as it stands.
    if (auto* label = ItemAs<QLabel>(kIdcListLabel)) label->setBuddy(Item(kIdcFileList));
    setWindowTitle("Orvex");
    if (auto* icon = ItemAs<QLabel>(kIdcMessageIcon)) {
        const auto which = kind_.icon == MessageDlgIcon::exclamation
                               ? QStyle::SP_MessageBoxWarning
                               : QStyle::SP_MessageBoxInformation;
        icon->setPixmap(style()->standardIcon(which).pixmap(icon->size()));
    }
    if (auto* list = ItemAs<QListWidget>(kIdcFileList); list && m_bShowFileList)
        for (const std::string& name : m_astrFiles) list->addItem(QString::fromStdString(name));

    ApplyLayout();
    // Done after ApplyLayout, which gives the dialog its final size.
    if (!owner_) CenterWindow(nullptr);
    g_current = this;
    return true;
}

// Gathers the control sizes from the template and the texts from kind_ and the fields, has
// LayOutMessageDlg compute the rectangles, then applies them. Each control is looked up with a
// null test, so one that is absent is skipped.
void CMessageDlg::ApplyLayout() {
    auto* message = ItemAs<QLabel>(kIdcMessageText);
    const ui::QtFontMetrics font_metrics(message ? message->font() : font());
    // Metrics passed to the constructor win over the label's font, which keeps the result
    // independent of installed fonts; the line height below makes the same choice.
    const ui::FontMetrics& metrics = metrics_ ? *metrics_ : font_metrics;

    MessageDlgLayoutInput in;
    // The layout gets the text with its CR LF line ends, not the LF form given to the label. An
    // unsupported kind is measured as empty, matching the label.
    in.text = kind_.supported ? m_strText : std::string();
    if (QWidget* icon = Item(kIdcMessageIcon)) in.icon = FromQt(icon->geometry());
    // A line's height is the font's line spacing: with only its ascent, the lower lines of
    // a longer message would be cut off.
    in.ascent = metrics_ ? metrics_->Height()
                         : QFontMetrics(message ? message->font() : font()).lineSpacing();
    in.show_check = m_bShowCheckBox;
    in.check_text = std::string(kind_.check_text);
    in.show_list = m_bShowFileList;
    in.file_count = int(m_astrFiles.size());
    in.list_label = std::string(kind_.list_label);
    if (QWidget* list = Item(kIdcFileList)) in.list_height = list->height();
    in.button_count = kind_.ButtonCount(m_bShowCheckBox);
    for (size_t i = 0; i < 3; ++i)
        if (QWidget* b = Item(kButtonIds[i])) in.button_width[i] = b->width();
    if (QWidget* b = Item(kIdcButton1)) in.button_height = b->height();
    layout_ = LayOutMessageDlg(in, metrics);

    if (message) message->setGeometry(ToQt(layout_.message));
    if (QWidget* check = Item(kIdcCheck); check && layout_.check_shown)
        check->setGeometry(ToQt(layout_.check));
    ShowItem(kIdcListLabel, layout_.label_shown);
    ShowItem(kIdcFileList, layout_.list_shown);
    if (QWidget* label = Item(kIdcListLabel); label && layout_.label_shown)
        label->setGeometry(ToQt(layout_.label));
    if (QWidget* list = Item(kIdcFileList); list && layout_.list_shown)
        list->setGeometry(ToQt(layout_.list));
    // Only the buttons in use are moved; the hidden ones keep their template position.
    for (size_t i = 0; i < size_t(in.button_count); ++i)
        if (QWidget* b = Item(kButtonIds[i])) b->setGeometry(ToQt(layout_.buttons[i]));
    setFixedSize(layout_.client_width, layout_.client_height);
}

void CMessageDlg::OnButton(int index) {
    // Button 1 stores the check box, button 2 only for kinds that ask for it. Button 3, Esc and
    // the repeated command leave m_nCheckState as the caller set it.
    if (index == 0 || (index == 1 && kind_.button2_stores_check))
        m_nCheckState = IsButtonChecked(kIdcCheck);
    EndDialog(kButtonCodes[index]);
}

bool CMessageDlg::OnCommand(int id, int code) {
    if (code == ui::kBnClicked) {
        for (int i = 0; i < 3; ++i)
            if (id == kButtonIds[i]) {
                OnButton(i);
                return true;
            }
        // Zero means no command was given. A match ends the dialog with the command id itself, so
        // the caller can tell this answer from a button's code.
        if (kind_.answers_repeat_command && m_nRepeatCommand != 0 && id == m_nRepeatCommand) {
            EndDialog(id);
            return true;
        }
    }
    return ui::Dialog::OnCommand(id, code);
}

// Enter presses no button of its own: the default button (1) takes it.
void CMessageDlg::OnOK() {
    // A kind without buttons has no default to press, so Enter leaves the dialog open.
    if (kind_.ButtonCount(m_bShowCheckBox) > 0) OnButton(0);
}

// Esc: the hidden cancel button, where it is enabled.
void CMessageDlg::OnCancel() {
    if (QWidget* cancel = Item(kIdcHiddenCancel); cancel && cancel->isEnabled())
        EndDialog(kMessageDlgEsc);
}

// F1 is consumed here.
void CMessageDlg::ShowHelp() {}

} // namespace q3v::ide::app
