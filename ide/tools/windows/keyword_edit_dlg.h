// CKeywordEditDlg edits a list of at most 64 keywords on two pages of 32 fields, resets it to
// the kind's defaults, and reads it from or saves it to a keyword file (.kwd). Kinds: 1 user
// keywords, 2 C reserved words, 5 completion candidates.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {
class MessageSink;
}

namespace q3v::ide::tools {

inline constexpr int kIddKeywordEdit = 176;
inline constexpr int kIdcKeywordFirst = 1124; // 32 edits, 1124 to 1155
inline constexpr int kIdcKeywordPage = 1156;
inline constexpr int kIdcKeywordNext = 1122;
inline constexpr int kIdcKeywordPrev = 1123;
inline constexpr int kIdcKeywordFileLabel = 1313;
inline constexpr int kIdcKeywordFileName = 1048;
inline constexpr int kIdcKeywordInit = 1083;
inline constexpr int kIdcKeywordRead = 1084;
inline constexpr int kIdcKeywordSave = 1085;
inline constexpr int kIdcKeywordGroup = 1375;
inline constexpr int kKeywordsPerPage = 32;
inline constexpr int kKeywordMaxChars = 32;

inline constexpr int kKeywordKindUser = 1;
inline constexpr int kKeywordKindReserved = 2;
inline constexpr int kKeywordKindCompletion = 5;
inline constexpr int kMsgSeparatorInKeyword = 2152; // E1707

class CKeywordEditDlg : public CQlwDialog {
    Q_OBJECT

public:
    CKeywordEditDlg(int kind, QWidget* parent = nullptr);

    // Default word `index` (0 to 32) of the C reserved words; false past the list.
    bool GetDefaultKeyword(int index, std::string& word) const;
    // Default word `index` (0 to 14) of the preprocessor words; false past the list.
    bool GetDefaultPreprocessorWord(int index, std::string& word) const;
    // The separator characters a completion candidate may not hold, in the message's order.
    static const std::string& SeparatorCharacters();

    // Set by the caller before the dialog runs, read back after OK. Words are the
    // document's bytes (CP932).
    std::string m_fileName;
    std::vector<std::string> m_baseList; // kind 5: the caller's list when it has entries
    std::vector<std::string> m_page1, m_page2;
    int kind() const { return m_kind; }
    int page() const { return m_page; }

    // Where file names are asked for (tests replace it): `open` true for the Open dialog.
    // False when the user cancelled.
    std::function<bool(bool open, std::string& path)> m_chooseFile;
    // The messages of the keyword file; the prompt service when null.
    MessageSink* m_messages = nullptr;

    void OnNextPage();
    void OnPrevPage();
    void OnInitialize();
    void OnReadFile();
    void OnSaveFile();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<std::string>& PageList(int page) { return page == 1 ? m_page1 : m_page2; }
    void CollectPage();
    void ShowPage();
    void ShowWords(const std::vector<std::string>& words);
    void SetPage(int page);
    void ShowFileName();
    bool ChooseFile(bool open, std::string& path);

    int m_kind;
    int m_page = 1;
    std::vector<std::string> m_defaultKeywords;
    std::vector<std::string> m_defaultPreprocessor;
};

} // namespace q3v::ide::tools
