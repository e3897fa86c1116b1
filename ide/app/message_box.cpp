/*
 * Turns a message id and its texts into one prompt request: the id's policy gives style and side
 * effects, the string table gives the text, and the installed presenter supplies the answer. The
 * public calls pack their texts and end in ShowPlain, which may sound, request a macro stop and
 * append detail lines, or in ShowFormatted, which does none of these. Both test MessagesShown
 * before their effects, so a suppressed message leaves nothing behind but its return value. The
 * switches and the effects pointer are process-wide and unlocked.
 */
#include "ide/app/message_box.h"

#include "ide/app/message_policy.h"
#include "ide/app/messages.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace q3v::ide::app {

bool MessagesShown = true;
unsigned char FrontOnMessage = 1;
unsigned char MacroStopRequest = 0;
bool Beep = true;

MessageEffects::~MessageEffects() = default;

namespace {

// Borrowed, not deleted here: whoever installs the object must keep it alive until it is replaced.
MessageEffects* g_effects = nullptr;

// With no presenter the answer is kIdNone, which a suppressed message can return too, so callers
// cannot tell the two apart.
int Present(int id, unsigned style, std::string text, std::vector<std::string> args) {
    ui::PromptRequest request;
    request.id = id;
    request.style = style;
    request.text = std::move(text);
    request.args = std::move(args);
    ui::PromptPresenter* presenter = ui::GetPromptPresenter();
    return presenter ? presenter->Present(request) : ui::kIdNone;
}

// The id's text with the caller's texts inserted. A conversion beyond the last text gets
// an empty one: no '%' of the message can take more than one text, so that many blanks
// always suffice.
std::string FormatMessage(int id, const std::vector<std::string>& args) {
    const std::string_view format = ui::LoadString(id).value_or(std::string_view());
    std::vector<std::string> filled = args;
    // Both signs of a "%%" are counted, so "100%% %s" gives three entries where one would do. The
    // max keeps surplus caller texts from being cut off.
    filled.resize(std::max(args.size(), size_t(std::ranges::count(format, '%'))));
    std::string out;
    ComposeMessageText(ui::FormatMessageText(format, filled), 0, out);
    return out;
}

// Valid only once the caller has ruled out Suppressed::shown.
int AnswerWhileSuppressed(const MessagePolicy& policy) {
    return policy.suppressed == Suppressed::yes ? ui::kIdYes : ui::kIdNone;
}

// Scoped so that the cursor comes back after Present has returned, also when an exception passes
// through. Constructor and destructor each read g_effects, so replacing the effects while a box is
// open would split the pair over two objects.
class ArrowCursor {
public:
    ArrowCursor() {
        if (g_effects) g_effects->SetArrowCursor();
    }
    ~ArrowCursor() {
        if (g_effects) g_effects->RestoreCursor();
    }
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;
};

void BringForwardIfAsked() {
    if (FrontOnMessage && g_effects) g_effects->BringMainWindowForward();
}

// Little memory may be left: no formatting, no cursor and no window calls.
int ShowOutOfMemory(const MessagePolicy& policy) {
    // The sound and the stop request do not depend on the policy's flags here; Beep still gates
    // the sound.
    BeepIfEnabled(kBeepStop);
    MacroStopRequest = 1;
    const std::string_view text = ui::LoadString(kMsgOutOfMemory).value_or(std::string_view());
    return Present(kMsgOutOfMemory, policy.style, std::string(text), {});
}

// The formatted variants: their policies never sound or stop a macro.
int ShowFormatted(int id, MessageCall call, std::vector<std::string> args) {
    const MessagePolicy policy = PolicyFor(id, call);
    if (policy.suppressed != Suppressed::shown && !MessagesShown)
        return AnswerWhileSuppressed(policy);
    BringForwardIfAsked();
    ArrowCursor cursor;
    // Built in its own statement because the next one moves args away; within a single call the
    // order of the two would not be fixed.
    std::string text = FormatMessage(id, args);
    return Present(id, policy.style, std::move(text), std::move(args));
}

} // namespace

