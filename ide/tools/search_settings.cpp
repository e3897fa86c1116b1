// The engine's options and histories in the settings store, below the environment's key.
// History texts are CP932 in memory and UTF-8 in the store.
#include "ide/tools/search_engine.h"

#include "platform/codepage.h"
#include "platform/registry.h"

#include <string>

namespace q3v::ide {

namespace {

using platform::RootKey;

const std::string kGlobalSearchKey = "Software\\KAV Tools\\Orvex\\GlobalSearch";

// Ties a stored value name to a member, so that loading and saving run over the same rows and a
// new option needs one row. Changing a name makes the value saved under the old one be ignored and
// the fallback used.
struct OptionRow {
    const char* name;
    int CSearchEngine::*field;
    int fallback;
};
const OptionRow kOptions[] = {
    {"InEdit", &CSearchEngine::m_InEdit, 1},
    {"MatchCase", &CSearchEngine::m_MatchCase, 1},
    {"WholeWord", &CSearchEngine::m_WholeWord, 0},
    {"Double", &CSearchEngine::m_Double, 1},
    {"Special", &CSearchEngine::m_Special, 0},
    {"FindInSrc", &CSearchEngine::m_FindInSrc, 0},
    {"DispSrc", &CSearchEngine::m_DispSrc, 0},
    {"SubFolder", &CSearchEngine::m_SubFolder, 0},
    {"DispFileName", &CSearchEngine::m_DispFileName, 1},
    {"FindMini", &CSearchEngine::m_FindMini, 1},
    {"ReplaceMini", &CSearchEngine::m_ReplaceMini, 1},
    {"PromptSrc", &CSearchEngine::m_PromptSrc, 1},
};

// Despite its name, format is a plain prefix: the entry number is appended to it, as in "String1".
struct HistoryRow {
    const char* format;
    std::vector<std::string> CSearchEngine::*list;
};
const HistoryRow kHistories[] = {
    {"String", &CSearchEngine::m_searchHistory},
    {"Replace", &CSearchEngine::m_replaceHistory},
    {"FileName", &CSearchEngine::m_fileNameHistory},
    {"Folder", &CSearchEngine::m_folderHistory},
};

// A missing value reads as empty text. Bytes that cannot be converted to CP932 are returned as
// they are stored.
std::string ReadText(const std::string& name) {
    const auto v = platform::registry_get(RootKey::current_user, kGlobalSearchKey, name);
    if (!v) return {};
    return platform::utf8_to_cp932(*v).value_or(*v);
}

} // namespace

void CSearchEngine::LoadSettings() {
    for (const OptionRow& o : kOptions) {
        const auto v = platform::registry_get_dword(RootKey::current_user, kGlobalSearchKey, o.name);
        this->*o.field = v ? int(*v) : o.fallback;
    }
    for (const HistoryRow& h : kHistories) {
        auto& list = this->*h.list;
        list.clear();
        // Entries are read from 1 upwards and keep that order in the list. Missing or empty ones
        // are skipped, so with just String1 and String3 stored, the latter becomes the second
        // entry.
        for (size_t i = 1; i <= kHistoryLimit; ++i) {
            const std::string text = ReadText(h.format + std::to_string(i));
            if (!text.empty()) AddToHistory(list, text, true);
        }
    }
    // The current pattern and folder are the first entries of their histories, or empty when there
    // is none.
    m_fileNamePattern = ReadText("FileName1");
    m_folder = ReadText("Folder1");
}

void CSearchEngine::SaveSettings() {
    platform::RegistryBatch batch(RootKey::current_user);
    // The cast is undone by int(*v) on loading, so a negative value survives: -1 is stored as
    // ffffffff.
    for (const OptionRow& o : kOptions) batch.set_dword(kGlobalSearchKey, o.name, uint32_t(this->*o.field));
    for (const HistoryRow& h : kHistories) {
        const auto& list = this->*h.list;
        // Index 0 is stored under number 1, matching the loop in LoadSettings. Entries beyond
        // kHistoryLimit are not written.
        for (size_t i = 0; i < list.size() && i < kHistoryLimit; ++i) {
            const std::string utf8 = platform::cp932_to_utf8(list[i]).value_or(list[i]);
            batch.set(kGlobalSearchKey, h.format + std::to_string(i + 1), utf8);
        }
    }
    batch.commit();
}

} // namespace q3v::ide
