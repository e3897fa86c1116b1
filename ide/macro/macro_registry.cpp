/*
 * Stores the registered macros as numbered Title, File and Menu keys in one profile section, and
 * gives the recorder its commands for reading, writing, choosing and running them. A menu slot
 * from 1 to 32 in the file stands for a command from 30506 to 30537 in memory, and 0 stands for no
 * slot on both sides. Titles are held as UTF-8 but measured in CP932 bytes. The recorder builds
 * the file's path from the host's folder setting at each read or write, so a changed setting takes
 * effect with the next call.
 */
#include "ide/macro/macro_registry.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"

#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/util/file_util.h"

#include "platform/codepage.h"
#include "platform/cp932_text.h"
#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace q3v::ide::macro {

namespace {

// The UTF-8 characters of the text, one view each (a stray byte is a character of its own).
template <typename F> void ForEachCharacter(const std::string& text, F&& f) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xE6 >> 4 is 14, so three bytes. A sequence that would
        // run past the end counts as one byte, which keeps the view inside the text and still
        // moves the loop on.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > text.size()) n = 1;
        // The callback ends the walk early by returning false.
        if (!f(std::string_view(text).substr(i, n))) return;
        i += n;
    }
}

size_t CharacterBytes(std::string_view ch) {
    const std::optional<std::string> cp = platform::utf8_to_cp932(ch);
    // An empty conversion counts as one too, so no character is free of charge against the limit.
    return cp && !cp->empty() ? cp->size() : 1;
}

std::string Key(const char* name, size_t n) {
    return name + std::to_string(n);
}

} // namespace

std::string UserMacroFolder() {
    std::string folder;
    // A relative XDG_CONFIG_HOME is passed over, while HOME only has to be non-empty. With
    // neither, the result is ".config/q3v0/", relative to the working directory.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
        folder = x;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::string(home) + "/.config";
    else
        folder = ".config";
    if (folder.back() != '/') folder += '/';
    return folder + "q3v0/";
}

std::string MacroFolderOf(const std::string& macroDir) {
    // The empty setting is replaced first, so back() below has a character to look at.
    std::string folder = macroDir.empty() ? UserMacroFolder() : macroDir;
    if (folder.back() != '/') folder += '/';
    return folder;
}

size_t MacroTitleBytes(const std::string& title) {
    size_t bytes = 0;
    ForEachCharacter(title, [&](std::string_view ch) {
        bytes += CharacterBytes(ch);
        return true;
    });
    return bytes;
}

std::string CutMacroTitle(const std::string& title, size_t bytes) {
    std::string out;
    size_t used = 0;
    ForEachCharacter(title, [&](std::string_view ch) {
        // The character is counted before it is appended, so one that crosses the limit is left
        // out whole and ends the title. With 31 of 32 bytes used, a two-byte character makes 33
        // and stops the walk, even if a one-byte character follows.
        used += CharacterBytes(ch);
        if (used > bytes) return false;
        out += ch;
        return true;
    });
    return out;
}

MacroRegList ReadRegistrationFile(const std::string& path) {
    MacroRegList list;
    // One read of the section; the first spelling of a key wins, as a key lookup finds it.
    const auto values = platform::profile_section_values(path, kRegistrationSection);
    const auto value = [&](const std::string& key) -> std::optional<std::string> {
        for (const auto& [k, v] : values)
            if (EqualNoCase(k, key)) return v;
        return std::nullopt;
    };
    for (size_t n = 1; n <= kMaxRegisteredMacros; ++n) {
        CMacroRegEntry e;
        e.Title = CutMacroTitle(value(Key("Title", n)).value_or(""), kMaxMacroTitleBytes);
        // A number without a title is a free place. It is skipped, so later entries move up and a
        // list position need not match the number in the file.
        if (e.Title.empty()) continue;
        e.File = value(Key("File", n)).value_or("").substr(0, kMaxMacroFileBytes);
        const std::string menu = value(Key("Menu", n)).value_or("0");
        const long m = std::strtol(menu.c_str(), nullptr, 10);
        // Menu text that does not start with a number gives 0 from strtol and so no slot, just
        // like 33 or -2. The entry itself is kept. Menu 32 gives 30505 + 32 = 30537.
        e.CommandId = m >= 1 && m <= 32 ? uint32_t(kIdMacroRegister + m) : 0;
        list.push_back(std::move(e));
    }
    return list;
}

namespace {

// A value as the profile file must hold it to read back the same: a reader trims blanks and
// takes one pair of surrounding quotes off, so a text that begins or ends with a blank, or
// stands in a pair of quotes, is written in double quotes.
std::string ProfileText(const std::string& text) {
    if (text.empty()) return text;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // A lone quote is no pair, hence the length check. The text 'a' is written as "'a'", and the
    // reader takes off only the outer pair.
    const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                        text.back() == text.front();
    return blank(text.front()) || blank(text.back()) || quoted ? '"' + text + '"' : text;
}

} // namespace

