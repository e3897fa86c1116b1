#include "ide/tools/windows/fnc_view_dlg.h"
#include "ide/util/messages.h"

#include "ide/document/file_commit.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/editor_host.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ide/util/windows/qlw_tree_ctrl.h"
#include "platform/codepage.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/qt/resources.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

constexpr int kDetailNoTempName = 5;
constexpr int kDetailTempOpen = 6;
constexpr int kDetailMoveFailed = 1090;
constexpr int kDetailMoveFailedBackup = 1091;
constexpr int kBitmapJumpOff = 598, kBitmapSaveOff = 599;

// The item kinds of AddTreeItem.
constexpr int kItemRoot = 3, kItemFile = 0, kItemUnderRoot = 1, kItemUnderParent = 2;

const ui::DialogTemplate kFncViewTemplate = {
    .id = kIddFncView,
    .caption = "関数一覧",
    .cx = 236,
    .cy = 180,
    .style = ui::kDialogThickFrame,
    .controls = {
        {-1, ControlKind::Static, "関数(&F)", {7, 5, 60, 8}},
        {kIdcFncTree, ControlKind::Tree, "", {7, 16, 164, 157}},
        {1, ControlKind::DefButton, "ｼﾞｬﾝﾌﾟ(&J)", {178, 16, 52, 16}, ui::kGroup},
        {kIdcFncSort, ControlKind::Button, "Button1", {178, 36, 52, 16}},
        {kIdcFncSave, ControlKind::Button, "保存(&S)...", {178, 56, 52, 16}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {178, 76, 52, 16}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {178, 96, 52, 16}},
        {kIdcFncGrip, ControlKind::SizeGrip, "", {222, 170, 12, 10}},
    }};

// Names and file texts are the document's bytes; the tree shows them as Unicode.
std::string ToTree(const std::string& bytes) { return platform::cp932_to_utf8(bytes).value_or(bytes); }

} // namespace

// ---- the Save dialog ----

CFncViewFileSave::CFncViewFileSave(const std::string& fileName, QWidget* parent)
    : CQlwFileOpenDlg(false, "txt", fileName,
                      ui::kOfnHideReadOnly | ui::kOfnPathMustExist | ui::kOfnOverwritePrompt | ui::kOfnShowHelp,
                      ui::StringText(147), parent, kHelpFncSave) {
    setWindowTitle(QString::fromUtf8("関数一覧の保存"));
}

void CFncViewFileSave::OnTypeChange() {
    const std::string ext = filter_index() == 2 ? ".csv" : ".txt";
    const std::string name = GetItemText(ui::kIdFileName);
    if (!name.empty()) {
        std::filesystem::path p(name);
        p.replace_extension(ext);
        SetItemText(ui::kIdFileName, p.string());
    }
}

// ---- the list ----

CFncViewDlg::CFncViewDlg(QWidget* parent) : CQlwDialog(kFncViewTemplate, parent) {
    RegisterSourceToolStrings();
    set_help_context(kHelpFncView);
    setModal(false);
    OnNotify(kIdcFncSave, ui::kBnClicked, [this] { OnSave(); });
    OnNotify(kIdcFncTree, ui::kTvnSelChanged, [this] { OnSelChanged(); });
}

CFncViewDlg::~CFncViewDlg() = default;

CQlwTreeCtrl* CFncViewDlg::Tree() const { return ItemAs<CQlwTreeCtrl>(kIdcFncTree); }

bool CFncViewDlg::IsOpen() const { return initialized() && isVisible(); }

bool CFncViewDlg::Open() {
    if (IsOpen()) {
        raise();
        activateWindow();
        return true;
    }
    bool anyChild = false;
    auto [view, doc] = services.activeView ? services.activeView(&anyChild)
                                           : std::pair<const void*, CQuilloDocCore*>{nullptr, nullptr};
    if (!doc) return false;
    SetDocument(doc);
    m_view = view;
    doc->GetBuffer()->SetFunctionListStale(false);
    if (services.listOpen) *services.listOpen = true;
    if (!initialized()) return Create();
    Fill();
    show();
    raise();
    activateWindow();
    return true;
}

