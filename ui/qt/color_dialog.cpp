/*
 * Extends Qt's colour dialog with a Help button, F1 help and conversion between QColor and the
 * program's Color. Flags steer it: one applies the initial colour at construction, another allows
 * help. DoModal adds the Help button before running the dialog and turns the outcome into a
 * control id, after which GetColor gives the choice. The custom colours are Qt's static ones,
 * shared by all colour dialogs of the process.
 */
#include "ui/qt/color_dialog.h"

#include "ui/qt/dialog.h"
#include "ui/qt/dialog_builder.h"
#include "ui/qt/resources.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace q3v::ui {

ColorDialog::ColorDialog(const Color& initial, unsigned flags, QWidget* parent)
    : QColorDialog(parent), flags_(flags) {
    // Qt's own dialog is made of widgets, which AddHelpButton relies on to find the button box; a
    // native dialog would not show the added button.
    setOption(QColorDialog::DontUseNativeDialog, true);
    setObjectName("color-dialog");
    // Without this flag the initial colour is ignored and Qt's default stays current.
    if (flags & kCcRgbInit) setCurrentColor(ToQColor(initial));
}

void ColorDialog::AddHelpButton() {
    // Called from each DoModal, so help_added_ keeps a second run from adding a second button. The
    // flags are read here, not in the constructor, so a set_flags call made before DoModal still
    // counts.
    if (help_added_ || !(flags_ & kCcShowHelp)) return;
    if (auto* box = findChild<QDialogButtonBox*>()) {
        QPushButton* help = box->addButton(QDialogButtonBox::Help);
        help->setObjectName(ControlObjectName(kIdHelp));
        connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
        help_added_ = true;
    }
}

int ColorDialog::DoModal() {
    AddHelpButton();
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

Color ColorDialog::GetColor() const {
    // selectedColor is meaningful only after the dialog was accepted; before that, or after a
    // cancel, the colour currently shown is returned. Alpha is dropped.
    const QColor c = result() == QDialog::Accepted ? selectedColor() : currentColor();
    return Color::Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue()));
}

std::array<Color, 16> ColorDialog::CustomColors() {
    std::array<Color, 16> out{};
    for (int i = 0; i < 16; ++i) {
        const QColor c = QColorDialog::customColor(i);
        out[static_cast<size_t>(i)] =
            Color::Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                       static_cast<std::uint8_t>(c.blue()));
    }
    return out;
}

void ColorDialog::SetCustomColors(const std::array<Color, 16>& colors) {
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ToQColor(colors[static_cast<size_t>(i)]));
}

void ColorDialog::keyPressEvent(QKeyEvent* event) {
    // F1 is taken only when help was asked for; otherwise the key goes on to the base class like
    // any other.
    if (event->key() == Qt::Key_F1 && (flags_ & kCcShowHelp)) {
        ShowHelp();
        event->accept();
        return;
    }
    QColorDialog::keyPressEvent(event);
}

} // namespace q3v::ui