bool WriteRegistrationFile(const std::string& path, const MacroRegList& list) {
    std::vector<std::string> texts;
    // Three keys with a value each make six strings per number, 192 in all, laid out as key,
    // value, key, value for the pairing below.
    texts.reserve(kMaxRegisteredMacros * 6);
    for (size_t n = 1; n <= kMaxRegisteredMacros; ++n) {
        // Numbers past the end of the list are written with empty texts and menu 0, which clears
        // what a longer list left there before.
        const CMacroRegEntry* e = n <= list.size() ? &list[n - 1] : nullptr;
        const uint32_t id = e ? e->CommandId : 0;
        // The range is checked before the subtraction, since an unsigned 0 minus the base would
        // wrap to a huge slot number.
        const bool slot = id >= kIdFirstRegisteredCommand && id <= kIdLastRegisteredCommand;
        texts.push_back(Key("Title", n));
        texts.push_back(e ? ProfileText(e->Title) : "");
        texts.push_back(Key("File", n));
        texts.push_back(e ? ProfileText(e->File) : "");
        texts.push_back(Key("Menu", n));
        texts.push_back(std::to_string(slot ? id - kIdMacroRegister : 0));
    }
    std::vector<platform::ProfileSetting> settings;
    settings.reserve(texts.size() / 2);
    for (size_t i = 0; i < texts.size(); i += 2)
        settings.push_back({kRegistrationSection, texts[i], texts[i + 1]});
    return platform::profile_write_strings(path, settings);
}

uint32_t FreeMacroCommand(const MacroRegList& list) {
    bool used[32] = {};
    for (const CMacroRegEntry& e : list)
        if (e.CommandId >= kIdFirstRegisteredCommand && e.CommandId <= kIdLastRegisteredCommand)
            used[e.CommandId - kIdFirstRegisteredCommand] = true;
    for (uint32_t k = 0; k < 32; ++k)
        if (!used[k]) return kIdFirstRegisteredCommand + k;
    return 0;
}

// ---- the recorder's registered macros and macro files ----

void CMacroRecorder::ReadRegisteredMacros() {
    m_registered = ReadRegistrationFile(GetMacroFolderFile(kRegistrationFileName));
}

bool CMacroRecorder::WriteRegisteredMacros() {
    return WriteRegistrationFile(GetMacroFolderFile(kRegistrationFileName), m_registered);
}

void CMacroRecorder::RunRegisteredMacro(uint32_t command) {
    const size_t n = std::min(m_registered.size(), kMaxRegisteredMacros);
    for (size_t i = 0; i < n; ++i) {
        // The first entry with the command decides; a later one with the same command is not
        // tried, even when the first fails to load.
        if (m_registered[i].CommandId != command) continue;
        m_macroFilePath = m_registered[i].File;
        // Playback starts once the menu command has returned.
        if (LoadMacroFile()) m_host.PostCommand(kIdMacroPlay);
        return;
    }
}

std::string CMacroRecorder::GetMacroFolderFile(const std::string& name) const {
    return MacroFolderOf(m_host.MacroFolderSetting()) + name;
}

namespace {

std::string InitialFileName(int request, const std::string& current) {
    // Saving and request 1 start from the pattern; other requests offer the macro file used last.
    return request == int(kIdMacroSave) || request == 1 ? std::string("*.qmc") : current;
}

} // namespace

int CMacroRecorder::ChooseMacroFile(int request) {
    // A setting that names no existing folder by its absolute path ("C:", "macros") is
    // replaced by the user's own folder, for good.
    std::string folder = m_host.MacroFolderSetting();
    if (folder.empty() || folder[0] != '/' || !CFileUtil::IsFolder(folder)) {
        folder = UserMacroFolder();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        m_host.SetMacroFolderSetting(folder);
    }
    MacroFileRequest req;
    req.request = request;
    req.folder = MacroFolderOf(folder);
    req.fileName = InitialFileName(request, m_macroFilePath);
    for (;;) {
        std::string chosen;
        // An answer other than 1 ends the loop and leaves the macro file path alone. A refused
        // file shows a message and runs the dialog again with the same request.
        const int r = m_host.RunMacroFileDialog(req, m_titleText, chosen);
        if (r != 1) return r;
        // Only saving is barred from a file open in the editor; loading such a file is allowed.
        if (request == int(kIdMacroSave) && m_host.IsEditorDocumentPath(chosen)) {
            m_host.ShowMessage(kMsgNameInUse, {});
            continue;
        }
        std::string ext;
        CFileUtil::GetExtension(chosen, ext);
        // The comparison ignores case, so "A.QMC" passes, while a name without an extension is
        // refused.
        if (!platform::cp932::equal_nocase(ext, ".qmc")) {
            m_host.ShowMessage(kMsgBadExtension, {});
            continue;
        }
        m_macroFilePath = chosen;
        return 1;
    }
}

int CMacroRecorder::OnMacroFileCommand(uint32_t command) {
    int r = ChooseMacroFile(int(command));
    if (r != 1) return r;
    if (command == kIdMacroSave) return SaveMacroFile();
    if (command == kIdMacroLoad) return LoadMacroFile();
    // Commands other than save and load play the file inside this call, where RunRegisteredMacro
    // posts the play command instead. A failed load returns 0 and nothing is played.
    r = LoadMacroFile();
    if (r) r = Play();
    return r;
}

} // namespace q3v::ide::macro
