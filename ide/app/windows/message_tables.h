// Every string table of the environment that holds message texts, registered at once: for a
// reader of all the messages (the message help pages, the message tests) rather than the
// program, whose modules register their own tables when they first show something.
#pragma once

namespace q3v::ide::app {

void RegisterEveryMessageTable();

} // namespace q3v::ide::app
