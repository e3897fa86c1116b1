/*
 * Pins down what ParseScenario makes of scenario text, both the steps it yields and the exact
 * error it reports. Texts of a single step go through only_step, which checks that the parse gave
 * one step of the wanted type and hands that step out for field checks. Texts of several lines are
 * parsed directly, so that line numbers, dialog bodies and step order can be compared. Bad input
 * sits in a table of text, line and message, and each row must also leave the step list empty. The
 * tests share no state, and only the parser and its name lookups run, so no widget or event loop
 * is needed.
 */
#include "ui/testing/scenario_parse.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace q3v::ui::testing {
namespace {

// Returns a reference into `p`, which callers pass as a temporary that dies at the end of the full
// expression. A caller must therefore copy the result (`const auto x = only_step<T>(...)`) or read
// a field within the same expression; binding it to `const auto&` would dangle.
template <class T> const T& only_step(const ParsedScenario& p) {
    // EXPECT is used because the ASSERT macros return without a value and so don't compile in a
    // function that returns something. The failure is recorded and the code below still has to
    // cope with a bad parse.
    EXPECT_TRUE(p.ok()) << "line " << p.error_line << ": " << p.error;
    EXPECT_EQ(p.steps.size(), 1u);
    // Static because it is returned by reference and must outlive the call. The caller then
    // compares against default values, and the test goes on instead of crashing.
    static const T none{};
    // The size test comes first so that `steps[0]` is never read from an empty vector, and the
    // type test keeps std::get from throwing.
    if (p.steps.size() != 1 || !std::holds_alternative<T>(p.steps[0].action)) {
        ADD_FAILURE() << "not the step kind expected";
        return none;
    }
    return std::get<T>(p.steps[0].action);
}

TEST(ScenarioParse, EveryStepKindWithItsArguments) {
    // In "Ctrl++" the first plus joins the modifier and the second is the key itself, so splitting
    // at every plus would break the last stroke. The five words give five strokes in the order
    // written.
    const auto keys = only_step<KeyStep>(ParseScenario("key Ctrl+S F1 Esc Shift+Tab Ctrl++"));
    // ASSERT, since the lines below index the vector and would read past its end if strokes were
    // lacking.
    ASSERT_EQ(keys.strokes.size(), 5u);
    EXPECT_EQ(keys.strokes[0].key, Qt::Key_S);
    EXPECT_EQ(keys.strokes[0].mods, unsigned(Qt::ControlModifier));
    EXPECT_EQ(keys.strokes[1].key, Qt::Key_F1);
    EXPECT_EQ(keys.strokes[2].key, Qt::Key_Escape);
    EXPECT_EQ(keys.strokes[3].mods, unsigned(Qt::ShiftModifier));
    EXPECT_EQ(keys.strokes[4].key, Qt::Key_Plus);
    // The X names of the paging keys and Qt's own.
    const auto pages = only_step<KeyStep>(ParseScenario("key Prior Next Shift+Next PgDown"));
    ASSERT_EQ(pages.strokes.size(), 4u);
    EXPECT_EQ(pages.strokes[0].key, Qt::Key_PageUp);
    EXPECT_EQ(pages.strokes[1].key, Qt::Key_PageDown);
    EXPECT_EQ(pages.strokes[2].key, Qt::Key_PageDown);
    EXPECT_EQ(pages.strokes[2].mods, unsigned(Qt::ShiftModifier));
    EXPECT_EQ(pages.strokes[3].key, Qt::Key_PageDown);

    // Blanks around the text are dropped but the two inside it stay, so the unquoted form can't
    // carry leading or trailing blanks.
    EXPECT_EQ(only_step<TypeStep>(ParseScenario("type  hello  world ")).text, "hello  world");
    EXPECT_EQ(only_step<TypeStep>(ParseScenario(R"(type "a \"b\"\n\\")")).text, "a \"b\"\n\\");
    EXPECT_EQ(only_step<TypeStep>(ParseScenario("type ﾌｧｲﾙ 日本")).text, "ﾌｧｲﾙ 日本");
    EXPECT_EQ(only_step<CommandStep>(ParseScenario("command 57665")).id, 57665);

    // Blanks around each '>' don't belong to the item texts, wherever they stand.
    const auto menu = only_step<MenuStep>(ParseScenario("menu File > Recent >First"));
    EXPECT_EQ(menu.path, (std::vector<std::string>{"File", "Recent", "First"}));

    const auto click = only_step<ClickStep>(ParseScenario("click right id1 3 4"));
    EXPECT_EQ(click.button, ClickStep::Button::Right);
    EXPECT_EQ(click.target, "id1");
    EXPECT_TRUE(click.at);
    EXPECT_EQ(click.x, 3);
    EXPECT_EQ(click.y, 4);
    EXPECT_FALSE(only_step<ClickStep>(ParseScenario("click ask")).at);
    // The word "activating" stands before the button word, and the widget's name follows both.
    const auto activating = only_step<ClickStep>(ParseScenario("click activating double id1"));
    EXPECT_TRUE(activating.activate);
    EXPECT_EQ(activating.button, ClickStep::Button::Double);
    EXPECT_EQ(activating.target, "id1");

    // The button is given in lower case here, yet the step holds the canonical "Yes" along with
    // Qt's value for it.
    const auto answer = only_step<AnswerStep>(ParseScenario("answer 2105 yes"));
    EXPECT_EQ(answer.message_id, 2105);
    EXPECT_EQ(answer.button, "Yes");
    EXPECT_EQ(answer.standard_button, QMessageBox::Yes);

    EXPECT_TRUE(only_step<WaitStep>(ParseScenario("wait idle")).idle);
    EXPECT_EQ(only_step<WaitStep>(ParseScenario("wait 250")).ms, 250);
    EXPECT_EQ(only_step<ClockStep>(ParseScenario("clock +510")).ms, 510);
    // The largest step accepted; 600001 is refused in the table of bad lines.
    EXPECT_EQ(only_step<ClockStep>(ParseScenario("clock +600000")).ms, 600000);
    EXPECT_TRUE(only_step<WaitStep>(ParseScenario("wait build-end")).build_end);

    // After "id" and the number the rest of the line is the text, so the trailing 1 stays part of
    // "saved 1".
    const auto status = only_step<ExpectStep>(ParseScenario("expect status id 59137 saved 1"));
    EXPECT_EQ(status.what, ExpectStep::What::Status);
    EXPECT_TRUE(status.by_id);
    EXPECT_EQ(status.pane, 59137);
    EXPECT_EQ(status.text, "saved 1");
    // A quoted empty string is a real, empty expectation, and without "id" the number is a pane
    // index.
    const auto pane0 = only_step<ExpectStep>(ParseScenario(R"(expect status 0 "")"));
    EXPECT_FALSE(pane0.by_id);
    EXPECT_EQ(pane0.text, "");
    EXPECT_EQ(only_step<ExpectStep>(ParseScenario("expect title Probe - a.c")).text, "Probe - a.c");
    EXPECT_EQ(only_step<ExpectStep>(ParseScenario("expect file out/probe.txt")).path,
              "out/probe.txt");
    // Leaving the text out is allowed here and means an empty one, whereas a bare "type" is an
    // error.
    EXPECT_EQ(only_step<ExpectStep>(ParseScenario("expect document")).text, "");

    EXPECT_EQ(only_step<ShotStep>(ParseScenario("shot about-box_2")).name, "about-box_2");
    // The step has no fields, so the checks inside only_step are the whole test and the result is
    // dropped.
    only_step<QuitStep>(ParseScenario("quit"));

    const auto message = only_step<MessageStep>(ParseScenario(R"(message 2105 "a b.c" x)"));
    EXPECT_EQ(message.id, 2105);
    EXPECT_EQ(message.args, (std::vector<std::string>{"a b.c", "x"}));
    const auto md = only_step<MessageDialogStep>(ParseScenario("message-dialog error one"));
    EXPECT_EQ(md.kind, "error");
    EXPECT_EQ(md.args, std::vector<std::string>{"one"});

    const auto pre = only_step<ImeStep>(ParseScenario("ime preedit にほん"));
    EXPECT_FALSE(pre.commit);
    EXPECT_EQ(pre.text, "にほん");
    // A pre-edit may go without text, but "ime commit" alone is refused.
    EXPECT_EQ(only_step<ImeStep>(ParseScenario("ime preedit")).text, "");
    const auto commit = only_step<ImeStep>(ParseScenario(R"(ime commit "日本 語")"));
    EXPECT_TRUE(commit.commit);
    EXPECT_EQ(commit.text, "日本 語");
    const auto drop = only_step<DropStep>(ParseScenario(R"(drop view b.c "a b.h" /tmp/z)"));
    EXPECT_EQ(drop.target, "view");
    EXPECT_EQ(drop.files, (std::vector<std::string>{"b.c", "a b.h", "/tmp/z"}));
    // Without "at" the position keeps its default of -1.
    EXPECT_EQ(drop.x, -1);
    // "at" and its two numbers are taken as the position and don't end up among the files.
    const auto placed = only_step<DropStep>(ParseScenario("drop view at 12 30 b.prj\n"));
    EXPECT_EQ(placed.files, std::vector<std::string>{"b.prj"});
    EXPECT_EQ(placed.x, 12);
    EXPECT_EQ(placed.y, 30);
    const auto run = only_step<RunStep>(ParseScenario(R"(run self a.c -L120 "b c.h")"));
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.argv, (std::vector<std::string>{"self", "a.c", "-L120", "b c.h"}));
    // Options come before the program. The first word that is not one starts argv, and everything
    // after it goes to the program as written.
    const auto failing = only_step<RunStep>(ParseScenario("run exit 3 q3vbus post x"));
    EXPECT_EQ(failing.exit, 3);
    EXPECT_EQ(failing.argv, (std::vector<std::string>{"q3vbus", "post", "x"}));
    // "env" may be repeated and keeps its order. Each entry is stored whole, so a value may hold
    // further '=' signs (A=b=c), and "@W@" is still unexpanded after parsing.
    const auto second = only_step<RunStep>(
        ParseScenario("run exit 1 env XDG_RUNTIME_DIR=@W@/rt env A=b=c scenario b.scenario self -n"));
    EXPECT_EQ(second.exit, 1);
    EXPECT_EQ(second.env, (std::vector<std::string>{"XDG_RUNTIME_DIR=@W@/rt", "A=b=c"}));
    EXPECT_EQ(second.scenario, "b.scenario");
    EXPECT_EQ(second.argv, (std::vector<std::string>{"self", "-n"}));
    // The widget's name is stored in `path` and the shape in `text` as its name, not as a number.
    const auto cursor = only_step<ExpectStep>(ParseScenario("expect cursor editor-view-2 size-all"));
    EXPECT_EQ(cursor.what, ExpectStep::What::Cursor);
    EXPECT_EQ(cursor.path, "editor-view-2");
    EXPECT_EQ(cursor.text, "size-all");
    // A round trip through both lookups, which must agree on the name whatever number lies between
    // them.
    EXPECT_EQ(CursorShapeName(CursorShapeByName("cross")), "cross");
    const auto press = only_step<MouseStep>(ParseScenario("mouse press view 3 40 ctrl shift"));
    EXPECT_EQ(press.kind, MouseStep::Kind::Press);
    EXPECT_EQ(press.target, "view");
    EXPECT_EQ(press.x, 3);
    EXPECT_EQ(press.y, 40);
    // Several modifiers are combined into one bit mask.
    EXPECT_EQ(press.mods, unsigned(Qt::ControlModifier | Qt::ShiftModifier));
    const auto release = only_step<MouseStep>(ParseScenario("mouse release view 0 0"));
    EXPECT_EQ(release.kind, MouseStep::Kind::Release);
    EXPECT_EQ(release.mods, 0u);
}

TEST(ScenarioParse, LineNumbersCommentsAndDialogBlocks) {
    const ParsedScenario p = ParseScenario("# a comment\n"
                                           "\n"
                                           "  command 1  \n"
                                           "dialog 100 {\n"
                                           "  set 1001 abc\n"
                                           "  # inside\n"
                                           "\n"
                                           "  press 1\n"
                                           "}\n"
                                           "quit\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.steps.size(), 3u);
    EXPECT_EQ(p.steps[0].line, 3);
    EXPECT_EQ(p.steps[0].text, "command 1");
    EXPECT_EQ(p.steps[1].line, 4);
    const auto& d = std::get<DialogStep>(p.steps[1].action);
    EXPECT_EQ(d.template_id, 100);
    ASSERT_EQ(d.body.size(), 2u);
    EXPECT_EQ(d.body[0].number, 5);
    EXPECT_EQ(d.body[0].text, "set 1001 abc");
    EXPECT_EQ(d.body[1].number, 8);
    EXPECT_EQ(p.steps[2].line, 10);
}

// A plug-in's dialog is named by the plug-in and its template id.
TEST(ScenarioParse, DialogOfAPlugin) {
    // The second block is empty, which is valid, and its id without a slash leaves `module` empty.
    const ParsedScenario p = ParseScenario("dialog raq3v0p/144 {\n press 4\n}\ndialog 144 {\n}\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.steps.size(), 2u);
    const auto& own = std::get<DialogStep>(p.steps[0].action);
    EXPECT_EQ(own.module, "raq3v0p");
    EXPECT_EQ(own.template_id, 144);
    ASSERT_EQ(own.body.size(), 1u);
    EXPECT_EQ(std::get<DialogStep>(p.steps[1].action).module, "");
}

// A bad line stops the whole parse with its number; no step of the file is kept.
TEST(ScenarioParse, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* error;
    };
    const Case cases[] = {
        {"command 1\nfrobnicate 3\n", 2, "unknown step \"frobnicate\""},
        {"}\n", 1, "unknown step \"}\""},
        {"Key F1\n", 1, "unknown step \"Key\""},
        {"key\n", 1, "key needs a key"},
        {"key Ctrl+Nothing\n", 1, "unknown key \"Ctrl+Nothing\""},
        {"key \"F1\n", 1, "missing closing quote"},
        {"type\n", 1, "type needs a text"},
        {"ime\n", 1, "ime needs preedit or commit"},
        {"ime start x\n", 1, "ime needs preedit or commit"},
        {"ime commit\n", 1, "ime commit needs a text"},
        {"drop\n", 1, "drop needs a widget name"},
        {"drop view\n", 1, "drop needs a file"},
        {"drop view \"\"\n", 1, "drop with an empty file name"},
        {"drop view at 5 b.c\n", 1, "drop position needs two numbers"},
        {"drop view at 5 6\n", 1, "drop needs a file"},
        {"type \"a\" b\n", 1, "text after the closing quote"},
        {"type \"a\\q\"\n", 1, "unknown escape \\q"},
        {"command\n", 1, "command needs a command id"},
        {"command 12x\n", 1, "command needs a command id"},
        {"command 0\n", 1, "command needs a command id"},
        {"command 1 2\n", 1, "unexpected text \"2\""},
        {"menu File>>Exit\n", 1, "menu path with an empty item"},
        {"menu\n", 1, "menu path with an empty item"},
        {"click\n", 1, "click needs a widget name"},
        {"click ask 3\n", 1, "click position needs two numbers"},
        {"answer 2105 Maybe\n", 1, "unknown button \"Maybe\""},
        {"answer x Yes\n", 1, "answer needs a message id"},
        {"answer 2105\n", 1, "answer needs a button"},
        {"wait\n", 1, "wait needs idle, build-end or milliseconds (at most 60000)"},
        {"wait 60001\n", 1, "wait needs idle, build-end or milliseconds (at most 60000)"},
        {"wait build-end now\n", 1, "unexpected text \"now\""},
        {"clock 10\n", 1, "clock needs +milliseconds (1 to 600000)"},
        {"clock +0\n", 1, "clock needs +milliseconds (1 to 600000)"},
        {"clock +600001\n", 1, "clock needs +milliseconds (1 to 600000)"},
        {"clock -5\n", 1, "clock needs +milliseconds (1 to 600000)"},
        {"clock +\n", 1, "clock needs +milliseconds (1 to 600000)"},
        {"clock +5 more\n", 1, "unexpected text \"more\""},
        {"expect colour red\n", 1, "unknown expectation \"colour\""},
        {"expect\n", 1, "unknown expectation \"\""},
        {"expect status x Ready\n", 1, "expect status needs a pane index"},
        {"expect status id Ready\n", 1, "expect status id needs a pane id"},
        {"expect file\n", 1, "expect file needs a path"},
        {"expect file /etc/passwd\n", 1, "expect file takes a path inside the work folder"},
        {"expect file ../x\n", 1, "expect file takes a path inside the work folder"},
        {"shot a/b\n", 1, "a shot name holds letters, digits, '-' and '_'"},
        {"shot\n", 1, "shot needs a name"},
        {"quit now\n", 1, "unexpected text \"now\""},
        {"message\n", 1, "message needs a message id"},
        {"message 2105 \"x\n", 1, "missing closing quote"},
        {"message-dialog\n", 1, "message-dialog needs a kind"},
        {"ime abc\n", 1, "ime needs preedit or commit"},
        {"drop a.c\n", 1, "drop needs a file"},
        {"run\n", 1, "run needs a program"},
        {"run exit 256 self\n", 1, "run exit needs a status 0 to 255"},
        {"run exit 1\n", 1, "run needs a program"},
        {"run env X self\n", 1, "run env needs NAME=VALUE"},
        {"run env =1 self\n", 1, "run env needs NAME=VALUE"},
        {"run scenario ../b self\n", 1, "run scenario takes a file inside the work folder"},
        {"run scenario a scenario b self\n", 1, "run takes one scenario"},
        {"run scenario b\n", 1, "run needs a program"},
        {"expect cursor\n", 1, "expect cursor needs a widget name"},
        {"expect cursor v\n", 1, "expect cursor needs a shape"},
        {"expect cursor v hand\n", 1, "expect cursor needs a shape"},
        {"mouse\n", 1, "mouse needs press, move or release"},
        {"mouse drag v 1 2\n", 1, "mouse needs press, move or release"},
        {"mouse press\n", 1, "mouse needs a widget name"},
        {"mouse move v 1\n", 1, "mouse needs a position of two numbers"},
        {"mouse release v 1 2 alt\n", 1, "unknown mouse modifier \"alt\""},
        {"quit\n\ndialog 100 {\n press 1\n", 3, "dialog block without \"}\""},
        {"dialog 100\n}\n", 1, "dialog needs \"{\" after its id"},
        {"dialog x {\n}\n", 1, "dialog needs a template id"},
        {"dialog raq3v0p/ {\n}\n", 1, "dialog needs a template id"},
        {"dialog raq3v0p/x {\n}\n", 1, "dialog needs a template id"},
        {"dialog 100 { press 1\n}\n", 1, "dialog needs \"{\" after its id"},
    };
    // The checks don't abort, so one run shows all failing rows, and the streamed text tells which
    // row each belongs to.
    for (const Case& c : cases) {
        const ParsedScenario p = ParseScenario(c.text);
        EXPECT_FALSE(p.ok()) << c.text;
        EXPECT_EQ(p.error_line, c.line) << c.text;
        EXPECT_EQ(p.error, c.error) << c.text;
        // Matters most for the rows that begin with a good "command 1" or "quit": that step must
        // be discarded too.
        EXPECT_TRUE(p.steps.empty()) << c.text;
    }
}

TEST(ScenarioParse, NulByteIsABadLine) {
    // The length is given because a string_view built from a bare pointer would stop at the NUL.
    // The first line takes 10 bytes and "type a", the NUL and "b" take 8, which makes 18; the
    // final line break is left out.
    const ParsedScenario p = ParseScenario(std::string_view("command 1\ntype a\0b\n", 18));
    EXPECT_EQ(p.error_line, 2);
    EXPECT_EQ(p.error, "a NUL byte in the line");
}

TEST(ScenarioParse, EmptyFileHasNoSteps) {
    const ParsedScenario p = ParseScenario("");
    EXPECT_TRUE(p.ok());
    EXPECT_TRUE(p.steps.empty());
    EXPECT_TRUE(ParseScenario("# only\n\n   \n").steps.empty());
}

} // namespace
} // namespace q3v::ui::testing
