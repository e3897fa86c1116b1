/*
 * Runs the print options dialog and the header and footer dialog opened from it. On opening,
 * settings are read from the document, its first view and its buffer into controls and member
 * copies; font and header changes touch only those copies, and StoreOptions writes them back when
 * the dialog ends by OK or Preview. The header and footer dialog works on a second set of copies,
 * handed back only on OK. Fonts, wrapping and the header and footer switch belong to the view,
 * header and footer contents to the buffer, range, numbering and layer options to the document.
 */
#include "ide/view/windows/quillo_print_dlg.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/font_dlg.h"
#include "ide/view/windows/res/print_templates.h"
#include "ide/util/windows/header_field_button.h"
#include "ui/core/string_table.h"
#include "ui/qt/print_dialog.h"
#include "ui/qt/print_job.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTimer>
#include <QToolTip>

namespace q3v::ide {

namespace {

// Each tip stands twice, the English text at the Japanese id plus 10000; the dialog itself asks
// only for the lower id.
const ui::StringEntry kStrings[] = {
    {500, "ﾍﾟｰｼﾞ番号の挿入"}, {10500, "Insert the page number"},
    {501, "日付の挿入"},      {10501, "Insert the date"},
    {502, "時間の挿入"},      {10502, "Insert the time"},
    {503, "ﾌｧｲﾙ名の挿入"},    {10503, "Insert the file name"},
    {481, "ｿｰｽ･ﾌｧｲﾙ名の挿入"}, {10481, "Insert the source file name"},
};

void RegisterTips() {
    // The comma expression makes the registration part of a static's initialisation, so it runs
    // once however many dialogs are constructed.
    static const bool once = (ui::RegisterStrings(kStrings), true);
    (void)once;
}

// The field buttons of the header, then of the footer, in field order (%p %d %t %f %s).
constexpr int kFieldButtons[10] = {1212, 1214, 1013, 1213, 1371, 1215, 1216, 1217, 1218, 1015};
// Indexed by slot % 5, so header slot 2 and footer slot 7 share tip 502.
constexpr int kFieldTips[5] = {500, 501, 502, 503, 481};

// The label and edit of a header or footer and where they stand (dialog units).
struct PageTextPlace {
    int labelId, editId, comboId;
    const char* label;
    ui::DialogRect labelRect, editRect;
};
constexpr PageTextPlace kHeaderPlace = {1352, 1211, 1223, "ﾍｯﾀﾞ内容(&D) :", {14, 19, 42, 12}, {58, 16, 163, 15}};
constexpr PageTextPlace kFooterPlace = {1353, 1014, 1007, "ﾌｯﾀ内容(&F) :", {14, 121, 42, 12}, {58, 118, 163, 15}};

} // namespace

// Whole points only: the division drops the tenths, so 120 and 125 both read "12 point".
std::string PointText(int tenths) { return std::to_string(tenths / 10) + " point"; }

// Leading spaces are skipped and reading stops at the first other character: "  12a" gives 12,
// while "-3" and an empty text give 127.
int ParseLevelLimit(const std::string& text) {
    // The cut to 8 characters also bounds the value at 99999999, which an int holds, so the loop
    // needs no overflow check.
    const std::string head = text.substr(0, 8);
    size_t i = 0;
    while (i < head.size() && head[i] == ' ') ++i;
    int value = 0;
    bool digits = false;
    for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i) {
        value = value * 10 + (head[i] - '0');
        digits = true;
    }
    return digits ? value : 127;
}

// --- header and footer ---

