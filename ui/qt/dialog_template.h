// Dialog templates as C++ tables: one per dialog, in the deliverable's res/ folder. A
// template names its id, caption, font and size in dialog units and lists its controls in
// template order, each with its id (-1 for statics), kind, styles, rectangle and text.
// Controls may also be given without geometry, by grid cell: the builder then lays them out
// in rows (label + field, group boxes holding their own rows, a button column).
//
//   const ui::DialogTemplate kFindDlg = {
//       .id = 128, .caption = "検索", .cx = 220, .cy = 60,
//       .controls = {
//           {-1, ui::ControlKind::Static, "検索する文字列(&N):", {7, 9, 60, 8}},
//           {1001, ui::ControlKind::Edit, "", {70, 7, 90, 12}},
//           {1, ui::ControlKind::DefButton, "OK", {166, 7, 50, 14}},
//           {2, ui::ControlKind::Button, "キャンセル", {166, 24, 50, 14}},
//       }};
#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

namespace q3v::ui {

enum class ControlKind {
    Static,       // text label
    Icon,         // static picture (text = resource id in decimal)
    Button,       // push button
    DefButton,    // default push button
    Check,        // check box (auto)
    Check3,       // three-state check box
    Radio,        // radio button; a run of radios from one with kGroup forms a group
    GroupBox,
    Edit,         // one-line edit
    MultiEdit,    // multi-line edit
    Spin,         // number field with arrows
    ComboList,    // drop-down list (no typing)
    ComboEdit,    // combo box with an edit field
    ListBox,
    OwnerListBox, // list box whose items are drawn by its owner
    CheckList,    // list box with a check box per item
    ReportList,   // list with columns (text: the column titles separated by '|')
    Tree,
    Tab,          // tab strip (text: the tab titles separated by '|')
    Progress,
    SizeGrip,
    BitmapButton, // button showing a bitmap (text = bitmap resource id in decimal)
};

// Control styles: our own bits where the kind does not say it all.
enum ControlStyle : unsigned {
    kDisabled = 0x1,
    kHidden = 0x2,
    kGroup = 0x4,       // starts a radio group (and a tab group)
    kReadOnly = 0x8,    // edit
    kPassword = 0x10,   // edit
    kNumber = 0x20,     // edit: digits only
    kSort = 0x40,       // list and combo boxes
    kMultiSel = 0x80,   // list box: extended selection
    kNoTabStop = 0x100,
    kRight = 0x200,     // static: right-aligned text
    kCenter = 0x400,    // static: centred text
    kHScroll = 0x800,   // list box: horizontal scroll bar
    kFlat = 0x1000,     // button
};

// Dialog styles: the sizing-border bit keeps its platform number, dialogs test it.
enum DialogStyle : unsigned {
    kDialogThickFrame = 0x40000, // resizable, with a sizing border
    kDialogChild = 0x40000000,   // a panel inside another dialog (file dialog panels)
};

// A rectangle in dialog units: left, top, width, height.
struct DialogRect {
    int x = 0, y = 0, cx = 0, cy = 0;
    bool empty() const { return cx == 0 && cy == 0; }
};

// A grid cell for controls without geometry. Rows and columns count from 0; a control with
// `inside` set goes into the grid of the nearest group box before it.
struct GridCell {
    int row = -1; // -1: the control has geometry, or takes the next row
    int column = 0;
    int column_span = 1;
    bool inside = false;
};

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Static;
    std::string text{};
    DialogRect rect{};
    unsigned style = 0;
    GridCell cell{};
};

struct DialogTemplate {
    int id = 0;
    std::string caption{};
    std::string font = "ＭＳ Ｐゴシック";
    int font_points = 9;
    int cx = 0, cy = 0; // size in dialog units; 0 × 0 when the grid decides
    unsigned style = 0;
    std::vector<ControlTemplate> controls{};
};

} // namespace q3v::ui
