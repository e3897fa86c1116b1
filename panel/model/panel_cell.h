// One slot of the board or one palette catalogue entry: the owner of one part (none for a
// continuation cell), its images, its palette item id and use limit.
#pragma once

#include "panel/model/panel_part.h"

#include <memory>
#include <string>

namespace q3v::panel {

// The part a location-file panel text names by its type tag; null when no family of the
// model makes that tag.
std::unique_ptr<CPanelPart> CreatePartFromLine(const std::string& text);

// The factory's tag table (for tests and documentation of what exists).
struct TagRow {
    int order;
    const char* tags;        // blank-separated
    int prefix;              // compare only this many first characters (0: whole tag)
    const char* family;      // class name
    bool reparse;            // parse the whole text once more after construction
};
const std::vector<TagRow>& PanelTagTable();

// A family outside the tag table for one tag (test tooling only); consulted after the
// table found no row for the tag.
using PartMaker = std::unique_ptr<CPanelPart> (*)(const std::string& text);
void SetExtraPartMaker(const char* tag, PartMaker maker);

class CPanelCell {
public:
    explicit CPanelCell(const std::string& location_text);
    CPanelCell(const CPanelCell& other);
    CPanelCell& operator=(const CPanelCell&) = delete;
    virtual ~CPanelCell();

    CPanelPart* GetPart() const { return part_.get(); }
    int IsContinuation() const { return part_ ? 0 : 1; }
    int IsBlank() const { return IsContinuation(); }
    int GetBitmapId() const { return part_ ? part_->bitmap_id : kNoBitmap; }
    int GetRowSpan() const { return part_ ? part_->RowSpan() : 1; }
    int IsInputPanel() const { return part_ && part_->area == kAreaInput; }
    int IsOutputPanel() const { return part_ && part_->area == kAreaOutput; }
    int IsProcessPanel() const { return part_ && part_->area == kAreaProcess; }
    unsigned GetPaletteId() const { return palette_id_; }
    void SetPaletteId(unsigned id) { palette_id_ = id; }
    int GetUseLimit() const { return use_limit_; }
    void SetUseLimit(int limit) { use_limit_ = limit; }
    std::string GetPaletteName() const { return part_ ? part_->palette_name : std::string(); }
    std::string GetCaption() const { return part_ ? part_->caption : std::string(); }
    std::string GetComment() const;
    std::string GetHelpFile() const;
    std::string GetPortName() const { return part_ ? part_->GetPortName() : std::string(); }
    std::string GetLocationText() const { return part_ ? part_->GetPropertyText() : std::string(); }
    int HasProperties() const { return part_ ? part_->has_properties : 0; }
    int IsIncomplete() const;
    int EditProperties();
    int CanRotate() const { return part_ ? part_->rotatable : 0; }
    int Rotate();
    void SetKind(int kind);
    void SetSimulationMode(int flag);
    int HasRightConnector(int row) const { return has(&ConnectorLayout::r, row); }
    int HasLeftConnector(int row) const { return has(&ConnectorLayout::l, row); }
    int HasUpConnector(int row) const { return has(&ConnectorLayout::u, row); }
    int HasDownConnector(int row) const { return has(&ConnectorLayout::d, row); }
    int GetConnector(char side, int row) const;
    void SetConnector(char side, int row, int value);
    int RefreshImages();
    Rect GetRect(int x, int y) const;
    const ImageList& images() const { return images_; }

private:
    int has(int ConnectorLayout::*side, int row) const;
    ImageList images_;
    int use_limit_ = -1;
    unsigned palette_id_ = 0;
    std::unique_ptr<CPanelPart> part_;
};

} // namespace q3v::panel
