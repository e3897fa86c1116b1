// The property dialogs of the input, output, timing, counting and flip-flop panels as the
// parts open them (id, title, list, ports, name, members) and take their results back, and
// the board rules these panels bring.
#include "panel/model/clock_delay_parts.h"
#include "panel/model/fixture_services.h"
#include "panel/model/flipflop_part.h"
#include "panel/model/panel_board.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::panel {
namespace {

// Remembers each request and answers with the scripted result, list, name and members.
struct ScriptedRunner : PropertyDialogRunner {
    // Installs itself for its own lifetime and puts the earlier runner back on destruction, so one
    // test cannot leave a dangling runner to the next.
    ScriptedRunner() { previous = SetPropertyDialogRunner(this); }
    ~ScriptedRunner() override { SetPropertyDialogRunner(previous); }
    // The plain entry point answers 2, a cancel, so only parts that go through RunDialog can get
    // an edit accepted here.
    int Run(const std::string&, const std::string&, std::vector<std::string>&) override { return 2; }
    int RunDialog(DialogRequest& request) override {
        // Copied before the answer is written in, so a test sees what the part handed over and not
        // the scripted result.
        seen = request;
        seen_ports = request.ports;
        if (result != 1) return result;
        // The scripted list replaces the request's list outright, so each accepted edit needs
        // tokens that suit its part. An empty name leaves the request's name alone, and members
        // are merged key by key.
        request.tokens = tokens;
        if (!name.empty()) request.name = name;
        for (const auto& [k, v] : members) request.members[k] = v;
        return 1;
    }
    int result = 1;
    std::vector<std::string> tokens;
    std::string name;
    std::map<std::string, std::string> members;
    DialogRequest seen;
    // Kept for comparing addresses, to show that the part passes its own table and not a copy. It
    // must not be followed once that part is gone.
    const CPortTable* seen_ports = nullptr;
    PropertyDialogRunner* previous = nullptr;
};

// Members are destroyed in reverse order: the runner first, then the board, and the services last.
// TearDown runs before any of that, with all three still alive.
struct FamilyEdit : ::testing::Test {
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(services.Load("port P0.0 name=SW0\nport P0.1 name=SW1\nport P1.6 name=BZ\n"
                                  "port ANI0 name=AN0\nport P5.0,P5.1 name=SEG\n",
                                  error))
            << error;
        SetPanelAppServices(&services);
        board.InitGrid();
    }
    // The board is emptied while the services are still installed. The global pointer is then
    // cleared, because the services object dies with the fixture.
    void TearDown() override {
        board.RemoveAll();
        SetPanelAppServices(nullptr);
    }
    // A part from `text` with own ports (each named with a "!" after its id), as the
    // catalogue gives them.
    std::unique_ptr<CPanelCell> cell(const std::string& text, const std::vector<std::string>& own,
                                     const std::string& palette) {
        auto made = std::make_unique<CPanelCell>(text);
        CPanelPart* p = made->GetPart();
        p->palette_name = palette;
        for (const std::string& id : own) p->own_ports.AddPorts(id, "", id + "!", "0");
        // The constructor parsed the text while the part's own table was still empty. Setting the
        // same text again lets its port tokens be found in the table and counted as used.
        p->SetPropertyText(text);
        made->RefreshImages();
        return made;
    }
    FixtureServices services;
    CPanelBoard board;
    ScriptedRunner runner;
};

TEST_F(FamilyEdit, SwitchAndOutputHandPortsAndNameAndTakeTheListBack) {
    auto sw = cell("DGIN\tH,P0.0,30\t\t;start", {"P0.0", "P0.1"}, "Switch");
    CPanelPart& p = *sw->GetPart();
    p.chattering = "off";
    // The cancelled run comes first: it shows what the dialog is given and that the part keeps its
    // settings.
    runner.result = 2;
    EXPECT_EQ(sw->EditProperties(), 0);
    EXPECT_EQ(runner.seen.id, 186);
    EXPECT_EQ(runner.seen.title, "Property Settings.(Switch)");
    EXPECT_EQ(runner.seen.tokens, (std::vector<std::string>{"DGIN", "H", "P0.0", "30", ";start"}));
    EXPECT_EQ(runner.seen.current_ports, std::vector<std::string>{"P0.0"});
    // The name offered for editing is the comment token without its leading semicolon.
    EXPECT_EQ(runner.seen.name, "start");
    EXPECT_EQ(runner.seen.Member("chattering"), "0");
    EXPECT_EQ(runner.seen_ports, &p.own_ports);
    EXPECT_EQ(p.tokens[1], "H"); // cancelled: unchanged

    runner.result = 1;
    runner.tokens = {"DGIN", "L", "P0.1", "0", ";stop"};
    runner.name = "stop";
    EXPECT_EQ(sw->EditProperties(), 1);
    // Accepting the list moves the use from one port to the other: P0.0 goes from 1 to 0 and P0.1
    // from 0 to 1. A missed release would leave P0.0 looking occupied.
    EXPECT_EQ(p.own_ports.UseCount("P0.0"), 0);
    EXPECT_EQ(p.own_ports.UseCount("P0.1"), 1);
    EXPECT_EQ(p.main_port_index, p.own_ports.FindPort("P0.1"));
    // The "!" shows that the port name comes from the part's own table; the services know the same
    // port as SW1.
    EXPECT_EQ(sw->GetCaption(), "Switch : PORT=P0.1!  ACTIVE=L  ");
    EXPECT_EQ(p.GetLeftLabel(0), "stop");
    EXPECT_EQ(sw->images()[0].texts.size(), 2u);

    auto out = cell("DGO\tH,P0.0", {"P0.0"}, "LED");
    runner.tokens = {"DGO", "L", "P0.0", ";alarm"};
    runner.name = "alarm";
    EXPECT_EQ(out->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 315);
    EXPECT_EQ(out->GetPart()->GetRightLabel(0), "alarm");
    EXPECT_EQ(out->GetCaption(), "LED : PORT=P0.0!  ACTIVE=L  ");
}

