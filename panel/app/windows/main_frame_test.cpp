// The designer's main window offscreen: closing during a build and during a simulation, the
// build messages in the output bar, the ROM pane, the first size on a small screen, the bars
// and their items, the signal trace's picture, the help pane, and placement and bar layout
// kept in the store.
#include "panel/app/windows/main_frame.h"

#include "panel/app/frame_menu.h"
#include "panel/app/windows/output_bar.h"
#include "panel/app/windows/palette_bar_wnd.h"
#include "panel/app/windows/res/zentro_menu.h"
#include "panel/app/windows/view/view_window.h"
#include "panel/app/zentro_fixture_for_tests.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/panel_cell.h"
#include "platform/registry.h"
#include "ui/core/shell.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/qt_dispatcher.h"
#include "ui/qt/status_bar.h"
#include "ui/qt/tool_bar.h"
#include "ui/qt/win_app.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace q3v::panel::app {
namespace {

using testing::ZentroAccount;

// A switch on the INPUT column and a lamp on the OUTPUT column.
constexpr const char* kDesign = "INPUT\r\nI_01:DGIN H,P0.0\r\nOUTPUT\r\nO_02:LAMP H,P2.0\r\n";

struct Designer {
    explicit Designer(std::vector<std::string> args = {"-eng"}, QSize screen = QSize(1280, 1024)) {
        account.AddTarget("Target1");
        account.WriteIni({"Target1"});
        started = app.InitInstance(account.Env(std::move(args)));
        if (!started) return;
        doc = std::make_unique<CZtQ3VDoc>();
        frame = std::make_unique<CMainFrame>(app, *doc, screen);
        doc->OnNewDocument();
        frame->View().OnInitialUpdate();
    }
    ~Designer() {
        frame.reset();
        doc.reset();
    }
    int Pane(unsigned id) const {
        return frame->GetStatusBar()->CommandToIndex(id);
    }
    std::string PaneText(unsigned id) const {
        return frame->GetStatusBar()->GetPaneText(Pane(id)).toStdString();
    }

