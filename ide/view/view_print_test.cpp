// The view's print commands, the range of lines a job prints and its set-up and clean-up.
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::LineText;

// Replaces the view's print services with lambdas that count calls and note the state they saw, so
// the commands run without a real dialog or printer. The members at the end steer what the lambdas
// answer.
class PrintCommands : public ::testing::Test {
  public:
    PrintCommands() {
        // A is an open layer at level 1. a2 inside it is a closed layer, hiding a21 and a22, which
        // is what makes the closedLayers option matter.
        f.Load("+|A\n  |a1\n  -|a2\n    |a21\n    |a22\n+|B\n  |b1\n|C\n");
        view = f.Open();
        CQuilloView::PrintServices& p = view->m_printServices;
        p.defaultPrinter = [this](std::string& name, std::string& port) {
            // Counted before the answer, so a failed lookup counts too.
            ++lookups;
            if (!printerExists) return false;
            name = "PDF";
            port = "";
            return true;
        };
        p.print = [this](CQuilloView& v) {
            ++prints;
            // Read at the moment of the call, because OnFilePrintDirect may recompute the range
            // just before it.
            printedRange = v.GetDocPtr()->printOptions.range;
        };
        p.preview = [this](CQuilloView& v) {
            ++previews;
            // Sampled before the preview can end, since OnEndPrintPreview clears the flag.
            previewFlagDuring = f.env.PrintState().printPreview;
            if (endPreviewAtOnce) v.OnEndPrintPreview(true);
            return previewStarts;
        };
        // Posted commands are only stored. A test plays the frame's part by running the id itself.
        p.postToFrame = [this](CQuilloView&, unsigned id) { posted.push_back(id); };
        p.printDialog = [this](CQuilloView& v, std::string& name, std::string&) {
            ++dialogs;
            // Taken before dialogRange overwrites it, so a test can tell the range the dialog
            // opened with from the one it left.
            rangeAtDialog = v.GetDocPtr()->printOptions.range;
            if (!dialogOk) return false;
            v.GetDocPtr()->printOptions.range = dialogRange;
            // Has to happen inside the dialog: OnFilePrint clears the flag before opening it and
            // tests it after.
            if (dialogPreview) f.env.PrintState().previewFromDialog = true;
            name = "Office";
            return true;
        };
        p.pageSetup = [this](CQuilloView&, int margins[4], std::string& name, std::string& port) {
            if (!dialogOk) return false;
            for (int i = 0; i < 4; ++i) margins[i] = 1000 * (i + 1);
            name = "Setup printer";
            port = "lp0";
            return true;
        };
    }
    CQuilloBuffer& B() { return *f.doc.GetBuffer(); }
    LINENODE* L(const char* text) { return FindLine(f.doc, text); }
    // The first and last line of the job's range, as texts ("-" for the end).
    std::string Range() {
        // Goes through OnBeginPrinting rather than GetPrintRange, so the check covers what the job
        // really stores: the first line in info.userData and the last in m_print.
        ui::RecordingPrintDC dc({0, 0, 300, 300});
        ui::PrintInfo info;
        view->OnBeginPrinting(dc, info);
        auto* first = static_cast<LINENODE*>(info.userData);
        return (first ? LineText(f.doc, first) : std::string("none")) + ".." +
               (view->m_print.lastLine ? LineText(f.doc, view->m_print.lastLine) : std::string("-"));
    }
    // Sets the block as given, without ordering its ends, so a selection running upwards can be
    // tried.
    void SelectLines(const char* first, const char* last) {
        B().blockStartLine = L(first);
        B().blockEndLine = L(last);
        B().selectionMode = kSelLinesEndMoves;
    }
    // Sends the command by id, as a menu would: 57605 is page set-up, 57607 the print dialog,
    // 57608 direct print and 57609 preview.
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }

    testing::ViewFixture f;
    CQuilloView* view = nullptr;
    bool printerExists = true, previewStarts = true, endPreviewAtOnce = false;
    bool dialogOk = true, dialogPreview = false;
    int dialogRange = kPrintRangeAll;
    int lookups = 0, prints = 0, previews = 0, dialogs = 0;
    // -1 until the service has run.
    int printedRange = -1, rangeAtDialog = -1;
    bool previewFlagDuring = false;
    std::vector<unsigned> posted;
};

