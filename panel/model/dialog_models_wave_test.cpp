// Dialog models of the buzzer, PWM, stepping-motor, LCD, UART send and WEB input dialogs
// as tables, and the rule every dialog follows for a list of an unexpected shape.
#include "panel/model/dialog_cases_for_tests.h"

namespace q3v::panel::testcases {
namespace {

// Runs rows for the models whose lists describe an output signal, a display text or a WEB input,
// then puts the dialogs through malformed lists. The rows check that older tags are replaced and
// missing ports added, that typed values are bounded and ordered, and that comment tokens survive.
// RunCase does the driving, so a new behaviour usually needs just a new row. The last test takes
// its dialogs from DialogIds(), so a dialog added there is tested with bad lists without a change
// here.
const std::vector<int> kDuties = {1042, 1012, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028};

// Buzzer boxes 1015, 1018 and 1019 stand for 2000, 1000 and 500, and the checked ones are written
// highest first whatever order the list had. Unlike the switch dialog, this one keeps a port whose
// name holds the excluded P1.7 without its dot, hence two entries in 1013. The name edit is fixed,
// yet the stored ";Bz" is still written back.
TEST(BuzzerAndPwmDialogModels, FrequenciesAndDuties) {
    // Port and frequency come first so that the first duty completes the dialog; each duty step
    // can then expect OK to be on.
    std::vector<Step> fifteen = {{'s', 1013, "0"}, {'t', 1015, "1000"}};
    // Types 0, 7, 14 and so on up to 14 * 7 = 98, which keeps within the limit of 100. The values
    // rise while the expected list falls, so the row proves both the sorting and that none of the
    // fifteen edits is dropped. The ids have gaps and do not start with the lowest, hence the
    // lookup in kDuties.
    for (size_t i = 0; i < kDuties.size(); ++i) fifteen.push_back({'t', kDuties[i], std::to_string(i * 7), 1});
    // The frequency is typed as a bare number and written with Hz. Its bounds come from the
    // target's pwm entry and are inclusive: with 100 and 5000, 99 and 5001 are refused. The list
    // without a port takes the single port of the table, so OK is on at opening.
    const DialogCase cases[] = {
        {"BUZZ port 500 2000: both boxes checked, written 2000, 500", 188, {"BUZZ", "P1.6", "500", "2000", ";Bz"},
         "P1.6:BZ,P9.9:P17-BZ", {"P1.6"}, {}, 1,
         {{'k', 1015, "1"}, {'k', 1018, "0"}, {'k', 1019, "1"}, {'g', 1014, "設定できません"}, {'n', 1013, "2"}}, 1,
         {"BUZZ", "P1.6", "2000", "500", ";Bz"}, {}, "exclude P1.7\n"},
        {"no frequency checked keeps OK off", 188, {"BUZZ", "P1.6", "1000"}, "P1.6:BZ", {"P1.6"}, {}, 1,
         {{'c', 1018, "0", 0}, {'c', 1015, "1", 1}}, 1, {"BUZZ", "P1.6", "2000"}},
        {"a PWM list gains its port and becomes PWMO", 189, {"PWM", "1000Hz", "50", "20"}, "P1.6:PW", {}, {}, 1,
         {{'g', 1015, "1000"}, {'g', 1042, "50"}, {'g', 1012, "20"}, {'g', 1088, "（ 指定範囲 100～5000 )"}}, 1,
         {"PWMO", "P1.6", "1000Hz", "50", "20"}, {}, "pwm 100 5000\n"},
        {"the frequency within LOW-HIGH inclusive; duties 0-100; the comment kept", 189,
         {"PWMO", "P1.6", "2000Hz", "10", ";Pw"}, "P1.6:PW,P1.7:PW2", {"P1.6"}, {}, 1,
         {{'t', 1015, "99", 0}, {'t', 1015, "100", 1}, {'t', 1015, "5001", 0}, {'t', 1015, "5000", 1},
          {'t', 1012, "101", 0}, {'t', 1012, "100", 1}},
         1, {"PWMO", "P1.6", "5000Hz", "100", "10", ";Pw"}, {}, "pwm 100 5000\n"},
        {"fifteen duties, largest first", 189, {"PWMO"}, "P1.6:PW,P1.7:PW2", {}, {}, 0, fifteen, 1,
         {"PWMO", "P1.6", "1000Hz", "98", "91", "84", "77", "70", "63", "56", "49", "42", "35", "28", "21", "14", "7",
          "0"}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// The drive token is the index plus one in 1014. In dialog 250 the speed is picked from six
// entries, index 5 being 100. Dialog 274 also accepts typed speeds, and a stored speed missing
// from its list, such as 750, is added so that it can be selected.
TEST(StepMotorDialogModels, DriveSpeedAndGroupsOfFour) {
    // M1 has four ports, M3 three and M4 five. Since just M1 may be offered, the count of 1 shows
    // that both smaller and larger groups are left out.
    const std::string groups = "P1.0:M1,P1.1:M1,P1.2:M1,P1.3:M1,P3.0:M3,P3.1:M3,P3.2:M3,"
                               "P4.0:M4,P4.1:M4,P4.2:M4,P4.3:M4,P4.4:M4";
    // Choosing a group writes its four ports one by one ahead of drive and speed. In the ZDG36
    // rows P2A is out either way because P2.1 is used. The ANI panel also takes P2B out, so the
    // single entry is M1; without the panel the single entry is P2B.
    const DialogCase cases[] = {
        {"SMOT drive and speed lists", 250, {"SMOT", "2", "30"}, "", {}, {}, 1,
         {{'x', 1014, "２相励磁"}, {'x', 1052, " 30ms/Step"}, {'n', 1052, "6"}, {'s', 1052, "5", 1}}, 1,
         {"SMOT", "2", "100"}},
        {"SMOT without settings: OK off until both are chosen; the comment kept", 250, {"SMOT", ";M"}, "", {}, {}, 0,
         {{'s', 1014, "0", 0}, {'s', 1052, "0", 1}}, 1, {"SMOT", "1", "10", ";M"}},
        {"only groups of exactly four ports; SMOTO becomes SMOTOR", 274, {"SMOTO", "3", "50"}, groups, {}, {}, 0,
         {{'n', 1013, "1"}, {'x', 1013, "<none>"}, {'x', 1014, "１－２相励磁"}, {'x', 1052, "    50 "}, {'s', 1013, "0", 1}},
         1, {"SMOTOR", "P1.0", "P1.1", "P1.2", "P1.3", "3", "50"}},
        {"speed typed 25 is stored; 19 and 30001 keep OK off", 274,
         {"SMOTOR", "P1.0", "P1.1", "P1.2", "P1.3", "1", "20"}, groups, {"P1.0", "P1.1", "P1.2", "P1.3"}, {}, 1,
         {{'x', 1013, "M1"}, {'t', 1052, "19", 0}, {'t', 1052, "30001", 0}, {'t', 1052, "25", 1}}, 1,
         {"SMOTOR", "P1.0", "P1.1", "P1.2", "P1.3", "1", "25"}},
        {"a stored 750 is added to the list and selected", 274, {"SMOTOR", "P1.0", "P1.1", "P1.2", "P1.3", "2", "750"},
         groups, {"P1.0", "P1.1", "P1.2", "P1.3"}, {}, 1, {{'n', 1052, "9"}, {'x', 1052, "   750 "}}, 1,
         {"SMOTOR", "P1.0", "P1.1", "P1.2", "P1.3", "2", "750"}},
        {"ZDG36: an analog panel on a used P2 pin makes every P2 group used", 274, {"SMOTOR"},
         "P2.0:P2A,P2.1:P2A:u,P2.2:P2A,P2.3:P2A,P2.4:P2B,P2.5:P2B,P2.6:P2B,P2.7:P2B,P1.0:M1,P1.1:M1,P1.2:M1,P1.3:M1",
         {}, {}, 0, {{'n', 1013, "1"}, {'s', 1013, "0"}}, 2, {}, {}, "device ZDG36Z\n",
         {{kInputColumn, 4, "ANI\tC\tANI1\t100"}}},
        {"without the analog panel the free P2 group is offered", 274, {"SMOTOR"},
         "P2.0:P2A,P2.1:P2A:u,P2.2:P2A,P2.3:P2A,P2.4:P2B,P2.5:P2B,P2.6:P2B,P2.7:P2B", {}, {}, 0, {{'n', 1013, "1"},
         {'x', 1013, "<none>"}, {'s', 1013, "0"}}, 2, {}, {}, "device ZDG36Z\n"},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// In the LCD list 0 clears, 1 is the upper line and 2 the lower. An LCD2 list is tag, L code,
// line, column, mode, digits and quoted text, where the mode is 0 for clear, 1 for string, 2 for
// binary, 3 for decimal and 4 for hexadecimal.
TEST(LcdDialogModels, LinesModesConversionsAndDigits) {
    // String mode with an empty text, so rows starting from it open with OK off.
    const std::vector<std::string> lcd2 = {"LCD2", "L1", "1", "1", "1", "0", "\"\""};
    // Column and digits are the index plus one: index 15 of 1093 is column 16, index 1 of 1100 is
    // 2 digits. The conversion must be chosen before the digits, because changing it clears them
    // and refills 1100, with 3 entries for decimal and 2 for hexadecimal. The L code depends on
    // conversion and digits together: 2 digits give L5 in decimal but L9 in hexadecimal.
    const DialogCase cases[] = {
        {"LCD above with a text; the comment kept", 266, {"LCD", "1", "\"Hello\"", ";L"}, "", {}, {}, 1,
         {{'k', 1068, "1"}, {'g', 1073, "Hello"}, {'t', 1073, "", 0}, {'t', 1073, "0123456789ABCDEF", 1}}, 1,
         {"LCD", "1", "\"0123456789ABCDEF\"", ";L"}},
        {"LCD clear writes three tokens; the text edit is disabled", 266, {"LCD", "2", "\"x\""}, "", {}, {}, 1,
         {{'c', 1067, "1", 1}, {'e', 1073, "0"}}, 1, {"LCD", "0", "\"\""}},
        {"LCD below with no text: OK off", 266, {"LCD"}, "", {}, {}, 0, {{'c', 1069, "1", 0}, {'t', 1073, "a", 1}}, 1,
         {"LCD", "2", "\"a\""}},
        {"LCD2 decimal of 2 digits is L5 at line 2, column 16", 288, lcd2, "", {}, {}, 0,
         {{'c', 1095, "1", 0}, {'s', 1099, "1", 0}, {'n', 1100, "3"}, {'s', 1100, "1", 1}, {'c', 1092, "1"},
          {'s', 1093, "15", 1}},
         1, {"LCD2", "L5", "2", "16", "3", "2", "\"\""}},
        {"LCD2 decimal of 3 digits is L9", 288, {"LCD2", "L5", "1", "4", "3", "2", "\"\""}, "", {}, {}, 1,
         {{'x', 1099, "10進数"}, {'x', 1100, " 2"}, {'s', 1100, "2", 1}}, 1, {"LCD2", "L9", "1", "4", "3", "3", "\"\""}},
        {"LCD2 hexadecimal of 2 digits is L9; a conversion change clears the digits", 288,
         {"LCD2", "L7", "1", "2", "2", "6", "\"\""}, "", {}, {}, 1,
         {{'x', 1099, "2進数"}, {'x', 1100, " 6"}, {'s', 1099, "2", 0}, {'x', 1100, "<none>"}, {'n', 1100, "2"},
          {'s', 1100, "1", 1}},
         1, {"LCD2", "L9", "1", "2", "4", "2", "\"\""}},
        {"LCD2 binary of 6 digits is L7", 288, lcd2, "", {}, {}, 0, {{'c', 1095, "1"}, {'s', 1099, "0"}, {'s', 1100, "5", 1}},
         1, {"LCD2", "L7", "1", "1", "2", "6", "\"\""}},
        {"LCD2 string mode is L1 with the quoted text", 288, {"LCD2", "L1", "2", "5", "1", "0", "\"Hi\"", ";C"}, "", {},
         {}, 1, {{'g', 1073, "Hi"}, {'e', 1099, "0"}, {'t', 1073, "", 0}, {'t', 1073, "Yo", 1}}, 1,
         {"LCD2", "L1", "2", "5", "1", "0", "\"Yo\"", ";C"}},
        {"LCD2 clear writes column, mode and digits 0 whatever the lists hold", 288,
         {"LCD2", "L5", "1", "7", "3", "2", "\"\""}, "", {}, {}, 1, {{'c', 1096, "1", 1}, {'e', 1093, "0"}}, 1,
         {"LCD2", "L1", "1", "0", "0", "0", "\"\""}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// WEB input always writes a name token, so an empty name leaves a lone ";" where other dialogs
// would leave the token out. Its bit list ends at 10, so a stored 11 selects nothing and OK stays
// off.
TEST(UartSendAndWebInDialogModels, SendChangesNothingWebWritesTheName) {
    const DialogCase cases[] = {
        {"UART send: OK never changes the list, whatever port is chosen", 190, {"UARO0", "P7.1", "x", ";S"},
         "P7.1:TXD0,P7.2:TXD1", {"P7.1"}, {}, 1, {{'x', 1046, "TXD0"}, {'e', 1014, "0"}, {'s', 1046, "1", 1}}, 1,
         {"UARO0", "P7.1", "x", ";S"}},
        {"WEB input of the tag alone: nothing chosen; 4 and an empty name give a lone ;", 268, {"WEBIN"}, "", {}, {}, 0,
         {{'n', 1009, "10"}, {'s', 1009, "3", 1}}, 1, {"WEBIN", "4", ";"}},
        {"WEB input of 11 bits selects nothing", 268, {"WEBIN", "11", ";W"}, "", {}, {}, 0,
         {{'g', 1014, "W"}, {'s', 1009, "9", 1}}, 1, {"WEBIN", "10", ";W"}},
        {"WEB input keeps the tokens after its name", 268, {"WEBIN", "2", ";A", "x", ";B"}, "", {}, {}, 1,
         {{'g', 1014, "B"}, {'t', 1014, "Z"}}, 1, {"WEBIN", "2", ";Z", "x", ";B"}},
    };
    for (const DialogCase& c : cases) RunCase(c);
}

// An empty list, and one of an unexpected shape, open every dialog with nothing chosen and
// OK disabled (the UART send dialog has no OK test).
TEST(EveryDialogModel, OpensOnBadListsWithOkDisabled) {
    // The empty list and the lone comment run short of the tokens a dialog looks for; the
    // eight-token one is long enough but holds values that fit no choice.
    const std::vector<std::vector<std::string>> lists = {{}, {"X", "Y", "Z", "W", "Q", "R", "S", "T"}, {";only"}};
    for (int id : DialogIds()) {
        if (id == 190) continue;
        for (const auto& list : lists) {
            // Two free ports, because a table with one port can get it selected without any user
            // action.
            DialogCase c{"dialog " + std::to_string(id), id, list, "P0.0:A,P0.1:B"};
            c.ok_at_open = 0;
            // With OK disabled the row has to end with Cancel.
            c.result = 2;
            RunCase(c);
        }
    }
}

} // namespace
} // namespace q3v::panel::testcases
