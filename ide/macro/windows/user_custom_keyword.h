// The keyword page of the customisation sheet: which five kinds of words the editor
// highlights and in which colours, the C reserved words and user keywords (edited in the
// keyword dialog) and the user keyword file. It reads section "Keyword" when it is built and
// opened and writes it on OK, then makes the application reload its keyword lists.
#pragma once

#include "ide/macro/keyword_page_model.h"
#include "ui/qt/property_sheet.h"

#include <functional>

class CRegistry;

namespace q3v::ide::macro {

inline constexpr int kKeywordPageId = 112;
inline constexpr int kIdcEditUserWords = 1120;
inline constexpr int kIdcEditCWords = 1121;
inline constexpr unsigned kUserWordsHelp = 5510;
inline constexpr unsigned kCWordsHelp = 5520;
extern const ui::DialogTemplate kKeywordPageTemplate;

class KeywordPageHost {
public:
    virtual ~KeywordPageHost() = default;
    // The store of section "Keyword"; null when there is none.
    virtual CRegistry* KeywordRegistry() = 0;
    // The current project's tool plug-ins include one of interface 5 or later and the
    // project has an OS type.
    virtual bool RtosAvailable() = 0;
    // Whether the application's keyword lists hold C reserved words.
    virtual bool HasCKeywords() = 0;
    // The five flags and colours the editor draws with.
    virtual void SetKeywordColors(const std::array<uint32_t, kKeywordKindCount>& colors) = 0;
    virtual void SetKeywordFlags(const std::array<int, kKeywordKindCount>& flags) = 0;
    virtual void ReloadKeywordLists() = 0;
};

class CUserCustomKeyword : public ui::PropertyPage {
    Q_OBJECT
public:
    explicit CUserCustomKeyword(KeywordPageHost& host);
    ~CUserCustomKeyword() override;

    KeywordPageValues& values() { return values_; }
    // How the page asks for a colour (tests replace it): false when cancelled.
    std::function<bool(uint32_t& color, CustomColors& custom)> chooseColor;
    // How the page runs the keyword dialog (tests replace it): the dialog's kind, its two
    // pages and, for the user keywords, the file name; false when cancelled.
    std::function<bool(int kind, std::vector<std::string>& page1, std::vector<std::string>& page2,
                       std::string& file)>
        editWords;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnCheck(int kind);
    void OnColor(int kind);
    void OnEdit(int kind);
    void EnableKind(int kind);
    void PaintField(int kind);

    KeywordPageHost& host_;
    KeywordPageValues values_;
    bool rtos_ = false;
};

} // namespace q3v::ide::macro
