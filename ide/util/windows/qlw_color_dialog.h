// CQlwColorDialog: the colour dialog with a Help button, whose command does nothing.
#pragma once

#include "ui/qt/color_dialog.h"

class CQlwColorDialog : public q3v::ui::ColorDialog {
    Q_OBJECT

public:
    CQlwColorDialog(const q3v::ui::Color& initial = {}, unsigned flags = 0,
                    QWidget* parent = nullptr)
        : q3v::ui::ColorDialog(initial, flags | q3v::ui::kCcShowHelp, parent) {}

protected:
    void ShowHelp() override {}
};
