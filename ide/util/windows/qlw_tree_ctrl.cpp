/*
 * Carries the expanded and selected state of a tree across a refill by matching item texts. Saving
 * copies the open part of the tree into linked records, and restoring walks the refilled tree,
 * looks up a record for its items and then drops all records, so a saved state is applied once.
 * The walks keep their own stacks instead of recursing, so deep trees do not use up the call
 * stack. Sorting and collapsing share one bottom-up walk. Key and focus events end in static
 * functions that other controls can call too.
 */
#include "ide/util/windows/qlw_tree_ctrl.h"
#include "ide/util/command_ids.h"

#include "ui/core/command.h"
#include "ui/core/services.h"

#include <QKeyEvent>
#include <QMetaObject>

#include <functional>
#include <unordered_map>
#include <utility>

using q3v::ui::TreeCtrl;
using q3v::ui::TreeItem;

namespace {

// The project window's help topic (the external help commands by the keys held with F1 are
// q3v::ide::kIdExternalHelp1-3).
constexpr unsigned kProjectWindowHelpContext = 0x20203;

// The main frame's indicator panes and what the focus leaves in them: no encoding or line
// end (no document), the caret panes with their captions only.
struct FocusPane {
    unsigned id;
    const char* text;
};
constexpr FocusPane kFocusPanes[] = {
    {109, ""},    // encoding
    {110, ""},    // line end
    {107, "Y: "}, // line
    {106, "X: "}, // column
    {105, "L: "}, // layer
};

// Saved records are found by their text and their parent's text.
struct KeyHash {
    // The mix depends on the order of the two texts. A plain XOR would give 0 for every item named
    // like its parent, such as "src" in "src". Colliding hashes only cost time, since the map
    // compares the texts themselves.
    size_t operator()(const std::pair<std::string, std::string>& key) const {
        const size_t h = std::hash<std::string>()(key.first);
        return h ^
               (std::hash<std::string>()(key.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};

} // namespace

CQlwTreeCtrl::CQlwTreeCtrl(QWidget* parent) : TreeCtrl(parent) {}

CQlwTreeCtrl::~CQlwTreeCtrl() {
    FreeRecords();
}

CQlwTreeCtrl::Record* CQlwTreeCtrl::NewRecord(Record* parent) {
    // Records point at each other with raw pointers. Each is allocated on its own, so the
    // addresses stay valid when the vector grows.
    records_.push_back(std::make_unique<Record>());
    records_.back()->parent = parent;
    return records_.back().get();
}

void CQlwTreeCtrl::FreeRecords() {
    // `root_` points into `records_` and HasSavedState reads it, so the two must be cleared
    // together.
    records_.clear();
    root_ = nullptr;
}

void CQlwTreeCtrl::PreserveState(TreeCtrl& tree, bool saving) {
    if (saving)
        Save(tree);
    else
        Restore(tree);
}

void CQlwTreeCtrl::Save(TreeCtrl& tree) {
    const int limit = tree.GetCount();
    TreeItem item = tree.GetFirstVisibleItem();
    // Climbs from the first visible item to its top-level ancestor; the next loop then steps back
    // to the first sibling. Recording thus starts at the top however far the tree is scrolled. The
    // item count bounds both loops.
    for (int i = 0; item && tree.GetParentItem(item) && i < limit; ++i)
        item = tree.GetParentItem(item);
    for (int i = 0; item && tree.GetPrevSiblingItem(item) && i < limit; ++i)
        item = tree.GetPrevSiblingItem(item);
    // A later restore must not bring back the state of an earlier tree.
    FreeRecords();
    // With an empty tree the old records are already gone, so HasSavedState is false afterwards.
    if (!item) return;
    root_ = NewRecord(nullptr);

    std::vector<std::pair<Record*, TreeItem>> pending;
    Record* record = root_;
    // `record` and `item` move in step: every branch below sets both, or ends the loop.
    while (item) {
        const unsigned state =
            tree.GetItemState(item, q3v::ui::kTreeStateExpanded | q3v::ui::kTreeStateSelected);
        const bool expanded = state & q3v::ui::kTreeStateExpanded;
        record->text = tree.GetItemText(item);
        record->expanded = expanded;
        record->selected = state & q3v::ui::kTreeStateSelected;
        // Only expanded items get records below them. A collapsed folder is recorded itself, but
        // nothing inside it is.
        if (!record->first_child && expanded && tree.ItemHasChildren(item))
            record->first_child = NewRecord(record);
        const TreeItem next = tree.GetNextSiblingItem(item);
        if (!record->next && next) record->next = NewRecord(record->parent);
        if (expanded && record->first_child) {
            // Remembers where to go on once the children are done. For an open "src" followed by
            // "inc", the pair for "inc" waits here while main.c and util.c are recorded, and is
            // popped after util.c.
            if (next) pending.emplace_back(record->next, next);
            record = record->first_child;
            item = tree.GetChildItem(item);
        } else if (next) {
            record = record->next;
            item = next;
        } else if (!pending.empty()) {
            std::tie(record, item) = pending.back();
            pending.pop_back();
        } else {
            item = nullptr;
        }
    }
}

void CQlwTreeCtrl::Restore(TreeCtrl& tree) {
    if (!root_) return;
    const int limit = tree.GetCount();
    if (limit == 0) {
        // There is nothing to apply the state to, and it is dropped rather than kept for a later
        // refill.
        FreeRecords();
        return;
    }

    // The first record in depth-first order for each text: among the top-level records
    // (which match an item with that text anywhere) and among the others by parent text.
    std::unordered_map<std::string, Record*> top;
    std::unordered_map<std::pair<std::string, std::string>, Record*, KeyHash> nested;
    {
        size_t order = 0;
        std::vector<Record*> pending;
        for (Record* r = root_; r || !pending.empty();) {
            if (!r) {
                r = pending.back();
                pending.pop_back();
            }
            // Numbers the records in the order Save visited them, so that `find` can compare hits
            // from the two maps. try_emplace keeps the earliest record for a key.
            r->order = order++;
            if (!r->parent)
                top.try_emplace(r->text, r);
            else
                nested.try_emplace({r->text, r->parent->text}, r);
            if (r->first_child) {
                if (r->next) pending.push_back(r->next);
                r = r->first_child;
            } else {
                r = r->next;
            }
        }
    }
    auto find = [&](TreeItem item) -> Record* {
        const std::string text = tree.GetItemText(item);
        Record* found = nullptr;
        if (auto it = top.find(text); it != top.end()) found = it->second;
        // Of two hits the lower order wins. With records Root 0, src 1, a.c 2 and a top-level src
        // 3, an item "src" under Root takes record 1, while a top-level "src" has no parent and
        // takes record 3.
        if (const TreeItem parent = tree.GetParentItem(item)) {
            auto it = nested.find({text, tree.GetItemText(parent)});
            if (it != nested.end() && (!found || it->second->order < found->order))
                found = it->second;
        }
        return found;
    };

    Record* current = root_;
    Record* leaf = root_->first_child; // where the search for a childless item goes on
    std::vector<TreeItem> pending;
    TreeItem item = tree.GetRootItem();
    // Each step handles one item, so the item count is enough for the whole tree and also
    // guarantees an end.
    for (int step = 0; item && step < limit; ++step) {
        if (tree.ItemHasChildren(item)) {
            // A folder without a record is left as the refill made it. One record may serve
            // several folders with equal texts.
            if (Record* r = find(item)) {
                if (r->expanded) tree.Expand(item, q3v::ui::TreeExpand::expand);
                if (r->selected) tree.SelectItem(item);
                current = r;
                leaf = current->first_child;
            }
        } else {
            for (Record* r = leaf; r; r = r->next) {
                if (r->text == tree.GetItemText(item)) {
                    if (r->selected) tree.SelectItem(item);
                    // The next childless item searches from here, so two neighbours with equal
                    // texts take successive records. A text that is not found leaves the position
                    // unchanged.
                    leaf = r->next;
                    break;
                }
            }
        }
        const TreeItem next = tree.GetNextSiblingItem(item);
        // Unlike Save, this goes into collapsed folders too, since a refilled tree may still be
        // entirely closed.
        if (const TreeItem child = tree.GetChildItem(item)) {
            if (next) pending.push_back(next);
            item = child;
        } else if (next) {
            item = next;
        } else if (!pending.empty()) {
            item = pending.back();
            pending.pop_back();
        } else {
            item = nullptr;
        }
    }
    FreeRecords();
}

namespace {

// Calls `visit` for every item with children below `item` (and for `item` itself when
// `self`), each after the items with children below it.
template <typename Visit>
void ForEachFolderBottomUp(const TreeCtrl& tree, TreeItem item, bool self, Visit visit) {
    // Each folder is seen twice: first its child folders are pushed above it, then, when it is on
    // top again, it is visited. For A containing A1, the visits are A1, then A.
    std::vector<std::pair<TreeItem, bool>> pending; // the item, its children pushed
    auto push_children = [&](TreeItem parent) {
        for (TreeItem child = tree.GetChildItem(parent); child;
             child = tree.GetNextSiblingItem(child))
            if (tree.ItemHasChildren(child)) pending.emplace_back(child, false);
    };
    if (self)
        pending.emplace_back(item, false);
    else
        push_children(item);
    while (!pending.empty()) {
        // A copy, not a reference, because push_children may reallocate the vector.
        auto [top, expanded] = pending.back();
        if (expanded) {
            pending.pop_back();
            visit(top);
            continue;
        }
        // Must come before push_children, after which the last entry may be a child. All child
        // folders are collected before any of them is visited, so a visit that reorders children
        // does not disturb the sibling loop.
        pending.back().second = true;
        push_children(top);
    }
}

} // namespace

void CQlwTreeCtrl::SortChildrenEx(TreeItem item) {
    if (!ItemHasChildren(item)) return;
    // `true` includes `item` itself, whose direct children are therefore sorted last.
    ForEachFolderBottomUp(*this, item, true, [this](TreeItem folder) { SortChildren(folder); });
}

void CQlwTreeCtrl::CollapseExpanded(TreeCtrl& tree, TreeItem item) {
    if (!tree.ItemHasChildren(item) || !tree.GetItemState(item, q3v::ui::kTreeStateExpanded))
        return;
    // `false` leaves `item` out of the walk, which is why it stays open.
    ForEachFolderBottomUp(tree, item, false, [&tree](TreeItem folder) {
        tree.Expand(folder, q3v::ui::TreeExpand::collapse);
    });
}

bool CQlwTreeCtrl::HelpByKeys(QObject* context, Qt::KeyboardModifiers keys) {
    const bool ctrl = keys & Qt::ControlModifier;
    const bool shift = keys & Qt::ShiftModifier;
    if (!ctrl && !shift) {
        q3v::ui::ShowHelp(kProjectWindowHelpContext);
        return true;
    }
    // Both keys are tested first, since Ctrl+Shift would also pass the test for Ctrl alone.
    const unsigned id = ctrl && shift ? q3v::ide::kIdExternalHelp3
                        : ctrl        ? q3v::ide::kIdExternalHelp1
                                      : q3v::ide::kIdExternalHelp2;
    // Posted, so the help opens after the key has been handled.
    QMetaObject::invokeMethod(
        context,
        [id] {
            // The router is looked up when the call runs, as it may have changed or gone since the
            // key press. `id` is captured by value because HelpByKeys has returned by then. Qt
            // drops the call if `context` is destroyed first.
            if (q3v::ui::CommandRouter* router = q3v::ui::GetCommandRouter())
                router->Execute(id, q3v::ui::CommandSource::key);
        },
        Qt::QueuedConnection);
    return true;
}

void CQlwTreeCtrl::ResetCaretPanes() {
    for (const FocusPane& pane : kFocusPanes)
        q3v::ui::SetStatusPane(pane.id, pane.text);
}

void CQlwTreeCtrl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // F1 ends here and does not reach the base class; every other key does.
        OnHelpInfo(event->modifiers());
        event->accept();
        return;
    }
    TreeCtrl::keyPressEvent(event);
}

void CQlwTreeCtrl::focusInEvent(QFocusEvent* event) {
    TreeCtrl::focusInEvent(event);
    OnSetFocus();
}
