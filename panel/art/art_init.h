// The embedded panel pictures: a static library's resources are registered on first use.
#pragma once

namespace q3v::panel::art {

// Registers ":/q3v/bitmap/…", ":/q3v/icon/…" and ":/q3v/cursor/…" of the panel pictures
// (idempotent).
void InitPanelArt();

} // namespace q3v::panel::art
