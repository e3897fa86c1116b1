// Dialog models of the switch, output, pulse, seven-segment and value dialogs, as tables:
// list, own ports, target and board → control changes → OK state after each → list.
#include "panel/model/dialog_cases_for_tests.h"

namespace q3v::panel::testcases {
namespace {

// Runs the models of dialogs 186, 315, 254, 191, 193, 194 and 192 through rows of data, each
// pairing a token list and a port table with steps and the tokens expected back. The steps of a
// row act in order on one model, so a later step builds on what the earlier ones left. Step
// letters either act (s selects an index, c sets a check, t types, p presses) or read back (n
// counts entries, x and g read text, e, k and v the enabled, checked and shown flags). A trailing
// 0 or 1 on a step is the OK state expected after it.
const std::string kTarget = "port P0.0 pu=1\nport P0.1 pu=0\n";
// An entry is port:name, with a third field u for a port already taken. The combo shows the name
// while the list gets the port: index 2 of 1013 shows SW2 and writes P0.2.
const std::string kSwitchPorts = "P0.0:SW0,P0.1:SW1,P0.2:SW2";

// A switch list is tag, level, port, reduction time, then PU1 and a ";" name when present. Box
// 1101 and time list 1007 go together: time 0 leaves the box clear and the list disabled, and
// setting the box holds OK off until a time is chosen. Index 9 of the ten entries writes 100. A
// stored 150 matches no entry, so nothing is selected and OK writes 0 in its place.
TEST(SwitchDialogModel, PortsLevelsReductionAndPullUp) {
    // A port marked u is left out unless it is the panel's own, as the first two rows show. An
    // exclusion of P1.7 is also compared without its dot, so both P1.7:TI and P9.9:P17-LED go and
    // one entry remains. On a ZDG36 device the board matters too: with an ANI panel on the used
    // ANI0 pin, the free P21/ANI1 after it is dropped and the count falls from 2 to 1.
    const DialogCase cases[] = {
        {"a part whose only port another panel uses: empty list, OK never enabled", 186, {"DGIN"}, "P0.0:SW0:u", {}, {},
         0, {{'n', 1013, "0"}, {'s', 1006, "1", 0}}, 2, {}, {}, kTarget},
        {"the panel's own current port stays offered although the target marks it used", 186,
         {"DGIN", "H", "P0.1", "0"}, "P0.0:SW0:u,P0.1:SW1:u", {"P0.1"}, {}, 1,
         {{'n', 1013, "1"}, {'x', 1013, "SW1"}, {'e', 1007, "0"}, {'k', 1101, "0"}}, 1, {"DGIN", "H", "P0.1", "0"},
         {}, kTarget},
        {"token walk: level, port, time, PU1, name; written back unchanged", 186,
         {"DGIN", "L", "P0.0", "20", "PU1", ";Start"}, kSwitchPorts, {"P0.0"}, {}, 1,
         {{'x', 1006, "L"}, {'x', 1007, "20"}, {'k', 1101, "1"}, {'k', 1139, "1"}, {'g', 1014, "Start"}, {'n', 1007, "10"}},
         1, {"DGIN", "L", "P0.0", "20", "PU1", ";Start"}, {}, kTarget},
        {"reduction 150: box clear, list enabled with nothing chosen; OK writes 0", 186, {"DGIN", "H", "P0.0", "150"},
         kSwitchPorts, {"P0.0"}, {}, 1, {{'k', 1101, "0"}, {'e', 1007, "1"}, {'x', 1007, "<none>"}}, 1,
         {"DGIN", "H", "P0.0", "0"}, {}, kTarget},
        {"box 1101 on needs a time: OK off until 100 is chosen", 186, {"DGIN", "H", "P0.0", "0"}, kSwitchPorts, {"P0.0"},
         {}, 1, {{'c', 1101, "1", 0}, {'e', 1007, "1"}, {'s', 1007, "9", 1}}, 1, {"DGIN", "H", "P0.0", "100"}, {}, kTarget},
        {"pull-up only where the target's pu is 1: moving to SW1 clears it", 186, {"DGIN", "H", "P0.0", "0", "PU1"},
         kSwitchPorts, {"P0.0"}, {}, 1, {{'k', 1139, "1"}, {'s', 1013, "1", 1}, {'e', 1139, "0"}, {'k', 1139, "0"},
                                         {'s', 1013, "0", 1}, {'e', 1139, "1"}, {'c', 1139, "1"}}, 1,
         {"DGIN", "H", "P0.0", "0", "PU1"}, {}, kTarget},
        {"a KEY panel is written as DGIN; the pull-up box is off for other tags", 186, {"KEY", "H", "P0.0", "0"},
         kSwitchPorts, {"P0.0"}, {}, 1, {{'e', 1139, "0"}, {'t', 1014, "Go"}}, 1, {"DGIN", "H", "P0.0", "0", ";Go"}, {},
         kTarget},
        {"chattering hidden: the row's controls hidden, a reduction token still written", 186, {"DGIN", "H", "P0.0"},
         kSwitchPorts, {"P0.0"}, {{"chattering", "0"}}, 1, {{'v', 1007, "0"}, {'v', 1101, "0"}, {'v', 1120, "0"}}, 1,
         {"DGIN", "H", "P0.0", "0"}, {}, kTarget},
        {"a one-port table selects its port whatever the current one", 186, {"DGIN", "H", "P0.0", "0"}, "P0.3:SW3",
         {"P0.0"}, {}, 1, {{'x', 1013, "SW3"}}, 1, {"DGIN", "H", "P0.3", "0"}, {}, kTarget},
        {"an excluded entry with a dot leaves out ports whose names hold it without the dot", 186, {"DGIN"},
         "P1.7:TI,P9.9:P17-LED,P0.0:SW0", {}, {}, 0, {{'n', 1013, "1"}, {'x', 1013, "<none>"}, {'s', 1013, "0", 1}}, 1,
         {"DGIN", "H", "P0.0", "0"}, {}, "exclude P1.7\n"},
        {"Cancel after changing every control writes nothing", 186, {"DGIN", "H", "P0.0", "10", ";A"}, kSwitchPorts,
         {"P0.0"}, {}, 1,
         {{'s', 1006, "1"}, {'c', 1101, "0"}, {'s', 1013, "2"}, {'e', 1139, "0"}, {'t', 1014, "B"}}, 2, {}, {}, kTarget},
        {"ZDG36: an analog panel on a used analog pin hides the analog pins after it", 186, {"DGIN"},
         "P2.0:P20/ANI0:u,P2.1:P21/ANI1,P0.0:SW0", {}, {}, 0, {{'n', 1013, "1"}, {'s', 1013, "0", 1}}, 1,
         {"DGIN", "H", "P0.0", "0"}, {}, "device ZDG3612\n", {{kInputColumn, 1, "ANI\tC\tANI0\t100"}}},
        {"ZDG36 without such a panel: the free analog pin is offered", 186, {"DGIN"},
         "P2.0:P20/ANI0:u,P2.1:P21/ANI1,P0.0:SW0", {}, {}, 0, {{'n', 1013, "2"}}, 2, {}, {}, "device ZDG3612\n"},
    };
    // The number after a row's steps follows result(): 1 is OK with the written list to compare, 2
    // is Cancel, 0 leaves the dialog open.
    for (const DialogCase& c : cases) RunCase(c);
}

// Output rows come back under the tag DGO, with level, port and name kept. Pulse step values are
// written from the radio, not copied from the list: 1054 stands for 100, 50, 0 and 1053 for 100,
// 75, 50, 25, 0. Four stored values fit neither radio, so both stay clear and OK waits for a
// choice.
TEST(OutputAndPulseDialogModels, LevelsPortsStepsAndNames) {
    const DialogCase cases[] = {
        {"a LAMP panel becomes DGO and keeps its name", 315, {"LAMP", "L", "P0.1", ";Lamp"}, kSwitchPorts, {"P0.1"}, {},
         1, {{'g', 1014, "Lamp"}, {'x', 1006, "L"}}, 1, {"DGO", "L", "P0.1", ";Lamp"}},
        {"output with nothing chosen: OK off until a port is chosen", 315, {}, kSwitchPorts, {}, {}, 0,
         {{'x', 1006, "H"}, {'s', 1013, "2", 1}}, 1, {"DGO", "H", "P0.2"}},
        {"pulse: three steps read, five written", 254, {"PULS", "H", "P0.0", "100", "50", "0", ";P"}, kSwitchPorts,
         {"P0.0"}, {}, 1, {{'k', 1054, "1"}, {'c', 1053, "1", 1}, {'k', 1054, "0"}}, 1,
         {"PULS", "H", "P0.0", "100", "75", "50", "25", "0", ";P"}},
        {"pulse with four step values: no radio, OK off until one is chosen", 254,
         {"PULS", "H", "P0.0", "100", "50", "25", "0"}, kSwitchPorts, {"P0.0"}, {}, 0,
         {{'k', 1053, "0"}, {'k', 1054, "0"}, {'c', 1054, "1", 1}}, 1, {"PULS", "H", "P0.0", "100", "50", "0"}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// Ports sharing a name form one group. A single group is selected at opening, while SEG and COM
// give two entries with none chosen and group -1. The column radios depend on the display: a
// four-digit one uses 1068 to 1071 for columns 1 to 4, a one-digit one hides 1068 and 1069 and
// uses 1070 for L and 1071 for H. A stored column 3 on a one-digit display therefore comes back as
// L.
TEST(SevenSegmentDialogModels, TypesGroupsColumnsAndSegments) {
    // Digit entries are indexed by value, so column 1 with index 15 writes 1F. Segment letters are
    // written in alphabetical order whatever the order of the clicks: g, then a, in column 2 gives
    // 2ag.
    const DialogCase cases[] = {
        {"two differently named groups: none selected, the type alone enables OK", 191, {"7SEG4", ";7SEG4_D"},
         "P5.0:SEG,P5.1:SEG,P6.0:COM", {}, {{"preselect", "2"}}, 1,
         {{'n', 1013, "2"}, {'x', 1013, "<none>"}, {'x', 1015, "ディジットタイプ"}, {'e', 1014, "0"},
          {'g', 1014, "設定できません"}, {'s', 1015, "1", 1}},
         1, {"7SEG4", ";7SEG4_S"}, {{"group", "-1"}}},
        {"one group holding every port is selected; BIT of a one-digit display is code 1", 191, {"7SEG"},
         "P5.0:SEG,P5.1:SEG", {}, {{"preselect", "1"}}, 0, {{'x', 1013, "SEG"}, {'s', 1015, "2", 1}}, 1,
         {"7SEG", ";7SEG_B"}, {{"group", "0"}}},
        {"digit 7S_D with 3A: 1070 checked, A chosen, written LA", 193, {"7S_D", "3A", "L"}, "", {}, {}, 1,
         {{'k', 1070, "1"}, {'x', 1023, "A"}, {'v', 1068, "0"}, {'v', 1069, "0"}, {'i', 1070, "272"}, {'i', 1071, "273"}},
         1, {"7S_D", "LA", "L"}},
        {"four-digit columns give 1-4; the checked column carries icon 272", 193, {"7S4_D"}, "", {}, {}, 0,
         {{'v', 1068, "1"}, {'p', 1068, "", 0}, {'i', 1068, "272"}, {'i', 1071, "273"}, {'s', 1023, "15", 1}}, 1,
         {"7S4_D", "1F", "L"}},
        {"segments need a column and one box; g then a are written ag", 194, {"7S4_S"}, "", {}, {}, 0,
         {{'p', 1069, "", 0}, {'c', 1063, "1", 1}, {'c', 1057, "1", 1}}, 1, {"7S4_S", "2ag", "L"}},
        {"segments of 7S_S: column 1071 is H; a stored set is read back", 194, {"7S_S", "Lbc", "L"}, "", {}, {}, 1,
         {{'k', 1058, "1"}, {'k', 1059, "1"}, {'k', 1057, "0"}, {'p', 1071, "", 1}, {'c', 1059, "0", 1}, {'c', 1058, "0", 0}},
         0},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// Dialog 192 takes its label, range text and bounds from the request, so one model serves each
// caller. OK writes the parsed number rather than the typed text: "07" becomes 7.
TEST(ValueDialogModel, FourCallers) {
    // Label and range are string ids, so 207 shows as the bit position label. Both bounds are
    // inclusive: with 0 and 15, 15 is accepted and 16 refused.
    auto members = [](const char* label, const char* range, const char* lo, const char* hi) {
        return std::map<std::string, std::string>{{"label", label}, {"range", range}, {"min", lo}, {"max", hi}};
    };
    const DialogCase cases[] = {
        {"7S_B bit 0-7: 8 refused, 5 accepted", 192, {"3"}, "", {}, members("207", "208", "0", "7"), 1,
         {{'g', 1020, "ビット位置："}, {'g', 1037, "(指定可能範囲：0～7)"}, {'t', 1011, "8", 0}, {'t', 1011, "5", 1}}, 1,
         {"5"}, {{"value", "5"}}},
        {"7S4_B bit 0-15: blanks around the number are trimmed", 192, {}, "", {}, members("207", "210", "0", "15"), 0,
         {{'t', 1011, "5 ", 1}, {'t', 1011, "16", 0}, {'t', 1011, "x", 0}, {'t', 1011, "15", 1}}, 1, {"15"}},
        {"jumper 1-99: 0 refused, empty refused", 192, {""}, "", {}, members("211", "212", "1", "99"), 0,
         {{'g', 1020, "識別番号："}, {'t', 1011, "0", 0}, {'t', 1011, "42", 1}, {'t', 1011, "", 0}, {'t', 1011, "07", 1}},
         1, {"7"}},
        {"UART bit 0-7 of one character", 192, {"2"}, "", {}, members("205", "206", "0", "7"), 1,
         {{'g', 1037, "(指定可能範囲：0～7)"}}, 1, {"2"}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// The length limit is separate from the range. "06" is the number 6, inside 0 to 7, so OK stays
// enabled; the press then finds two characters in a one-character field, shows the message, puts
// the focus on 1011 and leaves the result at 0.
TEST(ValueDialogModel, ATextPastTheLimitShowsTheLengthMessageAndStaysOpen) {
    // Set up before the case runs, so that it is there to answer the message raised by the press.
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    prompts.Expect(kLengthMessage, ui::kIdOk);
    RunCase({"UART bit: two characters in a one-character field", 192, {"2"}, "", {},
             {{"label", "205"}, {"range", "206"}, {"min", "0"}, {"max", "7"}}, 1,
             {{'t', 1011, "06", 1}, {'p', 1, ""}, {'F', 0, "1011"}}, 0});
    // An assertion that stops the test, because the next line reads element 0. The exact count
    // also catches a message shown twice.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "1 文字以内で入力してください。");
}

} // namespace
} // namespace q3v::panel::testcases
