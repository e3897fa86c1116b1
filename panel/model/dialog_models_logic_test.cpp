// Dialog models of the analog compare, UART receive, counter, binary counter, compare,
// flip-flop, timer and time dialogs, as tables.
#include "panel/model/dialog_cases_for_tests.h"
#include "panel/model/panel_cell.h"

namespace q3v::panel::testcases {
namespace {

// Drives the models that keep numbers in their lists (comparison values, bit counts, counter
// limits, times) and checks how typed text turns into tokens. Most tests hand a table to RunCase,
// and two go further. One feeds a UART line to the panel part itself, to show that the dialog may
// write CW as C without changing what the part makes of it. The other installs a dialog runner,
// because the timer's "Set..." opens a second dialog whose result has to travel back into the
// first one's list.
const std::string kAnalogPorts = "ANI0:P20/ANI0,ANI1:P21/ANI1,ANI2:P22/ANI2";

// Comparison values are gathered from the edits, blanks skipped, duplicates merged and the rest
// sorted largest first: 30, 10, 30, 20 and an empty edit give 30, 20, 10. The edit order is
// therefore not kept; a 255 typed into the third edit is written ahead of 100 and 20. A value
// above 255 disables OK and moves the focus to its edit. Checking 1051 turns the mode token C into
// CW.
TEST(AnalogDialogModel, CompareAndBitModes) {
    // Radios 1007 and 1008 switch between comparison and bit mode, and the controls of the other
    // mode are disabled. The bit token is the index plus one, so index 7 writes 8. On a ZDG36
    // device a used analog pin that carries a digital panel clears the entries gathered before it:
    // ANI0 is collected, ANI1 clears the list, ANI2 is added, and one entry is left. The order of
    // the port table thus decides which ports survive. Other devices just skip ANI1 and offer two.
    const DialogCase cases[] = {
        {"values typed 30, 10, 30, 20 are stored 30, 20, 10", 187, {"ANI"}, kAnalogPorts, {}, {}, 0,
         {{'s', 1005, "1", 0}, {'c', 1007, "1", 0}, {'t', 1042, "30", 1}, {'t', 1012, "10", 1}, {'t', 1016, "30", 1},
          {'t', 1017, "20", 1}, {'t', 1018, "", 1}},
         1, {"ANI", "C", "ANI1", "30", "20", "10"}},
        {"256 keeps OK off and takes the focus; In Range writes CW", 187, {"ANI", "C", "ANI0", "100", "20", ";Level"},
         kAnalogPorts, {"ANI0"}, {}, 1,
         {{'g', 1042, "100"}, {'g', 1012, "20"}, {'g', 1014, "Level"}, {'t', 1016, "256", 0}, {'F', 0, "1016"},
          {'t', 1016, "255", 1}, {'c', 1051, "1", 1}},
         1, {"ANI", "CW", "ANI0", "255", "100", "20", ";Level"}},
        {"ANI B port 4: bit mode, 4 chosen, In Range disabled", 187, {"ANI", "B", "ANI2", "4"}, kAnalogPorts, {"ANI2"},
         {}, 1, {{'k', 1008, "1"}, {'x', 1009, "4"}, {'e', 1051, "0"}, {'e', 1042, "0"}, {'s', 1009, "7", 1}}, 1,
         {"ANI", "B", "ANI2", "8"}},
        {"compare mode with every edit empty keeps OK off", 187, {"ANI", "B", "ANI2", "4"}, kAnalogPorts, {"ANI2"}, {},
         1, {{'c', 1007, "1", 0}, {'e', 1051, "1"}, {'e', 1009, "0"}}, 2},
        {"ZDG36: a digital panel on a used analog pin empties the list built so far", 187, {"ANI"},
         "ANI0:P20/ANI0,ANI1:P21/ANI1:u,ANI2:P22/ANI2", {}, {}, 0, {{'n', 1005, "1"}, {'s', 1005, "0"}}, 2, {}, {},
         "device ZDG36X\n", {{kInputColumn, 2, "DGIN\tH\tP2.1\t0"}}},
        {"ZDG36: an output panel's comma list empties it too", 187, {"ANI"},
         "ANI0:P20/ANI0,ANI1:P21/ANI1:u,ANI2:P22/ANI2", {}, {}, 0, {{'n', 1005, "1"}, {'x', 1005, "<none>"}}, 2, {}, {},
         "device ZDG36X\n", {{kOutputColumn, 3, "DGO\tH\tP2.1"}}},
        {"other devices: only the used pin is left out", 187, {"ANI"}, "ANI0:P20/ANI0,ANI1:P21/ANI1:u,ANI2:P22/ANI2",
         {}, {}, 0, {{'n', 1005, "2"}}, 2, {}, {}, "device Q3V0E60\n", {{kInputColumn, 2, "DGIN\tH\tP2.1\t0"}}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// Values are sorted when the dialog opens as well as when it writes: a stored 20, 200 shows 200 in
// 1042 and 20 in 1012.
TEST(UartReceiveDialogModel, KeepsItsFirstFiveTokensAndWritesCWAsC) {
    // These five tokens must come back unchanged, which puts the mode in the sixth place and the
    // values or bit count after it.
    const std::vector<std::string> head = {"UARTI0", "P7.0", "9600", "8", "1"};
    // Appends to a copy of the head, so each row gets a list of its own and the head keeps its
    // five tokens.
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> t = head;
        t.insert(t.end(), tail.begin(), tail.end());
        return t;
    };
    const DialogCase cases[] = {
        {"CW opens in compare mode, sorted, and is written back as C", 253, with({"CW", "20", "200", ";Rx"}),
         "P7.0:RXD0", {"P7.0"}, {}, 1, {{'k', 1007, "1"}, {'g', 1042, "200"}, {'g', 1012, "20"}, {'g', 1014, "Rx"}}, 1,
         with({"C", "200", "20", ";Rx"})},
        {"bit mode with 3 bits", 253, with({"B", "3"}), "P7.0:RXD0", {"P7.0"}, {}, 1,
         {{'x', 1009, "3"}, {'s', 1009, "4", 1}}, 1, with({"B", "5"})},
        {"no mode: OK off; compare with values 100, 20, 100, 255", 253, head, "P7.0:RXD0", {"P7.0"}, {}, 0,
         {{'c', 1007, "1", 0}, {'t', 1042, "100"}, {'t', 1012, "20"}, {'t', 1016, "100"}, {'t', 1017, "255", 1}}, 1,
         with({"C", "255", "100", "20"})},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// Backs up the dialog's rewriting of CW as C: both spellings must give a part of kind 1 with the
// same labels. If the part ever told them apart, opening the dialog and pressing OK would change
// its behaviour.
TEST(UartReceiveDialogModel, ThePanelReadsCWAsCompare) {
    for (const char* mode : {"C", "CW"}) {
        auto part = CreatePartFromLine(std::string("UARTI0\t96,8,0,1,") + mode + ",65,66");
        // Stops the test on a null part, since the next lines dereference it.
        ASSERT_TRUE(part) << mode;
        EXPECT_EQ(part->GetKind(), 1) << mode;
        // Labels count from 0, so index 1 is the second of the values 65 and 66.
        EXPECT_EQ(part->GetRightLabel(1), "66") << mode;
    }
}

// Counter rows order and merge values as the analog dialog does, within 0 to 32767, and a ";"
// token is kept last as the comment. For BCNT the choice is a code in the third token, 9 for index
// 0 and 15 for index 1. It replaces an existing token and is appended to a list of two, but a list
// holding the tag alone is returned as it was, even after OK.
TEST(CounterCompareFlipflopDialogModels, ListsValuesAndTheKeptComment) {
    // For COMP, index 0 of 1009 is 4bit and L8R3, index 1 is 8bit and L16R3. The flip-flop's
    // initial value comes from the power_on member, not from the token: RSFF2 with token 0 but
    // power_on -1 opens with OK off. Changing the type sets the value back to 0, which is why DFF2
    // with 1 ends as JKFF with 0. D_FF has no initial value, so its radios are disabled and the
    // tag is written alone.
    const DialogCase cases[] = {
        {"CNT C 5 300 5: cyclic, 300 and 5 in the first edits", 198, {"CNT", "C", "5", "300", "5"}, "", {}, {}, 1,
         {{'x', 1015, "サイクリックタイプ"}, {'g', 1042, "300"}, {'g', 1012, "5"}, {'g', 1016, ""}}, 1,
         {"CNT", "C", "300", "5"}},
        {"values 0-32767: 40000 keeps OK off; the comment stays last", 198, {"CNT", "H", "10", ";Count"}, "", {}, {}, 1,
         {{'t', 1028, "40000", 0}, {'F', 0, "1028"}, {'t', 1028, "32767", 1}, {'s', 1015, "1", 1}}, 1,
         {"CNT", "C", "32767", "10", ";Count"}},
        {"no mode: OK off", 198, {"CNT"}, "", {}, {}, 0, {{'t', 1042, "0", 0}, {'s', 1015, "0", 1}}, 1, {"CNT", "H", "0"}},
        {"BCNT 9 becomes 15 with the comment kept", 327, {"BCNT", "X", "9", ";B"}, "", {},
         {{"modes", "BCD mode,HEX mode"}}, 1, {{'x', 1014, "BCD mode"}, {'s', 1014, "1", 1}}, 1, {"BCNT", "X", "15", ";B"}},
        {"BCNT of two tokens gets the code appended", 327, {"BCNT", "X"}, "", {}, {{"modes", "BCD mode,HEX mode"}}, 0,
         {{'s', 1014, "0", 1}}, 1, {"BCNT", "X", "9"}},
        {"BCNT of one token is not changed", 327, {"BCNT"}, "", {}, {{"modes", "BCD mode,HEX mode"}}, 0,
         {{'s', 1014, "1", 1}}, 1, {"BCNT"}},
        {"compare L8R3 is 4bit; 8bit writes L16R3", 292, {"COMP", "L8R3", "x", ";Cmp"}, "", {}, {}, 1,
         {{'x', 1009, "4bit"}, {'s', 1009, "1", 1}}, 1, {"COMP", "L16R3", "x", ";Cmp"}},
        {"compare L16R3 selects 8bit; 4bit writes L8R3", 292, {"COMP", "L16R3"}, "", {}, {}, 1,
         {{'x', 1009, "8bit"}, {'s', 1009, "0", 1}}, 1, {"COMP", "L8R3"}},
        {"an old D_FF offers three kinds and writes the tag alone", 197, {"D_FF"}, "", {}, {{"power_on", "0"}}, 1,
         {{'n', 1015, "3"}, {'x', 1015, "D-FF"}, {'e', 1153, "0"}, {'e', 1154, "0"}, {'s', 1015, "2", 1}}, 1, {"T_FF"}},
        {"DFF2 offers four kinds; a type change resets the initial value to 0", 197, {"DFF2", "1", ";F"}, "", {},
         {{"power_on", "1"}}, 1, {{'n', 1015, "4"}, {'k', 1154, "1"}, {'s', 1015, "3", 1}, {'k', 1153, "1"}, {'k', 1154, "0"}},
         1, {"JKFF", "0", ";F"}, {{"power_on", "0"}}},
        {"initial value -1: OK off until a radio is chosen", 197, {"RSFF2", "0"}, "", {}, {{"power_on", "-1"}}, 0,
         {{'c', 1154, "1", 1}}, 1, {"RSFF2", "1"}, {{"power_on", "1"}}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// The time member is hours, minutes and seconds as two digits each, then a point and decimals:
// 001537.250 opens as 0, 15, 37 and 25. From 20 minutes on the hundredths become 00 and their edit
// is disabled, so changing to 20 minutes and 8 hours writes 082037.00.
TEST(TimeDialogModel, FieldsLimitsAndResult) {
    // Without min_hundredths the smallest time is 5 hundredths, so .040 opens with OK off; with a
    // minimum of 1, .010 is accepted. A text without a point is not split at all, and the zero
    // time it leaves is below the minimum.
    const DialogCase cases[] = {
        {"20 minutes force the hundredths to 00; 9 h keeps OK off", 199, {}, "", {}, {{"time", "001537.250"}}, 1,
         {{'g', 1028, "0"}, {'g', 1029, "15"}, {'g', 1030, "37"}, {'g', 1031, "25"}, {'t', 1029, "20", 1},
          {'g', 1031, "00"}, {'e', 1031, "0"}, {'t', 1028, "9", 0}, {'t', 1028, "8", 1}},
         1, {}, {{"time", "082037.00"}}},
        {"minimum 5: 4 hundredths refused, 5 accepted; focus loss pads to two digits", 199, {}, "", {},
         {{"time", "000000.040"}}, 0,
         {{'g', 1156, "20分未満の場合は0.05秒単位で、\n20分以上の場合は１秒単位で、\n最大 8時間59分59秒まで設定できます。"},
          {'t', 1031, "5", 1}, {'f', 1031}, {'g', 1031, "05"}},
         1, {}, {{"time", "000000.05"}}},
        {"minimum 1 (clock): the cycle label and 1 hundredth accepted", 199, {}, "", {},
         {{"time", "000000.010"}, {"min_hundredths", "1"}}, 1, {{'g', 1161, "周期(&C)："}}, 1, {},
         {{"time", "000000.01"}}},
        {"a text without a point opens with every field zero", 199, {}, "", {}, {{"time", "123456"}}, 0,
         {{'g', 1028, "0"}, {'g', 1029, "0"}, {'g', 1030, "0"}, {'g', 1031, "00"}, {'t', 1030, "60", 0}}, 2},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// The stored time is a count of seconds followed by S, so 90.5S shows as 1 minute 30.50. OK
// rewrites it only if "Set..." changed it: 123.37S survives a change of type without being
// rounded. The type sets both tag and letter, index 3 giving TIM1 and R.
TEST(TimerDialogModel, KindsAndTimes) {
    const DialogCase cases[] = {
        {"TIM H 90.5S shows 0h 1m 30.50s and writes itself back", 200, {"TIM", "H", "90.5S"}, "", {}, {}, 1,
         {{'g', 1032, "0時間 1分 30.50秒"}}, 1, {"TIM", "H", "90.5S"}},
        {"ONE-SHOT(Retriggarable) is TIM1 R; 123.37S stays as stored; the comment is kept", 200,
         {"TIM", "T", "123.37S", ";T1"}, "", {}, {}, 1, {{'x', 1015, "トグルタイプ"}, {'s', 1015, "3", 1}}, 1,
         {"TIM1", "R", "123.37S", ";T1"}},
        {"no time: OK off", 200, {"TIM1", "N"}, "", {}, {}, 0, {{'x', 1015, "ワンショットタイプ"}}, 2},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// "Set..." runs the time dialog through the installed runner; its result is rounded down to
// a multiple of 5 hundredths.
TEST(TimerDialogModel, SetRunsTheTimeDialog) {
    // The four texts h, m, s and hu are typed into the nested time dialog; expect is the timer's
    // list after OK, and display the text of 1032 before it.
    struct SetCase {
        std::vector<std::string> tokens;
        const char *h, *m, *s, *hu;
        std::vector<std::string> expect;
        const char* display;
    };
    // First row: 7 minutes and 3.37 seconds are 423.37 seconds, stored as 423.35S. The times stay
    // under 20 minutes, since beyond that the hundredths would be forced to 00 and no rounding
    // could be seen.
    const SetCase cases[] = {
        {{"TIM", "H", "90.5S"}, "0", "7", "3", "37", {"TIM", "H", "423.35S"}, "0時間 7分 3.35秒"},
        {{"TIM", "T", "1.00S"}, "0", "2", "3", "37", {"TIM", "T", "123.35S"}, "0時間 2分 3.35秒"},
        {{"TIM1", "N"}, "0", "0", "10", "37", {"TIM1", "N", "10.35S"}, "0時間 0分 10.35秒"},
    };
    for (const SetCase& c : cases) {
        HeadlessDialogRunner runner;
        // Has to happen before 1033 is pressed, because the timer model finds the time dialog
        // through the installed runner.
        PropertyDialogRunner* previous = SetPropertyDialogRunner(&runner);
        std::string seen_time;
        ui::ScriptedDialogs scripts([](const std::string& m) { ADD_FAILURE() << m; });
        // Plays the user of the nested dialog when the runner opens dialog 199. The chain stops at
        // the first control that refuses its text, so OK is pressed only after the four fields
        // were set.
        scripts.Expect(199, [&](ui::DialogAccess& d) {
            seen_time = d.GetItemText(1030);
            return d.SetItemText(1028, c.h) && d.SetItemText(1029, c.m) && d.SetItemText(1030, c.s) &&
                   d.SetItemText(1031, c.hu) && d.Press(1);
        });
        auto model = CreateDialogModel(200);
        DialogRequest r;
        r.tokens = c.tokens;
        model->Open(r);
        // The nested dialog has opened, been filled and closed by the time this returns, so the
        // new time can be read at once.
        ASSERT_TRUE(model->Press(1033));
        EXPECT_EQ(model->Get(1032).text, c.display);
        ASSERT_TRUE(model->Press(1));
        EXPECT_EQ(model->request().tokens, c.expect);
        SetPropertyDialogRunner(previous);
    }
}

} // namespace
} // namespace q3v::panel::testcases