bool CFncViewDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    if (!m_initialised) {
        // The tree of the template becomes the function list's own tree control.
        auto* tree = new CQlwTreeCtrl(this);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(true);
        tree->setDragEnabled(false);
        SubclassItem(kIdcFncTree, tree);
        // The viewport takes the mouse (scenarios click it by this name).
        tree->viewport()->setObjectName("function-tree");
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelChanged(); });
        connect(tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
            if (item && item->childCount() == 0) OnJump();
        });
        // The sort button re-sorts through the list owner.
        auto* sort = new CHeaderFieldButton(this);
        SubclassItem(kIdcFncSort, sort);
        sort->SetListButton(CHeaderFieldButton::kSortOrderSlot, this);
        SetButtonBitmaps(1, 587, 580, 586, kBitmapJumpOff);
        SetButtonBitmaps(kIdcFncSort, 597, 581, 596);
        SetButtonBitmaps(kIdcFncSave, 593, 583, 592, kBitmapSaveOff);
        SetButtonBitmaps(2, 595, 584, 594);
        SetButtonBitmaps(9, 589, 585, 588);
        SetToolTip(1, 578);
        SetToolTip(kIdcFncSort, 582);
        SetToolTip(kIdcFncSave, 583);
        SetToolTip(2, 579);
        SetToolTip(9, 580);
        SetSortText();
        // The first size is the smallest the window may take.
        setMinimumSize(size());
    }
    Fill();
    if (!m_initialised) {
        QRect stored;
        const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
        if (services.loadPosition && services.loadPosition(stored) && stored.isValid() &&
            (desktop.isEmpty() || desktop.intersects(stored))) {
            setGeometry(stored);
        } else {
            CenterWindow();
        }
        m_positioned = true;
        m_initialised = true;
    }
    return true;
}

void CFncViewDlg::SetButtonBitmaps(int id, int normal, int down, int focus, int disabled) {
    m_bitmaps[id] = {normal, down, focus};
    if (disabled) m_bitmaps[-id] = {disabled, 0, 0};
    // The pictures are used when the program carries them; the texts stand otherwise.
    if (auto* b = qobject_cast<QAbstractButton*>(Item(id))) {
        const QPixmap p = ui::Resources::Bitmap(b->isEnabled() || !disabled ? normal : disabled);
        if (!p.isNull()) b->setIcon(QIcon(p));
    }
}

void CFncViewDlg::SetSortText() {
    // Without the button pictures the sort button names the order it switches to.
    auto* b = qobject_cast<QAbstractButton*>(Item(kIdcFncSort));
    if (b && b->icon().isNull())
        b->setText(QString::fromUtf8(m_sortFlag ? "検索順(&O)" : "昇順(&O)"));
}

int CFncViewDlg::ShownBitmap(int id) const {
    auto it = m_bitmaps.find(id);
    if (it == m_bitmaps.end()) return 0;
    const QWidget* w = Item(id);
    auto off = m_bitmaps.find(-id);
    if (w && !w->isEnabled() && off != m_bitmaps.end()) return off->second[0];
    return it->second[0];
}

void CFncViewDlg::SetToolTip(int id, int stringId) {
    if (QWidget* w = Item(id)) w->setToolTip(QString::fromStdString(ui::StringText(stringId)));
}

std::string CFncViewDlg::ToolTipText(int id) const {
    const QWidget* w = Item(id);
    return w ? w->toolTip().toStdString() : std::string();
}

QTreeWidgetItem* CFncViewDlg::AddTreeItem(const std::string& text, QTreeWidgetItem* parent, int kind) {
    CQlwTreeCtrl* tree = Tree();
    if (!tree) return parent;
    switch (kind) {
    case kItemRoot: return tree->InsertItem(text, nullptr);
    case kItemFile: return tree->InsertItem(text, m_root);
    case kItemUnderRoot: tree->InsertItem(text, m_root); return m_root;
    default: tree->InsertItem(text, parent); return parent;
    }
}

void CFncViewDlg::OnFunctionFound(const FNCENTRY& e) {
    if (!initialized() || !Tree()) return;
    if (!m_root) {
        m_root = AddTreeItem(GetDocumentName(Document()), nullptr, kItemRoot);
        m_fileItem = m_root;
    }
    const CQuilloBuffer* b = Document()->GetBuffer();
    const bool perLayer = b->IsNativeDocument() && !Options().singleFile;
    if (e.kind == kFncNewLayer && perLayer && ToTree(e.file) != Tree()->GetItemText(m_root)) {
        m_fileItem = AddTreeItem(ToTree(e.file), m_root, kItemFile);
        AddTreeItem(ToTree(e.name), m_fileItem, kItemUnderParent);
    } else if (e.kind == kFncFlat) {
        AddTreeItem(ToTree(e.name), m_root, kItemUnderRoot);
    } else {
        AddTreeItem(ToTree(e.name), m_fileItem ? m_fileItem : m_root, kItemUnderParent);
    }
}

