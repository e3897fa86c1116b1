// The colouring keyword list: C keywords, the user's keywords, the device's register names
// and the project's keywords in one list, built at start-up and rebuilt when the settings or
// the project change; FindKeyword finds the earliest whole-word occurrence in a row's text.
// Words are CP932, as the rows are.
#pragma once

#include "ide/editor/editor_host.h"
#include "ide/editor/row_display_list.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Kinds (row_display_list.h): kKeywordUser, kKeywordC, kKeywordSfr (register names),
// kKeywordRtos (the project's keywords).
// Values read per list ("Keyword_C0".."Keyword_C63", "Keyword_User0".."Keyword_User63").
inline constexpr int kKeywordSlots = 64;
// An occurrence counts only when it starts before this offset (or at 0).
inline constexpr int kKeywordOffsetLimit = 5119;

// Which kinds are coloured ("Keyword_C", "Keyword_User", "Keyword_Sfr", "Keyword_Rtos").
struct KeywordSwitches {
    bool c = true;
    bool user = false;
    bool sfr = true;
    bool rtos = false;
};

// The "Keyword" section of the settings, read and written.
class KeywordSettingsStore {
  public:
    virtual ~KeywordSettingsStore() = default;
    virtual std::string Get(const std::string& name) = 0;
    virtual void Set(const std::string& name, const std::string& value) = 0;
    virtual void Delete(const std::string& name) = 0;
};

struct KeywordEntry {
    std::string word;
    int kind = 0;
};

class CKeywordLists {
  public:
    // What the lists take from outside: the built-in C keywords, the current project's
    // register names (empty without a project or device file) and its keywords.
    std::function<std::vector<std::string>()> builtInCKeywords;
    std::function<std::vector<std::string>()> registerNames;
    std::function<std::vector<std::string>()> projectKeywords;
    KeywordSwitches switches;
    // No keyword is found before the main window exists.
    bool hasMainWindow = true;

    void AddKeyword(int kind, std::string_view word);
    void AddFileKeyword(std::string_view word);
    void MergeFileKeywords();
    void FreeKeywordList() { m_list.clear(); }
    void ClearFileKeywords() { m_fileList.clear(); }
    const std::vector<KeywordEntry>& Entries() const { return m_list; }

    // Start-up: C keywords (the built-in ones when none is stored), user keywords, the
    // keyword file's words merged into the user keywords (and stored), register names,
    // project keywords.
    void InitKeywordLists(KeywordSettingsStore& store, MessageSink& messages);
    // Rebuild: user keywords, C keywords, register names, project keywords (then the caller
    // repaints the open documents).
    void LoadKeywordLists(KeywordSettingsStore& store);

    // The earliest whole-word occurrence of an enabled keyword in a zero-terminated text: its
    // kind, offset and length; 0 and untouched outputs when there is none.
    int FindKeyword(const char* text, int* offset, int* length) const;

  private:
    void AddStored(KeywordSettingsStore& store, const char* prefix, int kind,
                   std::vector<std::string>* kept);
    void AddRegistersAndProject();
    std::vector<KeywordEntry> m_list;
    std::vector<KeywordEntry> m_fileList;
};

} // namespace q3v::ide