// Only the last line is widened to the end of the layer it heads. With the block a1 to A, A is
// open and closed layers print, so the range runs on to a22; with the block A to a1, a1 heads
// nothing and stays the end.
TEST_F(PrintCommands, TheRangeOfLines) {
    struct Row {
        int range;
        bool closedLayers;
        const char *selFirst, *selLast, *caret;
        std::string want;
    } rows[] = {
        {kPrintRangeAll, true, nullptr, nullptr, "a1", "A..-"},
        {kPrintRangeSelection, true, "a1", "A", "a1", "a1..a22"},
        {kPrintRangeSelection, false, "a1", "a2", "a1", "a1..a2"},
        {kPrintRangeSelection, true, "a1", "B", "a1", "a1..b1"},
        {kPrintRangeSelection, true, "A", "a1", "a1", "A..a1"},
        // The caret line heads a closed layer: only that line unless closed layers print.
        {kPrintRangeCaretLayer, false, nullptr, nullptr, "a2", "a2..a2"},
        {kPrintRangeCaretLayer, true, nullptr, nullptr, "a2", "a2..a22"},
        {kPrintRangeCaretLayer, false, nullptr, nullptr, "A", "A..a2"},
        {kPrintRangeCaretLayer, true, nullptr, nullptr, "A", "A..a22"},
        {kPrintRangeCaretLayer, true, nullptr, nullptr, "C", "C..C"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.want);
        f.doc.printOptions.range = r.range;
        f.doc.printOptions.closedLayers = r.closedLayers;
        // Rows without a selection keep the previous row's block, which their ranges do not read.
        if (r.selFirst) SelectLines(r.selFirst, r.selLast);
        B().caretLine = L(r.caret);
        EXPECT_EQ(Range(), r.want);
        // Filled in by the Range() call above. Texts starting with a small "a" lie at level 2, A
        // and C at level 1.
        EXPECT_EQ(view->m_print.firstLevel, r.want[0] == 'a' ? 2 : 1);
        EXPECT_EQ(view->m_print.phase, kPrintLineStart);
        EXPECT_EQ(view->m_print.lineNumber, 1);
    }
}

TEST_F(PrintCommands, BeginningAJob) {
    ui::RecordingPrintDC dc({0, 0, 300, 300});
    ui::PrintInfo info;
    // A page start left over from an earlier job, which the new one must drop.
    view->m_print.pageStarts.push_back({});
    view->OnBeginPrinting(dc, info);
    EXPECT_EQ(dc.Dump(), "back-color 255,255,255\ntext-color 0,0,0\n");
    EXPECT_TRUE(view->m_print.pageStarts.empty());
    // Without a device nothing is set up; an empty document has no first line.
    dc.clear();
    dc.output = false;
    // A value set beforehand shows that OnBeginPrinting returns before it touches userData.
    info.userData = B().firstLine;
    view->OnBeginPrinting(dc, info);
    EXPECT_EQ(info.userData, B().firstLine);
    EXPECT_EQ(dc.Dump(), "");
    testing::LoadTree(f.doc, "");
    dc.output = true;
    // With a device, userData is cleared before the document is checked for lines, so the old
    // pointer does not survive.
    view->OnBeginPrinting(dc, info);
    EXPECT_EQ(info.userData, nullptr);
}

TEST_F(PrintCommands, DirectPrintTakesTheRangeFromTheSelection) {
    struct Row {
        uint16_t selection;
        int range;
    } rows[] = {{kSelNone, kPrintRangeAll}, {kSelChars, kPrintRangeAll},
                {kSelLinesEndMoves, kPrintRangeSelection}, {kSelRun, kPrintRangeSelection}};
    for (const Row& r : rows) {
        B().selectionMode = r.selection;
        // Neither expected result is the caret layer, so a range that was not recomputed would
        // show.
        f.doc.printOptions.range = kPrintRangeCaretLayer;
        Run(57608);
        EXPECT_EQ(printedRange, r.range) << r.selection;
    }
    EXPECT_EQ(prints, 4);
    // The first run sets hasPrinter, and the other three skip the lookup.
    EXPECT_EQ(lookups, 1) << "the default printer is looked up once";
    EXPECT_EQ(view->m_strPrinterName, "PDF");
}

// Both commands return as soon as the lookup fails, before the service is called and before
// printPreview is set.
TEST_F(PrintCommands, WithoutAPrinterNothingPrintsOrPreviews) {
    printerExists = false;
    Run(57608);
    Run(57609);
    EXPECT_EQ(prints, 0);
    EXPECT_EQ(previews, 0);
    EXPECT_FALSE(f.env.PrintState().printPreview) << "no preview, no preview flag";
}

TEST_F(PrintCommands, ThePreviewFlagFollowsARealPreview) {
    Run(57609);
    EXPECT_TRUE(previewFlagDuring);
    EXPECT_TRUE(f.env.PrintState().printPreview);
    view->OnEndPrintPreview(true);
    EXPECT_FALSE(f.env.PrintState().printPreview);
    previewStarts = false;
    Run(57609);
    EXPECT_FALSE(f.env.PrintState().printPreview) << "a preview that did not start";
    previewStarts = true;
    // The service still returns true here, so the flag stays clear only because OnFilePrintPreview
    // sets it before the call and not after.
    endPreviewAtOnce = true;
    Run(57609);
    EXPECT_FALSE(f.env.PrintState().printPreview) << "a preview that ended before the call returned";
}

