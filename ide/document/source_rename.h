// Naming the source files of a layered document: the records the editor view keeps between
// the rename dialogs and the next save, and the rules of the three dialogs (the list of
// files, one file, several files, label editing, applying) without any window. The dialogs
// in ide/project/windows show this model; its questions and messages go through
// `SrcRenamePrompts`.
#pragma once

#include "ide/util/messages.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;
struct LINENODE;

// Bits of a title line's flag word that the dialogs set.
inline constexpr uint32_t kSrcCommentKindMask = 0x1F000000;
inline constexpr uint32_t kSrcKeepStructure = 0x400;
inline constexpr size_t kSrcUserSymbolChars = 16;
inline constexpr size_t kSrcMaxPathChars = 260;
inline constexpr int kSrcMaxRows = 0x200000;

// The comment kinds in the order of the radio buttons 1017 to 1021.
struct SrcCommentKind {
    const char* radioText;
    uint32_t flag;
};
inline constexpr std::array<SrcCommentKind, 5> kSrcCommentKinds = {{
    {"// (ﾀﾞﾌﾞﾙｽﾗｯｼｭ) (&D)", 0x02000000},
    {"/*  */ (&C)", 0x01000000},
    {"; (ｾﾐｺﾛﾝ) (&M)", 0x04000000},
    {"# (ｼｬｰﾌﾟ) (&P)", 0x08000000},
    {"ﾕｰｻﾞｰ設定(&K)", 0x10000000},
}};
inline constexpr int kSrcUserKindIndex = 4;
// The radio index of a flag word's comment kind; an unknown value is the block comment (1).
int SrcCommentKindIndex(uint32_t flags);

// Messages (string ids) of the rename dialogs.
inline constexpr int kMsgSrcCannotSplit = 2083;     // E1007
// The answer yes of the common message dialog.
inline constexpr int kSrcAnswerYes = 10;
// The nine characters a file name may not hold, as E1008 lists them.
inline constexpr const char* kSrcForbiddenChars = "\\/:*?\"<>|";
std::string SrcForbiddenCharList();
// The check box texts of the two questions in the several-files form.
inline constexpr const char* kSrcDontAskExistsText =
    "次回のｿｰｽ･ﾌｧｲﾙ名の変更までこのﾒｯｾｰｼﾞを表示しない";
inline constexpr const char* kSrcDontAskReadOnlyText = "次回起動時までこのﾒｯｾｰｼﾞを表示しない";

// One listed file: its title line (the document's first line when not split), where the
// file goes and how the layer structure is marked in it.
struct SrcRenameEntry {
    LINENODE* line = nullptr;
    std::string folder;
    std::string name;
    uint32_t flags = 0;
    std::string userSymbol;
};
// One row of the list: the path and the title text.
struct SrcRenamePair {
    std::string path;
    std::string title;
};
using SrcRenameEntryList = std::list<SrcRenameEntry>;
using SrcRenamePairList = std::list<SrcRenamePair>;

SrcRenameEntryList::iterator AddSrcRenameEntry(SrcRenameEntryList& list, LINENODE* line,
                                               const std::string& folder, const std::string& name,
                                               uint32_t flags, const std::string& userSymbol);
void SetSrcRenameEntry(SrcRenameEntryList::iterator node, LINENODE* line, const std::string& folder,
                       const std::string& name, uint32_t flags, const std::string& userSymbol);
void AddSrcRenamePair(SrcRenamePairList& list, const std::string& path, const std::string& title);
void DestructSrcRenameEntry(SrcRenameEntry& entry);
void DestructSrcRenamePair(SrcRenamePair& pair);

// The rename dialog's size and column widths, kept by the application while it runs (0 × 0:
// the template's size).
struct SrcRenameSizes {
    int cx = 0;
    int cy = 0;
    int nameColumn = 120;
    int titleColumn = 400;
};

