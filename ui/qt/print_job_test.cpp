/*
 * Checks printing and the preview with a client that logs its calls and stops after a set number
 * of pages. The print tests compare that log and the PDF written, the context test reads pixels
 * back from an image, and the preview test counts how often pages are drawn. Printers and fonts
 * come from the machine, so expectations about them hold for what is installed there.
 */
#include "ui/qt/print_job.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace q3v::ui {
namespace {

// A job of `pages` pages; each prints its number. It keeps a log of its steps.
class CountingClient : public PrintClient {
  public:
    explicit CountingClient(int pages) : pages_(pages) {}
    void OnBeginPrinting(PrintDC&, PrintInfo&) override { log += "begin "; }
    void OnPrepareDC(PrintDC&, PrintInfo& info) override {
        PreparePrintPage(info);
        // Set after PreparePrintPage so that the page count has the last word: with three pages,
        // page 4 clears the flag.
        info.continuePrinting = info.currentPage <= pages_;
    }
    void OnPrint(PrintDC& dc, PrintInfo& info) override {
        log += "p" + std::to_string(info.currentPage) + " ";
        dc.Surface().DrawText(0, 0, "page " + std::to_string(info.currentPage));
        dc.Surface().FillRect({10, -10, 60, -60}, Color::Rgb(0, 0, 0));
        // Null after the last page tells the preview that no page follows, so it can disable its
        // next button without trying page 4.
        if (info.currentPage == pages_) info.userData = nullptr;
        else info.userData = this;
    }
    void OnEndPrinting(PrintDC&, PrintInfo&) override { log += "end"; }
    std::string log;

  private:
    int pages_;
};

TEST(Printers, PdfIsAlwaysThereAndLast) {
    const QStringList names = PrinterNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), QString(kPdfPrinterName));
    EXPECT_EQ(names.count(QString(kPdfPrinterName)), 1);
    EXPECT_TRUE(names.contains(DefaultPrinterName()));
    EXPECT_EQ(DescribePrinter(kPdfPrinterName).kind, QString("PDF"));
}

TEST(PrintJob, PagesUntilTheClientStopsIntoAReproduciblePdf) {
    QTemporaryDir dir;
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    QByteArray files[2];
    // The second pass writes to the same path, so each pass keeps its bytes here for the
    // comparison at the end.
    for (QByteArray& bytes : files) {
        QPrinter printer(QPrinter::HighResolution);
        const QString path = dir.filePath("job.pdf");
        SetUpPrinter(printer, kPdfPrinterName, path);
        CountingClient client(3);
        int pages = 0;
        ASSERT_TRUE(RunPrintJob(printer, client, &pages));
        EXPECT_EQ(pages, 3);
        EXPECT_EQ(client.log, "begin p1 p2 p3 end");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
        // The character after the word keeps the page tree's "/Type /Pages" out of the count.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  3);
        EXPECT_NE(bytes.indexOf("/CreationDate (D:20231114221320"), -1);
    }
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(files[0], files[1]) << "the same job, the same file";
}

TEST(PrintJob, ProgressCanStopTheJob) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, kPdfPrinterName, dir.filePath("stop.pdf"));
    CountingClient client(5);
    int pages = 0;
    // The callback gets 1 and lets page 2 start, then gets 2 and answers false, so page 3 never
    // begins. OnEndPrinting still runs.
    RunPrintJob(printer, client, &pages, [](int page) { return page < 2; });
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(client.log, "begin p1 p2 end");
}

TEST(PrintContext, YGrowsUpwardsForTheClient) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterPrintDC dc(painter, {0, 0, 200, 200}, false);
    EXPECT_TRUE(dc.HasOutput());
    EXPECT_FALSE(dc.IsPrinting());
    // The painter has no scale here, so a unit is a pixel and the box covers rows 30 to 50: row 40
    // lies inside it, row 10 above.
    dc.Surface().FillRect({20, -30, 40, -50}, Color::Rgb(0, 0, 0));
    painter.end();
    EXPECT_EQ(image.pixelColor(30, 40), QColor(Qt::black)) << "30 to 50 below the top";
    EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::white));
    // A font of 10 points is 14 units high at most; its digits are its cell.
    QImage image2(10, 10, QImage::Format_RGB32);
    QPainter p2(&image2);
    PainterPrintDC dc2(p2, {0, 0, 10, 10}, true);
    auto font = dc2.CreatePointFont("IPAGothic", 100);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(dc2.CreatePointFont("IPAGothic", 0), nullptr);
    dc2.SelectFont(font.get());
    PrintTextMetrics m;
    ASSERT_TRUE(dc2.GetTextMetrics(m));
    EXPECT_GE(m.height, 12);
    EXPECT_LE(m.height, 17);
    // This needs the named face to be installed; a substitute need not have wide characters of
    // exactly two digits' width.
    EXPECT_EQ(dc2.TextWidth("あ"), 2 * m.aveCharWidth) << "IPAGothic: a wide character is two cells";
}

TEST(PrintPreview, PagesAreDrawnOnceAndPagedThrough) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, kPdfPrinterName, QString());
    CountingClient client(3);
    PrintPreviewWnd wnd(printer, client);
    EXPECT_EQ(wnd.CurrentPage(), 1);
    // The constructor has already drawn page 1, and page 2 ahead of time to decide whether the
    // next button is enabled.
    const int drawnAtStart = wnd.PagesDrawn();
    EXPECT_LE(drawnAtStart, 2) << "page 1 and the test for page 2";
    wnd.show();
    QApplication::processEvents();
    wnd.repaint();
    EXPECT_EQ(wnd.PagesDrawn(), drawnAtStart) << "a repaint draws nothing again";
    auto* next = wnd.findChild<QPushButton*>("id58114");
    auto* prev = wnd.findChild<QPushButton*>("id58115");
    ASSERT_TRUE(next && prev);
    EXPECT_FALSE(prev->isEnabled());
    next->click();
    EXPECT_EQ(wnd.CurrentPage(), 2);
    next->click();
    EXPECT_EQ(wnd.CurrentPage(), 3);
    EXPECT_FALSE(next->isEnabled()) << "no page 4";
    EXPECT_FALSE(wnd.HasPage(4));
    prev->click();
    prev->click();
    EXPECT_EQ(wnd.CurrentPage(), 1);
    EXPECT_EQ(wnd.PagesDrawn(), 3) << "going back shows the kept pictures";
    wnd.Zoom(1);
    // Zooming drops the kept pictures; page 1 is drawn again, and page 2 for the next button: 3 +
    // 2 = 5.
    EXPECT_EQ(wnd.PagesDrawn(), 5) << "the pages shown, and the next one's test, drawn again";
    wnd.ToggleTwoPages();
    EXPECT_TRUE(wnd.TwoPages());
    // isVisible is true only while the window itself is shown, so this depends on the show()
    // above.
    EXPECT_TRUE(wnd.findChild<QLabel*>("preview-page-2")->isVisible());
    const QImage p1 = wnd.PagePicture(1);
    EXPECT_FALSE(p1.isNull());
    EXPECT_EQ(p1.size(), wnd.PagePicture(2).size());
    auto* close = wnd.findChild<QPushButton*>("id58112");
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(wnd.printRequested);
    // Closing emits finished, so the job has ended here although the window still exists.
    EXPECT_EQ(client.log.substr(client.log.size() - 3), "end");
}

} // namespace
} // namespace q3v::ui
