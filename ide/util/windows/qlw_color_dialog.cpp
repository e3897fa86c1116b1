/*
 * ORs the help flag into the caller's flags; the empty override swallows presses.
 */
#include "ide/util/windows/qlw_color_dialog.h"

CQlwColorDialog::CQlwColorDialog(const q3v::ui::Color& initial, unsigned flags, QWidget* parent)
    : q3v::ui::ColorDialog(initial, flags | q3v::ui::kCcShowHelp, parent) {}

void CQlwColorDialog::ShowHelp() {}
