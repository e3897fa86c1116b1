// CQlwColorDialog: the colour dialog with a Help button, whose command does nothing.
#pragma once

#include "ui/qt/color_dialog.h"

class CQlwColorDialog : public q3v::ui::ColorDialog {
    Q_OBJECT

public:
    // The Help button is always added to the flags.
    CQlwColorDialog(const q3v::ui::Color& initial = {}, unsigned flags = 0,
                    QWidget* parent = nullptr);

protected:
    // The help command has no topic.
    void ShowHelp() override;
};