CHeaderFooterDlg::CHeaderFooterDlg(QWidget* parent)
    : CQlwDialog(kHeaderFooterDlgTemplate, parent),
      m_editFont(QStringLiteral("ＭＳ Ｐゴシック"), 12), m_labelFont(QStringLiteral("ＭＳ Ｐゴシック"), 9) {
    // Must come before OnInitDialog, which loads the tips by id.
    RegisterTips();
    set_help_context(kHelpHeaderFooter);
    // Alignment is fixed when an edit is built, so a new position in the combo box means building
    // the edit again.
    OnNotify(1223, ui::kCbnSelChange, [this] { RebuildEdit(false); });
    OnNotify(1007, ui::kCbnSelChange, [this] { RebuildEdit(true); });
    OnNotify(1012, ui::kBnClicked, [this] { OnFont(false); });
    OnNotify(1023, ui::kBnClicked, [this] { OnFont(true); });
}

CHeaderFooterDlg::~CHeaderFooterDlg() = default;

bool CHeaderFooterDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    for (int slot = 0; slot < 10; ++slot) {
        auto* b = new CHeaderFieldButton;
        // A button that cannot take over its control is still owned here and is deleted; the
        // remaining slots go on without it.
        if (!SubclassItem(kFieldButtons[slot], b)) {
            delete b;
            continue;
        }
        b->setText(QString::fromLatin1(CHeaderFieldButton::FieldCode(slot)));
        b->SetFieldButton(slot, this);
        b->setToolTip(QString::fromStdString(
            std::string(ui::LoadString(kFieldTips[slot % 5]).value_or(""))));
    }
    // A stored position outside 0 to 2 is pulled to the nearest choice, 5 to 2 for example, so the
    // combo box has a valid selection.
    if (auto* c = ItemAs<QComboBox>(1223)) c->setCurrentIndex(std::clamp(m_header.position, 0, 2));
    if (auto* c = ItemAs<QComboBox>(1007)) c->setCurrentIndex(std::clamp(m_footer.position, 0, 2));
    SetItemText(1211, m_header.text);
    SetItemText(1014, m_footer.text);
    // RebuildEdit takes the alignment from the combo box and the text from the old edit, so both
    // had to be filled first. Each call also moves the focus to its own edit, which is why the
    // header edit is focused again below.
    RebuildEdit(false);
    RebuildEdit(true);
    UpdateData(false);
    ShowFonts();
    // The header text has the focus first.
    if (QWidget* e = Item(1211)) e->setFocus();
    return false;
}

void CHeaderFooterDlg::ShowFonts() {
    SetItemText(1341, m_header.face);
    SetItemText(1342, PointText(m_header.size));
    SetItemText(1343, m_footer.face);
    SetItemText(1344, PointText(m_footer.size));
}

void CHeaderFooterDlg::RebuildEdit(bool footer) {
    const PageTextPlace& place = footer ? kFooterPlace : kHeaderPlace;
    auto* combo = ItemAs<QComboBox>(place.comboId);
    const int position = combo ? combo->currentIndex() : 0;
    // Read before the new edit takes over the id, because that one starts out empty.
    const std::string text = ItemText(place.editId);
    auto* label = new QLabel(QString::fromUtf8(place.label));
    label->setFont(m_labelFont);
    SubclassItem(place.labelId, label);
    label->setText(QString::fromUtf8(place.label));
    auto* edit = new QLineEdit;
    edit->setFrame(true);
    // A text longer than the limit is cut to it when set below.
    edit->setMaxLength(kMaxText);
    edit->setAlignment(position == 1 ? Qt::AlignHCenter : position == 2 ? Qt::AlignRight : Qt::AlignLeft);
    SubclassItem(place.editId, edit);
    edit->setFont(m_editFont);
    edit->setText(QString::fromStdString(text));
    label->setBuddy(edit);
    edit->show();
    label->show();
    edit->setFocus();
    edit->deselect();
}

// One table serves both directions: UpdateData(false) fills the controls, UpdateData(true) reads
// them back. Positions and fonts are not in it; OnOK reads the positions and OnFont sets the
// fonts.
void CHeaderFooterDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, 1210, m_footer.rule);
    ui::DdxCheck(dx, 1209, m_header.rule);
    ui::DdxText(dx, 1014, m_footer.text);
    ui::DdxText(dx, 1211, m_header.text);
    ui::DdxCheck(dx, 1009, m_footer.fullPath);
    ui::DdxCheck(dx, 1001, m_header.fullPath);
    ui::DdxCheck(dx, 1011, m_footer.sourceFullPath);
    ui::DdxCheck(dx, 1370, m_header.sourceFullPath);
}

