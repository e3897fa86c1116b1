// The scenario file: one step a line, '#' comments and blank lines ignored.
//
//   key <keys…>                   Qt key names: "Ctrl+S", "F1", "Return", "Esc", "Alt+F"
//   type <text>                   the characters as key presses to the focus widget
//   command <id>                  a command by id
//   menu <A>B>C>                  a menu path by item text
//   click [right|double] <name> [<x> <y>]   the widget with that objectName
//   mouse press|move|release <name> <x> <y> [ctrl] [shift]   one left-button event (drags)
//   answer <message id> <button>  OK Cancel Abort Retry Ignore Yes No Help
//   dialog <template id> {        the lines up to a line "}" are the dialog's script
//   dialog <module>/<template id> {   the same for a dialog of a loaded plug-in
//   wait idle | wait <ms> | wait build-end
//   clock +<ms>                   moves the dispatcher's clock on (virtual from the first such step)
//   expect title <text> | expect status <index> <text> | expect status id <id> <text>
//   expect file <path> | expect document <text> | expect cursor <name> <shape>
//   shot <name>
//   ime preedit [<text>] | ime commit <text>   an input-method event to the focus widget
//   drop <name> <path…>           files dropped onto the widget with that objectName
//   run [exit <n>] [env <NAME=VALUE>]… [scenario <file>] <program> [<arg>…]
//                                 another program, waited for (the loop runs meanwhile)
//   message <id> [args…] | message-dialog <kind> [args…]
//   quit
//
// A text is the rest of the line, or one double-quoted string (\" \\ \n \t escapes) when it
// starts with a quote; arguments of `message` and `message-dialog` are words or quoted strings.
#pragma once

#include "ui/testing/scenario.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace q3v::ui::testing {

struct KeyStep {
    struct Stroke {
        int key = 0;       // Qt::Key
        unsigned mods = 0; // Qt::KeyboardModifiers
    };
    std::vector<Stroke> strokes;
};
struct TypeStep {
    std::string text;
};
struct CommandStep {
    int id = 0;
};
struct MenuStep {
    std::vector<std::string> path;
};
struct ClickStep {
    enum class Button { Left, Right, Double };
    Button button = Button::Left;
    std::string target; // objectName
    bool at = false;    // a position inside the widget was given
    int x = 0, y = 0;
    bool activate = false; // its window made the active one first, as a window manager does
};
struct MouseStep {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Press;
    std::string target; // objectName
    int x = 0, y = 0;
    unsigned mods = 0;  // Qt::KeyboardModifiers held during the event
};
struct AnswerStep {
    int message_id = 0;
    std::string button; // the button's name as the scenario spells it (canonical case)
    int standard_button = 0; // QMessageBox::StandardButton
};
struct DialogStep {
    int template_id = 0;
    std::string module; // a plug-in's dialog: the plug-in's name
    std::vector<ScenarioLine> body;
};
struct WaitStep {
    bool idle = false;
    int ms = 0;
    bool build_end = false; // until no build runs (at most 60 s)
};
struct ClockStep {
    int ms = 0;
};
struct ExpectStep {
    enum class What { Title, Status, File, Document, Cursor };
    What what = What::Title;
    bool by_id = false; // status: `pane` is an indicator id, not an index
    int pane = 0;
    std::string path; // file; cursor: the widget's objectName
    std::string text;
};
struct ShotStep {
    std::string name;
};
struct QuitStep {};
struct ImeStep {
    bool commit = false; // else a pre-edit (empty: the composition ends)
    std::string text;
};
struct DropStep {
    std::string target; // objectName
    std::vector<std::string> files; // as written; relative ones are in the work folder
    int x = -1, y = -1; // "at X Y": the drop's position in the widget; -1: its centre
};
struct RunStep {
    int exit = 0;                  // the exit status it must end with
    std::vector<std::string> env;  // NAME=VALUE set for it ("@W@" the work folder, "@TMP@" the temporary one)
    std::string scenario;          // a scenario file (work folder) the other program runs
    std::vector<std::string> argv; // the program ("self": this one) and its arguments
};
struct MessageStep {
    int id = 0;
    std::vector<std::string> args;
};
struct MessageDialogStep {
    std::string kind;
    std::vector<std::string> args;
};

using StepAction = std::variant<KeyStep, TypeStep, CommandStep, MenuStep, ClickStep, MouseStep, AnswerStep,
                                DialogStep, WaitStep, ExpectStep, ShotStep, QuitStep,
                                MessageStep, MessageDialogStep, ImeStep, DropStep, RunStep,
                                ClockStep>;

struct Step {
    int line = 0;
    std::string text; // the line as written, trimmed (a dialog: its first line)
    StepAction action;
};

struct ParsedScenario {
    std::vector<Step> steps;
    int error_line = 0; // 0: no error
    std::string error;
    bool ok() const { return error_line == 0; }
};

// Parses the whole file; the first bad line stops the parse with its number.
ParsedScenario ParseScenario(std::string_view text);

// The cursor shapes `expect cursor` takes, as Qt::CursorShape (-1: unknown name).
int CursorShapeByName(std::string_view name);
// The scenario's name of a shape, or its number when it has none.
std::string CursorShapeName(int shape);

// The button names `answer` takes, as QMessageBox::StandardButton (0: unknown name).
int StandardButtonByName(std::string_view name, std::string* canonical = nullptr);

} // namespace q3v::ui::testing
