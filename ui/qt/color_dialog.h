// ui::ColorDialog: the colour dialog, with the 16 custom colours every colour dialog of the
// process shares and an optional Help button.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/draw_surface.h"

#include <QColorDialog>

#include <array>

namespace q3v::ui {

// The colour dialog's flags, by the platform's numbers.
enum ColorDialogFlags : unsigned {
    kCcRgbInit = 0x1,        // start with the given colour
    kCcFullOpen = 0x2,
    kCcPreventFullOpen = 0x4,
    kCcShowHelp = 0x8,
};

class Q3V_UI_API ColorDialog : public QColorDialog {
    Q_OBJECT

public:
    ColorDialog(const Color& initial, unsigned flags, QWidget* parent = nullptr);

    // kIdOk or kIdCancel; the Help button is added here when the flags ask for it.
    int DoModal();
    Color GetColor() const;
    unsigned flags() const { return flags_; }
    void set_flags(unsigned flags) { flags_ = flags; }

    static std::array<Color, 16> CustomColors();
    static void SetCustomColors(const std::array<Color, 16>& colors);

protected:
    // The Help button (and F1 while it is shown).
    virtual void ShowHelp() {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddHelpButton();
    unsigned flags_;
    bool help_added_ = false;
};

} // namespace q3v::ui