MessageEffects* SetMessageEffects(MessageEffects* effects) {
    return std::exchange(g_effects, effects);
}

void BeepIfEnabled(unsigned type) {
    if (Beep && g_effects) g_effects->PlaySound(type);
}

void ComposeMessageText(std::string_view text, int, std::string& out) {
    out.assign(text);
}

namespace {

// A plain message, with the lines that say what it is about (the file, the system's reason)
// below its own text.
int ShowPlain(int id, const std::vector<std::string>& details) {
    const MessagePolicy policy = PolicyFor(id, MessageCall::plain);
    // Tested ahead of MessagesShown, so this message appears even while messages are off.
    if (id == kMsgOutOfMemory) return ShowOutOfMemory(policy);
    if (policy.suppressed != Suppressed::shown && !MessagesShown)
        return AnswerWhileSuppressed(policy);
    if (policy.stop_sound) BeepIfEnabled(kBeepStop);
    if (policy.stop_request) MacroStopRequest = 1;
    ArrowCursor cursor;
    BringForwardIfAsked();
    std::string text = FormatMessage(id, {});
    // Appended after formatting, so a '%' in a path stays as it is. An empty line sets off the
    // first detail; later ones follow on the next line.
    for (size_t i = 0; i < details.size(); ++i) text += (i == 0 ? "\r\n\r\n" : "\r\n") + details[i];
    return Present(id, policy.style, std::move(text), details);
}

} // namespace

int ShowMessageBox(int id, int) {
    return ShowPlain(id, {});
}

int ShowMessageBoxById(int id, int detail) {
    return ShowMessageBox(id, detail);
}

int ShowMessageBoxFmt(int id, std::string_view text, int) {
    return ShowFormatted(id, MessageCall::formatted, {std::string(text)});
}

int ShowMessageBoxDetailFmt(int id, int detail, std::string_view text) {
    return ShowMessageBoxFmt(id, text, detail);
}

int ShowMessageBoxStrings(int id, std::string_view text1, std::string_view text2, int) {
    return ShowFormatted(id, MessageCall::strings, {std::string(text1), std::string(text2)});
}

int ShowMessageBoxArgs(int id, std::string_view text1, std::string_view text2,
                       std::string_view text3, int) {
    return ShowFormatted(id, MessageCall::args,
                         {std::string(text1), std::string(text2), std::string(text3)});
}

int ShowMessageBoxNumStr(int id, int number, std::string_view text, int) {
    return ShowFormatted(id, MessageCall::num_str, {std::to_string(number), std::string(text)});
}

} // namespace q3v::ide::app

namespace q3v::ide::app {

int ShowMessageBoxWith(int id, const std::vector<std::string>& texts) {
    const auto at = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    const MessagePolicy* row = FindMessagePolicy(id);
    MessageCall call = row ? row->call : MessageCall::any;
    if (call == MessageCall::any) {
        // Indexed by the number of texts, with three or more sharing the last entry: five texts
        // give index 3, args. num_str is absent because only a table row can ask for it.
        static constexpr MessageCall kByCount[] = {MessageCall::plain, MessageCall::formatted,
                                                   MessageCall::strings, MessageCall::args};
        call = kByCount[std::min<size_t>(texts.size(), 3)];
    }
    switch (call) {
    case MessageCall::formatted: return ShowMessageBoxFmt(id, at(0));
    case MessageCall::strings: return ShowMessageBoxStrings(id, at(0), at(1));
    case MessageCall::args: return ShowMessageBoxArgs(id, at(0), at(1), at(2));
    // atoi yields 0 when the first text is missing or does not start with a number.
    case MessageCall::num_str: return ShowMessageBoxNumStr(id, std::atoi(at(0).c_str()), at(1));
    default: {
        // A plain text has no fields: what the caller gave goes below it.
        const std::string_view format = ui::LoadString(id).value_or(std::string_view());
        if (texts.empty() || format.find('%') != std::string_view::npos) return ShowMessageBox(id);
        return ShowPlain(id, texts);
    }
    }
}

} // namespace q3v::ide::app
