// ui::FontDialog: the editor's font dialog. It offers only faces whose columns line up: those
// that report fixed pitch, and those whose half-width glyphs are all exactly half the
// full-width one at even pixel sizes (IPAGothic reports no fixed pitch but is such a face).
// Controls: the face list, the point size and OK/Cancel.
#pragma once

#include "ui/qt/export.h"
#include "ui/qt/named_dialog_access.h"

#include <QDialog>
#include <QFont>
#include <QFontComboBox>
#include <QStringList>

class QSpinBox;

namespace q3v::ui {

// Whether `family`'s half-width glyphs are exactly half its full-width ones at each even
// pixel size from 10 to 24.
Q3V_UI_API bool HasHalfWidthColumns(const QString& family);
// The faces the font dialog offers, sorted.
Q3V_UI_API QStringList FixedColumnFamilies();

// A QFontComboBox listing FixedColumnFamilies().
class Q3V_UI_API FixedFontComboBox : public QFontComboBox {
    Q_OBJECT

public:
    explicit FixedFontComboBox(QWidget* parent = nullptr);
    QStringList Families() const;

private:
    void Refill();
};

// Scripts address the font dialog by these ids (OK 1, Cancel 2).
enum FontDialogIds : int {
    kFontDialogTemplate = 1543,
    kIdFontFace = 1136,
    kIdFontSize = 1138,
};

class Q3V_UI_API FontDialog : public QDialog, public NamedDialogAccess {
    Q_OBJECT

public:
    explicit FontDialog(const QFont& initial, QWidget* parent = nullptr);

    // kIdOk or kIdCancel.
    int DoModal();
    // The chosen face at the chosen point size.
    QFont SelectedFont() const;
    FixedFontComboBox* faces() const { return faces_; }
    QSpinBox* size() const { return size_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    FixedFontComboBox* faces_;
    QSpinBox* size_;
};

} // namespace q3v::ui