void CFncViewDlg::EmptyTree() {
    if (CQlwTreeCtrl* t = Tree()) t->DeleteAllItems();
    List().Reset();
    m_root = m_fileItem = nullptr;
}

void CFncViewDlg::Fill() {
    CQuilloDocCore* doc = Document();
    EmptyTree();
    if (!doc) return;
    // A flat list when a top-level line without children follows the caret line.
    const CQuilloBuffer* b = doc->GetBuffer();
    bool flat = false;
    int n = 0;
    for (LINENODE* l = b->caretLine ? b->caretLine : b->firstLine; l && n < kMaxWalk; l = l->next, ++n)
        if (l->level == 1 && !l->firstChild) {
            flat = true;
            break;
        }
    Options().flatList = flat;
    Options().singleFile = services.singleFile && services.singleFile(*doc);
    Options().embedsAssembler = services.embedsAssembler && services.embedsAssembler(*doc);
    doc->GetBuffer()->SetFunctionListStale(false);
    if (!CollectFunctions(doc)) {
        QMetaObject::invokeMethod(this, [this] { OnCancel(); }, Qt::QueuedConnection);
        return;
    }
    m_sortFlag = 0;
    EnableItem(1, false);
    const bool items = m_root != nullptr;
    if (items) Tree()->SelectItem(m_root);
    EnableItem(kIdcFncSave, items);
    if (m_root) Tree()->Expand(m_root, ui::TreeExpand::expand);
    OnSelChanged();
}

void CFncViewDlg::OnSelChanged() {
    CQlwTreeCtrl* t = Tree();
    QTreeWidgetItem* sel = t ? t->GetSelectedItem() : nullptr;
    EnableItem(1, sel && sel->childCount() == 0 && sel != m_root);
}

void CFncViewDlg::Rebuild(CQlwTreeCtrl* restoreFrom) {
    Fill();
    if (restoreFrom && restoreFrom->HasSavedState() && Tree()) restoreFrom->PreserveState(*Tree(), false);
}

void CFncViewDlg::Refresh() {
    if (!services.activeView) return;
    bool anyChild = false;
    auto [view, doc] = services.activeView(&anyChild);
    if (!anyChild) return;
    if (!doc) {
        EmptyTree();
        m_view = nullptr;
        SetDocument(nullptr);
        return;
    }
    if (view != m_view) {
        if (m_view && Tree()) {
            auto& store = m_treeStates[m_view];
            if (!store) store = std::make_unique<CQlwTreeCtrl>();
            store->PreserveState(*Tree(), true);
        }
        m_view = view;
        SetDocument(doc);
        auto it = m_treeStates.find(view);
        Rebuild(it == m_treeStates.end() ? nullptr : it->second.get());
    } else if (doc->GetBuffer()->IsFunctionListStale()) {
        CQlwTreeCtrl temp;
        if (Tree()) temp.PreserveState(*Tree(), true);
        Rebuild(&temp);
    }
    SelectNameFromEditor();
}

void CFncViewDlg::SelectNameFromEditor() {
    CQuilloDocCore* doc = Document();
    CQlwTreeCtrl* t = Tree();
    if (!doc || !t || !m_root) return;
    std::string word;
    if (doc->GetWordSelection(word) <= 0 || word.empty()) return;
    const std::string name = ToTree(word);
    auto firstMatch = [&](QTreeWidgetItem* parent) -> QTreeWidgetItem* {
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->childCount() == 0 && t->GetItemText(parent->child(i)) == name)
                return parent->child(i);
        return nullptr;
    };
    const bool grouped = m_root->childCount() && m_root->child(0)->childCount();
    if (!grouped) {
        if (QTreeWidgetItem* m = firstMatch(m_root)) t->SelectItem(m);
        return;
    }
    // The caret's source: the nearest top-level title with a file name at or above it.
    const CQuilloBuffer* b = doc->GetBuffer();
    std::string caretFile;
    int n = 0;
    for (LINENODE* l = b->caretLine; l && n < kMaxWalk; l = GetPrevLine(l, true), ++n)
        if (l->level == 1 && l->fileAtom) {
            caretFile = std::filesystem::path(LocalAtoms().GetAtomName(l->fileAtom)).filename().string();
            break;
        }
    if (caretFile.empty()) return;
    QTreeWidgetItem* other = nullptr;
    for (int i = 0; i < m_root->childCount(); ++i) {
        QTreeWidgetItem* file = m_root->child(i);
        QTreeWidgetItem* m = firstMatch(file);
        if (!m) continue;
        const std::string text = t->GetItemText(file);
        if (text.substr(0, text.find('(')) == ToTree(caretFile)) {
            t->SelectItem(m);
            return;
        }
        if (!other) other = m;
    }
    if (other) t->SelectItem(other);
}

