/*
 * Holds the state and rules for renaming the source files of a document, without any window.
 * FillList builds the displayed rows and the view's entries, and the methods pair the two by
 * position, so their order must stay the same. A form is made from them, examined by a Check
 * method that leaves both untouched, and then passed to the matching Apply method, which relies on
 * that check. The document keeps its old paths, flags and symbols until Apply writes the choices
 * back. In save mode Apply stops once the view's own lists and choices are updated.
 */
#include "ide/document/source_rename.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"

#include "ide/document/member_source.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"

#include <strings.h>

namespace q3v::ide {

namespace {

// Together 0x1F000400. Apply takes these bits from the entry and leaves the rest of the line's
// flag word as it finds it.
constexpr uint32_t kChosenBits = kSrcCommentKindMask | kSrcKeepStructure;

// Folder (with its '/') and name of a path, split at the last '/' only, so that a name keeps
// any other character for the checks to see.
void SplitAtSlash(const std::string& path, std::string& folder, std::string& name) {
    // "/w/a.c" gives "/w/" and "a.c", a bare "a.c" gives an empty folder, and "/w/" an empty name.
    // `path` is read again after `folder` is written, so neither output may be the string passed
    // as `path`.
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NameOf(const std::string& path) {
    std::string folder, name;
    SplitAtSlash(path, folder, name);
    return name;
}

std::string FolderOf(const std::string& path) {
    std::string folder, name;
    SplitAtSlash(path, folder, name);
    return folder;
}

std::string ExtensionOf(const std::string& path) {
    // Searching the name alone keeps a dot in a folder from counting: "/w.d/main" has no
    // extension, "/w/a.b.c" has ".c". The dot is part of the result.
    const std::string name = NameOf(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool HasForbiddenChar(const std::string& name) {
    return name.find_first_of(kSrcForbiddenChars) != std::string::npos;
}

bool IsRootedFolder(const std::string& folder) {
    return CFileUtil::IsNetworkPath(folder) || CFileUtil::IsFullPath(folder);
}

std::string TitleText(CQuilloDoc& doc, LINENODE* line) {
    std::string text;
    doc.GetLineString(line, 0, text);
    // Replacing tabs byte by byte before the conversion cannot split a character, since the second
    // byte of a two-byte cp932 character is 0x40 or above. Text that does not convert is shown
    // with its bytes as they are.
    for (char& c : text)
        if (c == '\t') c = ' ';
    return platform::cp932_to_utf8(text).value_or(text);
}

std::string Cut(std::string s, size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

void MarkChanged(CQuilloDoc& doc, LINENODE* line) {
    CQuilloBuffer& b = *doc.GetBuffer();
    // The old state has to be read before SetModified, because the title is refreshed only when
    // the buffer goes from unmodified to modified.
    const bool was = b.IsModified();
    b.SetModified();
    if (!was) doc.UpdateTitle();
    if (line) MarkLineModified(line);
}

} // namespace

bool SrcRenamePrompts::FileIsReadOnly(const std::string& path) { return CFileUtil::IsReadOnly(path); }

int SrcCommentKindIndex(uint32_t flags) {
    const uint32_t kind = flags & kSrcCommentKindMask;
    // The whole masked value must match one table flag: 0x04000400 masks to 0x04000000 and gives
    // 2. No kind bit at all, or two at once, matches nothing and falls through to 1.
    for (size_t i = 0; i < kSrcCommentKinds.size(); ++i)
        if (kSrcCommentKinds[i].flag == kind) return int(i);
    return 1;
}

std::string SrcForbiddenCharList() {
    std::string out;
    for (const char* p = kSrcForbiddenChars; *p; ++p) {
        if (!out.empty()) out += ' ';
        out += *p;
    }
    return out;
}

// The symbol is cut to kSrcUserSymbolChars bytes here, so callers may pass a longer one. The
// returned iterator stays valid while further entries are added, as the container is a std::list.
SrcRenameEntryList::iterator AddSrcRenameEntry(SrcRenameEntryList& list, LINENODE* line,
                                               const std::string& folder, const std::string& name,
                                               uint32_t flags, const std::string& userSymbol) {
    list.push_back({line, folder, name, flags, Cut(userSymbol, kSrcUserSymbolChars)});
    return std::prev(list.end());
}

void SetSrcRenameEntry(SrcRenameEntryList::iterator node, LINENODE* line, const std::string& folder,
                       const std::string& name, uint32_t flags, const std::string& userSymbol) {
    *node = {line, folder, name, flags, Cut(userSymbol, kSrcUserSymbolChars)};
}

void AddSrcRenamePair(SrcRenamePairList& list, const std::string& path, const std::string& title) {
    list.push_back({path, title});
}

// Empties the strings but leaves the line pointer and the flags, and does not unlink the entry;
// FillList clears the list itself afterwards.
void DestructSrcRenameEntry(SrcRenameEntry& entry) {
    entry.folder.clear();
    entry.name.clear();
    entry.userSymbol.clear();
}

void DestructSrcRenamePair(SrcRenamePair& pair) {
    pair.path.clear();
    pair.title.clear();
}

CSrcRenameModel::CSrcRenameModel(CQuilloDoc& d, SrcRenameViewState v, SrcRenamePrompts& p)
    : doc(d), view(v), prompts(p) {}

bool CSrcRenameModel::ReadOnly() const { return doc.GetBuffer()->IsReadOnly(); }

// Walks the list from its start, so the cost grows with the row number. A negative row or one past
// the end gives null, which callers use for "nothing selected" and for rows without an entry.
SrcRenameEntry* CSrcRenameModel::EntryAt(int row) {
    if (row < 0) return nullptr;
    auto it = view.entries.begin();
    for (int i = 0; it != view.entries.end() && i < row; ++i) ++it;
    return it == view.entries.end() ? nullptr : &*it;
}

const SrcRenameEntry* CSrcRenameModel::EntryAt(int row) const {
    return const_cast<CSrcRenameModel*>(this)->EntryAt(row);
}

int CSrcRenameModel::SelectedCount() const {
    int n = 0;
    for (const SrcRenameRow& r : rows) n += r.selected;
    return n;
}

// Rebuilds the rows from one of two sources. In save mode with stored pairs the rows come from the
// last Apply and the entries are not touched; otherwise rows and entries are both made from the
// document. `noSplit` must be set beforehand, since it decides between one row and one per title
// line.
void CSrcRenameModel::FillList() {
    rows.clear();
    if (view.saveMode && !view.pairs.empty()) {
        for (const SrcRenamePair& p : view.pairs) rows.push_back({p.path, p.title, false});
    } else {
        for (SrcRenameEntry& e : view.entries) DestructSrcRenameEntry(e);
        view.entries.clear();
        const std::string& docPath = doc.GetBuffer()->pathName;
        // Completes only paths that have no folder. With the document at "/w/prog.qlw", "a.c" gets
        // the folder "/w/", and an empty path also takes the name "prog.qlw". The current folder
        // serves when the document's path has no folder either.
        auto place = [&](const std::string& path, std::string& folder, std::string& name) {
            SplitAtSlash(path, folder, name);
            if (!folder.empty()) return;
            // A bare name goes beside the document, or into the current folder.
            std::string docName;
            SplitAtSlash(docPath, folder, docName);
            if (name.empty()) name = docName;
            if (folder.empty()) folder = CFileUtil::AddBackslash(CFileUtil::GetCurrentFolder());
        };
        LINENODE* first = doc.GetBuffer()->firstLine;
        int n = 0;
        // `n` also advances on lines skipped by `continue`, so the limit counts visited lines
        // rather than rows.
        for (LINENODE* l = first; l && n < kSrcMaxRows; l = l->next, ++n) {
            std::string path, folder, name;
            uint32_t flags = GetLineFlags(l);
            std::string symbol;
            if (noSplit) {
                path = doc.singleSourcePath;
                // A user kind needs a symbol to write. Without one, 0x10000400 becomes 0x01000400:
                // the kind turns into the block comment and the structure bit stays.
                if ((flags & kSrcCommentKindMask) == 0x10000000 && doc.singleSourceComment.empty())
                    flags = (flags & ~kSrcCommentKindMask) | 0x01000000;
                symbol = doc.singleSourceComment;
            } else {
                if (!IsTitleLine(l)) continue;
                path = LineAtomText(l);
                symbol = l->firstChild ? LineAtomText(l->firstChild) : std::string();
            }
            place(path, folder, name);
            AddSrcRenameEntry(view.entries, l, folder, name, flags, symbol);
            // The row gets the path as the document holds it, while the entry above got the
            // completed folder. Pushing both in the same pass is what keeps their positions equal.
            rows.push_back({path, TitleText(doc, l), false});
            if (noSplit) break;
        }
    }
    // A row of the list before (more rows when split) is no row of this one.
    if (lastItem < 0 || size_t(lastItem) >= rows.size()) lastItem = 0;
    deleteOld = view.deleteOld ? 1 : 0;
    // This records how the document is split now, not the box in the dialog; Apply later replaces
    // it with the choice made there.
    view.lastNoSplit = doc.singleSource ? 1 : 0;
}

void CSrcRenameModel::RememberOldPaths() {
    // Paths already taken are kept, so a refill or a second call cannot replace the names from
    // before the first change.
    if (!view.oldPaths.empty()) return;
    for (const SrcRenameEntry& e : view.entries)
        view.oldPaths.push_back(CFileUtil::AppendPath(e.folder, e.name));
}

bool CSrcRenameModel::SetNoSplit(bool checked) {
    // Refused before anything is touched, so the rows, the entries and `noSplit` remain usable as
    // they were.
    if (!checked && forcedSingle) {
        prompts.ShowError(kMsgSrcCannotSplit, {});
        return false;
    }
    noSplit = checked ? 1 : 0;
    view.entries.clear();
    FillList();
    return true;
}

bool CSrcRenameModel::IsBadExtension(const std::string& ext) const {
    // The test for an empty backup extension matters: without it, a name with no extension would
    // equal the empty setting and be refused.
    return EqualNoCase(ext, ".qlw") || (!backupExt.empty() && EqualNoCase(ext, backupExt));
}

bool CSrcRenameModel::ConfirmExisting(const std::string& full, bool withCheck) {
    const bool readOnly = prompts.FileIsReadOnly(full);
    // A reference, so that a ticked box below switches off the very question that was asked.
    // Writable and read-only files have separate switches, and a tick counts only together with
    // the answer yes.
    bool& ask = readOnly ? askOverwriteReadOnly : askOverwrite;
    if (!ask) return true;
    const int id = readOnly ? kMsgSrcReadOnlyExists : kMsgSrcFileExists;
    const char* checkText =
        withCheck ? (readOnly ? kSrcDontAskReadOnlyText : kSrcDontAskExistsText) : nullptr;
    bool checked = false;
    const bool yes = prompts.Ask(id, NameOf(full), checkText, checked) == kSrcAnswerYes;
    if (yes && withCheck && checked) ask = false;
    return yes;
}

SrcOneFileForm CSrcRenameModel::OneFileFormFor(int row) const {
    SrcOneFileForm f;
    if (row < 0 || size_t(row) >= rows.size()) return f;
    const SrcRenameEntry* e = EntryAt(row);
    f.oldPath = rows[size_t(row)].path;
    f.currentName = f.newName = NameOf(f.oldPath);
    f.title = rows[size_t(row)].title;
    if (e) {
        f.folder = e->folder;
        f.radio = SrcCommentKindIndex(e->flags);
        f.userSymbol = f.radio == kSrcUserKindIndex ? e->userSymbol : std::string();
        f.structure = (e->flags & kSrcKeepStructure) ? 1 : 0;
    }
    return f;
}

SrcCheckResult CSrcRenameModel::CheckOneFile(const SrcOneFileForm& f) {
    const std::string full = CFileUtil::AppendPath(f.folder, f.newName);
    // The file's own path, in whatever case, closes the form before the other checks, so leaving
    // the name alone raises no question about the file that already exists there.
    if (EqualNoCase(full, f.oldPath)) return {true};
    // `newName` has not been split, so a '/' typed into the name field, as in "sub/a.c", is
    // refused here too.
    if (HasForbiddenChar(f.newName)) {
        prompts.ShowError(kMsgBadCharacters, {SrcForbiddenCharList()});
        return {false, SrcFocus::name};
    }
    if (!CFileUtil::IsFolder(f.folder)) {
        prompts.ShowError(kMsgPathNotFound, {f.folder});
        return {false, SrcFocus::folder};
    }
    if (!IsRootedFolder(f.folder)) {
        prompts.Beep();
        return {false, SrcFocus::folder};
    }
    // From here on a refusal also restores the name field; the folder and character refusals above
    // leave what was typed.
    const SrcCheckResult refused{false, SrcFocus::name, true};
    if (f.newName.empty()) {
        prompts.ShowError(kMsgNoFileName, {});
        return refused;
    }
    if (IsBadExtension(ExtensionOf(full))) {
        prompts.ShowError(kMsgBadExtension, {});
        return refused;
    }
    // The row's own path has already returned at the top, so a match here is another file's name.
    for (const SrcRenameRow& r : rows)
        if (EqualNoCase(full, r.path)) {
            prompts.ShowError(kMsgSrcSameName, {});
            return refused;
        }
    // The default result keeps the form open with no message and no change of focus. A path of
    // exactly 260 bytes still passes.
    if (full.size() > kSrcMaxPathChars) return {};
    if (CFileUtil::IsFileExist(full) && !ConfirmExisting(full, false)) return refused;
    return {true};
}

void CSrcRenameModel::ApplyOneFile(int row, const SrcOneFileForm& f) {
    SrcRenameEntry* e = EntryAt(row);
    if (!e || size_t(row) >= rows.size()) return;
    e->folder = f.folder;
    // A radio of -1 fails this test and keeps the entry's kind. A structure value other than 0 or
    // 1 likewise leaves the bit below alone.
    if (f.radio >= 0 && size_t(f.radio) < kSrcCommentKinds.size())
        e->flags = (e->flags & ~kSrcCommentKindMask) | kSrcCommentKinds[size_t(f.radio)].flag;
    if (f.structure == 1) e->flags |= kSrcKeepStructure;
    else if (f.structure == 0) e->flags &= ~kSrcKeepStructure;
    e->userSymbol = Cut(f.userSymbol, kSrcUserSymbolChars);
    int i = 0;
    for (SrcRenameEntry& other : view.entries) {
        if (size_t(i) >= rows.size()) break;
        // The edited row takes the new name; the others are rebuilt from their entry's folder and
        // their own name, which also completes a bare "a.c" to "/w/a.c".
        rows[size_t(i)].path = i == row ? CFileUtil::AppendPath(f.folder, f.newName)
                                        : CFileUtil::AppendPath(other.folder, NameOf(rows[size_t(i)].path));
        ++i;
    }
}

SrcMultiFileForm CSrcRenameModel::MultiFileForm() const {
    SrcMultiFileForm f;
    int ref = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected) {
            ref = int(i);
            break;
        }
    // With no row selected `ref` is still -1, EntryAt gives null, and the default form is
    // returned.
    const SrcRenameEntry* re = EntryAt(ref);
    if (!re) return f;
    const std::string refExt = ExtensionOf(rows[size_t(ref)].path);
    const std::string refFolder = FolderOf(rows[size_t(ref)].path);
    bool sameKind = true, sameKeep = true, sameFolder = true, sameExt = true;
    int i = 0;
    for (const SrcRenameEntry& e : view.entries) {
        if (size_t(i) >= rows.size()) break;
        if (rows[size_t(i)].selected) {
            const std::string& p = rows[size_t(i)].path;
            sameKind = sameKind && SrcCommentKindIndex(e.flags) == SrcCommentKindIndex(re->flags);
            // The XOR leaves the bits that differ, so only a difference in the structure bit
            // counts: 0x02000000 against 0x04000400 leaves 0x400 after the mask.
            sameKeep = sameKeep && ((e.flags ^ re->flags) & kSrcKeepStructure) == 0;
            sameFolder = sameFolder && EqualNoCase(FolderOf(p), refFolder);
            sameExt = sameExt && EqualNoCase(ExtensionOf(p), refExt);
        }
        ++i;
    }
    f.radio = sameKind ? SrcCommentKindIndex(re->flags) : -1;
    f.userSymbol = f.radio == kSrcUserKindIndex ? re->userSymbol : std::string();
    f.structure = sameKeep ? ((re->flags & kSrcKeepStructure) ? 1 : 0) : 2;
    f.folder = sameFolder ? refFolder : std::string();
    f.extension = sameExt && !refExt.empty() ? refExt.substr(1) : std::string();
    return f;
}

SrcCheckResult CSrcRenameModel::CheckMultiFile(const SrcMultiFileForm& f) {
    if (IsBadExtension("." + f.extension)) {
        prompts.ShowError(kMsgBadExtension, {});
        return {false, SrcFocus::extension};
    }
    if (f.folder.empty() || !CFileUtil::IsFolder(f.folder)) {
        prompts.ShowError(kMsgPathNotFound, {f.folder});
        return {false, SrcFocus::folder};
    }
    if (!IsRootedFolder(f.folder)) {
        prompts.Beep();
        return {false, SrcFocus::folder};
    }
    if (!f.extension.empty()) {
        std::vector<std::string> names;
        // Names without folders are enough, because the selected files all go to the one folder of
        // the form.
        for (const SrcRenameRow& r : rows)
            if (r.selected) names.push_back(NameOf(r.path));
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string changed = CFileUtil::ChangeExtension(names[i], "." + f.extension);
            // Names already changed are stored back, so two files can collide through their new
            // names. For "a.c" and "a.asm" to "s", the first becomes "a.s" and the second then
            // meets it. A name that stays the same is not compared, but later ones are compared
            // with it.
            if (!EqualNoCase(changed, names[i]))
                for (size_t j = 0; j < names.size(); ++j)
                    if (j != i && EqualNoCase(changed, names[j])) {
                        prompts.ShowError(kMsgSrcSameName, {});
                        return {false, SrcFocus::extension};
                    }
            names[i] = changed;
        }
    }
    return {true};
}

void CSrcRenameModel::ApplyMultiFile(const SrcMultiFileForm& f) {
    int i = 0;
    for (SrcRenameEntry& e : view.entries) {
        if (size_t(i) >= rows.size()) break;
        // `i` advances before the row can be skipped, which keeps it in step with the entries.
        SrcRenameRow& r = rows[size_t(i++)];
        if (!r.selected) continue;
        // ExtensionOf brings its dot and the form's extension normally has none, so the next line
        // adds one where it is lacking.
        std::string ext = f.extension.empty() ? ExtensionOf(r.path) : f.extension;
        if (!ext.empty() && ext[0] != '.') ext = "." + ext;
        const std::string moved = CFileUtil::AppendPath(f.folder, NameOf(r.path));
        const std::string path =
            ext.empty() ? moved : CFileUtil::ChangeExtension(moved, ext);
        // A file that keeps its path raises no question. When the answer is no, the row is skipped
        // whole, so its kind, structure and symbol stay as well as its path.
        if (CFileUtil::IsFileExist(path) && !EqualNoCase(path, r.path) && !ConfirmExisting(path, true))
            continue;
        r.path = path;
        SplitAtSlash(path, e.folder, e.name);
        if (f.radio >= 0 && size_t(f.radio) < kSrcCommentKinds.size())
            e.flags = (e.flags & ~kSrcCommentKindMask) | kSrcCommentKinds[size_t(f.radio)].flag;
        if (f.structure == 1) e.flags |= kSrcKeepStructure;
        else if (f.structure == 0) e.flags &= ~kSrcKeepStructure;
        if (f.radio == kSrcUserKindIndex) e.userSymbol = Cut(f.userSymbol, kSrcUserSymbolChars);
    }
}

bool CSrcRenameModel::EndLabelEdit(int row, const std::string* text) {
    if (!text || row < 0 || size_t(row) >= rows.size()) return false;
    const std::string& t = *text;
    const std::string old = rows[size_t(row)].path;
    if (t.empty()) {
        prompts.ShowError(kMsgNoFileName, {});
        return false;
    }
    // An exact comparison: "MAIN.C" for "main.c" goes on through the checks and is taken as a new
    // name, though the overwrite question below treats the two as the same file.
    if (t == old) return false;
    if (IsBadExtension(ExtensionOf(t))) {
        prompts.ShowError(kMsgBadExtension, {});
        return false;
    }
    std::string folder, name;
    SplitAtSlash(t, folder, name);
    if (HasForbiddenChar(name)) {
        prompts.ShowError(kMsgBadCharacters, {SrcForbiddenCharList()});
        return false;
    }
    if (!CFileUtil::IsFolder(folder)) {
        prompts.ShowError(kMsgPathNotFound, {folder});
        return false;
    }
    if (!IsRootedFolder(folder)) {
        prompts.Beep();
        return false;
    }
    for (size_t i = 0; i < rows.size() && int(i) < kSrcMaxRows; ++i) {
        if (rows[i].path.empty()) break;
        if (int(i) != row && EqualNoCase(t, rows[i].path)) {
            prompts.ShowError(kMsgSrcSameName, {});
            return false;
        }
    }
    if (CFileUtil::IsFileExist(t) && !EqualNoCase(t, old) && !ConfirmExisting(t, false)) return false;
    rows[size_t(row)].path = t;
    // Row and entry change together, so a later ApplyOneFile rebuilds this row in its new folder.
    if (SrcRenameEntry* e = EntryAt(row)) {
        e->folder = folder;
        e->name = name;
    }
    return true;
}

void CSrcRenameModel::Apply() {
    view.deleteOld = deleteOld != 0;
    view.lastNoSplit = noSplit;
    for (SrcRenamePair& p : view.pairs) DestructSrcRenamePair(p);
    view.pairs.clear();
    // Stored in save mode too, since a later FillList in that mode reads its rows from these
    // pairs.
    for (const SrcRenameRow& r : rows) AddSrcRenamePair(view.pairs, r.path, r.title);
    if (view.saveMode) return;
    const bool split = noSplit == 0;
    const bool splitChanged = (noSplit != 0) != doc.singleSource;
    int i = 0;
    for (SrcRenameEntry& e : view.entries) {
        if (size_t(i) >= rows.size()) break;
        // Taken before the test for a missing line, so a skipped entry still uses up its row.
        const std::string& path = rows[size_t(i++)].path;
        LINENODE* line = e.line;
        if (!line) continue;
        const std::string current = split ? LineAtomText(line) : doc.singleSourcePath;
        bool changed = false;
        const uint32_t flags = (GetLineFlags(line) & ~kChosenBits) | (e.flags & kChosenBits);
        if (flags != GetLineFlags(line)) {
            SetLineFlags(line, flags);
            changed = true;
        }
        if (split) {
            // The symbol lives in the atom text of the title line's first child; a title line
            // without children has nowhere to keep it and is passed over.
            if (line->firstChild && LineAtomText(line->firstChild) != e.userSymbol) {
                SetLineAtomText(line->firstChild, e.userSymbol);
                changed = true;
            }
        } else if (doc.singleSourceComment != e.userSymbol) {
            doc.singleSourceComment = e.userSymbol;
            changed = true;
        }
        if (changed || splitChanged) MarkChanged(doc, line);
        // Compared exactly, so a change of case alone is written to the document as well.
        if (path != current) {
            MarkChanged(doc, line);
            doc.UpdateAllViews();
            if (split) SetLineAtomText(line, path);
            else doc.singleSourcePath = path;
        }
    }
}

} // namespace q3v::ide