void CHeaderFooterDlg::OnFont(bool footer) {
    // A reference, so an accepted font goes straight into this dialog's copy; the print dialog
    // sees it only if this dialog also ends with OK.
    PageTextCopy& c = footer ? m_footer : m_header;
    CFontDlg dlg(c.face, c.size, false, this);
    dlg.m_nDefaultButtonMode = footer ? 3 : 2;
    dlg.set_help_context(kHelpPrintFont);
    if (dlg.DoModal() != ui::kIdOk) return;
    c.face = dlg.m_face;
    c.size = dlg.m_size;
    ShowFonts();
}

void CHeaderFooterDlg::OnOK() {
    if (auto* c = ItemAs<QComboBox>(1223)) m_header.position = c->currentIndex();
    if (auto* c = ItemAs<QComboBox>(1007)) m_footer.position = c->currentIndex();
    // A failed exchange keeps the dialog open. The positions set above then stay in this dialog's
    // copies and are read again at the next OK.
    if (!UpdateData(true)) return;
    EndDialog(ui::kIdOk);
}

// --- print options ---

CQuilloPrintDlg::CQuilloPrintDlg(CQuilloDoc* doc, QWidget* parent)
    : CQlwDialog(kQuilloPrintDlgTemplate, parent), m_pDoc(doc) {
    set_help_context(kHelpPrintDialog);
    OnNotify(1053, ui::kBnClicked, [this] { OnLineNumbers(); });
    OnNotify(1345, ui::kBnClicked, [this] { OnPrintHeaderFooter(); });
    OnNotify(1166, ui::kBnClicked, [this] { OnHeaderFooter(); });
    OnNotify(1219, ui::kBnClicked, [this] { OnPrintFont(); });
    OnNotify(10, ui::kBnClicked, [this] { OnPreview(); });
    OnNotify(1139, ui::kCbnSelChange, [this] { OnPrinterChanged(); });
    // A showProperties callback takes precedence; otherwise the page setup works directly on
    // m_pPrinter, and with neither the button does nothing.
    OnNotify(1025, ui::kBnClicked, [this] {
        if (showProperties) showProperties(*this);
        else if (m_pPrinter) {
            ui::PageSetupDialog setup(*m_pPrinter, this);
            setup.DoModal();
        }
    });
}

// Null without a document, and also when its first view is of another class, so callers must check
// the result.
CQuilloView* CQuilloPrintDlg::View() const {
    return m_pDoc ? dynamic_cast<CQuilloView*>(m_pDoc->GetFirstView()) : nullptr;
}