TEST_F(FamilyEdit, AnalogBuzzerAndDisplayRebuildRowsAndPorts) {
    auto ani = cell("ANI\tC,ANI0,100", {"ANI0"}, "Analog");
    runner.name.clear();
    runner.tokens = {"ANI", "CW", "ANI0", "200", "100", "0", ";level"};
    EXPECT_EQ(ani->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 187);
    EXPECT_EQ(ani->GetRowSpan(), 3);
    EXPECT_EQ(ani->GetPart()->layout, "R3");
    // Three thresholds, 200, 100 and 0, make three output rows. The last row's range runs from one
    // below the threshold before it down to its own, hence 99-0.
    EXPECT_EQ(ani->GetPart()->GetRightLabel(2), "99-0");
    // The runner returns no name here, so the label has to come from the ";level" token of the
    // list.
    EXPECT_EQ(ani->GetPart()->GetLeftLabel(0), "level"); // the name edited in the dialog
    // Still one use after the edit: the old count has to be released before the port is counted
    // again.
    EXPECT_EQ(ani->GetPart()->own_ports.UseCount("ANI0"), 1);

    auto buzz = cell("BUZZ\tP1.6,2000", {"P1.6"}, "Buzzer");
    EXPECT_EQ(buzz->GetPart()->own_ports.UseCount("P1.6"), 1);
    buzz->GetPart()->SetPropertyText("BUZZ\tP1.6,2000"); // parsed again: still one use
    EXPECT_EQ(buzz->GetPart()->own_ports.UseCount("P1.6"), 1);
    runner.tokens = {"BUZZ", "P1.6", "2000", "1000", ";tones"};
    EXPECT_EQ(buzz->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 188);
    EXPECT_EQ(buzz->GetRowSpan(), 2); // the comment is no row
    EXPECT_EQ(buzz->GetPart()->layout, "L2");
    EXPECT_EQ(buzz->GetCaption(), "Buzzer : PORT=P1.6!  FREQ=2000Hz/1000Hz  ");

    // The display type travels in the comment token, ";7SEG_D" or ";7SEG4_D". The four-digit kinds
    // are numbered three higher than the single-digit ones, so Digit is 2 for one tag and 5 for
    // the other.
    for (const char* tag : {"7SEG", "7SEG4"}) {
        auto seg = cell(tag, {"P5.0", "P5.1"}, "7SEG-LED");
        EXPECT_EQ(seg->IsIncomplete(), 1);
        runner.tokens = {tag, std::string(";") + tag + "_D"};
        EXPECT_EQ(seg->EditProperties(), 1);
        EXPECT_EQ(runner.seen.id, 191);
        EXPECT_EQ(runner.seen.Member("preselect"), std::string(tag) == "7SEG" ? "1" : "2");
        // The display's text names no ports, yet both ports of its own table are handed over as
        // current.
        EXPECT_EQ(runner.seen.current_ports, (std::vector<std::string>{"P5.0", "P5.1"}));
        EXPECT_EQ(seg->IsIncomplete(), 0);
        EXPECT_EQ(seg->GetPart()->GetKind(), std::string(tag) == "7SEG" ? 2 : 5);
        EXPECT_EQ(seg->GetPart()->GetRightLabel(0), "Digit");
        EXPECT_EQ(seg->GetPart()->own_ports.UseCount("P5.1"), 1);
    }
}

