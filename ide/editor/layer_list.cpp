/*
 * Turns a document's titles into a flat vector whose parent indexes form the tree, and reads the
 * line number back out of an entry's text. BuildLayerList counts each line it walks, closed layers
 * included, and appends the number as ": (n)"; LayerListLineNumber depends on exactly that form.
 */
#include "ide/editor/layer_list.h"

#include "ide/editor/char_class.h"
#include "ide/editor/line_functions.h"

#include <array>

namespace q3v::ide {

namespace {

constexpr int kNoEntry = -2;
constexpr int kRoot = -1;

// The title's text from its first character that is neither blank nor tab, cut at the limit
// (a double-byte character whole).
std::string TitleText(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    std::string out;
    while (i < line.size() && out.size() < kLayerListTextLimit) {
        const bool wide = IsLeadByte(uint8_t(line[i])) && i + 1 < line.size();
        out += line[i++];
        if (wide) out += line[i++];
    }
    return out;
}

} // namespace

std::vector<LayerListEntry> BuildLayerList(
    LINENODE* first, const std::function<std::string(LINENODE*)>& lineText,
    const std::function<std::string(LINENODE*)>& prefix) {
    std::vector<LayerListEntry> entries;
    std::array<int, 129> parents;
    parents.fill(kNoEntry);
    parents[1] = kRoot;
    int number = 1;
    for (LINENODE* l = first; l && number <= kMaxWalk; l = GetNextLine(l, true), ++number) {
        if (!IsTitleLine(l)) continue;
        const int level = l->level;
        std::string text;
        if (level == 1) {
            // A new level-1 title forgets the deeper entries, so a level-3 title straight below it
            // finds no parent at level 2 and ends the walk instead of joining the previous tree.
            parents.fill(kNoEntry);
            parents[1] = kRoot;
            if (prefix) text = prefix(l) + " : ";
        }
        text += TitleText(lineText(l));
        text += ": (" + std::to_string(number) + ")";
        const int parent = level <= 1 ? parents[size_t(level)] : parents[size_t(level - 1)];
        if (parent == kNoEntry) break;
        entries.push_back({parent, std::move(text), number});
        parents[size_t(level)] = int(entries.size()) - 1;
    }
    return entries;
}

int LayerListLineNumber(std::string_view text) {
    // The last ": (" counts, so a title that contains one does no harm: "A: (2): (17)" gives 17.
    const size_t at = text.rfind(": (");
    if (at == std::string_view::npos) return 0;
    long n = 0;
    for (size_t i = at + 3; i < text.size() && text[i] != ')'; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        n = n * 10 + (text[i] - '0');
        // Checked at every digit, so n cannot overflow on a long run of them.
        if (n > kMaxWalk) return 0;
    }
    return int(n);
}

} // namespace q3v::ide