bool CQuilloPrintDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    SetItemText(1154, "1");
    CheckButton(1056, 1);
    SetItemText(1152, "0");
    SetItemText(1153, "0");
    for (int id : {1154, 1056, 1152, 1153, 1040, 1041, 1058, 1057, 9999}) ShowItem(id, false);

    // The printer part.
    if (auto* printers = ItemAs<QComboBox>(1139)) {
        printers->clear();
        printers->addItems(ui::PrinterNames());
        QString name = QString::fromStdString(m_printerName);
        // A printer that is no longer in the list gives way to the default one, and if that is
        // missing too, to the first entry.
        if (printers->findText(name) < 0) name = ui::DefaultPrinterName();
        printers->setCurrentIndex(std::max(0, printers->findText(name)));
    }
    // Called directly so that the printer's details are shown from the start, not only after a
    // change.
    OnPrinterChanged();

    CQuilloView* view = View();
    // Without a document or view only the printer part is filled; StoreOptions stops at the same
    // point.
    if (!m_pDoc || !view) return true;
    m_printFace = view->GetPrintFontName();
    m_printSize = view->GetPrintFontSize();
    ShowPrintFont();
    const DocPrintOptions& o = m_pDoc->printOptions;
    CheckButton(1042, o.restartNumbering);
    CheckButton(1053, o.lineNumbers);
    EnableItem(1042, o.lineNumbers);
    CheckButton(1222, o.pagePerTopLayer);
    CheckButton(1221, o.closedLayers);
    CheckButton(1220, o.indentLayers);
    CheckButton(1001, o.layerMarks);
    SetItemText(1167, std::to_string(o.levelLimit));
    const uint16_t selection = m_pDoc->GetBuffer()->selectionMode;
    // True only for selection modes other than none and plain characters; it decides which partial
    // range stays available when printing all is preset.
    const bool block = selection != kSelNone && selection != kSelChars;
    // Whichever range is preset, one of the two partial ranges is disabled. With everything
    // preset, a block selection leaves 1071 available and 1072 disabled; otherwise it is the
    // reverse.
    switch (o.range) {
    case kPrintRangeSelection:
        CheckRadioButton(1070, 1072, 1071);
        EnableItem(1072, false);
        break;
    case kPrintRangeCaretLayer:
        CheckRadioButton(1070, 1072, 1072);
        EnableItem(1071, false);
        break;
    default:
        CheckRadioButton(1070, 1072, 1070);
        EnableItem(block ? 1072 : 1071, false);
        break;
    }
    CheckButton(1345, view->m_bPrintHeaderFooter);
    EnableItem(1166, view->m_bPrintHeaderFooter);
    CheckButton(1009, view->m_bPrintWrap);
    // The header and footer fonts are the print font until they have faces of their own.
    m_footer.face = view->GetFooterFontName();
    m_footer.size = view->GetFooterFontSize();
    // Face and size go together: with an empty face the stored size is ignored as well.
    if (m_footer.face.empty()) {
        m_footer.face = m_printFace;
        m_footer.size = m_printSize;
    }
    m_header.face = view->GetHeaderFontName();
    m_header.size = view->GetHeaderFontSize();
    if (m_header.face.empty()) {
        m_header.face = m_printFace;
        m_header.size = m_printSize;
    }
    const CQuilloBuffer& b = *m_pDoc->GetBuffer();
    m_footer.rule = b.GetFooterRule();
    m_footer.text = b.GetFooterText();
    m_footer.fullPath = b.GetFooterFullPath();
    m_footer.sourceFullPath = b.GetFooterSourceFullPath();
    m_footer.position = b.GetFooterAlign();
    m_header.rule = b.GetHeaderRule();
    m_header.text = b.GetHeaderText();
    m_header.fullPath = b.GetHeaderFullPath();
    m_header.sourceFullPath = b.GetHeaderSourceFullPath();
    m_header.position = b.GetHeaderAlign();
    return true;
}

void CQuilloPrintDlg::OnPrinterChanged() {
    auto* printers = ItemAs<QComboBox>(1139);
    const QString name = printers ? printers->currentText() : QString();
    const ui::PrinterDescription d = ui::DescribePrinter(name);
    SetItemText(1099, d.state.toStdString());
    SetItemText(1098, d.kind.toStdString());
    SetItemText(1101, d.place.toStdString());
    SetItemText(1100, d.comment.toStdString());
}

void CQuilloPrintDlg::ShowPrintFont() {
    SetItemText(1207, m_printFace);
    SetItemText(1208, PointText(m_printSize));
}

void CQuilloPrintDlg::OnLineNumbers() {
    if (IsButtonChecked(1053)) {
        EnableItem(1042, true);
    } else {
        // Cleared as well as disabled, because StoreOptions reads the check mark whether or not
        // the button is enabled.
        CheckButton(1042, 0);
        EnableItem(1042, false);
    }
}

void CQuilloPrintDlg::OnPrintHeaderFooter() { EnableItem(1166, IsButtonChecked(1345) == 1); }

