/*
 * Lets the user pick a face and a size, and optionally make them the default. m_face and m_size
 * carry the starting font in and the chosen one out: OnInitDialog fills the two combo boxes from
 * them, and OnOK writes them back once both entries pass its checks. Changes in either box redraw
 * the sample through UpdateSample. OnSetAsDefault asks first and then goes through OnOK, so both
 * ways of accepting meet the same checks. m_nDefaultButtonMode has to be set before the dialog is
 * created, because OnInitDialog reads it.
 */
#include "ide/view/windows/font_dlg.h"

#include "ide/view/windows/res/print_templates.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/qt/font_dialog.h"
#include "ui/qt/font_setup.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QFontDatabase>
#include <QLineEdit>

#include <cmath>

namespace q3v::ide {

namespace {

// The English text sits 10000 above the Japanese one: 2056 and 12056.
const ui::StringEntry kStrings[] = {
    {kMsgSetDefaultFont, "Q2702: ﾌｫﾝﾄの既定値を変更します。\r\n\r\n"
                         "この変更は、新規作成、ﾃｷｽﾄ･ﾌｧｲﾙの読み込みに影響します。"},
    {kMsgSetDefaultFont + 10000, "Q2702: The default font changes.\r\n\r\n"
                                 "New documents and text files read from now on use it."},
};


} // namespace

void RegisterFontStrings() {
    // A function-local static is initialised once, so later calls register nothing; the comma
    // gives it a value to hold.
    static const bool once = (ui::RegisterStrings(kStrings), true);
    (void)once;
}

namespace {

QStringList SystemFaces(bool fixedPitchOnly) {
    return fixedPitchOnly ? ui::FixedColumnFamilies() : QFontDatabase::families();
}

// The sizes the size list offers, in points.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

} // namespace

// An empty function is allowed here: OnInitDialog then offers no faces.
std::function<QStringList(bool)> CFontDlg::faceSource = SystemFaces;

CFontDlg::CFontDlg(std::string face, int tenths, bool fixedPitchOnly, QWidget* parent)
    : CQlwDialog(kFontDlgTemplate, parent), m_face(std::move(face)), m_size(tenths),
      m_bFixedPitchOnly(fixedPitchOnly) {
    // OnSetAsDefault prompts by message number, so the texts have to be in the table before the
    // button can be pressed.
    RegisterFontStrings();
    set_help_context(kHelpEditorFont);
    OnNotify(kIdcSetAsDefault, ui::kBnClicked, [this] { OnSetAsDefault(); });
}

bool CFontDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    // Style, effects and colour are never offered.
    for (int id : {1089, 1137, 1072, 1040, 1041, 1091, 1139, 1093, 1026}) ShowItem(id, false);
    if (auto* faces = ItemAs<QComboBox>(kIdcFontFace)) {
        faces->clear();
        QStringList names = faceSource ? faceSource(m_bFixedPitchOnly) : QStringList();
        // Vertical-writing faces (named with a leading "@") are left out.
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const QString& n) { return n.startsWith(QLatin1Char('@')); }),
                    names.end());
        names.sort();
        faces->addItems(names);
        const QString wanted = QString::fromStdString(m_face);
        // From here on, found is an index into the sorted list, or -1.
        int found = faces->findText(wanted, Qt::MatchExactly);
        if (found < 0 && !wanted.isEmpty()) {
            // A face that is not installed (the default one of another system, say) is shown
            // as the installed face that stands for it: the program's own substitute, else
            // the one the font configuration matches.
            for (const QString& other : QStringList{ui::SubstituteFontFamily(wanted), QFontInfo(QFont(wanted)).family()}) {
                found = faces->findText(other, Qt::MatchExactly);
                if (found >= 0) break;
            }
            if (found >= 0) {
                const bool english = ui::GetStringLanguage() == ui::StringLanguage::english;
                const QString shown = faces->itemText(found);
                // kIdcFontNote is 1093, hidden with the others above and shown again only in this
                // branch. The two-argument arg() fills both places in one pass, so a percent sign
                // in a face name is not taken for a place marker.
                SetItemText(kIdcFontNote,
                            (english ? QString("%1 is not installed: %2 stands for it.")
                                     : QString("%1 はありません。%2 で代用します。"))
                                .arg(wanted, shown)
                                .toStdString());
                if (auto* note = ItemAs<QLabel>(kIdcFontNote)) note->setWordWrap(true);
                ShowItem(kIdcFontNote, true);
            }
        }
        if (found >= 0) faces->setCurrentIndex(found);
        else {
            // Clearing the index also empties the edit field, so the wanted name goes in
            // afterwards. OnOK refuses it until a listed face is entered.
            faces->setCurrentIndex(-1);
            faces->setEditText(wanted);
        }
        // Connected after the filling, so that adding items does not redraw the sample. Picking
        // and typing may both fire for one change; UpdateSample just sets the same font again.
        QObject::connect(faces, &QComboBox::currentTextChanged, faces, [this] { UpdateSample(); });
        QObject::connect(faces, &QComboBox::editTextChanged, faces, [this] { UpdateSample(); });
    }
    if (m_nDefaultButtonMode >= 1 && m_nDefaultButtonMode <= 3) {
        // The print fonts never change the editor's default: the button goes.
        DestroyItem(kIdcSetAsDefault);
    }
    if (auto* sizes = ItemAs<QComboBox>(kIdcFontSize)) {
        sizes->clear();
        for (int s : kSizes) sizes->addItem(QString::number(s));
        // Whole points only: 105 tenths shows as 10.
        const QString points = QString::number(m_size / 10);
        const int found = sizes->findText(points, Qt::MatchExactly);
        // A size outside kSizes, such as 13, is shown as typed text.
        if (found >= 0) sizes->setCurrentIndex(found);
        else sizes->setEditText(points);
        QObject::connect(sizes, &QComboBox::currentTextChanged, sizes, [this] { UpdateSample(); });
        QObject::connect(sizes, &QComboBox::editTextChanged, sizes, [this] { UpdateSample(); });
    }
    // The signals were not connected while the boxes were filled, so the first sample is drawn
    // here.
    UpdateSample();
    return true;
}

