// The property-dialog windows: every dialog built from its template in both languages over
// its model (a shot of each), and parts edited through the runner by dialog scripts, the
// board putting the edited copy in place.
#include "panel/model/windows/panel_dialog_wnd.h"
#include "panel/model/windows/res/dialog_templates.h"

#include "panel/model/fixture_services.h"
#include "panel/model/panel_board.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace q3v::panel {
namespace {

// One dialog's input: its id, the property tokens its model opens with, and named extras, such as
// the limits 0 and 15 that 192 takes beside its single token.
struct Sample {
    int id;
    std::vector<std::string> tokens;
    std::map<std::string, std::string> members = {};
};

// A filled list per dialog, so that the shots show the controls in use.
const Sample kSamples[] = {
    {186, {"DGIN", "H", "P0.0", "20", ";Start"}},
    {315, {"DGO", "L", "P0.1", ";Lamp"}},
    {254, {"PULS", "H", "P0.0", "100", "50", "0"}},
    {191, {"7SEG4", ";7SEG4_D"}, {{"preselect", "2"}}},
    {193, {"7S4_D", "2A", "L"}},
    {194, {"7S4_S", "3abg", "L"}},
    {192, {"5"}, {{"label", "207"}, {"range", "210"}, {"min", "0"}, {"max", "15"}}},
    {187, {"ANI", "C", "P0.0", "200", "100", "20", ";Level"}},
    {253, {"UARTI0", "P0.0", "9600", "8", "1", "B", "4"}},
    {198, {"CNT", "C", "300", "5"}},
    {327, {"BCNT", "X", "9"}, {{"modes", "BCD mode,HEX mode"}}},
    {292, {"COMP", "L8R3"}},
    {197, {"DFF2", "1"}, {{"power_on", "1"}}},
    {200, {"TIM", "H", "90.5S"}},
    {199, {}, {{"time", "001537.250"}}},
    {188, {"BUZZ", "P0.0", "2000", "500"}},
    {189, {"PWMO", "P0.0", "1000Hz", "50", "20"}},
    {250, {"SMOT", "2", "30"}},
    {274, {"SMOTOR", "P0.0", "P0.1", "P0.2", "P0.3", "1", "750"}},
    {266, {"LCD", "1", "\"Hello\""}},
    {288, {"LCD2", "L5", "2", "4", "3", "2", "\"\""}},
    {190, {"UARO0", "P0.0"}},
    {268, {"WEBIN", "4", ";Web"}},
};

// Switches the language for one scope. The old value is read in the initializer list, before the
// body sets the new one, so the destructor can put it back even when an ASSERT leaves the test
// early.
struct LanguageScope {
    explicit LanguageScope(ui::StringLanguage l) : previous(ui::GetStringLanguage()) { ui::SetStringLanguage(l); }
    ~LanguageScope() { ui::SetStringLanguage(previous); }
    ui::StringLanguage previous;
};

TEST(PanelDialogWindows, EveryDialogBuildsFromItsTemplateInBothLanguages) {
    // A dialog added to the ids without a sample row stops here; the loop below walks the samples
    // and would pass it by.
    ASSERT_EQ(std::size(kSamples), DialogIds().size());
    CPortTable own;
    own.AddPorts("P0.0,P0.1,P0.2,P0.3", "", "PA", "");
    for (ui::StringLanguage language : {ui::StringLanguage::japanese, ui::StringLanguage::english}) {
        LanguageScope scope(language);
        const bool english = language == ui::StringLanguage::english;
        for (const Sample& s : kSamples) {
            SCOPED_TRACE("dialog " + std::to_string(s.id) + (english ? " en" : " ja"));
            DialogRequest r;
            r.id = s.id;
            r.title = english ? "Property Settings.(Panel)" : "プロパティの設定(パネル)";
            r.tokens = s.tokens;
            r.ports = &own;
            // More than two tokens make P0.0 the current port: the four of 315 do, the two of 190
            // do not. Dialog 274 then gets all four ports its tokens name.
            r.current_ports = s.tokens.size() > 2 ? std::vector<std::string>{"P0.0"} : std::vector<std::string>{};
            if (s.id == 274) r.current_ports = {"P0.0", "P0.1", "P0.2", "P0.3"};
            r.members = s.members;
            auto model = CreateDialogModel(s.id);
            model->Open(r);
            ui::DialogTemplate tmpl = PanelDialogTemplate(s.id, english);
            ASSERT_EQ(tmpl.id, s.id);
            CPanelDialogWnd window(tmpl, *model);
            ASSERT_TRUE(window.Create()) << window.build_error();
            // Ties the template to the model: each control of the model needs a widget with the
            // same id. Controls found only in the template, such as the captions without id, are
            // not looked at.
            for (const auto& [id, c] : model->controls()) {
                ASSERT_NE(window.Item(id), nullptr) << "control " << id;
                EXPECT_EQ(window.Item(id)->isEnabled(), c.enabled) << "control " << id;
                // isHidden gives the widget's own state; isVisible would also be false whenever
                // the window itself is not on screen.
                EXPECT_EQ(window.Item(id)->isHidden(), !c.visible) << "control " << id;
            }
            EXPECT_EQ(window.windowTitle().toStdString(), r.title);
            EXPECT_EQ(window.Item(1)->isEnabled(), model->ok_enabled());
            EXPECT_EQ(window.ItemText(2), "CANCEL");
            // The templates of 327, 250 and 274 give 1014, elsewhere the name edit, to a list, so
            // its text is not compared there.
            if (model->HasItem(kIdNameEdit) && s.id != 327 && s.id != 250 && s.id != 274) {
                EXPECT_EQ(window.ItemText(kIdNameEdit), model->Get(kIdNameEdit).text);
            }
            window.adjustSize();
            EXPECT_TRUE(ui::testing::save_shot("panel-dialogs",
                                               QStringLiteral("%1-%2").arg(s.id).arg(english ? "en" : "ja"),
                                               window.grab().toImage()));
            window.EndDialog(ui::kIdCancel);
        }
    }
}

// A part on the board edited through the runner; the script acts in the dialog window.
struct EditCase {
    const char* what;
    int column, row;
    std::string text;
    std::vector<std::string> own;
    std::function<void(ui::testing::DialogScripts&)> script;
    // The button that ends the dialog, 1 for OK and 2 for Cancel; EditPanel itself answers 1 or 0.
    int result;
    std::string expect; // the location text after the edit
};

TEST(PanelDialogWindows, PartsEditThroughTheRunnerAndTheBoardTakesTheCopy) {
    FixtureServices services;
    std::string error;
    ASSERT_TRUE(services.Load("port P0.0 pu=1\nport P0.1 pu=0\n", error)) << error;
    PanelAppServices* previous_services = SetPanelAppServices(&services);
    CPanelDialogRunner runner;
    PropertyDialogRunner* previous_runner = SetPropertyDialogRunner(&runner);

    // An edited part comes back with its type padded to four characters: CNT is expected as "CNT "
    // and TIM as "TIM ", while DGIN and LCD2 fill them already.
    const EditCase cases[] = {
        {"switch: level, time and name through the window", kInputColumn, 1, "DGIN\tH,P0.0,0", {"P0.0", "P0.1"},
         [](ui::testing::DialogScripts& s) {
             // Entry 1 of the level list turns H into L, the checked reduction with entry 2 of its
             // times turns 0 into 30, and the pull-up adds PU1. The port is left alone, and the
             // name lands after the semicolon.
             s.For(186).Select(1006, 1).Check(1101).Select(1007, 2).Check(1139).SetText(1014, "Go").Press(1);
         },
         1, "DGIN\tL,P0.0,30,PU1\t\t;Go"},
        {"counter: the comment stays", 3, 2, "CNT\tH,10\t\t;Count", {},
         [](ui::testing::DialogScripts& s) { s.For(198).SetText(1012, "40").Select(1015, 1).Press(1); }, 1,
         "CNT \tC,40,10\t\t;Count"},
        {"timer: Set... runs the time dialog", 4, 3, "TIM\tH,1.00S", {},
         [](ui::testing::DialogScripts& s) {
             s.For(200).Press(1033).Press(1);
             // Runs nested inside dialog 200, opened by its button 1033. 2 minutes and 3 seconds
             // make 2 * 60 + 3 = 123, and the 37 hundredths come back as 35, giving 123.35S.
             s.For(199).SetText(1029, "2").SetText(1030, "3").SetText(1031, "37").Press(1);
         },
         1, "TIM \tH,123.35S"},
        {"LCD2: value mode", 5, 4, "LCD2\tL1,1,1,1,0,\"\"", {},
         [](ui::testing::DialogScripts& s) {
             s.For(288).Check(1095).Select(1099, 1).Select(1100, 2).Press(1);
         },
         1, "LCD2\tL9,1,1,3,3,\"\""},
        {"Cancel after changes writes nothing", 6, 5, "RSFF2\t1", {},
         [](ui::testing::DialogScripts& s) { s.For(197).Select(1015, 2).Press(2); }, 2, "RSFF2\t1"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        CPanelBoard board;
        board.InitGrid();
        services.SetOpenBoard(&board);
        auto* cell = new CPanelCell(c.text);
        for (const std::string& id : c.own) cell->GetPart()->own_ports.AddPorts(id, "", id + "!", "");
        cell->GetPart()->palette_name = "Panel";
        cell->GetPart()->SetPropertyText(c.text);
        ASSERT_EQ(board.PlacePanel(c.column, c.row, cell), 1);
        // Kept for its address and not read after the edit, since an OK puts another cell in this
        // place; after Cancel the very same cell must still stand there.
        CPanelCell* before = board.GetCell(c.column, c.row);
        {
            ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
            c.script(scripts);
            EXPECT_EQ(board.EditPanel(c.column, c.row), c.result == 1 ? 1 : 0);
        }
        CPanelCell* after = board.GetCell(c.column, c.row);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->GetLocationText(), c.expect);
        EXPECT_EQ(after != before, c.result == 1); // the edited copy stands in the panel's place
        // The services were given a pointer to this pass's board, so it is cleared before the
        // board goes out of scope.
        services.SetOpenBoard(nullptr);
        board.RemoveAll();
    }
    SetPropertyDialogRunner(previous_runner);
    SetPanelAppServices(previous_services);
}

TEST(PanelDialogWindows, ATooLongNameShowsTheLengthMessageAndTheDialogStaysOpen) {
    CPanelDialogRunner runner;
    PropertyDialogRunner* previous = SetPropertyDialogRunner(&runner);
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    prompts.Expect(kLengthMessage, ui::kIdOk);
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // 101 characters are one over the limit, so the first OK brings up the message and leaves the
    // dialog open; the Cancel after it is what ends the run with 2.
    scripts.For(187).SetText(1014, std::string(101, 'n')).Press(1).Press(2);
    CPortTable own;
    own.AddPorts("ANI0", "", "AN0", "");
    DialogRequest r;
    r.id = 187;
    r.tokens = {"ANI", "B", "ANI0", "3"};
    r.ports = &own;
    r.current_ports = {"ANI0"};
    EXPECT_EQ(runner.RunDialog(r), 2);
    ASSERT_EQ(prompts.shown().size(), 1u);
    // No LanguageScope is set in this test, so the Japanese wording depends on the language in
    // force, which the first test puts back.
    EXPECT_EQ(prompts.shown()[0].text, "100 文字以内で入力してください。");
    EXPECT_EQ(r.tokens, (std::vector<std::string>{"ANI", "B", "ANI0", "3"}));
    SetPropertyDialogRunner(previous);
}

TEST(PanelDialogWindows, TheJumperValueDialogRunsThroughTheRunner) {
    CPanelDialogRunner runner;
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // Only the last text counts: 100 lies above the 99 of "value 1 99" and is replaced by 42,
    // which OK then copies into the one element of value.
    scripts.For(192).SetText(1011, "100").SetText(1011, "42").Press(1);
    std::vector<std::string> value = {""};
    EXPECT_EQ(runner.Run("value 1 99", "Property Settings.(JP)", value), 1);
    EXPECT_EQ(value, std::vector<std::string>{"42"});
}

} // namespace
} // namespace q3v::panel