void CQuilloPrintDlg::OnPrintFont() {
    CFontDlg dlg(m_printFace, m_printSize, true, this);
    dlg.m_nDefaultButtonMode = 1;
    dlg.set_help_context(kHelpPrintFont);
    if (dlg.DoModal() != ui::kIdOk) return;
    m_printFace = dlg.m_face;
    m_printSize = dlg.m_size;
    ShowPrintFont();
}

// Works by copying in and out, so cancelling drops text, options and fonts together. Even after OK
// the view and buffer stay unchanged until StoreOptions runs.
void CQuilloPrintDlg::OnHeaderFooter() {
    CHeaderFooterDlg dlg(this);
    dlg.m_header = m_header;
    dlg.m_footer = m_footer;
    if (dlg.DoModal() != ui::kIdOk) return;
    m_header = dlg.m_header;
    m_footer = dlg.m_footer;
}

void CQuilloPrintDlg::StoreOptions() {
    // Taken before the check below, so the chosen printer is kept even without a document or view.
    if (auto* printers = ItemAs<QComboBox>(1139)) m_printerName = printers->currentText().toStdString();
    CQuilloView* view = View();
    if (!m_pDoc || !view) return;
    DocPrintOptions& o = m_pDoc->printOptions;
    o.restartNumbering = IsButtonChecked(1042) == 1;
    o.lineNumbers = IsButtonChecked(1053) == 1;
    o.pagePerTopLayer = IsButtonChecked(1222) == 1;
    o.closedLayers = IsButtonChecked(1221) == 1;
    o.indentLayers = IsButtonChecked(1220) == 1;
    o.layerMarks = IsButtonChecked(1001) == 1;
    // No range check: a level of 0 leaves out every line.
    o.levelLimit = ParseLevelLimit(ItemText(1167));
    const int range = GetCheckedRadioButton(1070, 1072);
    // Anything but the two partial ranges counts as all, including no button being checked.
    o.range = range == 1071 ? kPrintRangeSelection : range == 1072 ? kPrintRangeCaretLayer : kPrintRangeAll;
    view->m_bPrintHeaderFooter = IsButtonChecked(1345) == 1;
    view->m_bPrintWrap = IsButtonChecked(1009) == 1;
    view->SetPrintFontName(m_printFace);
    view->SetPrintFontSize(m_printSize);
    view->SetFooterFontName(m_footer.face);
    view->SetFooterFontSize(m_footer.size);
    view->SetHeaderFontName(m_header.face);
    view->SetHeaderFontSize(m_header.size);
    CQuilloBuffer& b = *m_pDoc->GetBuffer();
    b.SetFooterRule(m_footer.rule);
    b.SetFooterText(m_footer.text);
    b.SetFooterFullPath(m_footer.fullPath);
    b.SetFooterSourceFullPath(m_footer.sourceFullPath);
    b.SetFooterAlign(m_footer.position);
    b.SetHeaderRule(m_header.rule);
    b.SetHeaderText(m_header.text);
    b.SetHeaderFullPath(m_header.fullPath);
    b.SetHeaderSourceFullPath(m_header.sourceFullPath);
    b.SetHeaderAlign(m_header.position);
}

void CQuilloPrintDlg::OnOK() {
    StoreOptions();
    EndDialog(ui::kIdOk);
}

// Without a view this ends just like OK: no flag is set and no preview is posted.
void CQuilloPrintDlg::OnPreview() {
    StoreOptions();
    CQuilloView* view = View();
    if (view) view->Env().PrintState().previewFromDialog = true;
    // The dialog ends with OK first; the preview asked for runs after the print command
    // has seen the flag.
    EndDialog(ui::kIdOk);
    // The callback is optional; without one the flag is still set, but no preview command is
    // posted from here.
    if (view && view->m_printServices.postToFrame)
        view->m_printServices.postToFrame(*view, kIdFilePrintPreview);
}

} // namespace q3v::ide
