/*
 * Offers the fonts whose columns line up and returns the face and point size chosen.
 * FixedColumnFamilies tests the installed families, FixedFontComboBox puts that list in place of
 * Qt's own and does so again when the font database changes, and FontDialog joins the list with a
 * size box and OK/Cancel.
 */
#include "ui/qt/font_dialog.h"

#include "ui/core/prompt.h"
#include "ui/qt/dialog_builder.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QSpinBox>
#include <QStringListModel>
#include <QVBoxLayout>

namespace q3v::ui {

namespace {

// Narrow and wide half-width letters, and a full-width one: a proportional face gives the
// narrow and wide ones different advances.
constexpr const char16_t* kHalfWidth[] = {u"i", u"W", u"m", u"0", u"ｱ"};
constexpr char16_t kFullWidth[] = u"あ";

} // namespace

// Measures at each of the eight even sizes, and one mismatch or missing glyph rejects the face. If
// the full-width letter advances 16 pixels, each half-width sample must advance exactly 8; an odd
// full width fails, as no whole number doubles to it.
bool HasHalfWidthColumns(const QString& family) {
    for (int px = 10; px <= 24; px += 2) {
        QFont font(family);
        font.setPixelSize(px);
        font.setStyleStrategy(QFont::NoFontMerging); // the face's own glyphs only
        const QFontMetrics fm(font);
        const QString full = QString::fromUtf16(kFullWidth);
        if (!fm.inFont(full.at(0))) return false;
        const int wide = fm.horizontalAdvance(full);
        for (const char16_t* h : kHalfWidth) {
            const QString half = QString::fromUtf16(h);
            if (!fm.inFont(half.at(0)) || fm.horizontalAdvance(half) * 2 != wide) return false;
        }
    }
    return true;
}

QStringList FixedColumnFamilies() {
    QStringList out;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are meant for the system's own use and are not offered to the user.
        if (QFontDatabase::isPrivateFamily(family)) continue;
        if (QFontDatabase::isFixedPitch(family) || HasHalfWidthColumns(family)) out << family;
    }
    out.sort(Qt::CaseInsensitive);
    out.removeDuplicates();
    return out;
}

FixedFontComboBox::FixedFontComboBox(QWidget* parent) : QFontComboBox(parent) {
    setFontFilters(QFontComboBox::MonospacedFonts);
    Refill();
    // Qt refills the list from its filter when fonts come or go (its handler runs first).
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { Refill(); });
}

void FixedFontComboBox::Refill() {
    // The filter keeps only faces that report fixed pitch: widen it to the faces whose
    // columns line up as well.
    const QString current = currentText();
    if (auto* model = qobject_cast<QStringListModel*>(this->model()))
        model->setStringList(FixedColumnFamilies());
    // Replacing the list loses the current entry, so it is found again by the text read
    // beforehand; a face that has gone gives way to the first one.
    const int i = findText(current);
    setCurrentIndex(i < 0 ? 0 : i);
}

QStringList FixedFontComboBox::Families() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

FontDialog::FontDialog(const QFont& initial, QWidget* parent)
    : QDialog(parent),
      NamedDialogAccess(this, kFontDialogTemplate, {{kIdFontFace, "font-face"}, {kIdFontSize, "font-size"}}),
      faces_(new FixedFontComboBox(this)), size_(new QSpinBox(this)) {
    setObjectName("font-dialog");
    setWindowTitle(tr("フォント"));
    faces_->setObjectName("font-face");
    size_->setObjectName("font-size");
    size_->setRange(6, 72);
    size_->setSuffix(" pt");
    // A face that is not in the list leaves the combo box at its present entry.
    const int i = faces_->findText(initial.family());
    if (i >= 0) faces_->setCurrentIndex(i);
    // pointSize() is -1 for a font sized in pixels, so 10 is used then. The spin box holds other
    // values to its range: 80 becomes 72.
    size_->setValue(initial.pointSize() > 0 ? initial.pointSize() : 10);

    auto* form = new QFormLayout;
    form->addRow(tr("フォント名(&F):"), faces_);
    form->addRow(tr("サイズ(&S):"), size_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(ControlObjectName(kIdOk));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(ControlObjectName(kIdCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void FontDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RunScriptOnShow();
}

int FontDialog::DoModal() {
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// Reads the controls as they stand, also after a cancel, so callers look at DoModal's answer
// first.
QFont FontDialog::SelectedFont() const {
    QFont font(faces_->currentText());
    font.setPointSize(size_->value());
    return font;
}

} // namespace q3v::ui
