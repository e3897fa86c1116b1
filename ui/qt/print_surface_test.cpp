/*
 * Checks the printing surface against real PDF output: a printer set to write into a temporary
 * folder prints a small listing, and the file is read back for its page count and paper size. One
 * fixed job serves the tests that print whole jobs, while the scaling test drives a surface by
 * hand through start, new page and end. The listing is also drawn on a recording surface, so that
 * its calls can be compared as text.
 */
#include "ui/qt/print_surface.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace q3v::ui {
namespace {

// A two-page listing as the print code would draw it, in 1/100 inch.
const PrintJob kListing{2, [](DrawSurface& s, int page) {
                            s.SetTextColor(Color::Rgb(0, 0, 0));
                            s.DrawText(100, 50, "main.c  ページ " + std::to_string(page));
                            s.FillRect({100, 70, 727, 72}, Color::Rgb(0, 0, 0));
                            for (int line = 0; line < 3; ++line)
                                s.DrawText(100, 100 + line * 14, "int x" + std::to_string(line) + ";");
                        }};

struct PdfFacts {
    int pages = 0;
    QSizeF size; // of the first page, in points
};

// Relies on the page dictionaries being readable in the raw bytes of the file. A file that cannot
// be opened gives zero pages and an invalid size, so the comparisons in the tests fail.
PdfFacts ReadPdf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(f.readAll());
    PdfFacts facts;
    // The lookahead keeps the page tree's "/Type /Pages" node out of the count: a two-page file
    // gives 2, not 3.
    facts.pages = int(text.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")));
    const QRegularExpression box("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]");
    const auto m = box.match(text);
    if (m.hasMatch()) facts.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return facts;
}

struct PrintSurfaceTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
    }
    QString pdf() const { return dir.filePath("job.pdf"); }
    // Declared before the printer and so destroyed after it: the folder outlives the printer that
    // writes into it.
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrintSurfaceTest, WritesEveryPageAtThePaperSize) {
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        double width_pt, height_pt;
    };
    const Case cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, 595.3, 841.9},
        {QPageSize::Letter, QPageLayout::Portrait, 612, 792},
        {QPageSize::A4, QPageLayout::Landscape, 841.9, 595.3},
    };
    // The cases share one printer and one file name; the count stays 2 because a new job replaces
    // the file of the one before.
    for (const Case& c : cases) {
        printer.setPageSize(QPageSize(c.paper));
        printer.setPageOrientation(c.orientation);
        ASSERT_TRUE(PrintPages(printer, kListing));
        const PdfFacts facts = ReadPdf(pdf());
        EXPECT_EQ(facts.pages, 2);
        EXPECT_NEAR(facts.size.width(), c.width_pt, 1.0);
        EXPECT_NEAR(facts.size.height(), c.height_pt, 1.0);
    }
}

TEST_F(PrintSurfaceTest, LogicalUnitsAreHundredthsOfAnInch) {
    for (int dpi : {72, 300, 1200}) {
        printer.setResolution(dpi);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        // Without margins the printable area is the whole sheet: Letter is 8.5 by 11 inches, hence
        // 850 by 1100 units at any resolution.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
        PrintSurface s(printer);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(s.PageRect(), (Rect{0, 0, 850, 1100})) << dpi;
        // One logical unit is dpi / 100 device pixels on every page.
        EXPECT_DOUBLE_EQ(s.painter().transform().m11(), dpi / 100.0);
        ASSERT_TRUE(s.NewPage());
        EXPECT_DOUBLE_EQ(s.painter().transform().m22(), dpi / 100.0);
        EXPECT_TRUE(s.End());
        EXPECT_FALSE(s.NewPage()); // after the end nothing more prints
    }
    // The file holds the last job, the one at 1200 dpi: the page the constructor started and the
    // one from NewPage(). The call refused after End() added none.
    EXPECT_EQ(ReadPdf(pdf()).pages, 2);
}

TEST_F(PrintSurfaceTest, TheSameDrawingRecordsOnTheFake) {
    RecordingSurface fake;
    for (int page = 1; page <= kListing.pages; ++page) kListing.draw_page(fake, page);
    EXPECT_EQ(fake.Dump(),
              "text-color 0,0,0\n"
              "text 100,50 main.c  ページ 1\n"
              "fill 100,70-727,72 0,0,0\n"
              "text 100,100 int x0;\n"
              "text 100,114 int x1;\n"
              "text 100,128 int x2;\n"
              "text-color 0,0,0\n"
              "text 100,50 main.c  ページ 2\n"
              "fill 100,70-727,72 0,0,0\n"
              "text 100,100 int x0;\n"
              "text 100,114 int x1;\n"
              "text 100,128 int x2;\n");
    // The printer's surface is given exactly those calls.
    RecordingSurface printed;
    // Passes the same calls to the recorder and to the surface PrintPages supplies, so the dump
    // shows which pages were asked for and in what order.
    const PrintJob teed{kListing.pages, [&](DrawSurface& s, int page) {
                            kListing.draw_page(printed, page);
                            kListing.draw_page(s, page);
                        }};
    ASSERT_TRUE(PrintPages(printer, teed));
    EXPECT_EQ(printed.Dump(), fake.Dump());
    EXPECT_EQ(ReadPdf(pdf()).pages, kListing.pages);
}

TEST_F(PrintSurfaceTest, APrinterThatCannotStartReportsFailure) {
    // These folders are not created, so the PDF file cannot be opened for writing.
    printer.setOutputFileName(dir.filePath("no/such/folder/job.pdf"));
    EXPECT_FALSE(PrintPages(printer, kListing));
}

} // namespace
} // namespace q3v::ui
