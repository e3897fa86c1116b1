#include "ide/app/windows/res/main_frame_res.h"

#include "ui/core/menu_model.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/status_service.h"
#include "ui/qt/tool_bar.h"

#include <QPainter>

#include <vector>

namespace q3v::ide::app {

namespace {

using R = MenuRow;

constexpr MenuRow kMainMenu[] = {
    {R::popup, 0, "ﾌｧｲﾙ(&F)"},
    {R::item, kIdFileNew, "新規作成(&N)\tCtrl+N"},
    {R::item, kIdFileOpen, "開く(&O)...\tCtrl+O"},
    {R::item, kIdFileClose, "閉じる(&C)"},
    {R::separator, 0, nullptr},
    {R::item, kIdFileSave, "上書き保存(&S)\tCtrl+S"},
    {R::item, kIdFileSaveAs, "名前を付けて保存(&A)..."},
    {R::item, 32935, "すべて保存(&L)"},
    {R::item, 32936, "すべて保存(更新ﾌｧｲﾙのみ)(&H)"},
    {R::item, 32937, "すべて保存して閉じる(&D)"},
    {R::item, 32938, "すべて閉じる(&E)"},
    {R::item, 32939, "すべて破棄して閉じる(&Y)"},
    {R::separator, 0, nullptr},
    {R::item, 57616, kNoRecentFileText},
    {R::separator, 0, nullptr},
    {R::item, kIdAppExit, "Orvex の終了(&X)"},
    {R::end, 0, nullptr},
    {R::popup, 0, "表示(&V)"},
    {R::item, 59392, "ｽﾀﾝﾀﾞｰﾄﾞ･ﾊﾞｰ(&D)"},
    {R::item, 32971, "ﾋﾞﾙﾄﾞ･ﾊﾞｰ(&B)"},
    {R::item, 32973, "ｵﾌﾟｼｮﾝ･ﾊﾞｰ(&O)"},
    {R::item, 32975, "外部ﾂｰﾙ･ﾊﾞｰ(&E)"},
    {R::separator, 0, nullptr},
    {R::item, 32883, "ﾌﾟﾛｼﾞｪｸﾄ･ｳｨﾝﾄﾞｳ(&P)"},
    {R::item, 32933, "ｱｳﾄﾌﾟｯﾄ･ｳｨﾝﾄﾞｳ(&U)"},
    {R::end, 0, nullptr},
    {R::popup, 0, "ｳｨﾝﾄﾞｳ(&W)"},
    {R::item, ui::kIdWindowCascade, "重ねて表示(&C)"},
    {R::item, ui::kIdWindowTileHorz, "上下に並べて表示(&H)"},
    {R::item, ui::kIdWindowTileVert, "左右に並べて表示(&V)"},
    {R::separator, 0, nullptr},
    {R::item, 32926, "次の分割ｳｨﾝﾄﾞｳ(&N)"},
    {R::item, 32942, "次のｳｨﾝﾄﾞｳ(&E)"},
    {R::item, 32943, "前のｳｨﾝﾄﾞｳ(&P)"},
    {R::item, 30402, "ｳｨﾝﾄﾞｳ一覧(&W)..."},
    {R::window_list, 0, nullptr},
    {R::end, 0, nullptr},
    {R::popup, 0, "ﾍﾙﾌﾟ(&H)"},
    {R::item, 57667, "Orvexのﾍﾙﾌﾟ(&H)"},
    {R::item, 33013, "ﾒｲﾝ･ｳｨﾝﾄﾞｳ(&M)"},
    {R::item, 33014, "ｶﾚﾝﾄ･ｳｨﾝﾄﾞｳ(&C)"},
    {R::separator, 0, nullptr},
    {R::item, kIdAppAbout, "Orvex のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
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

constexpr unsigned kIndicators[] = {
    0, kIdIndicatorCharCode, kIdIndicatorCrLf, kIdIndicatorOver, kIdIndicatorLayer, kIdIndicatorX, kIdIndicatorY,
};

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
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

std::span<const MenuRow> MainMenuRows() { return kMainMenu; }

void BuildMenuFromRows(ui::MenuModel& model, std::span<const MenuRow> rows) {
    model.BeginBatch();
    std::vector<ui::Menu*> open{&model.root()};
    for (const MenuRow& row : rows) {
        ui::Menu& menu = *open.back();
        switch (row.kind) {
        case R::popup: open.push_back(&menu.AddPopup(row.text)); break;
        case R::item: menu.AddItem(row.id, row.text); break;
        case R::separator: menu.AddSeparator(); break;
        case R::window_list: menu.AddWindowList(); break;
        case R::end:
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
    QImage strip(4 * ui::ToolBar::kImageSize, ui::ToolBar::kImageSize, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    const auto cell = [](int n) { return QPoint(n * ui::ToolBar::kImageSize, 0); };
    // Cascade: three windows, each down and right of the one behind.
    for (int i = 0; i < 3; ++i) Window(p, QRect(cell(0) + QPoint(1 + 3 * i, 1 + 3 * i), QSize(9, 8)));
    // One above the other, and side by side.
    Window(p, QRect(cell(1) + QPoint(1, 1), QSize(14, 7)));
    Window(p, QRect(cell(1) + QPoint(1, 8), QSize(14, 7)));
    Window(p, QRect(cell(2) + QPoint(1, 1), QSize(7, 14)));
    Window(p, QRect(cell(2) + QPoint(8, 1), QSize(7, 14)));
    // Version information: a question mark in a blue disc.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(cell(3) + QPoint(1, 1), QSize(14, 14)));
    QFont f("DejaVu Sans");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(cell(3), QSize(16, 16)), Qt::AlignCenter, "?");
    return strip;
}

} // namespace q3v::ide::app
