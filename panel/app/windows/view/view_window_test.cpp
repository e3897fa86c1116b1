// The grid view in its real window, offscreen: the screen picture of a design of the
// evaluation board (edit mode and simulation, English and Japanese), its cursors, and
// both printed pages written to a PDF file. The pictures are shots a person looks at.
#include "panel/app/windows/view/view_window.h"

#include "panel/app/board_info.h"
#include "panel/app/board_services.h"
#include "panel/app/files_for_tests.h"
#include "panel/app/view_fakes_for_tests.h"
#include "panel/app/windows/view/grid_painter.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/keys.h"
#include "ui/core/string_table.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTest>

#include <filesystem>

namespace q3v::panel::app {
namespace {

namespace fs = std::filesystem;

// A design on every area: switches and a three-row port input, lamps and a buzzer, wires,
// gates, a timer, a counter, a jumper pair and an incomplete timer.
constexpr const char* kDesign = "INPUT\r\n"
                                "I_01:DGIN\tH,P0.0,30,PU1\r\n"
                                "I_02:KEY\tH,P1.2\r\n"
                                "I_04:DGI\tL,P12.3\r\n"
                                "I_40:SW\tL,P1.3\r\n"
                                "PROCESS\r\n"
                                "0101:LINE\tLR\r\n"
                                "0102:LINE\tLR\r\n"
                                "0201:AND\tR\r\n"
                                "0301:TIM\tH,1.50S\r\n"
                                "0302:CNT\tH,5\r\n"
                                "0401:JPI\t1,L\r\n"
                                "0404:TIM\r\n"
                                "0904:JPO\t1,R\r\n"
                                "1003:OR\tR\r\n"
                                "1603:NOT\tR\r\n"
                                "OUTPUT\r\n"
                                "O_01:LAMP\tH,P4.2\r\n"
                                "O_03:DGO\tH,P3.0,PU1\r\n"
                                "O_04:BUZZ\tP2.0,1000\r\n";

// Gives each test a board loaded with kDesign, in English, with the evaluation board's description
// behind the application services. The language and the services are global, so SetUp remembers
// the earlier ones and TearDown puts them back; a test may therefore switch to Japanese without
// restoring anything.
class ViewWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_language_ = ui::GetStringLanguage();
        ui::SetStringLanguage(ui::StringLanguage::english);
        ASSERT_EQ(record_.LoadBoardXml(std::string(Q3V_SOURCE_DIR) + "/panel/board/q3v0eval-asm"),
                  1);
        previous_ = SetPanelAppServices(&services_);
        const LoadResult r = env_.board.LoadLocationBytes(kDesign);
        ASSERT_EQ(r.ok, 1);
        // Each dropped line is reported without stopping, so one run lists every line of kDesign
        // the board refused, with its reason.
        for (const DroppedLine& d : r.dropped)
            ADD_FAILURE() << "line " << d.line << ": " << d.reason;
    }
    void TearDown() override {
        SetPanelAppServices(previous_);
        ui::SetStringLanguage(previous_language_);
    }

    // The size is fixed because the tests check pixels at fixed coordinates. Pending events are
    // processed after show() so that the resize has reached the window before its viewport is
    // grabbed.
    QImage Shot(CZtQ3VViewWindow& w) {
        w.resize(720, 720);
        w.show();
        QApplication::processEvents();
        return w.viewport()->grab().toImage();
    }

    ui::StringLanguage previous_language_{};
    // Members are built in this order and destroyed in reverse: place_ needs the path from dir_,
    // and services_ refers to record_, so neither pair may be swapped.
    platform::testing::ScratchDir dir_;
    testing::UserDataHome place_{dir_ / "data"};
    CBoardInfo record_;
    BoardServices services_{record_};
    PanelAppServices* previous_ = nullptr;
    testing::RecordingEnv env_;
};

