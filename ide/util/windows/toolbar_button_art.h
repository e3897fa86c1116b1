// The bars' own pictures for commands without a bitmap of their own: a 16 x 16 cell on the
// mask grey, drawn from the command's shapes (a dot for a command without any).
#pragma once

#include <QPixmap>

namespace q3v::ide::util {

QPixmap ButtonArt(unsigned command);

} // namespace q3v::ide::util