TEST(TimeDialogText, TokenToDialogAndResultToToken) {
    struct In {
        const char* token;
        const char* text;
    } ins[] = {{"0.50S", "000000.500"}, {"423.35S", "000703.350"}, {"3723.05S", "010203.050"},
               {"7", "000007.000"},    {"1.5", "000001.500"},       {".5S", "000000.000"},
               {"", "000000.000"},      {"x", "000000.000"}};
    // The dialog text is hhmmss.mmm: 423.35 seconds are 7 minutes 3.35 seconds, so 000703.350. The
    // unit letter is optional, and a token that does not begin with a digit reads as zero, even
    // ".5S".
    for (const In& c : ins) EXPECT_EQ(TimeDialogText(c.token), c.text) << c.token;
    struct Out {
        const char* result;
        const char* clock;
        const char* delay;
    } outs[] = {
        {"000703.37", "423.35S", "423.35S"}, // 5 to 19 minutes: the clock rounds to 0.05 too
        {"000203.37", "123.37S", "123.35S"}, // below 5 minutes only the delay rounds
        {"002003.37", "1203.37S", "1203.35S"},
        {"010003.37", "3603.37S", "3603.35S"},
        {"000000.01", "0.01S", "0.00S"},
        {"", "0.00S", "0.00S"},              // a short or foreign result reads as 0
        {"0001xx.4", "60.40S", "60.40S"},
    };
    // The flag picks the clock's rounding (true) or the delay's (false). 000203.37 is 2 * 60 +
    // 3.37 = 123.37 seconds: the clock keeps it, while the delay goes to the 0.05 step at 123.35.
    // In "0001xx.4" the unreadable seconds count as 0, which leaves one minute plus 0.40.
    for (const Out& c : outs) {
        EXPECT_EQ(TimeTokenFromDialog(c.result, true), c.clock) << c.result;
        EXPECT_EQ(TimeTokenFromDialog(c.result, false), c.delay) << c.result;
    }
}

TEST_F(FamilyEdit, ClockAndDelayOpenTheTimeDialog) {
    std::unique_ptr<CPanelPart> clk = CreatePartFromLine("CLK\tR1,0.50S");
    // The runner always replaces the list, so it is given the part's own tokens. The new time
    // reaches the part only through the "time" member.
    runner.tokens = clk->tokens;
    runner.members = {{"time", "000703.37"}};
    EXPECT_EQ(clk->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 199);
    EXPECT_EQ(runner.seen.Member("time"), "000000.500");
    // The clock sets its own lower limit of one hundredth of a second.
    EXPECT_EQ(runner.seen.Member("min_hundredths"), "1");
    // 000703.37 is 423.37 seconds, which lies in the clock's rounding range and is stored as
    // 423.35S. The layout token stays in front of it.
    EXPECT_EQ(clk->tokens, (std::vector<std::string>{"CLK", "R1", "423.35S"}));
    EXPECT_EQ(clk->caption, "CLK : TIME=423.35S  ");

    // A clock without its layout token gets the layout it shows, so that its line reads
    // back as the same clock.
    std::unique_ptr<CPanelPart> bare = CreatePartFromLine("CLK");
    runner.members = {{"time", "000000.250"}};
    EXPECT_EQ(bare->EditProperties(), 1);
    EXPECT_EQ(bare->tokens, (std::vector<std::string>{"CLK", "R1", "0.25S"}));
    EXPECT_EQ(CreatePartFromLine("CLK\tR1,0.25S")->tokens, bare->tokens);

    std::unique_ptr<CPanelPart> dly = CreatePartFromLine("DLY");
    runner.tokens = dly->tokens;
    runner.members = {{"time", "000203.37"}};
    EXPECT_EQ(dly->EditProperties(), 1);
    EXPECT_EQ(runner.seen.Member("time"), ""); // no time yet
    EXPECT_EQ(runner.seen.Member("min_hundredths"), ""); // the dialog's own minimum
    // The delay had no time token, so one is appended: 123.37 seconds rounded to 123.35S.
    EXPECT_EQ(dly->tokens, (std::vector<std::string>{"DLY", "123.35S"}));

    runner.result = 2;
    EXPECT_EQ(dly->EditProperties(), 0);
    EXPECT_EQ(dly->tokens[1], "123.35S");
}

