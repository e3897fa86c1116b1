/*
 * Works out what the editor's file dialogs need without touching a widget: paths, names and codes
 * go in and plain values come back. NameForFileType picks the case for a name and leaves the
 * cutting to ChangeExt, while ReadFileProperties gathers the facts of one file through
 * FormatChangeTime and QlwNameInHead. The layering rules go through the registry object the caller
 * passes in, and nothing is remembered between calls.
 */
#include "ide/util/windows/editor_file_logic.h"
#include "ide/util/ascii_case.h"

#include "ide/util/registry_keys.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace q3v::ide::util {

namespace fs = std::filesystem;

// A name's position is its index in LayerRules, so moving one would attach stored values to
// another rule.
const std::array<const char*, kLayerRuleCount> kLayerRuleNames = {
    "If", "Switch", "Case", "Do", "While", "For", "Func", "Const", "Struct", "Ifdef"};

LayerRules ReadLayerRules(const CRegistry& registry) {
    LayerRules rules{};
    for (int i = 0; i < kLayerRuleCount; ++i)
        rules[i] = static_cast<int>(registry.GetDword(kLayerRuleSection, kLayerRuleNames[i], 1));
    return rules;
}

void WriteLayerRules(CRegistry& registry, const LayerRules& rules) {
    for (int i = 0; i < kLayerRuleCount; ++i)
        registry.WriteDword(kLayerRuleSection, kLayerRuleNames[i],
                            static_cast<uint32_t>(rules[i]));
}

std::string StartFolder(const FileDialogSettings& s) {
    if (s.use_open_close_path) return s.open_close_dir;
    return s.workspace_open ? s.project_dir : std::string{};
}

// `ext` must bring its own dot. A dot before the last slash belongs to a folder: "/a.b/main" gains
// ".qlw" at the end instead of being cut after "/a".
std::string ChangeExt(const std::string& name, const std::string& ext) {
    std::size_t slash = name.find_last_of('/');
    std::size_t dot = name.find_last_of('.');
    std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    if (dot == std::string::npos || dot < base) return name + ext;
    return name.substr(0, dot) + ext;
}

bool IsQlwName(const std::string& name) { return EndsWithNoCase(name, ".qlw"); }

std::string NameForFileType(const std::string& name, bool layered, const std::string& text_ext) {
    if (name.empty()) return name;
    if (layered) return ChangeExt(name, ".qlw");
    if (!IsQlwName(name)) return name;
    std::string ext = text_ext.empty() ? std::string(".txt") : text_ext;
    if (ext[0] != '.') ext.insert(ext.begin(), '.');
    return ChangeExt(name, ext);
}

int EncodingForLineEnd(int line_end) {
    return line_end == kLineEndLf ? kSaveEuc : kSaveShiftJis;
}

std::string QlwNameInHead(std::string_view head) {
    head = head.substr(0, std::min(head.size(), kQlwHeadBytes));
    std::size_t eol = head.find_first_of("\r\n");
    std::string_view line = head.substr(0, eol);
    std::size_t tilde = line.find('~');
    if (tilde == std::string_view::npos) return {};
    // The name may run past the first line's end, as far as the bytes read.
    std::string rest(head.substr(tilde + 1));
    // The search runs on the lowered copy and the cut on the original, so "Main.QLW" keeps its
    // case. This relies on LowerAscii leaving each byte at its position.
    const std::string lower = LowerAscii(rest);
    std::size_t qlw = lower.find(".qlw");
    std::string name = qlw == std::string::npos ? rest : rest.substr(0, qlw + 4);
    return name.size() > 260 ? std::string{} : name;
}

std::string FormatChangeTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y/%m/%d  %H:%M:%S", &tm);
    return std::string(buf, n);
}

FileProperties ReadFileProperties(const std::string& path) {
    FileProperties p;
    if (path.empty()) return p;
    fs::path given(path);
    std::error_code ec;
    // The error_code form keeps a missing file from throwing. A folder is not a regular file, so
    // it is reported as not found too.
    fs::file_status st = fs::status(given, ec);
    p.exists = !ec && fs::is_regular_file(st);
    // A missing file keeps the path as given, so its folder stays relative if the path was.
    fs::path full = p.exists ? fs::absolute(given, ec) : given;
    p.name = full.filename().string();
    p.folder = full.parent_path().string();
    if (!p.exists) {
        p.changed = kFileNotFoundText;
        return p;
    }
    struct stat sb {};
    if (::stat(path.c_str(), &sb) == 0) p.changed = FormatChangeTime(sb.st_mtime);
    // The owner's write bit is the file's read-only attribute (root may write anyway).
    p.read_only = (st.permissions() & fs::perms::owner_write) == fs::perms::none;
    std::ifstream in(path, std::ios::binary);
    std::string head(kQlwHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to the bytes really read; otherwise the zero padding of a short file could end up in a
    // name that has no ".qlw".
    head.resize(static_cast<std::size_t>(in.gcount()));
    p.qlw = QlwNameInHead(head);
    return p;
}

} // namespace q3v::ide::util
