/*
 * Keeps the page's settings in values_ and moves them between the registry store, the controls and
 * the application. Flags and colours are loaded in the constructor, the word lists, file name and
 * custom colours only in OnInitDialog, so the application gets its colours even if the page is
 * never opened. The click handlers change values_ alone; OnOK writes it to the store and passes
 * the result to the host. chooseColor and editWords stand between the handlers and the modal
 * dialogs, so either dialog can be replaced.
 */
#include "ide/macro/windows/user_custom_keyword.h"

#include "ide/tools/windows/keyword_edit_dlg.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/qlw_color_dialog.h"
#include "platform/codepage.h"

#include <QLineEdit>
#include <QPalette>

#include <algorithm>

namespace q3v::ide::macro {
namespace {

// Red sits in the low byte: 0x0000FF gives Rgb(255, 0, 0) and 0x008000 gives Rgb(0, 128, 0). The
// top byte is ignored.
ui::Color ToColor(uint32_t bgr) {
    return ui::Color::Rgb(static_cast<uint8_t>(bgr & 0xFF), static_cast<uint8_t>((bgr >> 8) & 0xFF),
                          static_cast<uint8_t>((bgr >> 16) & 0xFF));
}

// Inverse of ToColor. The top byte comes out as 0, so a round trip keeps the low 24 bits.
uint32_t FromColor(const ui::Color& c) {
    return static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) |
           (static_cast<uint32_t>(c.b) << 16);
}

// The store holds UTF-8, the keyword dialog the documents' CP932.
std::string ToDialog(const std::string& word) {
    // A word that cannot be converted is passed on unchanged rather than dropped; FromDialog does
    // the same.
    return platform::utf8_to_cp932(word).value_or(word);
}

std::string FromDialog(const std::string& word) {
    return platform::cp932_to_utf8(word).value_or(word);
}

// Asks a dialog object that is never shown for its built-in words, index by index, until it has no
// more or kKeywordWordSlots words are taken.
std::vector<std::string> DefaultCWords() {
    tools::CKeywordEditDlg defaults(tools::kKeywordKindReserved);
    std::vector<std::string> words;
    std::string word;
    for (int i = 0; i < kKeywordWordSlots && defaults.GetDefaultKeyword(i, word); ++i)
        words.push_back(FromDialog(word));
    return words;
}

} // namespace

CUserCustomKeyword::CUserCustomKeyword(KeywordPageHost& host)
    : ui::PropertyPage(kKeywordPageTemplate), host_(host) {
    // Building the sheet refreshes the application's colours from the store.
    if (CRegistry* reg = host_.KeywordRegistry()) {
        ReadKeywordFlags(*reg, values_);
        ReadKeywordColors(*reg, values_);
    } else {
        // Without a store the table's defaults apply; flags and colours must be filled either way,
        // since the colours go to the host next.
        for (size_t k = 0; k < kKeywordKinds.size(); ++k) {
            values_.flags[k] = static_cast<int>(kKeywordKinds[k].flag_default);
            values_.colors[k] = kKeywordKinds[k].color_default;
        }
    }
    host_.SetKeywordColors(values_.colors);

    chooseColor = [this](uint32_t& color, CustomColors& custom) {
        // The colour dialog's custom colours are shared, while each row keeps its own set. The
        // row's set is loaded before the dialog opens and read back afterwards, even on Cancel;
        // only the chosen colour depends on OK.
        std::array<ui::Color, kCustomColorCount> shared{};
        for (size_t i = 0; i < shared.size(); ++i)
            shared[i] = ToColor(custom[i]);
        ui::ColorDialog::SetCustomColors(shared);
        CQlwColorDialog dlg(ToColor(color), ui::kCcRgbInit, this);
        const bool ok = dlg.DoModal() == ui::kIdOk;
        shared = ui::ColorDialog::CustomColors();
        for (size_t i = 0; i < shared.size(); ++i)
            custom[i] = FromColor(shared[i]);
        if (ok) color = FromColor(dlg.GetColor());
        return ok;
    };
    editWords = [this](int kind, std::vector<std::string>& page1, std::vector<std::string>& page2,
                       std::string& file) {
        tools::CKeywordEditDlg dlg(kind, this);
        dlg.set_help_context(kind == tools::kKeywordKindUser ? kUserWordsHelp : kCWordsHelp);
        for (const std::string& w : page1)
            dlg.m_page1.push_back(ToDialog(w));
        for (const std::string& w : page2)
            dlg.m_page2.push_back(ToDialog(w));
        dlg.m_fileName = file;
        // Cancel returns before anything is copied back, so the caller's pages and file name stay
        // as they were.
        if (dlg.DoModal() != ui::kIdOk) return false;
        page1.clear();
        page2.clear();
        for (const std::string& w : dlg.m_page1)
            page1.push_back(FromDialog(w));
        for (const std::string& w : dlg.m_page2)
            page2.push_back(FromDialog(w));
        file = dlg.m_fileName;
        return true;
    };
}

