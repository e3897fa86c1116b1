// Every picture the panel model and the designer name exists at its size; a contact sheet
// of all pictures is written as a shot.
#include "panel/art/art_draw.h"
#include "panel/art/art_init.h"
#include "panel/model/panel_bitmap.h"
#include "panel/model/panel_cell.h"
#include "ui/testing/shots.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace q3v::panel::art {
namespace {

// Must match the folder names and the /q3v prefix the generator writes. The kind is part of the
// path, so a bitmap and an icon may share an id.
QString PathOf(ArtKind kind, int id) {
    const char* folder = kind == ArtKind::bitmap ? "bitmap" : kind == ArtKind::icon ? "icon" : "cursor";
    return QStringLiteral(":/q3v/%1/%2.png").arg(folder).arg(id);
}

// Sizes the designer's windows rely on, beside the panel pictures' sizes of the model.
struct Expected {
    ArtKind kind;
    int id, width, height;
};
const Expected kDesigner[] = {
    {ArtKind::bitmap, 201, 136, 36}, {ArtKind::bitmap, 203, 72, 36}, {ArtKind::bitmap, 316, 32, 16},
    {ArtKind::bitmap, 317, 32, 16},  {ArtKind::bitmap, 227, 12, 12}, {ArtKind::icon, 272, 32, 32},
    {ArtKind::icon, 273, 32, 32},    {ArtKind::icon, 128, 32, 32},   {ArtKind::cursor, 241, 32, 32},
    {ArtKind::cursor, 185, 32, 32},  {ArtKind::cursor, 242, 32, 32}, {ArtKind::cursor, 252, 32, 32},
    {ArtKind::bitmap, 256, 384, 32}, // the tool bar: twelve 32 x 32 buttons
};

// The ids the model's parts put into their image descriptions: every tag of the factory
// with sample settings, every kind, with and without the simulation look, all signals on.
std::set<int> ModelPictureIds() {
    std::set<int> ids;
    // Each string is appended to a tag to form a part line, with tabs between the fields. They
    // cover different parts' formats, so many pairs of tag and settings are not expected to fit.
    const char* settings[] = {"", "\tH\tP0.0\t10", "\tC\tP0\t10\t20\t30", "\tB\tP0\t3", "\t1\t\"AB\"",
                              "\tL5\t1\t1\t3\t2\t\"\"", "\tL8R3", "\tH\t1\t2\t3", "\tLA\tL", "\t3",
                              "\tP1\tP2\tP3\tP4\t1\t20", "\t1000Hz\t50", "\tR", "\tD", "\tLR", "\tUD"};
    for (const TagRow& row : PanelTagTable()) {
        std::istringstream tags(row.tags);
        for (std::string tag; tags >> tag;)
            for (const char* s : settings) {
                auto part = CreatePartFromLine(tag + s);
                // A pair that yields no part is skipped, not counted as a failure.
                if (!part) continue;
                // The pass with -1 leaves the kind the line itself gave; 0 to 8 are then set in
                // turn on the same part. With both simulation values that makes 20 image lists per
                // part.
                for (int kind = -1; kind <= 8; ++kind) {
                    if (kind >= 0) part->SetKind(kind);
                    for (int sim = 0; sim < 2; ++sim) {
                        part->simulation_display = sim;
                        part->signals.fill(1);
                        ImageList images;
                        part->BuildImages(images);
                        for (const PanelImage& im : images) {
                            // An id of 0 marks an image without a picture and is left out. Overlay
                            // ids are taken without that test, so each overlay must name a
                            // picture.
                            if (im.bitmap_id) ids.insert(im.bitmap_id);
                            for (const PanelOverlay& o : im.overlays) ids.insert(o.bitmap_id);
                        }
                    }
                }
            }
    }
    return ids;
}

TEST(PanelArt, EveryPictureTheModelAndTheDesignerNameHasItsSize) {
    // Must come before the first load, or the resource paths may not resolve and the images would
    // be null.
    InitPanelArt();
    std::set<int> model_ids = ModelPictureIds();
    // Guards against an empty pass: if the parts stopped yielding ids, the loop below would check
    // next to nothing and still succeed.
    EXPECT_GT(model_ids.size(), 20u);
    for (int id : model_ids) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        QImage image(PathOf(ArtKind::bitmap, id));
        ASSERT_FALSE(image.isNull());
        int w = 0, h = 0;
        // Compares the embedded PNG with the model's own size, so a change to either side alone
        // shows up here.
        ASSERT_TRUE(PanelBitmapSize(id, w, h));
        EXPECT_EQ(image.size(), QSize(w, h));
    }
    // Every panel picture of the table has the size the model lays its texts out on.
    for (const ArtEntry& e : ArtTable()) {
        // These ids are left out of the comparison with the model. Of them, 201, 203, 227, 256,
        // 316 and 317 are checked against kDesigner further down.
        if (e.kind != ArtKind::bitmap || (e.id >= 200 && e.id <= 230) || e.id == 256 || e.id == 316 ||
            e.id == 317)
            continue;
        int w = 0, h = 0;
        ASSERT_TRUE(PanelBitmapSize(e.id, w, h)) << e.id;
        if (e.id == 218 || e.id == 219) continue;
        EXPECT_EQ(QSize(e.width, e.height), QSize(w, h)) << e.id;
    }
    for (const Expected& d : kDesigner) {
        QImage image(PathOf(d.kind, d.id));
        ASSERT_FALSE(image.isNull()) << d.id;
        EXPECT_EQ(image.size(), QSize(d.width, d.height)) << d.id;
    }
}

