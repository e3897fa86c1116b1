// The layer page offscreen: its controls and defaults, the indent choice of a document's
// width, and the preview lines built from the marks and the indent, with "&" and empty
// marks.
#include "ide/document/windows/setup_page_test_support.h"

#include <QLineEdit>

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Shown;
using testing::Type;

constexpr int kPreviewIds[6] = {kIdcLayerPreview1, kIdcLayerPreview2, kIdcLayerPreview3,
                                kIdcLayerPreview4, kIdcLayerPreview5, kIdcLayerPreview6};

struct LayerPage : testing::SheetOnPage {
    CQuilloSetupLayer& page() { return sheet->layer; }
    std::vector<std::string> Preview() {
        std::vector<std::string> out;
        for (const int id : kPreviewIds)
            out.push_back(page().ItemText(id));
        return out;
    }
};

TEST_F(LayerPage, ControlsShowTheSettings) {
    struct Row {
        int control;
        const char* key;
        int CQuilloSetupLayer::*member;
        int fallback;
    } rows[] = {
        {kIdcLayerCloseLow, "CloseLow", &CQuilloSetupLayer::CloseLow, 0},
        {kIdcLayerOwnIndent, "IndentSpcQLW", &CQuilloSetupLayer::IndentSpcQLW, 0},
    };
    Make();
    // The settings command gives the active document's indent width as a choice.
    page().Indent = CQuilloSetupLayer::IndentChoice(4);
    Show(kSetupPageLayer);
    EXPECT_EQ(Shown(page(), kIdcLayerIndent0), 2);
    const CQuilloSetupLayer fresh;
    for (const Row& r : rows) {
        EXPECT_EQ(fresh.*r.member, r.fallback) << r.key;
        EXPECT_EQ(Shown(page(), r.control), r.fallback) << r.key;
    }
    EXPECT_EQ(page().ItemText(kIdcLayerMarkWith), "+");
    EXPECT_EQ(page().ItemText(kIdcLayerMarkWithout), "-");
    for (const int id : {kIdcLayerMarkWith, kIdcLayerMarkWithout})
        EXPECT_EQ(page().ItemAs<QLineEdit>(id)->maxLength(), 1);
    Click(page(), kIdcLayerCloseLow);
    Click(page(), kIdcLayerOwnIndent);
    PressOk();
    EXPECT_EQ(page().CloseLow, 1);
    EXPECT_EQ(page().IndentSpcQLW, 1);
}

TEST_F(LayerPage, IndentChoiceOfAWidthAndBack) {
    const struct {
        int width, choice, back;
    } cases[] = {{0, 0, 0}, {2, 1, 2}, {4, 2, 4}, {8, 3, 8}, {3, 1, 2}, {6, 1, 2}, {-1, 1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(CQuilloSetupLayer::IndentChoice(c.width), c.choice) << c.width;
        EXPECT_EQ(CQuilloSetupLayer::IndentWidth(c.choice), c.back) << c.width;
    }
}

TEST_F(LayerPage, PreviewLinesOfEachIndent) {
    const std::string x = " XXXXXXXXXXXX";
    const struct {
        int choice;
        std::string indent;
    } cases[] = {{0, ""}, {1, "   "}, {2, "      "}, {3, "           "}};
    for (const auto& c : cases) {
        sheet.reset();
        Make();
        page().TopChainAri = "▼";
        page().TopChainNai = "-";
        page().Indent = c.choice;
        Show(kSetupPageLayer);
        const std::string& i = c.indent;
        EXPECT_EQ(Preview(),
                  (std::vector<std::string>{"▼" + x, i + "-" + x, i + "▼" + x, i + i + "-" + x,
                                            i + i + "-" + x, i + i + "-" + x}))
            << c.choice;
    }
}

TEST_F(LayerPage, TypedMarksShowAmpersandsAndEmptyMarksUntilAnIndentIsChosen) {
    const std::string x = " XXXXXXXXXXXX";
    const std::string i4(6, ' ');
    const std::string i8(11, ' ');
    Make();
    page().Indent = 2;
    Show(kSetupPageLayer);
    // "&" is doubled so that it shows as itself; only the title lines change.
    Type(page(), kIdcLayerMarkWith, "&");
    EXPECT_EQ(Preview(),
              (std::vector<std::string>{"&&" + x, i4 + "-" + x, i4 + "&&" + x, i4 + i4 + "-" + x,
                                        i4 + i4 + "-" + x, i4 + i4 + "-" + x}));
    // An emptied mark shows as one blank; only the other lines change.
    Type(page(), kIdcLayerMarkWithout, "");
    EXPECT_EQ(Preview(),
              (std::vector<std::string>{"&&" + x, i4 + " " + x, i4 + "&&" + x, i4 + i4 + " " + x,
                                        i4 + i4 + " " + x, i4 + i4 + " " + x}));
    // An indent choice rebuilds all six from the marks as they stand.
    Click(page(), kIdcLayerIndent8);
    EXPECT_EQ(Preview(), (std::vector<std::string>{"&" + x, i8 + x, i8 + "&" + x, i8 + i8 + x,
                                                   i8 + i8 + x, i8 + i8 + x}));
    PressOk();
    EXPECT_EQ(page().TopChainAri, "&");
    EXPECT_EQ(page().TopChainNai, "");
    EXPECT_EQ(page().Indent, 3);
}

} // namespace
} // namespace q3v::ide
