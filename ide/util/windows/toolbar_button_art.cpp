/*
 * Turns a command number into a 16 x 16 picture with a transparent background. ButtonArt looks the
 * number up in a constant table of shape strings, has the match drawn on grey and masks that grey
 * out; without a usable drawing it paints a dot by hand and masks it the same way. Nothing is
 * cached here, so each call draws again.
 */
#include "ide/util/windows/toolbar_button_art.h"

#include "ui/qt/resources.h"
#include "ui/qt/shape_picture.h"

#include <QFont>
#include <QPainter>

namespace q3v::ide::util {

namespace {

struct Art {
    // The lookup key. Keep it unique in the table: the first entry that draws wins, and a later
    // one with the same number would not be reached. The order of entries has no other effect.
    unsigned command;
    // Shapes are separated by ";", and "c" gives a colour as RRGGBB for those after it. The
    // numbers of "R" are x, y, width and height: in entry 30207, "R 4 7 8 2; R 7 4 2 8" makes a
    // plus whose bars cross in the middle, each ending 4 pixels from the cell's edges (4 + 8 + 4 =
    // 16).
    const char* shapes; // ui::DrawShapePicture shapes on a 16 x 16 cell
};

// The main bars' commands, drawn on the mask grey (C0C0C0 is transparent, so no shape
// uses it).
constexpr Art kArt[] = {
    {57600, "c FFFFFF; P 3 1 10 1 13 4 13 14 3 14; c 000000; p 3 1 10 1 13 4 13 14 3 14; "
            "l 10 1 10 4; l 10 4 13 4"},
    {57601, "c F0D060; P 1 3 6 3 7 4 13 4 13 13 1 13; c 000000; p 1 3 6 3 7 4 13 4 13 13 1 13; "
            "c C89820; P 3 7 15 7 13 13 1 13; c 000000; p 3 7 15 7 13 13 1 13"},
    {57603, "c 202080; R 2 2 12 12; c FFFFFF; R 4 2 8 5; c D8D8D8; R 5 10 6 4; c 202080; "
            "R 9 11 1 2; c 000000; r 2 2 12 12"},
    {57608, "c FFFFFF; R 4 1 8 5; c 000000; r 4 1 8 5; c 808080; R 1 6 14 6; c 000000; "
            "r 1 6 14 6; c 00C000; R 12 8 2 1; c FFFFFF; R 4 10 8 5; c 000000; r 4 10 8 5; "
            "l 5 12 10 12"},
    {57609, "c FFFFFF; R 1 1 9 13; c 000000; r 1 1 9 13; l 3 4 7 4; l 3 6 6 6; c 404040; "
            "e 6 6 7 7; l 11 11 14 14; l 12 11 15 14"},
    {57635, "c 000000; l 4 1 9 9; l 11 1 6 9; c 000080; e 2 9 5 5; e 9 9 5 5"},
    {57634, "c FFFFFF; R 1 1 8 10; c 000000; r 1 1 8 10; l 3 4 7 4; c FFFFFF; R 6 5 9 10; "
            "c 000000; r 6 5 9 10; l 8 8 13 8; l 8 10 13 10; l 8 12 11 12"},
    {57637, "c A06000; R 1 3 10 12; c D8D8D8; R 4 1 4 3; c 000000; r 1 3 10 12; r 4 1 4 3; "
            "c FFFFFF; R 6 7 9 8; c 000000; r 6 7 9 8; l 8 10 13 10; l 8 12 12 12"},
    {30108, "c FFFFFF; E 2 2 8 8; c 000080; e 2 2 8 8; e 3 3 6 6; l 9 9 13 13; l 10 9 14 13; "
            "l 9 10 13 14"},
    {30112, "c FFFFFF; R 1 1 7 9; c 000000; r 1 1 7 9; c FFFFFF; R 3 3 7 9; c 000000; "
            "r 3 3 7 9; c FFFFFF; E 7 6 6 6; c 800080; e 7 6 6 6; l 12 11 14 13; l 11 12 13 14"},
    {30200, "c 000080; P 8 2 13 7 10 7 10 13 6 13 6 7 3 7"},
    {30201, "c 000080; P 8 14 13 9 10 9 10 3 6 3 6 9 3 9"},
    {30207, "c FFFFFF; R 2 2 12 12; c 000000; r 2 2 12 12; c 008000; R 4 7 8 2; R 7 4 2 8"},
    {30208, "c FFFFFF; R 2 2 12 12; c 000000; r 2 2 12 12; c 800000; R 4 7 8 2"},
    {32883, "c 000000; l 3 5 3 11; l 3 7 8 7; l 3 11 8 11; c F0D060; R 1 1 6 4; R 8 5 7 4; "
            "R 8 10 7 4; c 000000; r 1 1 6 4; r 8 5 7 4; r 8 10 7 4"},
    {32933, "c FFFFFF; R 1 2 14 12; c 000080; R 1 2 14 3; c 000000; r 1 2 14 12; l 3 8 11 8; "
            "l 3 10 9 10; l 3 12 12 12"},
    {57667, "c 0000A0; E 1 1 14 14; c FFFFFF; l 6 5 6 4; l 6 4 7 3; l 7 3 9 3; l 9 3 10 4; "
            "l 10 4 10 6; l 10 6 8 8; l 8 8 8 9; R 7 11 2 2"},
    {57664, "c 0000A0; E 1 1 14 14; c FFFFFF; R 7 3 2 2; R 7 6 2 7; R 6 12 4 1"},
    {32966, "c FFFFFF; R 1 1 8 12; c 000000; r 1 1 8 12; l 3 4 7 4; l 3 6 7 6; l 3 8 6 8; "
            "c 008000; P 9 7 11 7 11 5 15 9 11 13 11 11 9 11"},
    {32967, "c 000080; R 1 10 6 5; R 9 10 6 5; c 0060D0; R 5 4 6 5; c 000000; r 1 10 6 5; "
            "r 9 10 6 5; r 5 4 6 5"},
    {32968, "c 800000; a 2 2 12 12 60 280; a 3 3 10 10 60 280; P 10 0 15 4 9 6"},
    {32965, "c 008000; E 5 4 6 10; c 000000; e 5 4 6 10; l 8 5 8 13; l 2 6 5 7; l 13 6 10 7; "
            "l 2 12 5 11; l 13 12 10 11; l 1 9 5 9; l 14 9 10 9; l 6 3 5 1; l 9 3 10 1"},
    {32969, "c C00000; R 3 3 10 10; c 600000; r 3 3 10 10"},
    {33005, "c 303030; R 4 7 8 6; c 808080; l 5 13 5 15; l 7 13 7 15; l 9 13 9 15; "
            "l 11 13 11 15; l 5 5 5 6; l 10 5 10 6; c 0000C0; R 7 0 2 3; P 5 3 11 3 8 6"},
    {30500, "c C00000; E 3 3 10 10; c 600000; e 3 3 10 10"},
    {30501, "c 008000; P 4 2 13 8 4 14; c 004000; p 4 2 13 8 4 14"},
    {57650, "c FFFFFF; R 1 1 9 7; c 000080; R 1 1 9 2; c 000000; r 1 1 9 7; c FFFFFF; "
            "R 5 6 10 8; c 000080; R 5 6 10 2; c 000000; r 5 6 10 8"},
    {57651, "c FFFFFF; R 1 1 14 6; R 1 9 14 6; c 000080; R 1 1 14 2; R 1 9 14 2; c 000000; "
            "r 1 1 14 6; r 1 9 14 6"},
    {57652, "c FFFFFF; R 1 1 6 14; R 9 1 6 14; c 000080; R 1 1 6 2; R 9 1 6 2; c 000000; "
            "r 1 1 6 14; r 9 1 6 14"},
    {57616, "c FFFFFF; R 1 1 9 12; c 000000; r 1 1 9 12; l 3 4 7 4; l 3 6 6 6; c FFFFFF; "
            "E 7 6 9 9; c 000080; e 7 6 9 9; l 11 8 11 11; l 11 11 13 11"},
};

} // namespace

// Builds a QPixmap, so the GUI application object must exist before the first call.
QPixmap ButtonArt(unsigned command) {
    for (const Art& a : kArt)
        if (a.command == command) {
            // The background has to be the very colour that the mask below removes, or the cell
            // would keep a solid grey square.
            const QImage picture = ui::DrawShapePicture(16, 16, 0xC0C0C0, a.shapes);
            // A null picture does not end the search; with no second entry for the command, the
            // loop runs out and the dot is drawn.
            if (!picture.isNull())
                return ui::Resources::Masked(QPixmap::fromImage(picture), ui::kMaskGray);
        }
    // A command without a drawing of its own (one a user put on a bar) shows a dot.
    QPixmap cell(16, 16);
    // A new QPixmap holds undefined pixels, so the whole cell is filled before the dot goes on.
    cell.fill(ui::kMaskGray);
    QPainter p(&cell);
    QFont f("DejaVu Sans");
    // A size in pixels keeps the dot the same in the 16-pixel cell whatever the screen's
    // resolution; a point size would scale with it.
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x404040));
    // The dot is a two-byte UTF-8 sequence; read as Latin-1 it would show as two characters.
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8("·"));
    // Ends painting before the cell is handed on, as the painter would otherwise stay active on it
    // until the function returns.
    p.end();
    return ui::Resources::Masked(cell, ui::kMaskGray);
}

} // namespace q3v::ide::util