    ui::WinApp win_app{*qApp};
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    ZentroAccount account;
    CZtQ3VApp app;
    bool started = false;
    std::unique_ptr<CZtQ3VDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

TEST(ZentroFrame, CloseIsRefusedDuringABuildAndAllowedDuringASimulation) {
    Designer d;
    ASSERT_TRUE(d.started);
    d.frame->show();
    d.frame->State().SetCompiling(true);
    d.prompts.Expect(kZsCompilingNoEnd, ui::kIdOk);
    EXPECT_FALSE(d.frame->close());
    EXPECT_TRUE(d.prompts.done());
    EXPECT_TRUE(d.frame->isVisible());

    d.frame->State().OnBuildDone(0);
    d.win_app.actions().Dispatch(kCmdSimStart, ui::CommandSource::button);
    ASSERT_TRUE(d.frame->State().IsSimulationRunning());
    EXPECT_TRUE(d.frame->close());
    EXPECT_FALSE(d.frame->isVisible());
    EXPECT_FALSE(d.doc->IsSimulating());
}

// The simulation runs on the dispatcher's clock: the first step 500 ms after the start,
// then one every 10 ms, each recording one sample per trace line; a second toggle before
// the first 500 ms takes no step at all.
TEST(ZentroFrame, SimulationStepsOnTheDispatchersClock) {
    using std::chrono::milliseconds;
    Designer d;
    ASSERT_TRUE(d.started);
    ASSERT_TRUE(d.doc->OnOpenDocument(d.account.write("a.loc", kDesign)));
    d.frame->show();
    ui::Dispatcher& clock = d.win_app.dispatcher();
    const CSignalTrace& trace = d.frame->State().GetOutputBar().Trace();

    d.win_app.actions().Dispatch(kCmdSimStart, ui::CommandSource::button);
    ASSERT_EQ(trace.GetLineCount(), 2);
    EXPECT_EQ(d.frame->GetOutputBar()->Tabs()->currentIndex(), kTabSimulate);
    ASSERT_TRUE(clock.AdvanceClock(milliseconds(499)));
    d.win_app.actions().Dispatch(kCmdSimStop, ui::CommandSource::button);
    ASSERT_TRUE(clock.AdvanceClock(milliseconds(2000)));
    EXPECT_EQ(trace.GetFirstLineLength(), 0);
    EXPECT_FALSE(d.frame->State().IsBusy());

    d.win_app.actions().Dispatch(kCmdSimStart, ui::CommandSource::button);
    ASSERT_TRUE(clock.AdvanceClock(milliseconds(520)));
    EXPECT_EQ(trace.GetFirstLineLength(), 3);
    EXPECT_EQ(d.frame->State().SimulationTime(), 52);
    ASSERT_TRUE(clock.AdvanceClock(milliseconds(1000)));
    EXPECT_EQ(trace.GetFirstLineLength(), 103);
    d.win_app.actions().Dispatch(kCmdSimStop, ui::CommandSource::button);
    ASSERT_TRUE(clock.AdvanceClock(milliseconds(100)));
    EXPECT_EQ(trace.GetFirstLineLength(), 103); // the trace stays after the stop
}

// The build thread's text arrives whole each time: the bar shows the last one, on the
// Build tab, and comes out when it was hidden.
TEST(ZentroFrame, BuildMessagesShowTheLastTextOnTheBuildTab) {
    Designer d;
    ASSERT_TRUE(d.started);
    d.frame->show();
    COutputBar* bar = d.frame->GetOutputBar();
    bar->ShowBar(false);
    d.frame->State().GetOutputBar().ShowSimulateTab();
    d.frame->State().OnBuildText("panelasm a.loc\r\n");
    d.frame->State().OnBuildText("panelasm a.loc\r\nassembling\r\nend\r\n");
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_EQ(bar->Tabs()->currentIndex(), kTabBuild);
    EXPECT_TRUE(bar->BuildText()->isVisible());
    EXPECT_FALSE(bar->SignalTrace()->isVisible());
    EXPECT_EQ(bar->BuildText()->toPlainText().toStdString(), "panelasm a.loc\nassembling\nend\n");
}

TEST(ZentroFrame, RomPaneShowsTheBuildsFigure) {
    Designer d;
    ASSERT_TRUE(d.started);
    struct Case {
        int figure;
        const char* text;
    };
    for (const Case& c : {Case{0, " ROM Capacity :   0Kbyte"}, Case{20000, " ROM Capacity :  40Kbyte"},
                          Case{1, " ROM Capacity :   0Kbyte"}}) {
        d.frame->State().OnBuildRomSize(c.figure);
        EXPECT_EQ(d.PaneText(kPaneRom), c.text) << c.figure;
    }
    EXPECT_EQ(d.PaneText(kPaneCell), "  -- , -- ");
}

TEST(ZentroFrame, FirstSizeIsLimitedByTheScreen) {
    {
        Designer d({"-eng"}, QSize(800, 600));
        ASSERT_TRUE(d.started);
        EXPECT_EQ(d.frame->size(), QSize(800, 600));
    }
    Designer d({"-eng"}, QSize(1280, 1024));
    ASSERT_TRUE(d.started);
    EXPECT_EQ(d.frame->size(), QSize(945, 1024));
}

// Tool bar 256: sixteen slots of 32 × 32 pictures; Start and Stop follow the simulation.
TEST(ZentroFrame, ToolBarButtonsFollowTheSimulation) {
    Designer d;
    ASSERT_TRUE(d.started);
    ui::ToolBar* bar = d.frame->GetToolBar();
    EXPECT_EQ(bar->CommandIds(), (std::vector<unsigned>{57600, 57601, 57603, 0, 57607, 57609, 0, 32799, 32797,
                                                        32798, 57643, 0, 227, 228, 0, 32775}));
    EXPECT_EQ(bar->iconSize(), QSize(32, 32));
    QToolButton* start = bar->Button(kCmdSimStart);
    QToolButton* stop = bar->Button(kCmdSimStop);
    ASSERT_TRUE(start && stop);
    EXPECT_FALSE(start->icon().isNull());
    d.win_app.actions().UpdateAll();
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    d.win_app.actions().Dispatch(kCmdSimStart, ui::CommandSource::button);
    d.win_app.actions().UpdateAll();
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    d.win_app.actions().Dispatch(kCmdSimStop, ui::CommandSource::button);
    EXPECT_FALSE(d.frame->State().IsSimulationRunning());
}

// Each button's picture is its cell of bitmap 256; its action carries the command's tool tip
// and status prompt in the designer's language.
TEST(ZentroFrame, ToolBarPicturesTipsAndPrompts) {
    struct Row {
        unsigned id;
        int picture;
        const char *tip, *prompt;
    } rows[] = {
        {57600, 0, "New", "Create a new design"},
        {57601, 1, "Open", "Open a location file"},
        {57603, 2, "Save", "Save the design"},
        {57607, 3, "Print", "Print the design"},
        {57609, 4, "Preview", "Show the printed pages"},
        {32799, 5, "Cut panels.", "Cut the selected panels."},
        {32797, 6, "Copy panels.", "Copy the selected panels."},
        {32798, 7, "Paste panels.", "Paste panels."},
        {57643, 8, "Undo", "Undo the last change"},
        {227, 9, "Start simulation", "Start simulation"},
        {228, 10, "Stop simulation", "Stop simulation"},
        {32775, 11, "Build", "Build the design and write it to the board"},
    };
    Designer d;
    ASSERT_TRUE(d.started);
    std::vector<std::pair<unsigned, int>> pictures;
    for (const ui::ToolBarButton& b : MainToolBarButtons())
        if (b.id) pictures.emplace_back(b.id, b.image);
    std::vector<std::pair<unsigned, int>> expected;
    for (const Row& r : rows) {
        expected.emplace_back(r.id, r.picture);
        QAction* a = d.win_app.actions().Action(r.id);
        EXPECT_EQ(a->toolTip().toStdString(), r.tip) << r.id;
        EXPECT_EQ(a->statusTip().toStdString(), r.prompt) << r.id;
    }
    EXPECT_EQ(pictures, expected);
}

// Each row of the command catalogue is served where it says (both ends of a range), and
// every command the frame or the grid view serves has its row.
TEST(ZentroFrame, EachCatalogueCommandIsServedByTheTargetItNames) {
    Designer d;
    ASSERT_TRUE(d.started);
    const auto frame = [&](unsigned id) { return d.frame->OnCmdMsg(id, ui::CommandPhase::probe, nullptr); };
    const auto view = [&](unsigned id) { return d.frame->View().OnCmdMsg(id, ui::CommandPhase::probe, nullptr); };
    const CommandContext context = d.frame->CommandContextNow();
    for (const FrameCommandRow& row : FrameCommandCatalogue())
        for (unsigned id : {row.id, row.last}) {
            switch (row.target) {
            case CommandTarget::frame:
                EXPECT_TRUE(frame(id) && !view(id)) << id;
                break;
            case CommandTarget::frame_commands:
                EXPECT_TRUE(frame(id) && !view(id)) << id;
                EXPECT_TRUE(FrameCommandState(id, context, false).has_value()) << id;
                break;
            case CommandTarget::view:
                EXPECT_TRUE(view(id) && !frame(id)) << id;
                break;
            case CommandTarget::none:
                EXPECT_FALSE(frame(id) || view(id)) << id;
                break;
            }
        }
    for (unsigned id = 1; id < 65536; ++id) {
        if (frame(id) || view(id)) {
            EXPECT_NE(FindFrameCommand(id), nullptr) << id;
        }
    }
}

// The palette bars show the current page's items where the model puts them, each with the
// image the model chose; a click selects and a second click drops the selection.
TEST(ZentroFrame, PaletteItemsAreLabelsAtTheModelsPlaces) {
    Designer d;
    ASSERT_TRUE(d.started);
    d.frame->show();
    for (CPaletteBarWnd* bar : {d.frame->GetLeftPaletteBar(), d.frame->GetRightPaletteBar()}) {
        const CPaletteBar& model = bar->Model();
        ASSERT_FALSE(model.Pages().empty());
        EXPECT_EQ(bar->Tabs()->count(), static_cast<int>(model.Pages().size()));
        const auto& items = model.Pages()[0].items;
        ASSERT_FALSE(items.empty());
        for (const PaletteItem& item : items) {
            QLabel* label = bar->ItemLabel(item.id);
            ASSERT_TRUE(label) << item.id;
            EXPECT_EQ(label->geometry(), QRect(item.rect.left, item.rect.top, item.rect.right - item.rect.left,
                                               item.rect.bottom - item.rect.top))
                << item.id;
            EXPECT_EQ(label->pixmap().toImage(), CPaletteBarWnd::ItemImage(item.images, item.image).toImage())
                << item.id;
        }
    }
    CPaletteBarWnd* right = d.frame->GetRightPaletteBar();
    const PaletteItem& first = right->Model().Pages()[0].items[0];
    const QPoint at(first.rect.left + 4, first.rect.top + 4);
    QTest::mouseClick(right->Page(), Qt::LeftButton, {}, at);
    EXPECT_EQ(right->Model().GetSelectedId(), static_cast<int>(first.id));
    EXPECT_EQ(right->ItemLabel(first.id)->pixmap().toImage(),
              CPaletteBarWnd::ItemImage(first.images, 1).toImage());
    QTest::mouseClick(right->Page(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(right->Model().HasSelection());
}

// A palette item pressed and dragged onto the grid with the button held places one panel
// where it is let go, and leaves no palette item selected.
// Every tab of both palettes stands whole in the bar, in both languages: inside the bar's
// width, clear of the others, its name within its place; a click on a tab's place makes it
// the current one.
TEST(ZentroFrame, PaletteTabsAllStandWholeInTheBar) {
    for (const char* language : {"-eng", "-jpn"}) {
        Designer d({language});
        ASSERT_TRUE(d.started) << language;
        d.frame->show();
        for (CPaletteBarWnd* bar : {d.frame->GetLeftPaletteBar(), d.frame->GetRightPaletteBar()}) {
            QTabBar* tabs = bar->Tabs();
            const std::vector<QRect> rects = bar->TabRects();
            ASSERT_EQ(static_cast<int>(rects.size()), tabs->count()) << language;
            ASSERT_GT(tabs->count(), 1) << language;
            const QFontMetrics fm(tabs->font());
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect r = rects[static_cast<size_t>(i)];
                const std::string what = std::string(language) + " " + tabs->tabText(i).toStdString();
                EXPECT_TRUE(tabs->rect().contains(r)) << what;
                const QRect need = fm.boundingRect(r.adjusted(5, 0, -5, 0), Qt::AlignCenter | Qt::TextWordWrap,
                                                   tabs->tabText(i));
                EXPECT_TRUE(r.contains(need)) << what;
                for (int j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(rects[static_cast<size_t>(j)])) << what;
            }
            EXPECT_LE(tabs->geometry().bottom(), bar->Page()->geometry().top()) << language;
            const int last = tabs->count() - 1;
            QTest::mouseClick(tabs, Qt::LeftButton, {}, rects[static_cast<size_t>(last)].center());
            EXPECT_EQ(tabs->currentIndex(), last) << language;
            EXPECT_EQ(bar->Model().GetCurPage(), last) << language;
        }
    }
}

TEST(ZentroFrame, APaletteItemDraggedOntoTheGridPlacesOnePanel) {
    Designer d;
    ASSERT_TRUE(d.started);
    d.frame->show();
    CPaletteBarWnd* right = d.frame->GetRightPaletteBar();
    QWidget* page = right->Page();
    const PaletteItem& first = right->Model().Pages()[0].items[0];
    const QPoint press(first.rect.left + 4, first.rect.top + 4);
    // INPUT row 3 of the grid (client point; the view is not scrolled).
    QWidget* port = d.frame->ViewWnd()->viewport();
    const QPoint drop = page->mapFromGlobal(port->mapToGlobal(QPoint(62, 110)));
    QTest::mousePress(page, Qt::LeftButton, {}, press);
    EXPECT_TRUE(right->Model().HasSelection());
    // Moves with the button held, as the window system delivers them to the pressed widget.
    QMouseEvent move(QEvent::MouseMove, QPointF(drop), QPointF(page->mapToGlobal(drop)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    // The first move over the grid starts the drag, the next one shows where it goes.
    QApplication::sendEvent(page, &move);
    EXPECT_TRUE(d.frame->View().DragFrameShown());
    QTest::mouseRelease(page, Qt::LeftButton, {}, drop);
    const CPanelCell* placed = d.doc->GetCell(-1, 3);
    ASSERT_TRUE(placed && placed->GetPart());
    for (int y : {1, 2, 4}) {
        const CPanelCell* other = d.doc->GetCell(-1, y);
        EXPECT_FALSE(other && other->GetPart()) << y;
    }
    EXPECT_FALSE(right->Model().HasSelection());
    EXPECT_TRUE(d.doc->IsModified());
}

// The trace window paints the model: names at the left, the samples from x = 101 in
// yellow on dark blue, high at 40r + 20 and low at 40r + 40.
TEST(ZentroFrame, SignalTracePaintsTheSamples) {
    CSignalTrace trace;
    trace.AddLine("SW\r\nP0.0");
    for (int i = 0; i < 50; ++i) trace.AppendSample(0, i < 20 ? 0 : 1);
    const QImage image = CSignalTraceWnd::PaintImage(trace, QSize(300, 120));
    const QColor yellow(255, 255, 0), back(0, 0, 64);
    EXPECT_EQ(QColor(image.pixel(250, 100)), back);
    EXPECT_EQ(QColor(image.pixel(110, 40)), yellow);  // low
    EXPECT_EQ(QColor(image.pixel(140, 20)), yellow);  // high
    EXPECT_EQ(QColor(image.pixel(110, 20)), back);
    EXPECT_EQ(QColor(image.pixel(160, 21)), back);
    bool name = false;
    for (int x = 0; x < 100 && !name; ++x)
        for (int y = 20; y < 80 && !name; ++y) name = QColor(image.pixel(x, y)) == yellow;
    EXPECT_TRUE(name) << "the line's name is drawn left of the samples";
}

// A page of the help folder shows in the pane; an http: address goes to the desktop and
// the pane says so.
TEST(ZentroFrame, HelpPaneShowsPagesAndHandsAddressesToTheDesktop) {
    Designer d({"-jpn"});
    ASSERT_TRUE(d.started);
    ui::ScriptedShell shell;
    d.frame->show();
    COutputBar* bar = d.frame->GetOutputBar();
    ASSERT_EQ(bar->Tabs()->count(), 3);
    std::filesystem::create_directories(d.account.Program() + "/help");
    const std::string page = d.account.write("prog/help/switch.html",
                                             "<html><head><title>スイッチ</title></head><body>スイッチの説明</body></html>");
    bar->ShowBar(false);
    d.frame->ShowHelpPage(page);
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_TRUE(bar->Browser()->isVisible());
    EXPECT_EQ(bar->Tabs()->currentIndex(), kTabHelp);
    EXPECT_EQ(bar->Browser()->source().toString().toStdString(), "file://" + page);
    EXPECT_TRUE(bar->Browser()->toPlainText().contains("スイッチの説明"));
    EXPECT_TRUE(shell.requests().empty());

    d.frame->ShowHelpPage("http://example.com/panel.html");
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].file, "http://example.com/panel.html");
    EXPECT_TRUE(bar->Browser()->toPlainText().contains("http://example.com/panel.html"));

    // Build after Help: the build text on top, the browser out of sight.
    bar->Tabs()->setCurrentIndex(kTabBuild);
    EXPECT_TRUE(bar->BuildText()->isVisible());
    EXPECT_FALSE(bar->Browser()->isVisible());
}

// Help > Show User's Manual hands the INI file's manual, beside the program, to the desktop.
TEST(ZentroFrame, ManualGoesToTheDesktop) {
    Designer d;
    ASSERT_TRUE(d.started);
    d.account.WriteIni({"Target1"}, "help/manual_e.html");
    d.app.m_settings.m_strMan = "help/manual_e.html";
    ui::ScriptedShell shell;
    EXPECT_EQ(d.win_app.actions().Dispatch(kCmdHelpManual, ui::CommandSource::menu), ui::CommandResult::ran);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].file, d.account.Program() + "/help/manual_e.html");
    EXPECT_EQ(shell.requests()[0].folder, d.account.Program());
}

// The File menu lists the recent files as they change; their items are disabled while the
// frame is busy.
TEST(ZentroFrame, RecentFilesFollowTheListAndWaitWhileBusy) {
    Designer d;
    ASSERT_TRUE(d.started);
    const ui::MenuItem* slot = d.frame->Menu().root().FindItem(kCmdFileMru1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->text, "Recent File");
    EXPECT_FALSE(d.win_app.router().Update(kCmdFileMru1).enabled);

    const std::string a = d.account.write("a.loc", kDesign), b = d.account.write("b.loc", kDesign);
    d.app.m_recent.Add(a);
    d.app.m_recent.Add(b);
    d.frame->UpdateRecentMenu();
    ASSERT_TRUE(d.frame->Menu().root().FindItem(kCmdFileMru1 + 1));
    EXPECT_EQ(d.frame->Menu().root().FindItem(kCmdFileMru1)->text, "&1 " + b);
    EXPECT_EQ(d.frame->Menu().root().FindItem(kCmdFileMru1 + 1)->text, "&2 " + a);
    EXPECT_TRUE(d.win_app.router().Update(kCmdFileMru1 + 1).enabled);
    d.frame->State().SetCompiling(true);
    EXPECT_FALSE(d.win_app.router().Update(kCmdFileMru1 + 1).enabled);
    d.frame->State().OnBuildDone(0);
    EXPECT_EQ(d.win_app.actions().Dispatch(kCmdFileMru1 + 1, ui::CommandSource::menu), ui::CommandResult::ran);
    EXPECT_EQ(d.doc->GetPathName(), a);
}

// The bar's texts ask for "MS GOTIC", which is IPAGothic here.
TEST(ZentroFrame, BarFontsAreIpaGothic) {
    Designer d;
    ASSERT_TRUE(d.started);
    EXPECT_EQ(d.frame->GetOutputBar()->BuildText()->font().family(), "IPAGothic");
    EXPECT_EQ(d.frame->GetOutputBar()->Tabs()->font().family(), "IPAGothic");
    EXPECT_EQ(d.frame->GetOutputBar()->BuildText()->font().pointSize(), 10);
}

TEST(ZentroFrame, EnglishHasNoHelpTab) {
    Designer d;
    ASSERT_TRUE(d.started);
    QTabBar* tabs = d.frame->GetOutputBar()->Tabs();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Build");
    EXPECT_EQ(tabs->tabText(1), "Simulate");
    d.frame->show();
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_GT(tabs->height(), 10);
    QTabBar* palette = d.frame->GetLeftPaletteBar()->Tabs();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_GT(palette->height(), 10);
    EXPECT_GT(palette->count(), 0);
}

// Closing writes the placement and the bar layout into the store; the next window takes
// them back.
TEST(ZentroFrame, PlacementAndBarLayoutAreKeptInTheStore) {
    const std::string settings = std::string(kDesignerKey) + "\\Settings";
    const std::string bars = std::string(kDesignerKey) + "\\" + kBarStateKey;
    ZentroAccount* account = nullptr;
    std::optional<std::string> placement, layout;
    {
        Designer d;
        ASSERT_TRUE(d.started);
        account = &d.account;
        d.frame->show();
        d.frame->resize(900, 700);
        d.frame->GetOutputBar()->ShowBar(false);
        ASSERT_TRUE(d.frame->close());
        placement = platform::registry_get_binary(platform::RootKey::current_user, settings, kPlacementValue);
        layout = platform::registry_get_binary(platform::RootKey::current_user, bars, kBarStateValue);
        ASSERT_TRUE(placement && !placement->empty());
        ASSERT_TRUE(layout && !layout->empty());

        CZtQ3VDoc doc;
        CMainFrame again(d.app, doc, QSize(1280, 1024));
        again.RestoreLayout();
        again.show();
        EXPECT_EQ(again.size(), QSize(900, 700));
        EXPECT_TRUE(again.GetOutputBar()->IsHidden());
    }
    (void)account;
}

} // namespace
} // namespace q3v::panel::app
