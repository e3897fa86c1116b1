// Printing from an editor view: the page set-up, the print options dialog, the print job on
// the chosen printer (a PDF file for "PDF", named in the Save dialog), the preview, and the
// editor font command's font dialog. Each editor view gets them when it is created.
#pragma once

#include <string>

class QPrinter;
class QWidget;

namespace q3v::ide {
class CQuilloView;
class QuilloViewWindow;
} // namespace q3v::ide

namespace q3v::ide::app {

void InstallViewPrinting(QuilloViewWindow& window);

// The printer every print job and preview of the program uses.
QPrinter& AppPrinter();

// The PDF file a print to "PDF" writes, asked for in the Save dialog; "" on Cancel.
std::string AskPdfPath(CQuilloView& view, QWidget* parent);
// Prints the view's document on the application's printer; false when it failed or was
// cancelled.
bool PrintView(CQuilloView& view, QWidget* parent);
// Runs the preview of the view's document (modal); false when it could not start.
bool PreviewView(CQuilloView& view, QWidget* parent);

} // namespace q3v::ide::app
