// The print dialogs: ui::PrintDialog (printer, range and copies), ui::PageSetupDialog (paper
// and margins) and ui::PrintPreview (the job's pages as they will print), all on one
// QPrinter that the caller owns. Qt's own dialogs, never the desktop's.
#pragma once

#include "ui/qt/export.h"
#include "ui/qt/print_surface.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

class QPrintPreviewWidget;

namespace q3v::ui {

class Q3V_UI_API PrintDialog : public QPrintDialog {
    Q_OBJECT

public:
    explicit PrintDialog(QPrinter& printer, QWidget* parent = nullptr);
    // kIdOk or kIdCancel.
    int DoModal();
};

class Q3V_UI_API PageSetupDialog : public QPageSetupDialog {
    Q_OBJECT

public:
    explicit PageSetupDialog(QPrinter& printer, QWidget* parent = nullptr);
    // kIdOk or kIdCancel; OK writes the paper and margins into the printer.
    int DoModal();
};

// The preview window of a job: one QPrintPreviewWidget that draws the job's pages on the
// printer's page.
class Q3V_UI_API PrintPreview : public QDialog {
    Q_OBJECT

public:
    PrintPreview(QPrinter& printer, PrintJob job, QWidget* parent = nullptr);
    QPrintPreviewWidget* view() const { return view_; }
    // The pages shown (after the view has been laid out or updatePreview ran).
    int PageCount() const;

private:
    PrintJob job_;
    QPrintPreviewWidget* view_;
};

} // namespace q3v::ui
