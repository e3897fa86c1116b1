// The tool chain's own check: a widget shows Japanese text in the IPA fonts, offscreen.
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Half-width katakana as the user interface's strings carry them, kanji and kana.
const char* const kText = "ﾌｫﾙﾀﾞの選択 日本語テキスト";

// Pixels that differ from the label's background: glyphs were drawn.
int inked_pixels(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++n;
    return n;
}

TEST(JapaneseText, LabelDrawsInIpaFonts) {
    const QString missing = q3v::ui::testing::missing_japanese_fonts();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();

    for (const QString& family : q3v::ui::testing::japanese_font_families()) {
        QLabel label(QString::fromUtf8(kText));
        label.setFont(QFont(family, 12));
        label.adjustSize();
        label.show();
        EXPECT_EQ(QFontInfo(label.font()).family().toStdString(), family.toStdString());
        // Every character has a glyph of the font itself, so nothing is drawn as a box.
        const QFontMetrics metrics(label.font());
        for (QChar c : label.text())
            EXPECT_TRUE(c == ' ' || metrics.inFont(c)) << family.toStdString() << " lacks U+"
                                                        << std::hex << unsigned(c.unicode());
        const QImage image = label.grab().toImage();
        EXPECT_GT(inked_pixels(image), 100) << family.toStdString();
        q3v::ui::testing::save_shot("widget-japanese-text",
                                    family == "IPAGothic" ? "01-ipagothic" : "02-ipapgothic",
                                    image);
    }
}

} // namespace