// With green and blue at zero, ORing an overlay onto a black wire gives red (000000 | FF0000 =
// FF0000), while white stays white (FFFFFF | FF0000 = FFFFFF).
TEST(PanelArt, OverlaysAreRedOnBlackSoThatOrOnlyLightsBlackWires) {
    InitPanelArt();
    for (int id : {295, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 309, 310, 311, 313}) {
        QImage image(PathOf(ArtKind::bitmap, id));
        ASSERT_FALSE(image.isNull()) << id;
        // An all-black overlay would pass the colour checks yet light nothing, so at least one red
        // pixel is required.
        bool lit = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb c = image.pixel(x, y);
                EXPECT_EQ(qGreen(c), 0) << id << " at " << x << "," << y;
                EXPECT_EQ(qBlue(c), 0) << id << " at " << x << "," << y;
                lit = lit || qRed(c) > 0;
            }
        EXPECT_TRUE(lit) << id;
    }
}

TEST(PanelArt, ABadShapeIsReportedWithItsId) {
    // The first shape, c 000000, is valid, so the error has to come from the second. The id 999
    // need not be in the table because DrawArt takes the entry directly.
    ArtEntry bad{999, ArtKind::bitmap, 8, 8, 0xFFFFFF, "c 000000; q 1 2", "bad"};
    std::string error;
    EXPECT_TRUE(DrawArt(bad, error).isNull());
    // The space before q is expected: the shape is quoted as it stands after the semicolon,
    // untrimmed.
    EXPECT_EQ(error, "999: cannot draw \" q 1 2\"");
}

TEST(PanelArt, ContactSheetShot) {
    InitPanelArt();
    const int cell_w = 150, cell_h = 56, columns = 8;
    // Rounds up so that a partly filled last row gets its space: 17 pictures give (17 + 7) / 8 = 3
    // rows.
    const int rows = (static_cast<int>(ArtTable().size()) + columns - 1) / columns;
    QImage sheet(cell_w * columns, cell_h * rows, QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 240));
    QPainter p(&sheet);
    QFont font("IPAGothic");
    font.setPixelSize(10);
    p.setFont(font);
    int i = 0;
    for (const ArtEntry& e : ArtTable()) {
        // Fills row by row: picture 9, counted from 0, lands in column 1 of row 1, at x = 150 and
        // y = 56.
        int x = (i % columns) * cell_w, y = (i / columns) * cell_h;
        QImage image(PathOf(e.kind, e.id));
        p.drawImage(x + 4, y + 4, image);
        p.setPen(Qt::black);
        const char* kind = e.kind == ArtKind::bitmap ? "" : e.kind == ArtKind::icon ? " icon" : " cursor";
        // A 36 pixel high picture drawn at y + 4 ends at y + 40, just above this label, which
        // itself ends at y + 54 inside the 56 pixel cell.
        p.drawText(QRect(x + 4, y + 42, cell_w - 8, 12), Qt::AlignLeft, QStringLiteral("%1%2").arg(e.id).arg(kind));
        ++i;
    }
    // Painting must be finished before the sheet is handed over for saving.
    p.end();
    EXPECT_TRUE(ui::testing::save_shot("panel-art", "01-contact-sheet", sheet));
}

} // namespace
} // namespace q3v::panel::art