CUserCustomKeyword::~CUserCustomKeyword() = default;

bool CUserCustomKeyword::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    // Must be set before the loop below, because EnableKind reads it for the RTOS row.
    rtos_ = host_.RtosAvailable();
    if (CRegistry* reg = host_.KeywordRegistry()) {
        values_.cWords = ReadKeywordWords(*reg, "Keyword_C");
        values_.userWords = ReadKeywordWords(*reg, "Keyword_User");
        values_.file = reg->GetString(kKeywordSection, "Keyword_File", "");
        ReadCustomColors(*reg, values_);
    }
    for (int k = 0; k < kKeywordKindCount; ++k) {
        const KeywordKind& kind = kKeywordKinds[static_cast<size_t>(k)];
        // k is captured by value, so each handler keeps the index of its own row.
        OnNotify(kind.check, ui::kBnClicked, [this, k] { OnCheck(k); });
        OnNotify(kind.button, ui::kBnClicked, [this, k] { OnColor(k); });
        if (kind.edit) OnNotify(kind.edit, ui::kBnClicked, [this, k] { OnEdit(k); });
        // A colour field only shows its colour: the focus never stays on it.
        if (QWidget* field = Item(kind.field)) field->setFocusPolicy(Qt::NoFocus);
        EnableKind(k);
        PaintField(k);
    }
    return true;
}

void CUserCustomKeyword::DoDataExchange(ui::DataExchange& dx) {
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        ui::DdxCheck(dx, kKeywordKinds[k].check, values_.flags[k]);
}

// The check box depends on availability alone, the rest of the row on the flag too. With the RTOS
// flag at 1 but no project, the whole row is disabled and the flag keeps its value.
void CUserCustomKeyword::EnableKind(int k) {
    const KeywordKind& kind = kKeywordKinds[static_cast<size_t>(k)];
    const bool available = k != kKindRtos || rtos_;
    const bool on = available && values_.flags[static_cast<size_t>(k)] != 0;
    EnableItem(kind.check, available);
    // An id of 0 stands for a control the row does not have.
    for (int id : {kind.field, kind.button, kind.label, kind.edit})
        if (id) EnableItem(id, on);
}

void CUserCustomKeyword::PaintField(int k) {
    auto* field = ItemAs<QLineEdit>(kKeywordKinds[static_cast<size_t>(k)].field);
    if (!field) return;
    const ui::Color c = ToColor(values_.colors[static_cast<size_t>(k)]);
    QPalette palette = field->palette();
    // The field is disabled while its flag is off, so the disabled group needs the colour as well.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, QColor(c.r, c.g, c.b));
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

void CUserCustomKeyword::OnCheck(int k) {
    // Brings the new check state into values_.flags before EnableKind reads it.
    UpdateData(true);
    EnableKind(k);
    // Replaces the loaded list, but only when the row has just been switched on and the
    // application holds no C words.
    if (k == kKindC && values_.flags[kKindC] != 0 && !host_.HasCKeywords())
        values_.cWords = DefaultCWords();
}

void CUserCustomKeyword::OnColor(int k) {
    const size_t i = static_cast<size_t>(k);
    uint32_t color = values_.colors[i];
    if (chooseColor && chooseColor(color, values_.custom[i])) {
        values_.colors[i] = color;
        PaintField(k);
    }
}

// Works on copies of the words and the file name, so Cancel changes nothing.
void CUserCustomKeyword::OnEdit(int k) {
    std::vector<std::string>& words = k == kKindUser ? values_.userWords : values_.cWords;
    // Words beyond the slots are cut off, then the first page is filled before the second. With 32
    // words a page and 64 slots, 40 words split into 32 and 8, and 70 into 32 and 32.
    const int count = static_cast<int>(std::min<size_t>(words.size(), kKeywordWordSlots));
    const int first = std::min(count, tools::kKeywordsPerPage);
    std::vector<std::string> page1(words.begin(), words.begin() + first);
    std::vector<std::string> page2(words.begin() + first, words.begin() + count);
    std::string file = values_.file;
    const int kind = k == kKindUser ? tools::kKeywordKindUser : tools::kKeywordKindReserved;
    if (!editWords || !editWords(kind, page1, page2, file)) return;
    words = std::move(page1);
    // The pages are joined without a gap: a first page of two words is followed directly by the
    // second page's first word.
    words.insert(words.end(), page2.begin(), page2.end());
    if (k == kKindUser) values_.file = file;
}

void CUserCustomKeyword::OnOK() {
    UpdateData(true);
    CRegistry* reg = host_.KeywordRegistry();
    // Without a store only the two writes are skipped; the host still gets flags, colours and the
    // reload.
    if (reg) WriteKeywordPage(*reg, values_);
    host_.SetKeywordFlags(values_.flags);
    host_.SetKeywordColors(values_.colors);
    // The user's keyword file is written first, so that the reload reads the new words.
    if (reg) WriteKeywordFile(*reg, values_);
    host_.ReloadKeywordLists();
}

} // namespace q3v::ide::macro
