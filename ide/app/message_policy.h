// What the message id alone decides about a message box: its style (icon and buttons),
// whether it plays the stop sound, whether it asks a playing key macro to stop, and what it
// answers at once while messages are switched off. One row per message id of the string
// table; an id without a row gets the exclamation icon with OK and nothing else.
#pragma once

#include <span>
#include <string_view>

namespace q3v::ide::app {

// Which functions' table gives a row its policy. The formatted variants keep tables of their
// own, so a row applies only to the calls it names; `any` rows carry the default policy and
// are listed so that every id of the table has its code written down.
enum class MessageCall : unsigned char {
    any,       // no table names the id: the default everywhere
    plain,     // ShowMessageBox, ShowMessageBoxById
    formatted, // ShowMessageBoxFmt, ShowMessageBoxDetailFmt
    strings,   // ShowMessageBoxStrings
    args,      // ShowMessageBoxArgs
    num_str,   // ShowMessageBoxNumStr
};

// The answer of a suppressible message while MessagesShown is off.
enum class Suppressed : unsigned char {
    shown,  // never suppressed
    no_box, // returns 0 (no box was shown)
    yes,    // returns Yes, so that each caller still goes on as if asked
};

struct MessagePolicy {
    int id = 0;
    std::string_view code; // "F0001" ...; empty for a text without a code
    MessageCall call = MessageCall::any;
    unsigned style = 0;
    bool stop_sound = false;
    bool stop_request = false;
    Suppressed suppressed = Suppressed::shown;
};

// Every row, by ascending id.
std::span<const MessagePolicy> MessagePolicies();
// The row of `id`, or nullptr.
const MessagePolicy* FindMessagePolicy(int id);
// The policy a call of kind `call` applies to `id`: its row when the row names that call,
// else the default (exclamation, OK, no sound, no stop request, never suppressed).
MessagePolicy PolicyFor(int id, MessageCall call);

// The rows no part of the environment ever shows (message_policy.cpp gives each one's
// reason): they keep their code in the table, but need no text. Ascending ids.
std::span<const int> NeverRaisedMessages();
bool IsNeverRaisedMessage(int id);

} // namespace q3v::ide::app