TEST_F(PrintCommands, OkInThePrintDialogPrintsWithItsRange) {
    B().selectionMode = kSelLinesEndMoves;
    // Differs from what the selection gives, so the range seen by the dialog must have been
    // computed when the command ran.
    f.doc.printOptions.range = kPrintRangeAll;
    dialogRange = kPrintRangeCaretLayer;
    Run(57607);
    EXPECT_EQ(rangeAtDialog, kPrintRangeSelection) << "the dialog opens on the selection";
    EXPECT_EQ(posted, std::vector<unsigned>{57608});
    EXPECT_EQ(view->m_strPrinterName, "Office");
    EXPECT_EQ(f.env.PrintState().printerName, "Office");
    // The posted direct print keeps the dialog's range, and the next one takes the selection.
    Run(57608);
    // PostPrintDirect switched off taking the range from the selection. The first direct print
    // skips that step and switches it on again for the second.
    EXPECT_EQ(printedRange, kPrintRangeCaretLayer);
    Run(57608);
    EXPECT_EQ(printedRange, kPrintRangeSelection);
}

TEST_F(PrintCommands, ThePreviewButtonKeepsTheDialogsRange) {
    B().selectionMode = kSelLinesEndMoves;
    dialogPreview = true;
    dialogRange = kPrintRangeCaretLayer;
    Run(57607);
    EXPECT_TRUE(posted.empty()) << "no direct print after the preview button";
    // The dialog posted the preview: it keeps the range the dialog set.
    ui::RecordingPrintDC dc({0, 0, 300, 300});
    ui::PrintInfo info;
    info.preview = true;
    view->OnBeginPrinting(dc, info);
    EXPECT_EQ(f.doc.printOptions.range, kPrintRangeCaretLayer);
    // Ending the preview clears previewFromDialog, which had kept OnBeginPrinting from recomputing
    // the range.
    view->OnEndPrintPreview(true);
    EXPECT_FALSE(f.env.PrintState().previewFromDialog);
    // A preview from the menu takes the selection.
    view->OnBeginPrinting(dc, info);
    EXPECT_EQ(f.doc.printOptions.range, kPrintRangeSelection);
}

TEST_F(PrintCommands, CancelChangesNothing) {
    dialogOk = false;
    f.env.PrintState().margins[0] = 7;
    Run(57607);
    Run(57605);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(f.env.PrintState().margins[0], 7);
    // The default printer was looked up to fill the dialog, but its name stayed in a local and is
    // stored only on OK.
    EXPECT_EQ(view->m_strPrinterName, "");
}

TEST_F(PrintCommands, PageSetupTakesMarginsAndPrinter) {
    Run(57605);
    const AppPrintState& s = f.env.PrintState();
    EXPECT_EQ(s.margins[0], 1000);
    EXPECT_EQ(s.margins[3], 4000);
    EXPECT_EQ(s.printerName, "Setup printer");
    EXPECT_EQ(view->m_strPortName, "lp0");
    Run(57608);
    // A non-empty name from the page set-up sets hasPrinter, so direct print needs no default.
    EXPECT_EQ(lookups, 0) << "the page set-up chose the printer";
}

// Records the keywords of the operations recorded.
struct KeywordRecorder : KeyRecordSink {
    // Makes the commands believe a recording is running, without which OnFilePrintDirect records
    // nothing.
    bool IsKeyRecording() override { return true; }
    void Record(const KeyRecord& r) override { keywords.push_back(r.keyword); }
    bool IsMacroPlaying() override { return false; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return 0; }
    bool NextPlayedText(std::string&) override { return false; }
    bool PlayedOption(uint16_t) override { return false; }
    std::vector<uint16_t> keywords;
};

TEST_F(PrintCommands, DirectPrintIsRecordedAsPrint) {
    KeywordRecorder rec;
    KeyRecordSink* old = SetKeyRecordSink(&rec);
    Run(57608);
    Run(57609);
    // The recorder is a local, so the previous sink must be back before the test returns.
    SetKeyRecordSink(old);
    EXPECT_EQ(rec.keywords, std::vector<uint16_t>{42}) << "\"print\", and nothing for the preview";
}

TEST_F(PrintCommands, EndingAJobDropsThePrintFonts) {
    ui::RecordingPrintDC dc({0, 0, 300, 300});
    view->m_pPrintFont = dc.CreatePointFont("A", 100);
    view->m_pHeaderFont = dc.CreatePointFont("B", 100);
    view->m_pFooterFont = dc.CreatePointFont("C", 100);
    ui::PrintInfo info;
    // The fonts are dropped even though no job was begun; the reset does not depend on
    // OnBeginPrinting.
    view->OnEndPrinting(dc, info);
    EXPECT_EQ(view->m_pPrintFont, nullptr);
    EXPECT_EQ(view->m_pHeaderFont, nullptr);
    EXPECT_EQ(view->m_pFooterFont, nullptr);
}

} // namespace
} // namespace q3v::ide
