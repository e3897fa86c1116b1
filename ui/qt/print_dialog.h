// The print dialogs: ui::PrintDialog (printer, range and copies), ui::PageSetupDialog (paper
// and margins) and ui::PrintPreview (the job's pages as they will print), all on one
// QPrinter that the caller owns. Qt's own dialogs, never the desktop's.
#pragma once

#include "ui/qt/export.h"
#include "ui/qt/named_dialog_access.h"
#include "ui/qt/print_surface.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

class QPrintPreviewWidget;

namespace q3v::ui {

// Scripts address the print and page setup dialogs by these ids (OK 1, Cancel 2).
enum PrintDialogIds : int {
    kPrintDialogTemplate = 1538,
    kPageSetupDialogTemplate = 1546,
    // print
    kIdPrintAll = 1056,
    kIdPrintSelection = 1057,
    kIdPrintRange = 1058,
    kIdPrintCollate = 1041,
    kIdPrinterName = 1139,
    kIdPrintFrom = 1152,
    kIdPrintTo = 1153,
    kIdPrintCopies = 1154,
    // page setup
    kIdPortrait = 1056,
    kIdLandscape = 1057,
    kIdPaperSize = 1137,
    kIdPaperSource = 1138,
    kIdMarginLeft = 1155,
    kIdMarginTop = 1156,
    kIdMarginRight = 1157,
    kIdMarginBottom = 1158,
};

class Q3V_UI_API PrintDialog : public QPrintDialog, public NamedDialogAccess {
    Q_OBJECT

public:
    explicit PrintDialog(QPrinter& printer, QWidget* parent = nullptr);
    // kIdOk or kIdCancel.
    int DoModal();

protected:
    void showEvent(QShowEvent* event) override;
};

class Q3V_UI_API PageSetupDialog : public QPageSetupDialog, public NamedDialogAccess {
    Q_OBJECT

public:
    explicit PageSetupDialog(QPrinter& printer, QWidget* parent = nullptr);
    // kIdOk or kIdCancel; OK writes the paper and margins into the printer.
    int DoModal();

protected:
    void showEvent(QShowEvent* event) override;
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
