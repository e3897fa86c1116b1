/*
 * Prints and previews a view's document through one shared QPrinter, and fills the view's print
 * and dialog services with callbacks that lead here. A job takes the printer name from the view's
 * print state or the default, sets the shared printer up for it, and hands a print engine for the
 * view to the job runner or the preview window. Page set-up puts paper and orientation on that
 * same printer, while the margins go back to the caller.
 */
#include "ide/app/windows/view_printing.h"
#include "ide/util/command_ids.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/font_dlg.h"
#include "ide/view/windows/quillo_print_dlg.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/tools/print_engine.h"
#include "platform/registry.h"
#include "ui/core/command.h"
#include "ui/qt/file_dialog.h"
#include "ui/qt/print_dialog.h"
#include "ui/qt/print_job.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>

namespace q3v::ide::app {

namespace {


// The zero timer runs the command from the event loop, after the current handler has returned. The
// router is looked up only then, and without one the command is dropped.
void PostCommand(unsigned id) {
    QTimer::singleShot(0, [id] {
        if (ui::CommandRouter* router = ui::GetCommandRouter())
            router->Execute(id, ui::CommandSource::program);
    });
}

QString PrinterOf(CQuilloView& view) {
    const std::string& name = view.Env().PrintState().printerName;
    return name.empty() ? ui::DefaultPrinterName() : QString::fromStdString(name);
}

// The name must be in the present printer list. A stored name that is no longer listed counts like
// "PDF" here, so PrintView asks for a file.
bool IsSystemPrinter(const QString& name) {
    return name != QLatin1String(ui::kPdfPrinterName) && ui::PrinterNames().contains(name);
}

// The page's margins belong to the print routine: the printer prints to its paper's edges
// where it can.
void UsePrinter(CQuilloView& view, const QString& pdf) {
    QPrinter& printer = AppPrinter();
    ui::SetUpPrinter(printer, PrinterOf(view), pdf);
}

} // namespace

// Built on the first call and kept until the program ends, so callers share its state: what one
// sets is there for the next.
QPrinter& AppPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

std::string AskPdfPath(CQuilloView& view, QWidget* parent) {
    CQuilloDoc* doc = view.GetDocPtr();
    std::string name = "Untitled.pdf";
    if (doc) {
        const CQuilloBuffer& b = *doc->GetBuffer();
        if (!b.pathName.empty() && !b.IsUntitled()) {
            name = b.pathName;
            const size_t slash = name.find_last_of('/');
            const size_t dot = name.find_last_of('.');
            // A dot counts as the start of an extension only after the last slash: "/a.b/main.c"
            // and "/a.b/main" both become "/a.b/main.pdf", where cutting at the last dot alone
            // would turn the second into "/a.pdf".
            if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
            name += ".pdf";
        } else {
            // An untitled document is proposed by its number: number 3 gives "Untitled3.pdf".
            name = "Untitled" + std::to_string(b.untitledNumber) + ".pdf";
        }
    }
    ui::FileDialog dlg(false, "pdf", name, ui::kOfnOverwritePrompt | ui::kOfnHideReadOnly,
                       "PDF ﾌｧｲﾙ (*.pdf)|*.pdf||", parent);
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return {};
    return dlg.Paths().front();
}

bool PrintView(CQuilloView& view, QWidget* parent) {
    QString pdf;
    if (!IsSystemPrinter(PrinterOf(view))) {
        const std::string path = AskPdfPath(view, parent);
        // Cancel ends the print here, before the shared printer is touched.
        if (path.empty()) return false;
        pdf = QString::fromStdString(path);
    }
    UsePrinter(view, pdf);
    tools::CPrintEngine engine(view);
    // The pages print here, on the window's thread, with the document held still by the
    // modal progress window; Cancel stops after the page being printed.
    QProgressDialog progress(QStringLiteral("印刷しています..."), QStringLiteral("ｷｬﾝｾﾙ"), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("印刷"));
    progress.setWindowModality(Qt::ApplicationModal);
    // In milliseconds: a job expected to be shorter than half a second shows no window.
    progress.setMinimumDuration(500);
    int pages = 0;
    const bool ok = ui::RunPrintJob(AppPrinter(), engine, &pages, [&](int page) {
        progress.setLabelText(QStringLiteral("印刷しています... %1 ﾍﾟｰｼﾞ").arg(page));
        progress.setValue(0);
        // The job holds the window's thread, so a click on Cancel arrives only when events are
        // processed here. The false that follows it asks the job to stop.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.reset();
    return ok;
}

bool PreviewView(CQuilloView& view, QWidget* parent) {
    if (!view.GetDocPtr()) return false;
    // The empty file name means that a preview does not ask for a PDF path, even when the printer
    // is "PDF".
    UsePrinter(view, QString());
    tools::CPrintEngine engine(view);
    bool print = false;
    {
        // The inner block destroys the preview window before the view is told that the preview
        // ended, so the user's choice is copied out of it first.
        ui::PrintPreviewWnd wnd(AppPrinter(), engine, parent);
        wnd.DoModal();
        print = wnd.printRequested;
    }
    view.OnEndPrintPreview(true);
    // The preview's Print button opens the print options dialog.
    if (print) PostCommand(kIdFilePrint);
    return true;
}

// The callbacks capture the window by reference, so they must not be called after it is gone.
void InstallViewPrinting(QuilloViewWindow& window) {
    CQuilloView::PrintServices& p = window.View().m_printServices;
    p.postToFrame = [](CQuilloView&, unsigned id) { PostCommand(id); };
    p.defaultPrinter = [](std::string& name, std::string& port) {
        // "PDF" is always there: direct print and preview always find a printer.
        name = ui::DefaultPrinterName().toStdString();
        port.clear();
        return true;
    };
    p.pageSetup = [&window](CQuilloView& view, int margins[4], std::string& name, std::string& port) {
        // The dialog works on a scratch printer that starts with the shared printer's layout, so
        // Cancel leaves both the shared printer and the caller's margins as they were.
        QPrinter scratch(QPrinter::HighResolution);
        scratch.setPageLayout(AppPrinter().pageLayout());
        // Margins are held in hundredths of a millimetre in the order left, top, right, bottom:
        // 2000 becomes 20.0 mm.
        scratch.setPageMargins(QMarginsF(margins[0] / 100.0, margins[1] / 100.0, margins[2] / 100.0,
                                         margins[3] / 100.0),
                               QPageLayout::Millimeter);
        ui::PageSetupDialog dlg(scratch, &window);
        if (dlg.DoModal() != ui::kIdOk) return false;
        const QMarginsF m = scratch.pageLayout().margins(QPageLayout::Millimeter);
        // The added half rounds to the nearest hundredth: a margin read back as 12.6999 mm gives
        // 1270, where plain truncation would give 1269.
        margins[0] = int(m.left() * 100 + 0.5);
        margins[1] = int(m.top() * 100 + 0.5);
        margins[2] = int(m.right() * 100 + 0.5);
        margins[3] = int(m.bottom() * 100 + 0.5);
        // Paper and orientation go to the printer; the margins stay the print routine's.
        QPageLayout layout = scratch.pageLayout();
        AppPrinter().setPageSize(layout.pageSize());
        AppPrinter().setPageOrientation(layout.orientation());
        name = PrinterOf(view).toStdString();
        port.clear();
        return true;
    };
    p.printDialog = [&window](CQuilloView& view, std::string& name, std::string& port) {
        CQuilloPrintDlg dlg(view.GetDocPtr(), &window);
        dlg.m_printerName = name.empty() ? ui::DefaultPrinterName().toStdString() : name;
        // The dialog gets the shared printer itself, not a scratch copy as page set-up does.
        dlg.m_pPrinter = &AppPrinter();
        if (dlg.DoModal() != ui::kIdOk) return false;
        name = dlg.m_printerName;
        port.clear();
        return true;
    };
    p.print = [&window](CQuilloView& view) { PrintView(view, &window); };
    p.preview = [&window](CQuilloView& view) { return PreviewView(view, &window); };

    CQuilloView::DialogServices& d = window.View().m_dialogServices;
    d.chooseFont = [&window](CQuilloView&, std::string& face, int& size, bool& asDefault) {
        CFontDlg dlg(face, size, true, &window);
        dlg.m_nDefaultButtonMode = 0;
        dlg.set_help_context(kHelpEditorFont);
        if (dlg.DoModal() != ui::kIdOk) return false;
        // The face, size and default flag are written back only after OK; Cancel leaves the
        // caller's values alone.
        face = dlg.m_face;
        size = dlg.m_size;
        asDefault = dlg.m_bSetAsDefault;
        return true;
    };
    d.setDefaultFont = [](const std::string& face, int size) {
        const std::string key = "SOFTWARE\\KAV Tools\\Orvex\\DefFont";
        platform::registry_set(platform::RootKey::current_user, key, "FaceName", face);
        platform::registry_set_dword(platform::RootKey::current_user, key, "Size", uint32_t(size));
    };
}

} // namespace q3v::ide::app
