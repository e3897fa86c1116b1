#include "ui/qt/print_dialog.h"

#include "ui/core/prompt.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace q3v::ui {

PrintDialog::PrintDialog(QPrinter& printer, QWidget* parent) : QPrintDialog(&printer, parent) {
    setObjectName("print-dialog");
    setOption(QAbstractPrintDialog::PrintToFile, true);
    setOption(QAbstractPrintDialog::PrintPageRange, true);
}

int PrintDialog::DoModal() {
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

PageSetupDialog::PageSetupDialog(QPrinter& printer, QWidget* parent)
    : QPageSetupDialog(&printer, parent) {
    setObjectName("page-setup-dialog");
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
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { PrintPages(*p, job_); });
}

int PrintPreview::PageCount() const {
    return view_->pageCount();
}

} // namespace q3v::ui
