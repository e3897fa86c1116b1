/*
 * Runs CreateEditorFonts against a fake font database and checks the face name, font object, size
 * and cell dimensions the view ends up with. One table covers the choice of face and size, one the
 * growth by tenths of a point, and one the fonts that cannot be made or measured. Each row fills a
 * fresh environment before the call, because installed faces, settings and metrics are all read
 * during it. The fake also logs the fonts it makes in order, which lets the growth table check the
 * exact sequence of sizes.
 */
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::FakeCell;
using testing::FakeViewEnv;

// The separator depends on the text gathered so far, so the first entry gets none and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += (s.empty() ? "" : ", ") + e;
    return s;
}

// One request and the state expected after it. An expected face of "" goes with no font object of
// the view's own: the cells then come from the fixed font, whose height of 12 tells it apart from
// the 16 of a made font.
struct FaceCase {
    const char* name;
    std::string face;
    int size;
    std::string wantFace; // m_strFontName afterwards
    int wantSize;         // m_nFontSize afterwards
    bool wantFont;        // a font object of the view's own
    int wantWidth, wantHeight;
};

TEST(EditorFont, FaceAndSizeChoice) {
    const std::string longFace(32, 'F');   // one byte more than a description holds
    const std::string limitFace(31, 'F');
    const FaceCase cases[] = {
        {"empty face takes the default face", "", 100, "IPAGothic", 100, true, 8, 16},
        {"size 79 takes the default size", "IPAGothic", 79, "IPAGothic", 120, true, 8, 16},
        {"size 80 is kept", "IPAGothic", 80, "IPAGothic", 80, true, 8, 16},
        {"missing face: fixed font, size as given", "Nowhere Mono", 50, "", 50, false, 8, 12},
        {"faces compare exactly", "ipagothic", 100, "", 100, false, 8, 12},
        {"a face of 32 bytes is not installed", longFace, 100, "", 100, false, 8, 12},
        {"a face of 31 bytes is", limitFace, 100, limitFace, 100, true, 8, 16},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeViewEnv env;
        env.host.strings["FaceName"] = "IPAGothic";
        // The default size differs from every size asked for, so the result shows its source: 79
        // is below the minimum of 80 and becomes 120, while 80 stays. With a missing face the size
        // is not looked at, and 50 stays 50.
        env.host.ints["Size"] = 120;
        // The 32-byte name is listed as installed, so only the length limit of 31 can refuse it.
        env.fonts.installed.insert(longFace);
        env.fonts.installed.insert(limitFace);
        CQuilloView view(env);
        view.CreateEditorFonts(c.face, c.size);
        EXPECT_EQ(view.m_strFontName, c.wantFace);
        EXPECT_EQ(view.m_nFontSize, c.wantSize);
        EXPECT_EQ(view.m_pFont != nullptr, c.wantFont);
        EXPECT_EQ(view.m_nCharWidth, c.wantWidth);
        EXPECT_EQ(view.m_nLineHeight, c.wantHeight);
    }
}

struct GrowthCase {
    const char* name;
    int matchFrom; // the cell is half of "あ" from this size on (0: never)
    std::string created;
    int finalSize;
};

