/*
 * Keeps the main frame's menu, tool bar, status panes and strings as constant tables, builds a
 * menu model from menu rows and paints the tool bar's images. The getters return spans over static
 * tables, so the spans stay valid for the whole run and own nothing. Menu tables are flat: a popup
 * row opens a level, an end row closes it, and BuildMenuFromRows follows the nesting with a stack.
 * The button table and StandardBarImages are tied only by cell number, so a change to one has to
 * be matched in the other.
 */
#include "ide/app/windows/res/main_frame_res.h"

#include "ide/macro/command_table.h"
#include "ui/core/menu_model.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/status_service.h"
#include "ui/qt/tool_bar.h"

#include <QPainter>

#include <vector>

namespace q3v::ide::app {

namespace {

using R = MenuRow;

// Items without a text of their own take the catalogue's menu text and built-in key; popups
// name their catalogue menu by its index.
constexpr MenuRow kMainMenu[] = {
    {R::popup, 0, nullptr},
    {R::item, kIdFileNew, nullptr},
    {R::item, kIdFileOpen, nullptr},
    {R::item, kIdFileClose, nullptr},
    {R::separator, 0, nullptr},
    {R::item, kIdFileSave, nullptr},
    {R::item, kIdFileSaveAs, nullptr},
    {R::item, kIdFileSaveAll, nullptr},
    {R::item, kIdFileSaveModified, nullptr},
    {R::item, kIdFileSaveCloseAll, nullptr},
    {R::item, kIdFileCloseAll, nullptr},
    {R::item, kIdFileDiscardCloseAll, nullptr},
    {R::separator, 0, nullptr},
    {R::item, kIdFirstRecentFile, kNoRecentFileText},
    {R::separator, 0, nullptr},
    {R::item, kIdAppExit, nullptr},
    {R::end, 0, nullptr},
    {R::popup, 4, nullptr},
    {R::item, kIdStandardBarToggle, nullptr},
    {R::item, kIdBuildBarToggle, nullptr},
    {R::item, kIdPluginBarToggle, nullptr},
    {R::item, kIdExToolBarToggle, nullptr},
    {R::separator, 0, nullptr},
    {R::item, kIdViewProjectWindow, nullptr},
    {R::item, kIdViewOutputWindow, nullptr},
    {R::end, 0, nullptr},
    {R::popup, 8, nullptr},
    {R::item, ui::kIdWindowCascade, nullptr},
    {R::item, ui::kIdWindowTileHorz, nullptr},
    {R::item, ui::kIdWindowTileVert, nullptr},
    {R::separator, 0, nullptr},
    {R::item, kIdNextPane, nullptr},
    {R::item, kIdNextWindow, nullptr},
    {R::item, kIdPrevWindow, nullptr},
    {R::item, kIdWindowListDlg, nullptr},
    {R::window_list, 0, nullptr},
    {R::end, 0, nullptr},
    {R::popup, 9, nullptr},
    {R::item, kIdHelpContents, nullptr},
    {R::item, kIdHelpMainWindow, nullptr},
    {R::item, kIdHelpCurrentWindow, nullptr},
    {R::separator, 0, nullptr},
    {R::item, kIdAppAbout, nullptr},
    {R::end, 0, nullptr},
};

// The images' cells: 0 cascade, 1 one above the other, 2 side by side, 3 version information.
const ui::ToolBarButton kStandardBar[] = {
    {ui::kIdWindowCascade, 0},
    {ui::kIdWindowTileHorz, 1},
    {ui::kIdWindowTileVert, 2},
    {0, -1},
    {kIdAppAbout, 3},
};

// The 0 is the message pane, so the indicators begin at index 1. Position in this table decides
// the pane, not the id's value: 109 comes first and 107 last.
constexpr unsigned kIndicators[] = {
    0, kIdIndicatorCharCode, kIdIndicatorCrLf, kIdIndicatorOver, kIdIndicatorLayer, kIdIndicatorX, kIdIndicatorY,
};

// The frame's messages come in pairs in which the English id is the Japanese id plus 10000, as
// with 2130 and 12130. The pane texts and the idle message have a single entry.
constexpr ui::StringEntry kStrings[] = {
    {static_cast<int>(kIdIndicatorLayer), "ﾌﾟﾛﾊﾟﾃｨ ｼｰﾄ"},
    {static_cast<int>(kIdIndicatorX), "Xcoord"},
    {static_cast<int>(kIdIndicatorY), "Ycoord"},
    {static_cast<int>(kIdIndicatorOver), "OVER"},
    {static_cast<int>(kIdIndicatorCharCode), "CharCode"},
    {static_cast<int>(kIdIndicatorCrLf), "CrLf"},
    {ui::kIdsIdleMessage, "ﾍﾙﾌﾟを表示するには [F1] を押してください"},
    // The frame's own messages (close, dropped files), Japanese and English.
    {2130, "E1501: ﾒｲｸﾌｧｲﾙ作成中は、終了できません。"},
    {12130, "E1501: The environment cannot end while the makefile is being made."},
    {2131, "E1500: ﾋﾞﾙﾄﾞ中は、終了できません。\r\n終了する前にﾋﾞﾙﾄﾞを中止してください。"},
    {12131, "E1500: The environment cannot end during a build.\r\nStop the build first."},
    {2219, "E1710: Pelk解析中は、終了できません。"},
    {12219, "E1710: The environment cannot end while Pelk analyses."},
    {2292, "E1036: ﾕｰｻﾞﾌﾟﾛｸﾞﾗﾑ実行中は、ﾜｰｸｽﾍﾟｰｽを開けません。\r\nﾌﾟﾛｸﾞﾗﾑを停止後、ﾜｰｸｽﾍﾟｰｽを開いてください。"},
    {12292, "E1036: A workspace cannot be opened while the user program runs.\r\nStop the program first."},
};

// A small window: title bar in dark blue over a white body.
void Window(QPainter& p, QRect r) {
    p.fillRect(r, Qt::white);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 3), QColor(0, 0, 128));
    p.setPen(Qt::black);
    // Drawn last so that the fills do not cover it. A one-pixel pen paints one pixel beyond the
    // rectangle's width and height, hence the reduction: a 9 x 8 window is drawn as 8 x 7 and its
    // outline covers exactly 9 x 8. It also takes the top row of the bar, leaving two blue rows.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

std::span<const MenuRow> MainMenuRows() { return kMainMenu; }

void BuildMenuFromRows(ui::MenuModel& model, std::span<const MenuRow> rows) {
    // Must be matched by the EndBatch after the loop, so an early return between the two would
    // leave the batch open.
    model.BeginBatch();
    // The last entry is the menu that receives the next row, and the root stays at the bottom. For
    // the main menu, popup 0 raises the depth to 2, its items go into File, and its end row brings
    // the depth back to 1, so popup 4 lands beside File.
    std::vector<ui::Menu*> open{&model.root()};
    for (const MenuRow& row : rows) {
        ui::Menu& menu = *open.back();
        switch (row.kind) {
        case R::popup:
            // Without a text the id is used directly as an index into kCatalogueMenus, so it must
            // lie within that table.
            open.push_back(&menu.AddPopup(row.text ? std::string(row.text)
                                                   : std::string(macro::kCatalogueMenus[row.id].name)));
            break;
        case R::item: menu.AddItem(row.id, row.text ? std::string(row.text) : macro::MenuItemText(row.id)); break;
        case R::separator: menu.AddSeparator(); break;
        case R::window_list: menu.AddWindowList(); break;
        case R::end:
            // The root is never popped: a surplus end row is ignored and open.back() stays valid.
            if (open.size() > 1) open.pop_back();
            break;
        }
    }
    model.EndBatch();
}

std::span<const ui::ToolBarButton> StandardBarButtons() { return kStandardBar; }

std::span<const unsigned> StatusIndicatorIds() { return kIndicators; }

std::span<const ui::StringEntry> FrameStrings() { return kStrings; }

QImage StandardBarImages() {
    // Four cells wide, one for each image number in kStandardBar; a fifth image needs a wider
    // strip.
    QImage strip(4 * ui::ToolBar::kImageSize, ui::ToolBar::kImageSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be filled before anything is
    // painted.
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    const auto cell = [](int n) { return QPoint(n * ui::ToolBar::kImageSize, 0); };
    // Cascade: three windows, each down and right of the one behind.
    for (int i = 0; i < 3; ++i) Window(p, QRect(cell(0) + QPoint(1 + 3 * i, 1 + 3 * i), QSize(9, 8)));
    // One above the other, and side by side.
    Window(p, QRect(cell(1) + QPoint(1, 1), QSize(14, 7)));
    // The upper window takes rows 1 to 7 and this one rows 8 to 14, so they touch and leave one
    // row of the 16 free above and below.
    Window(p, QRect(cell(1) + QPoint(1, 8), QSize(14, 7)));
    Window(p, QRect(cell(2) + QPoint(1, 1), QSize(7, 14)));
    Window(p, QRect(cell(2) + QPoint(8, 1), QSize(7, 14)));
    // Version information: a question mark in a blue disc.
    p.setRenderHint(QPainter::Antialiasing);
    // Smoothing is turned on only after the windows, whose straight edges stay hard. The disc's
    // rim blends blue with the grey, so those pixels no longer equal the transparent colour.
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(cell(3) + QPoint(1, 1), QSize(14, 14)));
    QFont f("DejaVu Sans");
    // A size in pixels keeps the mark within the 14-pixel disc whatever the screen's resolution.
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    // Text is drawn with the pen, which was switched off for the disc; without this line the
    // question mark would not appear.
    p.setPen(Qt::white);
    p.drawText(QRect(cell(3), QSize(16, 16)), Qt::AlignCenter, "?");
    return strip;
}

} // namespace q3v::ide::app
