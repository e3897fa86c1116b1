// The environment's settings block: every user setting the editor, readers, writers, search
// tools and frames consult, with its defaults, read once at start-up and written back once,
// in one batch, when the main frame is destroyed. Fields carry the names of their registry
// values. Sections live under HKEY_CURRENT_USER\SOFTWARE\KAV Tools\Orvex\.
#pragma once

#include "ide/document/auto_layer.h"
#include "ide/editor/editor_host.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CRegistry;

namespace q3v::ide::app {

// The sections of the settings the pages of the settings sheet show.
inline constexpr const char* kEnvSettingsSection = "Quillo_Env";
inline constexpr const char* kVssSettingsSection = "VSS";

// Colours are 0x00BBGGRR values.
struct TextColours {
    uint32_t CharColor = 0;
    uint32_t BkColor = 0xFFFFFF;  // the system's window colour, given at construction
    uint32_t UnderlineColor = 0xFF0000;
    uint32_t CrlfColor = 0xFF0000;
    uint32_t ReadOnlyColor = 0xBEBEBE;
    uint32_t ErrColor = 0xFF;
    uint32_t WarningColor = 0xFF0000;
};

// The project window's rectangle as "ProjectWindowSize%d" stores it.
struct ProjectWindowRect {
    uint16_t top = 0, bottom = 0, left = 0, right = 0;
};

struct AppSettings {
    // Section "Quillo_Env", numbers.
    int BuckUpFile = 1, HScroll = 1, VScroll = 1, VFastScroll = 1, FlatToolbar = 1;
    int FrameMaxSize = 0, RecWndQLW = 1, RecWndSrch = 1, RecWndRep = 1, RecWndFnc = 1;
    int RecWndCompare = 1, RecWndVisual = 1, Beep = 1, SaveUndoClr = 0, CrEof = 1;
    int CaretTop = 0, SrchFinishTopEnd = 1, SrchReverse = 1, ReplaceReverse = 0;
    int DelTopOfUnderLine = 0, SrchTopOfStruct = 0, SrchBeep = 1, SrchMessage = 1;
    int AutoIndent = 1, UnderLine = 0, ScrolCaret = 1, DblSel = 0, NotLowDel = 1, Direct = 1;
    int ResetSel = 0, CloseLow = 0, TagStrSel = 1, SpcTabDel = 0, TabSpcQLW = 0;
    int IndentSpcQLW = 0, DispTabSpac = 0, SearchStrQLW = 0, UseBackupPath = 0;
    int UseOpenCloseParth = 0, CyaretNotMove = 0, HalfScroll = 0, ComparativeFile = 1;
    int DispFull = 1, Tab = 4, Indent = 4, EditMaxSize = 1, FileKanshi = 2, ImgSave = 1;
    int SaveTime = 10, AutoSave = 0, Wheel = 3, ReadNewFile = 1, LayerOptionUpdate = 1;
    int ReadLayerOn = 0, LayerAllOn = 0, InTellisence = 1, InTellisenceChar = 5;
    int ItsDispFncList = 1, PasteReserveWord = 1, RecentFileLine = 1, RecentWorkspaceLine = 1;
    int RecentFile = 0, RecentWorkspace = 0, DisableObjectResize = 1, ObjPaste = 0;
    int ChgTabToSpace = 0, LayerIndent = 2, NoReplaceLayer = 1;
    int OpenLogFile = 0, BatchBuildErrStop = 0, BuildErrStop = 0, DispMessageStopBuild = 1;
    int OpenLastWorkSpace = 1, CheckIncFileExist = 1, RestoreEachWorkspace = 0, UseExEditor = 0;

    // Section "Quillo_Env", texts.
    std::string BkFileExt_QLW = ".bkl", BkFileExt_TEXT = ".bak", TopChainAri = "+";
    std::string TopChainNai = "-", Help1, Help2, Help3, UserExt1, UserExt2, UserExt3, UserExt4;
    std::string BackupDir, PathOpenCloseDir, MacroDir, PasteReserveFileName, ExEditor;
    std::string TagJumpFormat;

    // "Keyword_Paste0".."Keyword_Paste63": the user's own completion candidates.
    std::vector<std::string> candidateWords;
    // "ProjectWindowSize%d" (the name holds "%d" as it stands) and "ProjectWindowOff".
    ProjectWindowRect projectWindowRect;
    bool showProjectWindowAtStart = true;
    // Set by the frame before the save: "ProjectWindowOff" is written "ON" when open.
    bool projectWindowOpen = false;

    // Section "DefFont".
    std::string FaceName = "ＭＳ ゴシック";
    int Size = 100;
    // Section "VSS".
    std::string VssPath, VssSrcsafeIniPath;
    int CheckinOnClose = 1;
    // Section "Position".
    int OutputWnd = 0, PrjWnd = 0;

    // Read at start-up into the block, never saved by it.
    TextColours colours;
    // The running program's own folder, without a trailing '/'; not a setting.
    std::string programFolder;
};

// The block as the constructor leaves it: "Wheel" follows the system's wheel lines (0 or
// fewer read as 3), "BkColor" the system's window colour.
AppSettings DefaultSettings(int systemWheelLines, uint32_t systemWindowColour);

// The built-in candidate words that seed an empty list ("#define" .. "#endasm").
const std::vector<std::string>& DefaultPreprocessorWords();
// The built-in C keywords ("__asm" .. "while").
const std::vector<std::string>& DefaultCKeywords();

// Reads every value but the colours into the block, with the corrections of a load; a
// missing value keeps the field's current value, except the literal defaults.
void LoadSettings(const CRegistry& registry, AppSettings& settings);
// Writes every value but the colours in one locked rewrite of the store; false when the
// store could not be written (nothing is reported to the user).
bool SaveSettings(const CRegistry& registry, const AppSettings& settings);
// The seven colours of "Quillo_Env".
void LoadTextColours(const CRegistry& registry, TextColours& colours);

// Layering rules of section "LayerRule" and "LayerAllOn", read by the layering engine's reader.
using LayerRules = ide::LayerRules;
void LoadLayerRules(const CRegistry& registry, LayerRules& rules);
// Writes the ten rules' values (1 or 0).
void WriteLayerRuleValues(CRegistry& registry, const LayerRules& rules);

// The registry's values as the editor's settings interface (numbers and texts by section).
class RegistrySettingsReader : public SettingsReader {
public:
    explicit RegistrySettingsReader(const CRegistry& registry) : registry_(registry) {}
    int GetInt(std::string_view section, std::string_view key, int fallback) override;
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) override;

private:
    const CRegistry& registry_;
};

// Section "Keyword".
struct KeywordSettings {
    int Keyword_C = 1, Keyword_Com = 1, Keyword_Rtos = 0, Keyword_Sfr = 1, Keyword_User = 0;
    uint32_t CKeywordColor = 0xFF0000, StrKeywordColor = 0xFF0000, ComKeywordColor = 0x8000;
    uint32_t RtosKeywordColor = 0xFF0000, RegKeywordColor = 0xFF0000;
};
// Reads the section; with "Keyword_C" on and no "Keyword_C0" stored, writes the built-in
// C keywords first as "Keyword_C0", "Keyword_C1", ...
void LoadKeywordSettings(CRegistry& registry, KeywordSettings& keywords);

// A number field of the block by its value name, for callers that go by name; null when
// no such field.
int* FindNumberSetting(AppSettings& settings, std::string_view section, std::string_view name);
std::string* FindTextSetting(AppSettings& settings, std::string_view section,
                             std::string_view name);

} // namespace q3v::ide::app
