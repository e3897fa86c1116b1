// Helpers of the member sources a layered document generates: relative paths, file times,
// the comment styles of layer markers, the indentation of member source lines and the
// file-name atoms of lines.
#pragma once

#include "ide/editor/line_node.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::ide {

class SettingsReader;

// Comment styles of a member title (bits 0x1F000000 of its flags).
inline constexpr uint32_t kStyleC = 0x01000000;
inline constexpr uint32_t kStyleCLine = 0x02000000;
inline constexpr uint32_t kStyleAsm = 0x04000000;
inline constexpr uint32_t kStyleHash = 0x08000000;
inline constexpr uint32_t kStyleUser = 0x10000000;
// The title's member source carries layer markers.
inline constexpr uint32_t kKeepLayers = LF_GENERATED;

inline constexpr const char* kMarkerOpen = "~~{";
inline constexpr const char* kMarkerClose = "~~}";
inline constexpr const char* kObjectMarker = "~#OLE#:";

// `to` relative to the folder of `from`; `to` when `from` is empty, "" when `to` is.
std::string MakeRelativePath(const std::string& from, const std::string& to);
// Seconds since 1970 of the file's last change; 0 when its status cannot be read.
int64_t GetFileModifyTime(const std::string& path);

// The comment form of a style applied to a marker text (the user style takes `userFormat`,
// of which only the first 16 bytes count).
std::string CommentForm(uint32_t style, const std::string& userFormat, const std::string& text);
// The marker format the reload looks for: "//~", ";~", "#~", the user format with "~" before
// its "%s" or "%S", else "/*~%s*/".
std::string MarkerFormatOf(uint32_t style, const std::string& userFormat);

// The indentation of member source lines: mode 0 tabs, 1 blanks, 2 none; lines of level
// `levels` or less get none. They start from the settings "LayerIndent" and
// "NoReplaceLayer" and change when Save As confirms its source-file options.
struct SourceIndent {
    int mode = 2;
    int levels = 1;
};
SourceIndent GetSourceIndent(SettingsReader& settings);
void SetSourceIndent(const SourceIndent& indent);
// Forgets the confirmed values, so that the settings count again (tests).
void ResetSourceIndent();
std::string IndentPrefix(const SourceIndent& indent, int level, int indentWidth);
// Tabs to blanks (columns from the text's start, a double-byte character two columns) and
// the full-width space to two blanks.
std::string ExpandTabsForSource(const std::string& text, int tabWidth);

// True when the object marker occurs after the text's first character.
bool HasObjectMarker(std::string_view text);

// The file-name atom of a line as text, and its replacement ("" removes it).
std::string LineAtomText(const LINENODE* line);
void SetLineAtomText(LINENODE* line, const std::string& text);

} // namespace q3v::ide
