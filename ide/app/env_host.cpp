#include "ide/app/env_host.h"

#include "ide/app/message_box.h"
#include "ide/document/doc_messages.h"
#include "ide/document/source_rename.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/tag_jump.h"
#include "platform/registry.h"
#include "ui/core/string_table.h"

#include <array>

namespace q3v::ide::app {

namespace {

constexpr char kAppKey[] = "SOFTWARE\\KAV Tools\\Orvex\\";

// The document messages the editor shows and the application's own table lacks.
constexpr std::array kDocumentMessageIds = {
    kMsgFileTooLarge,      kMsgUndoFailed,   kMsgRedoFailed,         kMsgDiskWriteFailed,
    kMsgTextHasLayers,     kMsgLayersDiffer, kMsgSourceWriteFailed,  kMsgSourceOpenFailed,
    kMsgUnmappedCharacter, kMsgLinesSplit,   kMsgEucCannotCarry,
    // The layered document file, member sources and tag jumps.
    kMsgNameTooLong, kMsgSourcePathInvalid, kMsgSourcesAddedRemoved, kMsgObjectsUnreadable,
    kMsgObjectsNotSaved, kMsgMemberNewer, kMsgMemberNewerReadOnly, kMsgRecordEndInText,
    kMsgReplaceForeignSource, kMsgTagNoQlwFile, kMsgTagNotItsMember, kMsgTagQlwMissing,
    kMsgTagControlComment, kMsgTagWrapDown, kMsgTagWrapUp,
    // The source-file rename dialogs.
    kMsgSrcCannotSplit, kMsgSrcBadCharacters, kMsgSrcPathNotFound, kMsgSrcSameName, kMsgSrcNoName,
    kMsgSrcFileExists, kMsgSrcReadOnlyExists,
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
    static std::array<std::string, kDocumentMessageIds.size()> texts;
    static std::array<ui::StringEntry, kDocumentMessageIds.size()> table;
    for (size_t i = 0; i < kDocumentMessageIds.size(); ++i) {
        texts[i] = MessageText(kDocumentMessageIds[i]);
        table[i] = {kDocumentMessageIds[i], texts[i]};
    }
    ui::RegisterStrings(table);
}

} // namespace q3v::ide::app
