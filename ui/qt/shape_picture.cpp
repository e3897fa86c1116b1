/*
 * Cuts the text at each ';' and paints the pieces in order with one QPainter. The colour is the
 * only drawing state carried between pieces: it starts black and holds until a colour piece
 * changes it. The first piece that cannot be read ends the work with a null image.
 */
#include "ui/qt/shape_picture.h"

#include <QPainter>
#include <QPolygon>

#include <sstream>
#include <vector>

namespace q3v::ui {

namespace {

QColor ColourOf(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

bool DrawShape(QPainter& p, const std::string& shape, QColor& colour) {
    std::istringstream in(shape);
    std::string op;
    if (!(in >> op)) return true; // empty piece
    if (op == "c") {
        std::string hex;
        if (!(in >> hex) || hex.size() != 6 ||
            hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        // The check above leaves exactly six hex digits, so stoul cannot throw; FF8000 becomes red
        // 255, green 128, blue 0.
        colour = ColourOf(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
        return true;
    }
    std::vector<int> v;
    for (int n; in >> n;) v.push_back(n);
    // Reading stops at the first text that is no number; if that is before the end of the piece,
    // as in "l 1 2 3 4x", the shape is refused.
    if (!in.eof()) return false;
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    const bool filled = op == "R" || op == "E" || op == "P";
    if (filled) {
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
    }
    if (op == "l" && v.size() == 4) {
        p.drawLine(v[0], v[1], v[2], v[3]);
    } else if ((op == "r" || op == "e") && v.size() == 4) {
        // A one-pixel pen draws an outline one pixel beyond the rectangle's size, so 1 is taken
        // off: w = 5 at x = 0 colours columns 0 to 4.
        QRect r(v[0], v[1], v[2] - 1, v[3] - 1);
        op == "r" ? p.drawRect(r) : p.drawEllipse(r);
    } else if ((op == "R" || op == "E") && v.size() == 4) {
        QRect r(v[0], v[1], v[2], v[3]);
        op == "R" ? p.fillRect(r, colour) : p.drawEllipse(r);
    } else if ((op == "p" || op == "P") && v.size() >= 6 && v.size() % 2 == 0) {
        QPolygon poly;
        for (size_t i = 0; i < v.size(); i += 2) poly << QPoint(v[i], v[i + 1]);
        if (op == "P") p.setPen(QPen(colour, 1));
        p.drawPolygon(poly);
    } else if (op == "a" && v.size() == 6) {
        p.drawArc(QRect(v[0], v[1], v[2] - 1, v[3] - 1), v[4] * 16, v[5] * 16);
    } else {
        return false;
    }
    return true;
}

} // namespace

QImage DrawShapePicture(int width, int height, unsigned background, std::string_view shapes,
                        std::string* bad) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ColourOf(background));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QColor colour(Qt::black);
    size_t start = 0;
    // With <= an empty text or a closing ';' gives one last empty piece, which DrawShape accepts.
    while (start <= shapes.size()) {
        size_t end = shapes.find(';', start);
        if (end == std::string_view::npos) end = shapes.size();
        const std::string piece(shapes.substr(start, end - start));
        if (!DrawShape(p, piece, colour)) {
            if (bad) *bad = piece;
            return {};
        }
        start = end + 1;
    }
    return image;
}

} // namespace q3v::ui