void CFncViewDlg::OnActivate(int state) {
    SetActiveDialog(state);
    if (state == ui::kWaActive || state == ui::kWaClickActive) Refresh();
}

const FNCENTRY* CFncViewDlg::EntryOfItem(QTreeWidgetItem* item) const {
    CQlwTreeCtrl* t = Tree();
    if (!t || !item || item->childCount() || !item->parent()) return nullptr;
    const std::string name = t->GetItemText(item);
    const std::string file = t->GetItemText(item->parent());
    int n = 0;
    for (QTreeWidgetItem* s = t->GetPrevSiblingItem(item); s; s = t->GetPrevSiblingItem(s))
        if (t->GetItemText(s) == name) ++n;
    for (const FNCENTRY* e : const_cast<CFncViewDlg*>(this)->List().Entries())
        if (ToTree(e->file) == file && ToTree(e->name) == name && n-- == 0) return e;
    return nullptr;
}

bool CFncViewDlg::JumpToLine(CQuilloDocCore& doc, int line) {
    if (line < 1) return false;
    const CQuilloBuffer* b = doc.GetBuffer();
    LINENODE* l = b->firstLine;
    if (!l) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int target = std::min(line - 1, kMaxWalk);
    for (int n = 0; n < target; ++n) {
        LINENODE* next = GetNextLine(l, true);
        if (!next) break;
        l = next;
    }
    if (services.showLine) services.showLine(doc, l);
    QApplication::restoreOverrideCursor();
    return true;
}

void CFncViewDlg::OnJump() {
    m_foundLine = -2;
    CQlwTreeCtrl* t = Tree();
    const FNCENTRY* e = t ? EntryOfItem(t->GetSelectedItem()) : nullptr;
    if (e) m_foundLine = int(e->line);
    if (!Document() || !e) return;
    if (JumpToLine(*Document(), m_foundLine) && services.bringMainWindowToFront) services.bringMainWindowToFront();
}

void CFncViewDlg::OnOK() { OnJump(); }

void CFncViewDlg::OnCancel() { Close(); }

void CFncViewDlg::Close() {
    if (isVisible() && !isMinimized() && services.storePosition) services.storePosition(geometry());
    EmptyTree();
    SetDocument(nullptr);
    m_view = nullptr;
    if (services.listOpen) *services.listOpen = false;
    hide();
}

void CFncViewDlg::ToggleSortOrder() {
    CQlwTreeCtrl* t = Tree();
    if (!t) return;
    if (m_sortFlag == 0) {
        if (!m_root) return;
        m_sortFlag = 1;
        if (m_root->childCount() && m_root->child(0)->childCount() == 0) {
            t->SortChildren(m_root);
        } else {
            for (int i = 0; i < m_root->childCount(); ++i) t->SortChildren(m_root->child(i));
        }
        SetButtonBitmaps(kIdcFncSort, 591, 582, 590);
        SetToolTip(kIdcFncSort, 581);
        SetSortText();
    } else {
        m_sortFlag = 0;
        t->DeleteAllItems();
        m_root = m_fileItem = nullptr;
        for (const FNCENTRY* e : const_cast<CFncViewDlg*>(this)->List().Entries()) OnFunctionFound(*e);
        if (m_root) t->Expand(m_root, ui::TreeExpand::expand);
        SetButtonBitmaps(kIdcFncSort, 597, 581, 596);
        SetToolTip(kIdcFncSort, 582);
        SetSortText();
    }
    if (m_root) t->SelectItem(m_root);
    EnableItem(1, false);
    if (QWidget* sort = Item(kIdcFncSort)) sort->update();
}

