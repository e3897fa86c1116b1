#include "ide/util/windows/toolbar_button_art.h"

#include "ui/qt/resources.h"

#include <QFont>
#include <QPainter>

namespace q3v::ide::util {

namespace {

struct Art {
    unsigned command;
    const char* sign; // UTF-8
    QRgb colour;
};

constexpr Art kArt[] = {
    {57616, "H", 0x000080}, {57600, "N", 0x000000}, {57601, "O", 0x806000}, {57603, "S", 0x000080},
    {57608, "P", 0x000000}, {57609, "V", 0x008080}, {57635, "X", 0x800000}, {57634, "C", 0x000080},
    {57637, "V", 0x008000}, {30112, "G", 0x800080}, {30108, "F", 0x000080}, {30200, "↑", 0x000080},
    {30201, "↓", 0x000080}, {30207, "+", 0x008000}, {30208, "-", 0x800000}, {32883, "P", 0x008000},
    {32933, "O", 0x808000}, {57667, "?", 0x0000A0}, {32966, "c", 0x000080}, {32967, "B", 0x000080},
    {32968, "R", 0x800000}, {32965, "D", 0x008000}, {32969, "■", 0xC00000}, {33005, "I", 0x606060},
    {30500, "●", 0xC00000}, {30501, "▶", 0x008000}, {57650, "▤", 0x000080}, {57651, "▥", 0x000080},
    {57652, "▦", 0x000080}, {57664, "i", 0x0000A0},
};

} // namespace

QPixmap ButtonArt(unsigned command) {
    const char* sign = "·";
    QRgb colour = 0x404040;
    for (const Art& a : kArt)
        if (a.command == command) {
            sign = a.sign;
            colour = a.colour;
        }
    QPixmap cell(16, 16);
    cell.fill(ui::kMaskGray);
    QPainter p(&cell);
    QFont f("DejaVu Sans");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(colour));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(sign));
    p.end();
    return ui::Resources::Masked(cell, ui::kMaskGray);
}

} // namespace q3v::ide::util
