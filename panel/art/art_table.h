// The panel and palette pictures as data: per resource id its kind, size and the shapes the
// generator draws (a small script, see art_gen_main.cpp). No binary art is kept in the tree.
#pragma once

#include <string_view>
#include <vector>

namespace q3v::panel::art {

enum class ArtKind { bitmap, icon, cursor };

struct ArtEntry {
    int id;
    ArtKind kind;
    int width, height;
    unsigned background; // 0xRRGGBB
    std::string_view shapes;
    std::string_view what;
};

const std::vector<ArtEntry>& ArtTable();
// The entry of a bitmap (or icon, cursor) id; null when the table has none.
const ArtEntry* FindArt(ArtKind kind, int id);

} // namespace q3v::panel::art