// The view's part of the naming: the entries, the rows as last applied, the paths from before
// any change, and the choices.
struct SrcRenameViewState {
    SrcRenameEntryList& entries;
    SrcRenamePairList& pairs;
    std::vector<std::string>& oldPaths;
    bool& deleteOld;
    int32_t& lastNoSplit;
    bool& saveMode;
};

// What the rules show: the environment's message box, its beep, and the two questions in the
// common message dialog (answer 10 yes; `withCheck` shows the check box whose text is given,
// `checked` tells whether it was ticked), and whether the user may not write a file.
class SrcRenamePrompts {
  public:
    virtual ~SrcRenamePrompts() = default;
    virtual bool FileIsReadOnly(const std::string& path);
    virtual void ShowError(int id, const std::vector<std::string>& args) = 0;
    virtual void Beep() = 0;
    virtual int Ask(int id, const std::string& fileName, const char* checkText, bool& checked) = 0;
};

// Where a refused input sends the user.
enum class SrcFocus { none, name, folder, extension, list };

struct SrcCheckResult {
    bool close = false;
    SrcFocus focus = SrcFocus::none;
    // The name field goes back to the current name, selected whole.
    bool resetName = false;
};

// What the one-file form starts with and hands back.
struct SrcOneFileForm {
    std::string currentName;
    std::string newName;
    std::string oldPath;
    std::string title;
    std::string folder;
    int radio = -1;
    std::string userSymbol;
    int structure = 0;
};

// What the several-files form starts with and hands back; radio -1 and structure 2 leave
// each file's own value.
struct SrcMultiFileForm {
    std::string extension;
    std::string folder;
    int radio = -1;
    std::string userSymbol;
    int structure = 0;
};

struct SrcRenameRow {
    std::string path;
    std::string title;
    bool selected = false;
};

// The rename dialog's state and rules.
class CSrcRenameModel {
  public:
    CSrcRenameModel(CQuilloDoc& doc, SrcRenameViewState view, SrcRenamePrompts& prompts);

    CQuilloDoc& doc;
    SrcRenameViewState view;
    SrcRenamePrompts& prompts;
    int32_t noSplit = 0;
    bool forcedSingle = false;
    int32_t deleteOld = 0;
    bool askOverwrite = true;
    bool askOverwriteReadOnly = true;
    int lastItem = 0;
    // The backup extension of native documents (setting "BkFileExt_QLW").
    std::string backupExt = ".bkl";
    std::vector<SrcRenameRow> rows;

    // The rows and entries from the document (or the pairs in save mode).
    void FillList();
    // The setup after the first fill: the paths from before any change.
    void RememberOldPaths();
    bool HasEntries() const { return !view.entries.empty(); }
    bool ReadOnly() const;
    // Check box 1001 changed: false when it must be checked again (E1007 shown).
    bool SetNoSplit(bool checked);

    // One file: the form for row lastItem, its checks and what OK leaves.
    SrcOneFileForm OneFileFormFor(int row) const;
    SrcCheckResult CheckOneFile(const SrcOneFileForm& form);
    void ApplyOneFile(int row, const SrcOneFileForm& form);

    // Several files: the form from the selected rows, its checks and what OK leaves.
    SrcMultiFileForm MultiFileForm() const;
    SrcCheckResult CheckMultiFile(const SrcMultiFileForm& form);
    void ApplyMultiFile(const SrcMultiFileForm& form);

    // Label editing of row `row`; null text: the edit was cancelled. True when the row took
    // the text.
    bool EndLabelEdit(int row, const std::string* text);

    // OK (1275): the choices into the view and, outside save mode, into the document.
    void Apply();

    int SelectedCount() const;

  private:
    SrcRenameEntry* EntryAt(int row);
    const SrcRenameEntry* EntryAt(int row) const;
    bool IsBadExtension(const std::string& extWithDot) const;
    // The overwrite questions of an existing file; `withCheck` for the several-files form.
    bool ConfirmExisting(const std::string& full, bool withCheck);
};

} // namespace q3v::ide