TEST_F(FamilyEdit, CountersCompareAndFlipFlopDialogs) {
    std::unique_ptr<CPanelPart> cnt = CreatePartFromLine("CNT\tC,5");
    runner.tokens = {"CNT", "H", "300", "5", ";parts"};
    EXPECT_EQ(cnt->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 198);
    EXPECT_EQ(cnt->RowSpan(), 2);
    EXPECT_EQ(cnt->layout, "ULR2");
    // Each count value has its own output row, so 300 and 5 give two rows with 5 on the second.
    // The ";parts" token adds none.
    EXPECT_EQ(cnt->GetRightLabel(1), "5");
    EXPECT_EQ(cnt->GetLeftLabel(0), "H");
    EXPECT_EQ(cnt->caption, "CNT : TYPE=Hold  ");

    std::unique_ptr<CPanelPart> bcnt = CreatePartFromLine("BCNT\tUL2R4,9");
    runner.tokens = {"BCNT", "UL2R4", "15"};
    EXPECT_EQ(bcnt->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 327);
    EXPECT_EQ(runner.seen.Member("modes"), "BCD mode,HEX mode");
    // The count limit decides the mode shown: 15 makes it HEX.
    EXPECT_EQ(bcnt->caption, "BCNT : HEX mode");

    std::unique_ptr<CPanelPart> comp = CreatePartFromLine("COMP\tL8R3");
    runner.tokens = {"COMP", "L16R3"};
    EXPECT_EQ(comp->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 292);
    EXPECT_EQ(comp->RowSpan(), 16);
    // The sixteen inputs are two 8-bit values one below the other. Row 8 is therefore the top of
    // the second value and starts again at bit 7.
    EXPECT_EQ(comp->GetLeftLabel(8), "B7");
    EXPECT_EQ(comp->caption, "COMP : 8bit");

    std::unique_ptr<CPanelPart> ff = CreatePartFromLine("FF");
    // A bare FF has one token but needs two, so it counts as incomplete until a kind is chosen.
    EXPECT_EQ(ff->required_tokens, 2);
    runner.tokens = {"JKFF", "1"};
    // Picture and power-on state come back as members, not as tokens, and the part has to take
    // them over separately.
    runner.members = {{"bitmap", "10050"}, {"power_on", "1"}};
    EXPECT_EQ(ff->EditProperties(), 1);
    EXPECT_EQ(runner.seen.id, 197);
    EXPECT_EQ(runner.seen.Member("bitmap"), "282");
    // Until a dialog has set it, the power-on state is handed over as -1, distinct from the 1
    // chosen here.
    EXPECT_EQ(runner.seen.Member("power_on"), "-1");
    EXPECT_EQ(ff->bitmap_id, 10050);
    EXPECT_EQ(static_cast<CFlipFlopPart&>(*ff).power_on(), 1);
    EXPECT_EQ(ff->layout, "L3R2");
    EXPECT_EQ(ff->caption, "FF : Type=JK-FF");
    // An old kind chosen in the dialog is its tag alone, and complete.
    runner.tokens = {"D_FF"};
    runner.members.clear();
    EXPECT_EQ(ff->EditProperties(), 1);
    EXPECT_EQ(ff->required_tokens, 1);
    EXPECT_EQ(ff->caption, "FF : Type=D-FF");

    SetPropertyDialogRunner(nullptr); // no dialog: nothing is edited
    EXPECT_EQ(cnt->EditProperties(), 0);
    // The runner goes back in so that the fixture is left as it was set up.
    SetPropertyDialogRunner(&runner);
}

TEST_F(FamilyEdit, DisplayPanelSetsTheDigitPanelsKindOnTheBoard) {
    ASSERT_EQ(board.PlacePanel(3, 5, new CPanelCell("7S_")), 1);
    ASSERT_EQ(board.PlacePanel(4, 6, new CPanelCell("7S_")), 1);
    EXPECT_EQ(board.GetCell(3, 5)->GetPart()->segment_type, 0);
    // The display's comment names type Digit, kind 2. Placing it must update the digit panels
    // already on the board, wherever they sit.
    ASSERT_EQ(board.PlacePanel(kOutputColumn, 2, new CPanelCell("7SEG\t\t;7SEG_D")), 1);
    EXPECT_EQ(board.GetSegmentType(), 2);
    EXPECT_EQ(board.GetCell(3, 5)->GetPart()->segment_type, 2);
    EXPECT_EQ(board.GetCell(4, 6)->GetPart()->segment_type, 2);
    // A digit panel placed now takes the board's type.
    ASSERT_EQ(board.PlacePanel(5, 1, new CPanelCell("7S_")), 1);
    EXPECT_EQ(board.GetCell(5, 1)->GetPart()->segment_type, 2);
    // Deleting the display raises a prompt, which is answered with OK here. Without a display the
    // board's type and that of the remaining digit panels fall back to 0.
    ui::ScriptedPrompts prompts;
    prompts.Expect(59400, ui::kIdOk);
    ASSERT_EQ(board.DeletePanels(kOutputColumn, 2, kOutputColumn, 2), 1);
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(board.GetSegmentType(), 0);
    EXPECT_EQ(board.GetCell(3, 5)->GetPart()->segment_type, 0);
}

} // namespace
} // namespace q3v::panel