TEST_F(ViewWindowTest, TheScreenPictureShowsPanelsSelectionAndJumpers) {
    if (!ui::testing::missing_japanese_fonts().isEmpty())
        GTEST_SKIP() << ui::testing::missing_japanese_fonts().toStdString();
    CZtQ3VView view(env_);
    CZtQ3VViewWindow w(view);
    view.OnInitialUpdate();
    view.SetSelection(4, 1, 4, 1);
    view.ShowJumperRelation();
    ASSERT_TRUE(view.JumperShown());
    view.SetSelection(2, 1, 3, 2);
    const QImage image = Shot(w);
    ASSERT_TRUE(ui::testing::save_shot("zentro_view", "01-grid-edit", image));
    // The selection's red frame along the range (2, 1)-(3, 2) and the grey outline.
    EXPECT_EQ(image.pixelColor(126, 40), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(189, 80), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(30, 700), QColor(Qt::white)) << "the outline's left edge";

    // Japanese titles; then scrolled to the lowest rows.
    ui::SetStringLanguage(ui::StringLanguage::japanese);
    view.OnUpdate(nullptr, 0, nullptr);
    ASSERT_TRUE(ui::testing::save_shot("zentro_view", "02-grid-japanese", Shot(w)));
    view.ScrollToPosition({0, 1340});
    // Only a lower bound is checked, not the 1340 asked for, so a position cut short by the scroll
    // range still passes.
    EXPECT_GT(w.GetScrollInfo(ui::kSbVert).pos, 600);
    ASSERT_TRUE(ui::testing::save_shot("zentro_view", "03-grid-bottom", Shot(w)));
}

TEST_F(ViewWindowTest, TheSimulationShowsTheSignalPictures) {
    CZtQ3VView view(env_);
    CZtQ3VViewWindow w(view);
    view.OnInitialUpdate();
    // The board and the environment each carry their own simulation state, so the test sets both
    // before it clicks.
    env_.board.BeginSimulation();
    env_.simulating = true;
    view.OnLButtonDown(ui::kMkLButton, {60, 46}); // the switch in row 1 goes on
    view.OnLButtonUp(0, {60, 46});
    env_.board.SimulateStep(1);
    // Column -1 is the input side, here the switch of line I_01. The button is already up when the
    // step runs, so a 1 at its right connector shows that a click leaves the switch on.
    EXPECT_EQ(env_.board.GetCell(-1, 1)->GetConnector('R', 0), 1);
    ASSERT_TRUE(ui::testing::save_shot("zentro_view", "04-grid-simulation", Shot(w)));
    env_.board.EndSimulation();
}

TEST_F(ViewWindowTest, TheViewsOwnCursorsAreShown) {
    CZtQ3VView view(env_);
    CZtQ3VViewWindow w(view);
    view.OnInitialUpdate();
    auto gate = testing::Entry("AND\tR", 100, "AND right");
    // The palette holds a plain pointer to an entry that `gate` owns, so `gate` has to live as
    // long as the view may use it.
    env_.palette = gate.get();
    view.OnMouseMove(0, {300, 300});
    EXPECT_EQ(view.CursorIcon(), kCurPlace);
    // A bitmap shape shows that the picture for the icon was found: SetCursor returns early on a
    // null pixmap and leaves the base class's cursor.
    EXPECT_EQ(w.viewport()->cursor().shape(), Qt::BitmapCursor);
    view.OnKeyDown(ui::kVkEscape, 1, 0);
    EXPECT_EQ(view.CursorIcon(), 0);
    EXPECT_NE(w.viewport()->cursor().shape(), Qt::BitmapCursor);
}

// Sends events through Qt instead of calling the view's handlers directly, so the way from the
// window to its handler is tested too. Mouse events go to the viewport, key events to the window
// itself.
TEST_F(ViewWindowTest, RealMouseAndKeyEventsReachTheView) {
    CZtQ3VView view(env_);
    CZtQ3VViewWindow w(view);
    w.resize(720, 720);
    w.show();
    view.OnInitialUpdate();
    auto gate = testing::Entry("AND\tR", 100, "AND right");
    env_.palette = gate.get();
    // A click on cell (6, 8) places the gate; Right moves the selection to (7, 8).
    const ui::Rect r = GridGeometry(16, 40).CellRect(6, 8);
    QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, QPoint(r.left + 10, r.top + 10));
    ASSERT_NE(env_.board.GetCell(6, 8), nullptr);
    EXPECT_EQ(env_.modified, 1);
    // The click includes the release, after which the mouse must no longer be captured.
    EXPECT_FALSE(w.HasCapture());
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(view.StoredSelection(), (GridRange{7, 8, 7, 8}));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(env_.palette, nullptr);
}