TEST(EditorFont, WidthAdjustmentGrowsByTenthsOfAPoint) {
    // The first font is made at 100 and pass 0 asks for 100 + 0, hence the repeated "100 F". Each
    // pass measures the font of the pass before: with a match from 103, pass 3 makes 103 and pass
    // 4 measures it and stops. Pass 9, the last, can measure 108 but only make 109.
    const GrowthCase cases[] = {
        {"already even", 100, "100 F", 100},
        {"matches 0.3 pt up", 103, "100 F, 100 F, 101 F, 102 F, 103 F", 103},
        {"matches 0.8 pt up, the last size measured", 108,
         "100 F, 100 F, 101 F, 102 F, 103 F, 104 F, 105 F, 106 F, 107 F, 108 F", 108},
        {"never matches: the 0.9 pt font stays, unmeasured", 0,
         "100 F, 100 F, 101 F, 102 F, 103 F, 104 F, 105 F, 106 F, 107 F, 108 F, 109 F", 109},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeViewEnv env;
        env.fonts.installed = {"F"};
        const int from = c.matchFrom;
        env.fonts.cell = [from](std::string_view, int size) {
            // The cell width is 7. A wide character of 14 halves to 7 and matches; 13 halves to 6
            // in integer division and does not.
            const bool even = from && size >= from;
            return FakeCell{7, 15, even ? 14 : 13};
        };
        CQuilloView view(env);
        view.CreateEditorFonts("F", 100);
        EXPECT_EQ(Joined(env.fonts.created), c.created);
        ASSERT_NE(view.m_pFont, nullptr);
        EXPECT_EQ(view.m_pFont->PointSize(), c.finalSize);
        EXPECT_EQ(view.m_nFontSize, 100) << "the size asked for is kept";
        EXPECT_EQ(view.m_nCharWidth, 7);
        EXPECT_EQ(view.m_nLineHeight, 15);
    }
}

TEST(EditorFont, FailuresFallBackToTheFixedFont) {
    struct Case {
        const char* name;
        std::set<int> fail;
        std::set<int> unreadable;
        bool fixedReadable;
        std::string face;
        bool font;
        int width, height;
    };
    // A failure at 102 comes in pass 2, when a usable font already exists; that font is given up
    // too. Unreadable metrics are no such failure: the font and face name stay, no further size is
    // tried, and the cell falls to 1 by 1 so that later divisions by it are possible.
    const Case cases[] = {
        {"the first font cannot be made", {100}, {}, true, "", false, 8, 12},
        {"a grown font cannot be made", {102}, {}, true, "", false, 8, 12},
        {"no metrics at all: cells of 1", {}, {100}, true, "F", true, 1, 1},
        {"missing face, fixed font unreadable", {100}, {}, false, "", false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeViewEnv env;
        env.fonts.installed = {"F"};
        env.fonts.failSizes = c.fail;
        env.fonts.unreadableSizes = c.unreadable;
        // The wide character never matches, so growth goes on far enough to reach the failing size
        // 102.
        env.fonts.cell = [](std::string_view, int) { return FakeCell{7, 15, 13}; };
        // Passes everything on to the wrapped database except the fixed font, whose metrics it
        // reports as unreadable.
        struct NoMetrics : ScreenFonts {
            ScreenFonts& base;
            explicit NoMetrics(ScreenFonts& b) : base(b) {}
            bool IsInstalled(std::string_view f) override { return base.IsInstalled(f); }
            std::unique_ptr<EditorFont> CreatePointFont(int t, std::string_view f) override {
                return base.CreatePointFont(t, f);
            }
            const ui::FontMetrics* FixedFontMetrics() override { return nullptr; }
        };
        struct Env : FakeViewEnv {
            std::unique_ptr<NoMetrics> noMetrics;
            ScreenFonts& Fonts() override {
                return noMetrics ? static_cast<ScreenFonts&>(*noMetrics) : fonts;
            }
        } e;
        e.fonts = env.fonts;
        // The wrapper keeps a reference to e.fonts, so it sees the failing sizes copied in above
        // and must not outlive e.
        if (!c.fixedReadable) e.noMetrics = std::make_unique<NoMetrics>(e.fonts);
        CQuilloView view(e);
        view.CreateEditorFonts("F", 100);
        EXPECT_EQ(view.m_strFontName, c.face);
        EXPECT_EQ(view.m_pFont != nullptr, c.font);
        EXPECT_EQ(view.m_nCharWidth, c.width);
        EXPECT_EQ(view.m_nLineHeight, c.height);
    }
}

} // namespace
} // namespace q3v::ide
