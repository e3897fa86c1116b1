/*
 * Lays out catalogue entries as clickable items on pages and keeps their state and picture in step
 * with the board. Fill gives each item an id, writes it into the catalogue cell and registers the
 * use limit under it; RefreshStates later asks the board by that id. Mouse presses select and
 * clear items, and CreateSelectedCell copies the chosen cell. Items point to cells the catalogue
 * owns, so after a catalogue reload the bar needs RemoveAll and Fill before its items are used
 * again.
 */
#include "panel/app/palette_model.h"

#include "panel/app/palette_catalogue.h"
#include "panel/model/app_services.h"
#include "panel/model/panel_board.h"
#include "panel/model/panel_cell.h"

#include <filesystem>

namespace q3v::panel::app {

namespace {

constexpr int kAnalogInputPicture = 10077;
constexpr int kPwmOutputPicture = 10086;
constexpr int kSegmentDisplayPicture = 10088;
// The template also tells the side: CreateItemImages draws an input exactly when it is given
// kInputTemplate.
constexpr int kInputTemplate = 10070, kOutputTemplate = 10079;
constexpr int kInputGrey = 218, kOutputGrey = 219;

// The room a gate picture (32 x 32, inputs on the left and at the top) leaves for its
// caption: the top right corner, beside the top input and above the body.
const Rect* GateCaptionRoom(int picture) {
    static const Rect kTopRight{19, 0, 32, 9};
    static const int kGates[] = {10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017};
    for (int gate : kGates)
        if (gate == picture) return &kTopRight;
    return nullptr;
}
constexpr int kInOutFrame = 201, kPartsFrame = 203;
constexpr unsigned kGreyText = 0x808080; // the system's grey-text colour
constexpr int kInputColumn = -1, kOutputColumn = -2;

// The right and bottom edges lie outside, so neighbours sharing an edge never both match: of two
// items spanning 10 to 46 and 46 to 82, y = 46 belongs to the second.
bool Contains(const Rect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Consecutive ports of one name form a group; the panel can be placed while one of its
// groups has no port in use.
bool HasFreePortGroup(const CPanelPart& part, const CPortTable* target) {
    const CPortTable& own = part.own_ports;
    // Describes the current group only. It starts true, so a part without ports counts as
    // placeable.
    bool available = true;
    std::string group;
    for (int k = 0; k < own.GetCount(); ++k) {
        const std::string name = own.GetPortName(k);
        // A new name closes the group before it. With ports A, A, B and the first A in use, the
        // change to B finds A taken, starts afresh, and B decides.
        if (k > 0 && name != group) {
            if (available) return true;
            available = true;
        }
        group = name;
        // Without a port table no port counts as used.
        if (target && target->IsUsed(own.GetPortId(k))) available = false;
    }
    // The last group has no name change after it, so it is judged here.
    return available;
}

// Looks through the input and output columns, with rows counted from 1. Callers must rule out an
// empty share first, since it would match any part that has none.
bool PortShareOnBoard(const CPanelBoard& board, const std::string& share) {
    for (int x : {kInputColumn, kOutputColumn})
        for (int y = 1; y <= board.GetRowCount(); ++y) {
            const CPanelCell* c = board.GetCell(x, y);
            if (c && c->GetPart() && c->GetPart()->port_share == share) return true;
        }
    return false;
}

// Kinds outside 1 to 6, 0 included, get 10038.
int SegmentControlPicture(int type) {
    switch (type) {
    case 1: return 10039;
    case 2: return 10042;
    case 3: return 10041;
    case 4: return 262;
    case 5: return 263;
    case 6: return 264;
    default: return 10038;
    }
}

} // namespace

PaletteHost::~PaletteHost() = default;
CPaletteBar::~CPaletteBar() = default;

// Brings the bar back to the state Fill accepts, as Fill returns at once while pages exist. The
// limits must be erased before the pages are cleared, because the ids are known only from the
// items.
void CPaletteBar::RemoveAll() {
    // The limits this bar registered go with its items; Fill registers them anew.
    for (const PalettePage& page : m_pages)
        for (const PaletteItem& item : page.items)
            if (m_pBoard) m_pBoard->UseLimits().erase(item.id);
    m_pages.clear();
    m_nSelectedId = -1;
    m_nCurPage = 0;
    m_bReclick = false;
    ResetIds();
    Changed();
}

// The limit is stored under the item's id, so the id must be set before this call. A cell without
// a limit registers -1.
void CPaletteBar::RegisterLimit(const PaletteItem& item) {
    if (m_pBoard && item.cell) m_pBoard->UseLimits()[item.id] = item.cell->GetUseLimit();
}

// Picks picture 2 for disabled, 1 for selected and 0 for normal; disabled wins over selected.
void CPaletteBar::ShowImage(PaletteItem& item) {
    if (!item.enabled) item.image = 2;
    else item.image = static_cast<int>(item.id) == m_nSelectedId ? 1 : 0;
}

// Nothing here follows the board by itself: the items show old states until this runs again after
// a change to the board or the target's ports.
void CPaletteBar::RefreshStates() {
    if (!m_pBoard) return;
    PanelAppServices* services = GetPanelAppServices();
    const CPortTable* target = services ? &services->TargetPorts() : nullptr;
    for (PalettePage& page : m_pages)
        for (PaletteItem& item : page.items) {
            const CPanelPart* part = item.cell ? item.cell->GetPart() : nullptr;
            // The board's answer comes first; the port test below can only turn a yes into a no.
            bool available = m_pBoard->CanAddPanel(item.id) != 0;
            if (available && part && (part->area == kAreaInput || part->area == kAreaOutput)) {
                // When a panel with the same port_share is already on the board, the port test is
                // skipped and the item stays available even if its own ports are in use.
                if (part->port_share.empty() || !PortShareOnBoard(*m_pBoard, part->port_share))
                    available = HasFreePortGroup(*part, target);
            }
            item.enabled = available;
            ShowImage(item);
            // The control_id keeps the value from Fill even after the images change, so these
            // items are recognised again at the next refresh.
            if (item.control_id == 10038 || item.control_id == 265) {
                const CPanelCell* display = m_pBoard->FindPanelByBitmap(kSegmentDisplayPicture);
                int picture;
                if (display) {
                    // The catalogue part keeps type 0: giving it the type as its kind would
                    // rewrite its tag, and the board gives a placed digit the display's
                    // type itself.
                    picture = SegmentControlPicture(display->GetPart()->GetKind());
                } else {
                    // Searching backwards from position 0 can match only at the start, which makes
                    // this a prefix test.
                    picture = item.cell->GetLocationText().rfind("7S4_", 0) == 0 ? 265 : 10038;
                }
                // The display is passed as the cell, so a caption comes from the display's part
                // and not from the item's own; without a display there is none.
                item.images = CreateItemImages(picture, picture, kPartsFrame, display);
                item.image = static_cast<int>(item.id) == m_nSelectedId ? 1 : 0;
            }
        }
    Changed();
}

// Searches all pages, so it also finds an item on a page that is not showing.
PaletteItem* CPaletteBar::Find(int id) {
    for (PalettePage& page : m_pages)
        for (PaletteItem& item : page.items)
            if (static_cast<int>(item.id) == id) return &item;
    return nullptr;
}

const PaletteItem* CPaletteBar::FindItem(int id) const {
    return const_cast<CPaletteBar*>(this)->Find(id);
}

// Marks the new item but does not reset the old one, so the earlier selection must be cleared
// first. An id of -1 marks no item and leaves the bar without a selection.
void CPaletteBar::SelectItem(int id) {
    m_nSelectedId = id;
    if (m_nCurPage >= 0 && m_nCurPage < static_cast<int>(m_pages.size()))
        for (PaletteItem& item : m_pages[static_cast<size_t>(m_nCurPage)].items)
            if (static_cast<int>(item.id) == id) item.image = 1;
    Changed();
}

void CPaletteBar::ClearSelection() {
    if (m_nSelectedId < 0) return;
    PaletteItem* item = Find(m_nSelectedId);
    // The id must be reset before ShowImage, which compares against it and would otherwise draw
    // the item as selected again.
    m_nSelectedId = -1;
    if (item) ShowImage(*item);
    Changed();
}

// The caller owns the new cell; the catalogue's entry stays as it was. Returns null when nothing
// is selected.
std::unique_ptr<CPanelCell> CPaletteBar::CreateSelectedCell() const {
    const PaletteItem* item = HasSelection() ? FindItem(m_nSelectedId) : nullptr;
    if (!item || !item->cell) return nullptr;
    return std::make_unique<CPanelCell>(*item->cell);
}

int CPaletteBar::HitTestItem(int x, int y) const {
    if (m_nCurPage < 0 || m_nCurPage >= static_cast<int>(m_pages.size())) return -1;
    // Disabled items are passed over, so a click on one counts as a click on empty space.
    for (const PaletteItem& item : m_pages[static_cast<size_t>(m_nCurPage)].items)
        if (item.enabled && Contains(item.rect, x, y)) return static_cast<int>(item.id);
    return -1;
}

// An index out of range changes nothing. Otherwise the selection is dropped before the switch, so
// it never carries over to another page.
void CPaletteBar::SelectPage(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
    ClearSelection();
    if (m_nCurPage >= 0 && m_nCurPage < static_cast<int>(m_pages.size()))
        for (PaletteItem& item : m_pages[static_cast<size_t>(m_nCurPage)].items) item.visible = false;
    m_nCurPage = index;
    for (PaletteItem& item : m_pages[static_cast<size_t>(index)].items) item.visible = true;
    Changed();
}

// A press on the selected item only arms m_bReclick and leaves the clearing to the release. A
// press on empty space hits -1, which ends an earlier selection.
void CPaletteBar::OnLButtonDown(int x, int y) {
    if (m_pHost && m_pHost->IsBusy()) return;
    const int hit = HitTestItem(x, y);
    if (hit == m_nSelectedId) {
        m_bReclick = true;
        return;
    }
    // SelectItem relies on the old item having been reset by now, through the host or, without
    // one, by the bar itself.
    if (m_pHost) m_pHost->ClearPaletteSelection();
    else ClearSelection();
    SelectItem(hit);
    m_bReclick = false;
}

// The first click selects with m_bReclick false, so its release keeps the selection. The second
// press arms the flag, and its release on the same item clears it.
void CPaletteBar::OnLButtonUp(int x, int y) {
    if (m_pHost && m_pHost->IsBusy()) return;
    const int hit = HitTestItem(x, y);
    if (hit == m_nSelectedId && m_bReclick) {
        m_bReclick = false;
        if (m_pHost) m_pHost->ClearPaletteSelection();
        else ClearSelection();
    }
}

// Selects like a left press and returns the item's help name, or nothing when there is no help to
// show. A second right press keeps the selection.
std::optional<std::string> CPaletteBar::OnRButtonDown(int x, int y) {
    if (!m_pHost || m_pHost->IsBusy() || !m_pHost->IsJapanese()) return std::nullopt;
    const int hit = HitTestItem(x, y);
    if (hit == m_nSelectedId) {
        m_bReclick = true;
    } else {
        m_pHost->ClearPaletteSelection();
        SelectItem(hit);
        m_bReclick = false;
    }
    const PaletteItem* item = hit > 0 ? FindItem(hit) : nullptr;
    if (!item || !item->cell) return std::nullopt;
    const std::string name = item->cell->GetHelpFile();
    // A name holding "http:" or "file:" is returned unchecked. Any other must be an existing file
    // in the help folder, and it is returned without that folder.
    if (name.find("http:") == std::string::npos && name.find("file:") == std::string::npos) {
        std::error_code ec;
        // With the error code argument a failed file query reads as false instead of throwing.
        if (!std::filesystem::is_regular_file(m_pHost->HelpFolder() + "/" + name, ec)) return std::nullopt;
    }
    return name;
}

PaletteImages CPaletteBar::CreateItemImages(int, int, int, const CPanelCell*) const { return {}; }

// Stacks items 36 high from y = 10, and a spacer adds 10: two items, a spacer and a third item
// start at 10, 46 and 92. Does nothing while the bar still has pages.
void CInOutPaletteBar::Fill() {
    if (!m_pages.empty() || !m_pCatalogue) return;
    for (int p = 0; p < m_pCatalogue->GetPageCount(); ++p) {
        PalettePage page;
        page.tab = p;
        page.title = m_pCatalogue->GetPageTitle(p);
        int y = 10;
        // The loop runs on the catalogue's shared cursor, so nothing inside it may start another
        // walk.
        for (CPanelCell* cell = m_pCatalogue->GetFirstEntry(p); cell; cell = m_pCatalogue->GetNextEntry(p)) {
            if (!cell->GetPart()) {
                y += 10;
                continue;
            }
            const int picture = cell->GetBitmapId();
            // A panel left out here takes neither an id nor room in the column.
            if (picture == kAnalogInputPicture && !m_bAnalog) continue;
            if (picture == kPwmOutputPicture && !m_bPwm) continue;
            const bool input = cell->IsInputPanel() != 0;
            PaletteItem item;
            // Inputs and outputs count separately, so leaving out an output does not shift the ids
            // of inputs.
            item.id = input ? m_nextInput++ : m_nextOutput++;
            // The catalogue cell gets the same id, so cell, item and registered limit share one
            // key. This must precede RegisterLimit.
            cell->SetPaletteId(item.id);
            item.cell = cell;
            item.control_id = picture;
            item.rect = {8, y, 76, y + 36};
            RegisterLimit(item);
            item.images = CreateItemImages(picture, input ? kInputTemplate : kOutputTemplate, kInOutFrame, cell);
            page.items.push_back(std::move(item));
            y += 36;
        }
        // A page without items is added too, which keeps page numbers equal to those of the
        // catalogue.
        m_pages.push_back(std::move(page));
    }
    // With -1 SelectPage has no old page to hide and only shows page 0. In an empty bar it returns
    // early, and the next line but one restores 0.
    m_nCurPage = -1;
    SelectPage(0);
    if (m_pages.empty()) m_nCurPage = 0;
    Changed();
}

PaletteImages CInOutPaletteBar::CreateItemImages(int, int templ, int frame, const CPanelCell* cell) const {
    PaletteImages images;
    images.frame_bitmap = frame;
    images.width = 68;
    images.height = 36;
    images.source_width = 64;
    images.picture = templ;
    const CPanelPart* part = cell ? cell->GetPart() : nullptr;
    // These named strings keep the character pointers valid through both loads below.
    const std::string name = cell ? cell->GetPaletteName() : std::string();
    const std::string left = part ? part->GetLeftLabel(0) : std::string();
    const std::string right = part ? part->GetRightLabel(0) : std::string();
    const bool input = templ == kInputTemplate;
    CPanelBitmap normal, grey;
    normal.LoadWithLabels(templ, name.c_str(), input ? left.c_str() : nullptr, input ? nullptr : right.c_str(), 0);
    grey.LoadWithLabels(input ? kInputGrey : kOutputGrey, name.c_str(), input ? left.c_str() : nullptr,
                        input ? nullptr : right.c_str(), kGreyText);
    // The name stays inside the picture's box (the arrow lies outside it for an input,
    // inside its left edge for an output), on two lines when one is too short; a label
    // takes the lower half.
    const bool labelled = !(input ? left : right).empty();
    const Rect box = input ? Rect{4, 2, 52, labelled ? 15 : 29} : Rect{6, 2, 61, labelled ? 15 : 29};
    // Both pictures get the same box, so the name does not move when the item turns grey.
    for (CPanelBitmap* b : {&normal, &grey})
        for (PanelText& text : b->image().texts)
            if (text.font == PanelFont::title) {
                text.rect = box;
                text.flags |= kTextWordBreak;
            }
    images.normal = normal.image();
    images.grey = grey.image();
    return images;
}

// Fills two columns of 37-pixel squares at x = 28 and 65, row by row. Like the other bar, it fills
// only when it has no pages.
void CPartsPaletteBar::Fill() {
    if (!m_pages.empty() || !m_pCatalogue) return;
    for (int p = 0; p < m_pCatalogue->GetPageCount(); ++p) {
        PalettePage page;
        page.tab = p;
        page.title = m_pCatalogue->GetPageTitle(p);
        int x = 28, y = 10;
        for (CPanelCell* cell = m_pCatalogue->GetFirstEntry(p); cell; cell = m_pCatalogue->GetNextEntry(p)) {
            if (!cell->GetPart()) {
                // A spacer first closes a half-filled row: after a single item at y = 10 the next
                // one starts at 10 + 37 + 10 = 57, just as after two items.
                if (x != 28) y += 37;
                x = 28;
                y += 10;
                continue;
            }
            // Hidden parts take no id and leave no hole in the grid.
            if (!cell->GetPart()->visible) continue;
            const int picture = cell->GetBitmapId();
            PaletteItem item;
            item.id = m_next++;
            cell->SetPaletteId(item.id);
            item.cell = cell;
            item.control_id = picture;
            item.rect = {x, y, x + 37, y + 37};
            RegisterLimit(item);
            item.images = CreateItemImages(picture, picture, kPartsFrame, cell);
            page.items.push_back(std::move(item));
            if (x == 28) {
                x = 65;
            } else {
                x = 28;
                y += 37;
            }
        }
        m_pages.push_back(std::move(page));
    }
    m_nCurPage = -1;
    SelectPage(0);
    if (m_pages.empty()) m_nCurPage = 0;
    Changed();
}

PaletteImages CPartsPaletteBar::CreateItemImages(int picture, int, int frame, const CPanelCell* cell) const {
    PaletteImages images;
    images.frame_bitmap = frame;
    images.width = 36;
    images.height = 36;
    images.source_width = 32;
    images.normal_source_x = 0;
    // The grey picture starts one source width to the right of the normal one.
    images.grey_source_x = 32;
    images.picture = picture;
    const std::string title = cell && cell->GetPart() ? cell->GetPart()->image_title : std::string();
    CPanelBitmap normal, grey;
    // Without a cell no caption is passed at all, as for a digit item while the board has no
    // display.
    normal.LoadWithLabels(picture, cell ? title.c_str() : nullptr, nullptr, nullptr, 0);
    // The grey picture is loaded without a caption, so only the normal one needs its text placed
    // below.
    grey.LoadWithLabels(picture, nullptr, nullptr, nullptr, kGreyText);
    // A gate's caption goes where its picture leaves room, clear of the input arrows; a
    // caption too long for the top band (a part number) goes on into the box below it.
    static const Rect kWholeBox{4, 5, 29, 29};
    const Rect* room = GateCaptionRoom(picture);
    for (PanelText& text : normal.image().texts)
        if (text.font == PanelFont::title) {
            text.rect = room ? *room : kWholeBox;
            // Gate captions shrink to fit their band of 13 by 9; the others wrap inside a box of
            // 25 by 24.
            text.flags |= room ? kTextShrink : kTextWordBreak;
        }
    images.normal = normal.image();
    images.grey = grey.image();
    return images;
}

} // namespace q3v::panel::app
