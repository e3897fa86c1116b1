/*
 * Sets up Qt's print and page setup dialogs so that a script can drive them by id, and a preview
 * that renders a job. The two dialogs pass a table of ids and Qt object names to
 * NamedDialogAccess, and queue the script each time they are shown. All three work on the caller's
 * printer, which must outlive them.
 */
#include "ui/qt/print_dialog.h"

#include "ui/core/prompt.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace q3v::ui {

PrintDialog::PrintDialog(QPrinter& printer, QWidget* parent)
    : QPrintDialog(&printer, parent),
      NamedDialogAccess(this, kPrintDialogTemplate,
              {{kIdPrintAll, "printAll"}, {kIdPrintSelection, "printSelection"},
               {kIdPrintRange, "printRange"}, {kIdPrintCollate, "collate"},
               {kIdPrinterName, "printers"}, {kIdPrintFrom, "from"}, {kIdPrintTo, "to"},
               {kIdPrintCopies, "copies"}}) {
    setObjectName("print-dialog");
    setOption(QAbstractPrintDialog::PrintToFile, true);
    // Offers the page range choice, which the range, from and to ids above rely on.
    setOption(QAbstractPrintDialog::PrintPageRange, true);
}

void PrintDialog::showEvent(QShowEvent* event) {
    QPrintDialog::showEvent(event);
    // Queued at each showing, so a second DoModal on the same object is offered to a script again.
    RunScriptOnShow();
}

int PrintDialog::DoModal() {
    // Any result other than Accepted, closing the window included, counts as Cancel.
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

PageSetupDialog::PageSetupDialog(QPrinter& printer, QWidget* parent)
    : QPageSetupDialog(&printer, parent),
      NamedDialogAccess(this, kPageSetupDialogTemplate,
              {{kIdPortrait, "portrait"}, {kIdLandscape, "landscape"},
               {kIdPaperSize, "pageSizeCombo"}, {kIdPaperSource, "paperSource"},
               {kIdMarginLeft, "leftMargin"}, {kIdMarginTop, "topMargin"},
               {kIdMarginRight, "rightMargin"}, {kIdMarginBottom, "bottomMargin"}}) {
    setObjectName("page-setup-dialog");
}

void PageSetupDialog::showEvent(QShowEvent* event) {
    QPageSetupDialog::showEvent(event);
    RunScriptOnShow();
}

int PageSetupDialog::DoModal() {
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

PrintPreview::PrintPreview(QPrinter& printer, PrintJob job, QWidget* parent)
    : QDialog(parent), job_(std::move(job)), view_(new QPrintPreviewWidget(&printer, this)) {
    setObjectName("print-preview");
    setWindowTitle(tr("印刷プレビュー"));
    view_->setObjectName("preview");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // Rendering can happen several times, so the job is kept in job_ and PrintPages must be able
    // to run it again.
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { PrintPages(*p, job_); });
}

int PrintPreview::PageCount() const {
    return view_->pageCount();
}

} // namespace q3v::ui