// Counts the page objects by searching the file's bytes, which works as long as they are written
// uncompressed. "/Type /Page" is 11 characters long, so the character at + 11 tells a page from
// the page tree's "/Type /Pages": a file with one tree node and two pages gives 2. A file that
// can't be opened gives -1, which no page count can equal.
int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    int pages = 0;
    for (qsizetype at = data.indexOf("/Type /Page"); at >= 0;
         at = data.indexOf("/Type /Page", at + 1))
        if (data.mid(at + 11, 1) != "s") ++pages;
    return pages;
}

TEST_F(ViewWindowTest, BothPagesPrintToAPdfFile) {
    if (!ui::testing::missing_japanese_fonts().isEmpty())
        GTEST_SKIP() << ui::testing::missing_japanese_fonts().toStdString();
    // The language is set before the view and window are made, and each round makes new ones, so
    // nothing from the English round carries over except the board and its environment.
    for (bool japanese : {false, true}) {
        ui::SetStringLanguage(japanese ? ui::StringLanguage::japanese
                                       : ui::StringLanguage::english);
        CZtQ3VView view(env_);
        CZtQ3VViewWindow w(view);
        view.OnInitialUpdate();
        view.SetSelection(2, 1, 2, 1); // not printed
        const QString path = ui::testing::shot_folder("zentro_view") +
                             (japanese ? "/print-ja.pdf" : "/print-en.pdf");
        // A file left by an earlier run would otherwise satisfy the page count even if nothing was
        // printed now.
        QFile::remove(path);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCreator("zentro");
        printer.setDocName("design.loc");
        ASSERT_TRUE(PrintView(view, printer));
        EXPECT_FALSE(view.IsPrinting());
        EXPECT_EQ(PdfPages(path), 2) << path.toStdString();
    }
}

// PrintView returns at OnPreparePrinting, before PrintPages touches the printer, so besides the
// false result there must be no file. The old one is removed first to make that check mean
// something.
TEST_F(ViewWindowTest, NothingIsPrintedWhileBusy) {
    CZtQ3VView view(env_);
    CZtQ3VViewWindow w(view);
    env_.busy = true;
    const QString path = ui::testing::shot_folder("zentro_view") + "/busy.pdf";
    QFile::remove(path);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_FALSE(PrintView(view, printer));
    EXPECT_FALSE(QFile::exists(path));
}

// The list mixes the Latin name, a misspelling and the Japanese name with half-width and
// full-width letters; a face outside it must come back unchanged.
TEST(GridPainterTest, FaceNamesOfTheOriginalsAreIpaGothic) {
    for (const char* face : {"MS GOTHIC", "MS GOTIC", "MS ゴシック", "ＭＳ ゴシック"})
        EXPECT_EQ(GridPainter::FamilyOf(face), QStringLiteral("IPAGothic")) << face;
    EXPECT_EQ(GridPainter::FamilyOf("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
}

TEST(GridPainterTest, AMappingScalesFramesAndKeepsTextsUpright) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends both painters before the image's pixels are read.
        QPainter p(&image);
        GridPainter s(p);
        // 100 × 100 logical units onto 400 × 200 pixels: x × 4, y × 2.
        s.SetMapping({0, 0, 100, 100}, {0, 0, 400, 200});
        s.FrameRect({10, 10, 20, 20}, ui::Color::Rgb(255, 0, 0));
        s.SetOrigin(0, 50);
        s.FrameRect({10, 10, 20, 20}, ui::Color::Rgb(0, 0, 255));
    }
    EXPECT_EQ(image.pixelColor(40, 20), QColor(255, 0, 0)); // (10, 10) mapped
    // The right and bottom edges are exclusive: 20 × 4 - 1 = 79 and 20 × 2 - 1 = 39.
    EXPECT_EQ(image.pixelColor(79, 39), QColor(255, 0, 0)); // the inside of (20, 20)
    EXPECT_EQ(image.pixelColor(60, 30), QColor(Qt::white));
    // The origin is in logical units, so it is scaled as well: y = (10 + 50) × 2 = 120, while x
    // stays 10 × 4 = 40.
    EXPECT_EQ(image.pixelColor(40, 120), QColor(0, 0, 255)); // 50 units lower
}

} // namespace
} // namespace q3v::panel::app
