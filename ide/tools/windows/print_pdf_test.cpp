// A layered Shift-JIS document printed to a PDF file through the printer path the program
// uses (QPrinter, the painter context, the page engine), then read back with poppler's
// tools: the page count is the engine's, each page shows its header and its first and last
// rows, and the pages are written as pictures for a reviewer.
#include "ide/tools/print_engine.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/test_png.h"
#include "ide/view/testing/view_fixture.h"
#include "platform/codepage.h"
#include "ui/qt/print_job.h"
#include "ui/qt/print_surface.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>

namespace q3v::ide::tools {
namespace {

// Passes every call on to the painter's context and keeps the texts and pictures per page.
class TeeDC : public ui::PrintDC, public ui::DrawSurface {
  public:
    // Keeps only a reference, so the wrapped context has to outlive this object.
    explicit TeeDC(ui::PrintDC& inner) : inner_(inner) {}
    bool HasOutput() const override { return inner_.HasOutput(); }
    bool IsPrinting() const override { return inner_.IsPrinting(); }
    ui::Rect PageRect() const override { return inner_.PageRect(); }
    // Hands out this object instead of the inner surface, so that drawing calls pass through the
    // overrides below. With inner_.Surface() here the pages would still print, but texts and
    // pictures would stay empty.
    ui::DrawSurface& Surface() override { return *this; }
    std::unique_ptr<ui::PrintFont> CreatePointFont(std::string_view face, int tenths) override {
        return inner_.CreatePointFont(face, tenths);
    }
    const ui::PrintFont* SelectFont(const ui::PrintFont* font) override { return inner_.SelectFont(font); }
    bool GetTextMetrics(ui::PrintTextMetrics& m) const override { return inner_.GetTextMetrics(m); }
    int TextWidth(std::string_view utf8) const override { return inner_.TextWidth(utf8); }

    void SetTextColor(const ui::Color& c) override { inner_.Surface().SetTextColor(c); }
    void SetBackColor(const ui::Color& c) override { inner_.Surface().SetBackColor(c); }
    void DrawText(int x, int y, std::string_view utf8) override {
        // Texts are kept in call order, not sorted by y; the test relies on this when it takes the
        // first entry as the header and the last as the footer.
        texts[page].push_back({y, std::string(utf8)});
        inner_.Surface().DrawText(x, y, utf8);
    }
    void FillRect(const ui::Rect& r, const ui::Color& c) override { inner_.Surface().FillRect(r, c); }
    bool DrawBitmap(int x, int y, int id, int w, int h) override {
        return inner_.Surface().DrawBitmap(x, y, id, w, h);
    }
    void DrawFocusRect(const ui::Rect& r) override { inner_.Surface().DrawFocusRect(r); }
    void DrawLine(int x1, int y1, int x2, int y2, const ui::Color& c) override {
        inner_.Surface().DrawLine(x1, y1, x2, y2, c);
    }
    bool DrawPicture(const ui::Rect& r, std::string_view png) override {
        // The map creates the count at zero on a page's first picture. The call is counted before
        // the inner surface draws, so a picture that fails to draw counts too.
        pictures[page]++;
        return inner_.Surface().DrawPicture(r, png);
    }

    struct Text {
        int y;
        std::string text;
    };
    // Key for both maps, counted from 1. The job's page callback moves it on, and anything drawn
    // before the first callback is filed under page 1.
    int page = 1;
    std::map<int, std::vector<Text>> texts;
    std::map<int, int> pictures;

