// Automatic layering: each construct a switched-on rule names (if, switch, case labels,
// loops, function definitions, conditional-compilation blocks, ...) has its body lines moved
// one level down under the line that heads it.
#pragma once

#include "ide/editor/doc_core.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

namespace q3v::ide {

class ProgressBar;
class SettingsReader;

// Construct kinds the structure scan reports.
inline constexpr uint32_t kLayerFunc = 0x1;
inline constexpr uint32_t kLayerIf = 0x2;
inline constexpr uint32_t kLayerFor = 0x4;
inline constexpr uint32_t kLayerWhile = 0x8;
inline constexpr uint32_t kLayerSwitch = 0x10;
inline constexpr uint32_t kLayerDo = 0x20;
inline constexpr uint32_t kLayerCase = 0x40;
inline constexpr uint32_t kLayerElse = 0x80;
inline constexpr uint32_t kLayerDefault = 0x100;
inline constexpr uint32_t kLayerConst = 0x200;
inline constexpr uint32_t kLayerStruct = 0x400;
inline constexpr uint32_t kLayerCondIf = 0x800;    // #if, #ifdef, #ifndef
inline constexpr uint32_t kLayerCondEnd = 0x1000;  // #endif
inline constexpr uint32_t kLayerCondElse = 0x2000; // #else, #elif

// The rules of registry section "LayerRule" (each on by default) and "LayerAllOn".
struct LayerRules {
    bool ifRule = true, switchRule = true, caseRule = true, forRule = true, whileRule = true,
         doRule = true, constRule = true, structRule = true, funcRule = true, ifdefRule = true;
    bool allOn = false;
    // Only the block is scanned and only constructs wholly inside it are layered.
    bool blockOnly = false;
    bool AnyOn() const;
    // The kinds the scan reports under these rules.
    uint32_t ReportedKinds() const;
    // The rules as stored: section "LayerRule" and "LayerAllOn" of "Quillo_Env".
    static LayerRules Read(SettingsReader& settings);
    // Every rule off.
    static LayerRules AllOff();
};

// The ten rules' values of section "LayerRule" (1 on; a missing value counts as on). Every
// reader and writer of the section goes by this one table.
inline constexpr const char* kLayerRuleSection = "LayerRule";
struct LayerRuleKey {
    const char* name;
    bool LayerRules::*rule;
};
const std::array<LayerRuleKey, 10>& LayerRuleKeys();
const LayerRuleKey* FindLayerRuleKey(std::string_view name);

// One construct: its kind, the line holding the keyword (for a function its first header
// line), the line where the header continues (for a function the line holding "{") and the
// keyword line's index from the scan's first line.
struct LAYERSCANREC {
    uint32_t kind = 0;
    LINENODE* keywordLine = nullptr;
    LINENODE* headerLine = nullptr;
    int32_t lineNumber = 0;
    int32_t keywordColumn = 0;
};

// One run of the layering over a document. The document's lines are read once up front with
// their comments and literals blanked, so the result never depends on a comment scan still
// running; layering keeps the document order of all lines, so that reading stays valid.
class CAutoLayer {
  public:
    CAutoLayer(CQuilloDocCore& doc, const LayerRules& rules);

    // False without any rule on; else layers keeping the caret column and, with
    // `closeNewLayers`, puts the caret on the outermost closed title above it.
    bool AutoLayerLines(ProgressBar* progress, bool closeNewLayers);
    // The engine: whether any construct was layered. In collect mode nothing changes and the
    // title line of every construct that would be layered is appended to `titles`.
    bool LayerByRules(ProgressBar* progress, bool closeNewLayers, bool collect,
                      std::vector<LINENODE*>* titles);

    // The structure scan the engine works from (at most one record per line).
    const std::vector<LAYERSCANREC>& ScanConstructs();
    LINENODE* FindConstructBody(const LAYERSCANREC& rec);
    LINENODE* FindStatementEnd(size_t index);
    // Index of the last record inside the switch record `index`, or 0.
    size_t SkipNestedSwitch(size_t index);
    bool IsRangeInBlock(LINENODE* a, LINENODE* b);

    // A line's text with comments, literals and double-byte characters blanked.
    const std::string& CodeText(int index) const { return code_[size_t(index)]; }

  private:
    int IndexOf(const LINENODE* line) const;
    LINENODE* LineAt(int index) const;
    // Line index of the bracket matching the opening one at (line, column), or -1.
    // Looks at most `maxLines` lines.
    int MatchClose(int line, int column, char open, char close, int maxLines = kMaxWalk) const;
    bool LowerRun(LINENODE* first, LINENODE* last, bool closeNewLayers);

    CQuilloDocCore& doc_;
    LayerRules rules_;
    std::vector<LINENODE*> lines_;
    std::vector<std::string> code_;
    std::unordered_map<const LINENODE*, int> index_;
    std::vector<LAYERSCANREC> recs_;
    bool scanned_ = false;
};

// Layers by the stored rules: the whole document, or only the block with `blockOnly`.
bool AutoLayerByStoredRules(CQuilloDocCore& doc, ProgressBar* progress, bool closeNewLayers,
                            bool blockOnly);

} // namespace q3v::ide