void CFncViewDlg::OnSave() {
    CQlwTreeCtrl* t = Tree();
    CQuilloDocCore* doc = Document();
    if (!t || !m_root || !doc) return;
    const CQuilloBuffer* b = doc->GetBuffer();
    std::string name = b->pathName.empty() ? "Untitled" + std::to_string(b->untitledNumber)
                                           : std::filesystem::path(b->pathName).filename().string();
    name = std::filesystem::path(name).replace_extension(".txt").string();
    MessageSink& messages = services.messages ? *services.messages : PromptMessages();
    FncListTarget target;
    for (;;) {
        std::string path = b->pathName.empty() ? name : (std::filesystem::path(b->pathName).parent_path() / name).string();
        bool chosen = false;
        if (services.chooseSaveFile) {
            chosen = services.chooseSaveFile(path);
        } else {
            CFncViewFileSave dlg(path, this);
            chosen = dlg.DoModal() == ui::kIdOk;
            if (chosen) path = dlg.GetPathName();
        }
        if (!chosen) return;
        target = ResolveListFilePath(path);
        if (!target.message) break;
        messages.ShowMessageBox(target.message, target.detail, {}, 0);
    }
    WriteListFile(target);
}

bool CFncViewDlg::WriteListFile(const FncListTarget& target) {
    CQuilloDocCore& doc = *Document();
    const CQuilloBuffer* b = doc.GetBuffer();
    MessageSink& messages = services.messages ? *services.messages : PromptMessages();
    const bool embeds = Options().embedsAssembler;
    const std::string docPath = embeds && services.assemblerPath ? services.assemblerPath(doc) : b->pathName;
    const bool perLayer = b->IsNativeDocument() && !Options().singleFile;
    std::vector<FncListRow> rows;
    CQlwTreeCtrl* t = Tree();
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* c = item->child(i);
            if (c->childCount()) {
                walk(c);
                continue;
            }
            const FNCENTRY* e = EntryOfItem(c);
            if (!e) continue;
            const std::string itemPath = FncListItemPath(t->GetItemText(item), docPath, b->untitledNumber);
            rows.push_back({itemPath, FncListLine(doc, int(e->line), itemPath, perLayer, embeds), e->name});
        }
    };
    walk(m_root);
    const std::string bytes = BuildListFileText(rows, target.format);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The temporary file lies beside the target, so the rename into place stays on one disk.
    const std::filesystem::path folder = std::filesystem::path(target.path).parent_path();
    std::string temp = ((folder.empty() ? std::filesystem::path(".") : folder) / "fncXXXXXX").string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        QApplication::restoreOverrideCursor();
        messages.ShowMessageBox(kMsgOutOfMemory, kDetailTempOpen, {}, 0);
        return false;
    }
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ::close(fd);
    if (!written) {
        std::remove(temp.c_str());
        QApplication::restoreOverrideCursor();
        messages.ShowMessageBox(kMsgOutOfMemory, kDetailTempOpen, {}, 0);
        return false;
    }
    QuietHost quiet;
    SettingsReader& settings = services.settings ? *services.settings : quiet;
    const bool backup = settings.GetInt("Quillo_Env", "BuckUpFile", 0) != 0;
    CommitContext ctx{messages, settings};
    const int ok = CommitTempFile(ctx, target.path, temp, backup, ".bak");
    QApplication::restoreOverrideCursor();
    if (ok != 1) {
        messages.ShowMessageBox(kMsgDiskWriteFailed, backup ? kDetailMoveFailedBackup : kDetailMoveFailed, {}, 0);
        return false;
    }
    return true;
}

void CFncViewDlg::resizeEvent(QResizeEvent* event) {
    CQlwDialog::resizeEvent(event);
    if (isMinimized() || !event->oldSize().isValid()) return;
    const int dx = event->size().width() - event->oldSize().width();
    const int dy = event->size().height() - event->oldSize().height();
    if (dx == 0 && dy == 0) return;
    if (QWidget* tree = Item(kIdcFncTree)) tree->resize(tree->width() + dx, tree->height() + dy);
    if (QWidget* grip = Item(kIdcFncGrip)) grip->move(grip->x() + dx, grip->y() + dy);
}

void CFncViewDlg::moveEvent(QMoveEvent* event) { CQlwDialog::moveEvent(event); }

} // namespace q3v::ide::tools