// The sample shows the face and size chosen so far.
void CFontDlg::UpdateSample() {
    auto* faces = ItemAs<QComboBox>(kIdcFontFace);
    auto* sizes = ItemAs<QComboBox>(kIdcFontSize);
    QWidget* sample = Item(kIdcFontSample);
    if (!faces || !sizes || !sample) return;
    bool ok = false;
    const double points = sizes->currentText().trimmed().toDouble(&ok);
    QFont font(faces->currentText().trimmed());
    // The limit of 72 holds for the sample alone: OnOK takes 100 points, while the sample then
    // shows the face at the default size. Half-typed or non-numeric text ends the same way.
    if (ok && points >= 1 && points <= 72) font.setPointSizeF(points);
    sample->setFont(font);
}

void CFontDlg::OnSetAsDefault() {
    const int answer = ui::Prompt(kMsgSetDefaultFont, {}, ui::kMbOkCancel | ui::kMbIconExclamation);
    if (answer != ui::kIdOk && answer != ui::kIdYes) return;
    // Set before OnOK, which clears it again if it refuses the face or the size.
    m_bSetAsDefault = true;
    OnOK();
}

void CFontDlg::OnOK() {
    auto* faces = ItemAs<QComboBox>(kIdcFontFace);
    auto* sizes = ItemAs<QComboBox>(kIdcFontSize);
    const QString face = faces ? faces->currentText().trimmed() : QString();
    bool ok = false;
    const double points = sizes ? sizes->currentText().trimmed().toDouble(&ok) : 0;
    // The chosen font must exist, at a size that can be made.
    if (!faces || faces->findText(face, Qt::MatchExactly) < 0) {
        m_bSetAsDefault = false;
        QApplication::beep();
        if (faces) faces->setFocus();
        return;
    }
    // ok stays false when the size box is missing, so that case is refused here too.
    if (!ok || points < 1 || points > 1638) {
        m_bSetAsDefault = false;
        QApplication::beep();
        if (sizes) sizes->setFocus();
        return;
    }
    m_face = face.toStdString();
    // Rounded to the nearest tenth: 10.5 gives 105, and 8.25 gives 83.
    m_size = int(std::lround(points * 10));
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide
