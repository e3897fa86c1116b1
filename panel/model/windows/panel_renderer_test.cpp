// The renderer of panel image descriptions: OR overlays light only dark pixels, strokes are
// one pixel, images are kept by description; the label cases are written as shots.
#include "panel/model/windows/panel_renderer.h"

#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace q3v::panel {
namespace {

PanelImage Labelled(int id, const char* title, const char* left, const char* right) {
    CPanelBitmap b;
    EXPECT_EQ(b.LoadWithLabels(id, title, left, right, 0x000000), 1);
    return b.image();
}

TEST(PanelRenderer, OrOverlayLightsTheBlackWireAndLeavesWhiteAlone) {
    PanelImage line = Labelled(10002, nullptr, nullptr, nullptr); // a black line left to right
    QImage plain = PanelRenderer::Draw(line);
    ASSERT_EQ(plain.size(), QSize(32, 32));
    EXPECT_EQ(plain.pixel(10, 16), qRgb(0, 0, 0));
    line.overlays.push_back({306, 0, 0});
    QImage lit = PanelRenderer::Draw(line);
    EXPECT_EQ(lit.pixel(10, 16), qRgb(255, 0, 0));  // black | red
    EXPECT_EQ(lit.pixel(10, 18), qRgb(255, 255, 255)); // white | red stays white
    EXPECT_EQ(lit.pixel(10, 5), qRgb(255, 255, 255));  // white | black
}

TEST(PanelRenderer, StrokesAreOnePixelInTheirColour) {
    PanelImage digit = Labelled(10038, nullptr, nullptr, nullptr);
    digit.strokes.push_back({7, 9, 11, 9, 0xFF0000});
    digit.strokes.push_back({14, 21, 14, 21, 0xFF0000});
    QImage out = PanelRenderer::Draw(digit);
    EXPECT_EQ(out.pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_NE(out.pixel(9, 10), qRgb(255, 0, 0));
    EXPECT_EQ(out.pixel(14, 21), qRgb(255, 0, 0));
}

TEST(PanelRenderer, KeepsEachImageByItsDescription) {
    PanelRenderer renderer;
    PanelImage a = Labelled(282, "AND", "S", "Q");
    const QImage* first = &renderer.Render(a);
    EXPECT_EQ(&renderer.Render(a), first);
    EXPECT_EQ(renderer.cached(), 1u);
    PanelImage b = a;
    b.texts[1].text = "R";
    renderer.Render(b);
    b.overlays.push_back({297, 0, 0});
    renderer.Render(b);
    EXPECT_EQ(renderer.cached(), 3u);
    EXPECT_TRUE(PanelRenderer::Draw(PanelImage{}).isNull());
}

// Names set in a box too short for them at the title size stay whole: on one line a point
// smaller, else broken into lines (between Japanese characters, at blanks, inside a part
// number) and made smaller until every line fits the box; a caption that shrinks stays on
// one line.
TEST(PanelRenderer, BreakableAndShrinkingTextsFitTheirBoxes) {
    ASSERT_TRUE(ui::testing::missing_japanese_fonts().isEmpty()) << ui::testing::missing_japanese_fonts().toStdString();
    const Rect input_box{4, 2, 52, 29}, output_box{6, 2, 61, 29}, part_box{4, 5, 29, 29}, corner{19, 0, 32, 9};
    // The title bands of a grid panel with labels below: the input column's, the output
    // column's and a process cell's.
    const Rect input_band{4, 5, 52, 17}, output_band{4, 5, 61, 17}, part_band{4, 5, 29, 17};
    const struct {
        const char* text;
        Rect box;
        unsigned flags;
        int lines; // 0: any number
    } cases[] = {
        {"スイッチ", input_box, kTextWordBreak, 1},
        {"押しボタン", input_box, kTextWordBreak, 1},
        {"トグルスイッチ", input_box, kTextWordBreak, 2},
        {"デジタル入力", input_box, kTextWordBreak, 2},
        {"ステッピングモータ", output_box, kTextWordBreak, 2},
        {"Toggle switch", input_box, kTextWordBreak, 2},
        {"4-digit 7-segment display", output_box, kTextWordBreak, 0},
        {"74HC4511", part_box, kTextWordBreak, 2},
        {"LCD with value", output_band, kTextShrink, 1},
        {"数値付きLCD", output_band, kTextShrink, 1},
        {"Toggle switch", input_band, kTextShrink, 1},
        {"UART receive", input_band, kTextShrink, 1},
        {"SMOT", part_band, kTextShrink, 1},
        {"AND", corner, kTextShrink, 1},
        {"XOR", corner, kTextShrink, 1},
    };
    for (const auto& c : cases) {
        const struct PanelText text{c.text, c.box, PanelFont::title, c.flags, 0};
        const PanelRenderer::TextSetting set = PanelRenderer::Set(text);
        const QRect box(c.box.left, c.box.top, c.box.right - c.box.left, c.box.bottom - c.box.top);
        const QFontMetrics fm(set.font);
        const QRect need = fm.boundingRect(box, set.align, set.text);
        EXPECT_TRUE(box.contains(need)) << c.text << ": needs " << need.width() << " x " << need.height();
        EXPECT_GE(set.font.pointSizeF(), (c.flags & kTextShrink) ? 5.0 : 6.0) << c.text;
        EXPECT_EQ(set.text, QString::fromUtf8(c.text)) << c.text;
        if (c.lines) {
            EXPECT_EQ((need.height() + fm.height() / 2) / fm.height(), c.lines) << c.text;
        }
    }
    // Without the flags a title keeps its size and one line, cut by its band as before.
    const PanelRenderer::TextSetting plain = PanelRenderer::Set({"トグルスイッチ", input_box, PanelFont::title, 0, 0});
    EXPECT_EQ(plain.font.pointSizeF(), kTitlePoints);
    EXPECT_TRUE(plain.align & Qt::TextSingleLine);
}

TEST(PanelRenderer, LabelCasesShots) {
    ASSERT_TRUE(ui::testing::missing_japanese_fonts().isEmpty()) << ui::testing::missing_japanese_fonts().toStdString();
    struct Case {
        const char* name;
        PanelImage image;
    };
    PanelImage overlay = Labelled(282, "RSFF", "S", "Q");
    overlay.overlays = {{297, 0, 0}, {298, 0, 0}};
    const Case cases[] = {
        {"title only", Labelled(10070, "SWITCH", nullptr, nullptr)},
        {"equal lengths split at 16", Labelled(282, "FF", "S", "Q")},
        {"longer left at 38", Labelled(10079, "LED", "LONGER", "Q1")},
        {"right text alone", Labelled(10079, "出力", nullptr, "ﾗﾝﾌﾟ1")},
        {"ellipsis", Labelled(10070, "スイッチ", "とても長い名前のスイッチ", nullptr)},
        {"OR overlay", overlay},
    };
    const int scale = 4, cell_w = 64 * scale + 16, cell_h = 32 * scale + 28;
    QImage sheet(cell_w * 3, cell_h * 2, QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 240));
    QPainter p(&sheet);
    int i = 0;
    for (const Case& c : cases) {
        QImage image = PanelRenderer::Draw(c.image);
        ASSERT_FALSE(image.isNull()) << c.name;
        int x = (i % 3) * cell_w + 8, y = (i / 3) * cell_h + 4;
        p.drawImage(QRect(x, y, image.width() * scale, image.height() * scale), image);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + 32 * scale + 4, cell_w - 16, 18), Qt::AlignLeft, QString::fromUtf8(c.name));
        ++i;
    }
    p.end();
    EXPECT_TRUE(ui::testing::save_shot("panel-labels", "01-label-cases", sheet));
}

} // namespace
} // namespace q3v::panel
