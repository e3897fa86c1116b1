// The environment's message boxes: a numbered message of the string table shown through the
// prompt service. The id alone decides icon and buttons, the stop sound, the stop request to
// a playing key macro and the answer while messages are switched off (message_policy.h);
// callers pass the id and the texts the message's conversions take, and act on the button
// code that comes back (1 OK, 2 Cancel, 6 Yes, 7 No; 0: no box was shown).
//
// The caller's texts are inserted as they stand, never read as formats; a conversion left
// without a text shows as empty. The trailing detail number of every call is a constant of
// its call site: accepted, neither shown nor used. User-interface thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide::app {

// The process's message switches; the application object exposes them.
// MessagesShown: off, the suppressible messages return at once without a box.
extern bool MessagesShown;
// FrontOnMessage: on, a box first brings the main window to the front.
extern unsigned char FrontOnMessage;
// MacroStopRequest: set by the error boxes; the key-macro player ends after its current step
// when it finds it set, and clears it.
extern unsigned char MacroStopRequest;
// The "Beep" setting of "Quillo_Env" (default on): gates every sound of BeepIfEnabled.
extern bool Beep;

inline constexpr unsigned kBeepDefault = 0;
inline constexpr unsigned kBeepStop = 0x10;

// What a box does to the rest of the application besides showing itself. The window layer
// installs its own; without one these effects are skipped.
class MessageEffects {
public:
    virtual ~MessageEffects();
    virtual void PlaySound(unsigned type) = 0;
    // The arrow cursor until RestoreCursor puts the previous one back.
    virtual void SetArrowCursor() = 0;
    virtual void RestoreCursor() = 0;
    // The main window to the foreground, then to the top of the window order.
    virtual void BringMainWindowForward() = 0;
};
// Installs the effects (nullptr: none); returns the ones replaced.
MessageEffects* SetMessageEffects(MessageEffects* effects);

int ShowMessageBox(int id, int detail = 0);
// The same; for call sites whose id is computed at run time.
int ShowMessageBoxById(int id, int detail = 0);
int ShowMessageBoxFmt(int id, std::string_view text, int detail = 0);
int ShowMessageBoxDetailFmt(int id, int detail, std::string_view text);
int ShowMessageBoxStrings(int id, std::string_view text1, std::string_view text2, int detail = 0);
int ShowMessageBoxArgs(int id, std::string_view text1, std::string_view text2,
                       std::string_view text3, int detail = 0);
int ShowMessageBoxNumStr(int id, int number, std::string_view text, int detail = 0);

// Plays the sound only while Beep is on.
void BeepIfEnabled(unsigned type = kBeepDefault);
// The text a box shows for the formatted message text (the detail is not used).
void ComposeMessageText(std::string_view text, int detail, std::string& out);

} // namespace q3v::ide::app

namespace q3v::ide::app {

// Shows message `id` with `texts` through the variant whose table names the id (a number
// then a text for ShowMessageBoxNumStr); an id no table names goes by the number of texts.
// For callers that hold the id and its texts as data (scenario steps, tools).
int ShowMessageBoxWith(int id, const std::vector<std::string>& texts);

} // namespace q3v::ide::app
