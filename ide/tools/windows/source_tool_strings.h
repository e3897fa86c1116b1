// The string table of the source-tool dialogs (function list, prototypes, keywords, comment
// format, layering rules).
#pragma once

namespace q3v::ide {
class MessageSink;
}

namespace q3v::ide::tools {

// The messages of the source-tool dialogs through the prompt service, for callers that give
// the dialogs no message sink of their own.
MessageSink& PromptMessages();

// Registers the texts once; every dialog here calls it when it is built.
void RegisterSourceToolStrings();

} // namespace q3v::ide::tools
