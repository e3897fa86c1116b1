#include "ide/app/env_host.h"

#include "ide/app/message_box.h"
#include "ide/document/doc_messages.h"
#include "ide/document/source_rename.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/tag_jump.h"
#include "ide/util/messages.h"
#include "platform/registry.h"
#include "ui/core/string_table.h"

#include <array>
#include <string>
#include <vector>

namespace q3v::ide::app {

namespace {

constexpr char kAppKey[] = "SOFTWARE\\KAV Tools\\Orvex\\";

// The document messages the editor shows and the application's own table lacks.
constexpr std::array kDocumentMessageIds = {
    kMsgFileTooLarge,      kMsgUndoFailed,   kMsgRedoFailed,
    kMsgTextHasLayers,     kMsgLayersDiffer, kMsgSourceWriteFailed,  kMsgSourceOpenFailed,
    kMsgUnmappedCharacter, kMsgLinesSplit,   kMsgEucCannotCarry,   kMsgBinaryFileRead,
    // The layered document file, member sources and tag jumps.
    kMsgNameReadOnly, kMsgSourceFolderMissing, kMsgVersion3Unreadable,
    kMsgSourcePathInvalid, kMsgSourcesAddedRemoved, kMsgObjectsUnreadable,
    kMsgObjectsNotSaved, kMsgMemberNewer, kMsgMemberNewerReadOnly, kMsgRecordEndInText,
    kMsgReplaceForeignSource, kMsgTagNoQlwFile, kMsgTagNotItsMember, kMsgTagQlwMissing,
    kMsgTagControlComment,
    // The source-file rename dialogs.
    kMsgSrcCannotSplit,
};

} // namespace

int EnvMessageSink::ShowMessageBox(int id, int, const std::vector<std::string>& args, int) {
    return ShowMessageBoxWith(id, args);
}

int EnvSettings::GetInt(std::string_view section, std::string_view key, int fallback) {
    const auto v = platform::registry_get_dword(platform::RootKey::current_user,
                                                kAppKey + std::string(section), key);
    return v ? static_cast<int>(*v) : fallback;
}

// An empty text is a value of its own (an empty backup extension), not a missing one.
std::string EnvSettings::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback) {
    const auto v = platform::registry_get(platform::RootKey::current_user,
                                          kAppKey + std::string(section), key);
    return v ? *v : std::string(fallback);
}

void RegisterDocumentStrings() {
    // Japanese at the id, English at id + 10000 (where the document has one: without it the
    // English lookup falls back to the Japanese text).
    static std::vector<std::string> texts;
    static std::vector<ui::StringEntry> table;
    if (texts.empty()) {
        texts.reserve(2 * kDocumentMessageIds.size());
        for (const int id : kDocumentMessageIds) {
            texts.push_back(MessageText(id));
            table.push_back({id, texts.back()});
            texts.push_back(MessageEnglishText(id));
            if (!texts.back().empty())
                table.push_back({id + ui::kEnglishStringOffset, texts.back()});
        }
    }
    ui::RegisterStrings(table);
    // The messages the document shares with the other libraries are theirs.
    util::RegisterStrings();
}

} // namespace q3v::ide::app