  private:
    ui::PrintDC& inner_;
};

// Runs a shell command and returns its standard output. A failed popen and a command that prints
// nothing both give an empty string, and the exit status is dropped.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

// Drops blanks, tabs, line feeds and form feeds. Working byte by byte is correct for UTF-8,
// because the bytes of a multibyte character are all 0x80 or above.
std::string NoBlanks(std::string s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\f' && c != '\t') out += c;
    return out;
}

// The result is dereferenced unchecked, so the text must have a CP932 form.
std::string Sjis(const char* utf8) { return *platform::utf8_to_cp932(utf8); }

// Lines of the fixture format: CP932 bytes written \xHH.
std::string Escaped(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        // Only bytes from 0x80 up are escaped: 0x91 has the nibbles 9 and 1 and becomes \x91. A
        // double-byte character's second byte can lie below 0x80 and is then copied as it is. The
        // loop variable is unsigned so that the comparison also works where char is signed.
        if (c >= 0x80) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

TEST(PrintToPdf, TheEnginesPagesReachTheFile) {
    // Skips instead of failing when the lookup prints nothing, since the checks below read the PDF
    // through these tools.
    if (Shell("command -v pdfinfo pdftotext pdftoppm").empty()) GTEST_SKIP() << "poppler-utils missing";
    testing::ViewFixture f;
    std::string tree = "+|" + Escaped(Sjis("第1章 印刷の見本")) + "\n";
    // 15 full-width characters, 90 equals signs and 10 more full-width characters make 140
    // half-width columns, so the line is expected to wrap on an A5 page.
    tree += "  |" + Escaped(Sjis("長い行は折り返して印刷します。")) + std::string(90, '=') +
            Escaped(Sjis("ここまでが一行です。")) + "\n";
    // The child of this closed layer must not be printed, as closedLayers is false below; the page
    // loop looks for its "hidden" in every recorded row.
    tree += "  -|" + Escaped(Sjis("閉じた階層")) + "\n    |hidden line\n";
    tree += "  j|\n";
    // A hundred rows push the document over the three pages that the test demands.
    for (int i = 1; i <= 100; ++i)
        tree += "  |row " + std::to_string(i) + " " + Escaped(Sjis("日本語のテキスト")) + "\n";
    tree += "+|" + Escaped(Sjis("第2章 終わり")) + "\n  |last row\n";
    ASSERT_TRUE(testing::LoadTree(f.doc, tree));
    CQuilloView* view = f.Open();
    f.doc.GetBuffer()->caretLine = f.doc.GetBuffer()->firstLine;
    CPictureItem* item = f.doc.CreatePictureItem(testing::MakeTestPng(160, 90, 0xD0, 0x40, 0x40));
    item->SetItemRect(0, 0, 160, 90);
    f.doc.AttachObject(item, testing::FindLine(f.doc, ""), 16);
    f.doc.GetBuffer()->pathName = "/samples/sample.qlw";
    // The checks expect %p to become the page number and %f the file name without its folder: page
    // 2 shows "2 sample.qlw" at the top and "- 2 -" at the bottom.
    f.doc.GetBuffer()->SetHeaderText("%p %f");
    f.doc.GetBuffer()->SetFooterText("- %p -");
    f.doc.GetBuffer()->SetFooterAlign(1);
    f.doc.GetBuffer()->SetHeaderRule(1);
    f.doc.printOptions.lineNumbers = true;
    f.doc.printOptions.closedLayers = false;
    view->m_bPrintWrap = true;
    view->m_bPrintHeaderFooter = true;
    view->SetPrintFontName("IPAGothic");
    view->SetPrintFontSize(100);
    view->SetHeaderFontName("IPAPGothic");
    view->SetHeaderFontSize(90);
    view->SetFooterFontName("IPAPGothic");
    view->SetFooterFontSize(90);
    f.env.PrintState().margins[0] = 1500;
    f.env.PrintState().margins[1] = 1000;
    f.env.PrintState().margins[2] = 1000;
    f.env.PrintState().margins[3] = 1000;

    const QString dir = QStringLiteral(Q3V_SHOTS_DIR "/print");
    QDir().mkpath(dir);
    const QString pdf = dir + "/sample.pdf";
    // Removes the result of an earlier run, so the checks cannot pass on an old file.
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    ui::SetUpPrinter(printer, ui::kPdfPrinterName, pdf);
    printer.setPageSize(QPageSize(QPageSize::A5));
    CPrintEngine engine(*view);
    int pages = 0;
    std::map<int, std::vector<TeeDC::Text>> texts;
    std::map<int, int> pictures;
    {
        // The inner block destroys the surface before pdfinfo opens the file; a PDF from QPrinter
        // is complete only once painting on it has ended.
        ui::PrintSurface surface(printer);
        ASSERT_TRUE(surface.ok());
        ui::PainterPrintDC dc(surface.painter(), surface.PageRect(), true);
        TeeDC tee(dc);
        // The callback counts pages from 0, while the tee, the header and pdftotext count from 1.
        ASSERT_TRUE(ui::RunPrintJobOn(surface, tee, engine, &pages, [&](int page) {
            tee.page = page + 1;
            return true;
        }));
        // Copied out because the tee ends with this block.
        texts = tee.texts;
        pictures = tee.pictures;
    }
    ASSERT_GE(pages, 3);
    const std::string file = pdf.toStdString();
    const std::string info = Shell("pdfinfo '" + file + "'");
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // The 6 is the length of "Pages:"; atoi skips the blanks that follow it.
    EXPECT_EQ(std::atoi(info.c_str() + at + 6), pages) << info;

    int picturePage = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::vector<TeeDC::Text>& t = texts[page];
        // Header, one row and footer are the least a page can have. This also keeps t[1] and
        // t[size - 2] below in range; with exactly three texts they are the same row.
        ASSERT_GE(t.size(), 3u);
        // The header first, at the top; the footer last; the rows between.
        EXPECT_EQ(t.front().y, 0);
        EXPECT_EQ(t.front().text, std::to_string(page) + " sample.qlw");
        EXPECT_EQ(t.back().text, "- " + std::to_string(page) + " -");
        // Blanks are taken out on both sides of the comparison, because pdftotext rebuilds spacing
        // from positions and need not give back the same number of them.
        const std::string text =
            NoBlanks(Shell("pdftotext -layout -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                         " '" + file + "' -"));
        EXPECT_NE(text.find(NoBlanks(t.front().text)), std::string::npos) << text;
        EXPECT_NE(text.find(NoBlanks(t[1].text)), std::string::npos) << t[1].text << "\n" << text;
        EXPECT_NE(text.find(NoBlanks(t[t.size() - 2].text)), std::string::npos)
            << t[t.size() - 2].text << "\n" << text;
        // A later page overwrites an earlier one, so the final value 1 shows both that page 1 has
        // a picture and that no later page has.
        if (pictures[page]) picturePage = page;
        for (const TeeDC::Text& row : t) EXPECT_EQ(row.text.find("hidden"), std::string::npos);
    }
    EXPECT_EQ(picturePage, 1);
    // The first row of page 1 is the first title, numbered; the long line wraps onto rows
    // of nine blanks.
    EXPECT_EQ(texts[1][1].text, "      1: 第1章 印刷の見本");
    // rfind from position 0 tests the start of the string only. Index 0 is the header, 1 the
    // title, 2 the long line's first row and 3 its continuation, where nine blanks stand in place
    // of the number column "      1: ".
    EXPECT_EQ(texts[1][3].text.rfind("         ", 0), 0u) << texts[1][3].text;
    // The last row stands just before the footer; substr(9) cuts off its number column and leaves
    // the four blanks in front of the text.
    EXPECT_EQ(texts[pages][texts[pages].size() - 2].text.substr(9), "    last row");
    // The pages as pictures for a reviewer: page 1 holds the picture.
    Shell("pdftoppm -png -r 60 '" + file + "' '" + dir.toStdString() + "/page'");
    // pdftoppm pads the number to the width of the page count: page-1.png below ten pages,
    // page-01.png from ten on.
    EXPECT_TRUE(QFile::exists(dir + "/page-1.png") || QFile::exists(dir + "/page-01.png"));
}

} // namespace
} // namespace q3v::ide::tools
