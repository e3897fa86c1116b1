// The view's screen font: the face (or the default face) at the size asked for, grown in
// tenths of a point until a half-width cell is exactly half of a full-width character; the
// system's fixed font when the face is missing or a font cannot be made.
#include "ide/view/quillo_view.h"

namespace q3v::ide {
namespace {

constexpr const char* kDefaultFace = "ＭＳ ゴシック";
constexpr int kDefaultSize = 100;
constexpr int kMinSize = 80;
constexpr int kAdjustPasses = 10;
// The full-width character a half-width cell is compared with.
constexpr const char* kWideProbe = "あ";

bool FaceInstalled(ScreenFonts& fonts, const std::string& face) {
    // A longer name does not fit a font description, so no font of that name can be made.
    return !face.empty() && face.size() <= kMaxFaceBytes && fonts.IsInstalled(face);
}

} // namespace

void CQuilloView::CreateEditorFonts(std::string face, int size) {
    ScreenFonts& fonts = m_env.Fonts();
    SettingsReader& settings = m_env.Settings();
    std::string faceText =
        face.empty() ? settings.GetString("DefFont", "FaceName", kDefaultFace) : face;

    auto fallBack = [&] {
        m_pFont.reset();
        faceText.clear();
    };

    if (!FaceInstalled(fonts, faceText)) {
        fallBack();
    } else {
        if (size < kMinSize) size = settings.GetInt("DefFont", "Size", kDefaultSize);
        std::unique_ptr<EditorFont> font = fonts.CreatePointFont(size, faceText);
        if (!font) {
            fallBack();
        } else {
            m_pFont = std::move(font);
            for (int pass = 0; pass < kAdjustPasses; ++pass) {
                const ui::FontMetrics* m = m_pFont->Metrics();
                if (!m) continue;
                if (m->AverageCharWidth() == m->TextWidth(kWideProbe) / 2) break;
                // Each pass tries the size asked for plus its own number of tenths.
                std::unique_ptr<EditorFont> next = fonts.CreatePointFont(size + pass, faceText);
                if (!next) {
                    fallBack();
                    break;
                }
                m_pFont = std::move(next);
            }
        }
    }

    m_strFontName = faceText;
    m_nCharWidth = 1;
    m_nLineHeight = 1;
    if (const ui::FontMetrics* m = CurrentFontMetrics()) {
        m_nCharWidth = m->AverageCharWidth() > 0 ? m->AverageCharWidth() : 1;
        m_nLineHeight = m->Height() > 0 ? m->Height() : 1;
    }
    m_nFontSize = size;
}

} // namespace q3v::ide
