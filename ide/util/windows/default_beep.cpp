/*
 * Sends each beep to one process-wide handler, or to the desktop when none is set.
 */
#include "ide/util/windows/default_beep.h"

#include <QApplication>

#include <utility>

namespace q3v::ide::util {

namespace {
std::function<void()> g_handler;
}

void DefaultBeep() {
    if (g_handler) g_handler();
    else QApplication::beep();
}

std::function<void()> SetBeepHandler(std::function<void()> handler) {
    // Handing the returned handler back later restores the previous state.
    return std::exchange(g_handler, std::move(handler));
}

} // namespace q3v::ide::util
