// A Files page for tests without a window: it keeps items the way the page's tree control
// does (each item's data is its node, texts and images from the page's rules), records every
// call the model makes as one line of `calls`, and compares its items with the model node
// for node. Items are only ever read through their node while the model still owns it, so a
// stale item shows as a mismatch here and as a use after free under AddressSanitizer.
#pragma once

#include "ide/project/prj_tree_list.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::ide::testing {

class MirrorTreeView : public PrjTreeView {
  public:
    struct Item {
        PRJTREENODE* node = nullptr;
        std::string text;
        int32_t image = 0;
        bool bold = false;
        bool expanded = false;
        Item* parent = nullptr;
        std::vector<std::unique_ptr<Item>> children;
    };

    MirrorTreeView(CPrjTreeList& tree, CPrjWndFileModel& page) : tree_(tree), page_(page) {}

    // The page fills itself from the model, as it does when the window opens.
    void Open() {
        tree_.CloseCategoryImages();
        roots_.clear();
        selected_ = nullptr;
        AddNodeItems(nullptr, tree_.Root());
        tree_.AttachView(this);
    }
    void Close() {
        tree_.DetachView();
        roots_.clear();
        selected_ = nullptr;
    }

    // PrjTreeView
    void InsertNodeItem(PRJTREENODE* node) override {
        Log("InsertNodeItem", node);
        Item* item = Find(node);
        if (!item)
            item = PlaceAfterBack(node);
        if (item && node->child)
            AddNodeItems(item, node->child);
    }
    void InsertNodeItemAfter(PRJTREENODE* node) override {
        Log("InsertNodeItemAfter", node);
        PlaceAfterBack(node);
    }
    void AddChildItems(PRJTREENODE* node) override {
        Log("AddChildItems", node);
        if (Item* item = Find(node); item && node->child)
            AddNodeItems(item, node->child);
    }
    void SortFileItemsAscending() override { calls.emplace_back("SortFileItemsAscending"); }
    void DeleteNodeItem(PRJTREENODE* node, bool childrenOnly) override {
        Log(childrenOnly ? "DeleteNodeItem children" : "DeleteNodeItem", node);
        if (!node) {
            roots_.clear();
            selected_ = nullptr;
            return;
        }
        Item* item = Find(node);
        if (!item)
            return;
        if (childrenOnly) {
            if (selected_ && Below(selected_, item) && selected_ != item)
                Select(item);
            item->children.clear();
            return;
        }
        if (selected_ && Below(selected_, item))
            selected_ = nullptr;
        auto& list = Siblings(item);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == item) {
                list.erase(list.begin() + static_cast<long>(i));
                break;
            }
    }
    void UpdateNodeItem(PRJTREENODE* node) override {
        Log("UpdateNodeItem", node);
        if (Item* item = Find(node)) {
            item->image = page_.ItemImage(node);
            item->text = page_.ItemText(node);
        }
    }
    void SelectNodeItem(PRJTREENODE* node) override {
        Log("SelectNodeItem", node);
        if (Item* item = Find(node))
            Select(item);
    }
    void ExpandSelItem() override {
        calls.emplace_back("ExpandSelItem");
        if (selected_)
            selected_->expanded = true;
    }
    void CloseEmptyCategory(PRJTREENODE* category) override {
        Log("CloseEmptyCategory", category);
        Item* item = Find(category);
        if (item && item->children.empty() && category->IsCategory()) {
            item->image = category->image = kImageClosedFolder;
            item->expanded = false;
        }
    }
    void MarkCurProjectItem(bool current) override {
        calls.push_back(std::string("MarkCurProjectItem ") + (current ? "1" : "0"));
    }
    void MarkOwnOptionItems() override { calls.emplace_back("MarkOwnOptionItems"); }
    void RefreshOwnOptionMarks() override { calls.emplace_back("RefreshOwnOptionMarks"); }
    void Refill() override {
        calls.emplace_back("Refill");
        Close();
        Open();
    }

    // The item that shows the node (a pre-order walk), or null.
    Item* Find(const PRJTREENODE* node) {
        if (!node)
            return nullptr;
        std::vector<Item*> stack;
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            Item* i = stack.back();
            stack.pop_back();
            if (i->node == node)
                return i;
            for (auto it = i->children.rbegin(); it != i->children.rend(); ++it)
                stack.push_back(it->get());
        }
        return nullptr;
    }
    const Item* Selected() const { return selected_; }
    size_t ItemCount() const {
        size_t n = 0;
        std::vector<const Item*> stack;
        for (auto& r : roots_)
            stack.push_back(r.get());
        while (!stack.empty()) {
            const Item* i = stack.back();
            stack.pop_back();
            ++n;
            for (auto& c : i->children)
                stack.push_back(c.get());
        }
        return n;
    }

    // Empty when the items equal the model node for node (order, node, text, image);
    // otherwise the first difference.
    std::string Difference() {
        // Every item's node is read first: an item left on a freed node is a use after free
        // that AddressSanitizer reports here, before the comparison could pass over it.
        std::vector<const Item*> stack;
        for (auto& r : roots_)
            stack.push_back(r.get());
        volatile size_t sink = 0;
        while (!stack.empty()) {
            const Item* i = stack.back();
            stack.pop_back();
            sink = sink + i->node->text.size() + static_cast<size_t>(i->node->kind);
            for (auto& c : i->children)
                stack.push_back(c.get());
        }
        std::ostringstream out;
        Compare(roots_, tree_.Root(), "", out);
        return out.str();
    }

    // The items as an indented outline: text, [image], * when bold.
    std::string Outline() const {
        std::string out;
        for (auto& r : roots_)
            Outline(*r, 0, out);
        return out;
    }

    std::vector<std::string> calls;

  private:
    void Log(const char* what, const PRJTREENODE* node) {
        calls.push_back(std::string(what) + " " + (node ? node->text : std::string("-")));
    }
    std::vector<std::unique_ptr<Item>>& Siblings(Item* item) {
        return item->parent ? item->parent->children : roots_;
    }
    static bool Below(const Item* i, const Item* top) {
        for (; i; i = i->parent)
            if (i == top)
                return true;
        return false;
    }
    void Select(Item* item) {
        selected_ = item;
        tree_.SetSelNode(item->node);
    }
    Item* Insert(Item* parent, PRJTREENODE* node, size_t at) {
        auto& list = parent ? parent->children : roots_;
        auto item = std::make_unique<Item>();
        item->node = node;
        item->parent = parent;
        item->image = node->image;
        item->text = page_.ItemText(node);
        Item* raw = item.get();
        list.insert(list.begin() + static_cast<long>(std::min(at, list.size())), std::move(item));
        return raw;
    }
    size_t IndexOf(Item* item) {
        auto& list = Siblings(item);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == item)
                return i;
        return list.size();
    }
    // After the item of the node's previous sibling, first under its parent's item, or
    // first at the top.
    Item* PlaceAfterBack(PRJTREENODE* node) {
        PRJTREENODE* back = node->back;
        Item* backItem = Find(back);
        if (backItem && back->child == node)
            return Insert(backItem, node, 0);
        if (backItem)
            return Insert(backItem->parent, node, IndexOf(backItem) + 1);
        return Insert(nullptr, node, 0);
    }
    void AddNodeItems(Item* parent, PRJTREENODE* first) {
        size_t guard = tree_.Count() + 1;
        for (PRJTREENODE* n = first; n && guard--; n = n->next) {
            Item* item = Insert(parent, n, SIZE_MAX);
            if (n->child)
                AddNodeItems(item, n->child);
        }
    }
    void Compare(const std::vector<std::unique_ptr<Item>>& items, PRJTREENODE* first,
                 const std::string& where, std::ostringstream& out) {
        PRJTREENODE* n = first;
        size_t i = 0;
        size_t guard = tree_.Count() + 1;
        for (; n && i < items.size() && guard--; n = n->next, ++i) {
            const Item& item = *items[i];
            std::string at = where + "/" + n->text;
            if (item.node != n) {
                out << at << ": item shows another node";
                return;
            }
            if (item.text != page_.ItemText(n) || item.image != n->image) {
                out << at << ": item \"" << item.text << "\" [" << item.image << "], node \""
                    << page_.ItemText(n) << "\" [" << n->image << "]";
                return;
            }
            Compare(item.children, n->child, at, out);
            if (out.tellp() > 0)
                return;
        }
        if (n)
            out << where << ": node " << n->text << " has no item";
        else if (i < items.size())
            out << where << ": item " << items[i]->text << " has no node";
    }
    static void Outline(const Item& item, int depth, std::string& out) {
        out += std::string(static_cast<size_t>(depth) * 2, ' ') + item.text + " [" +
               std::to_string(item.image) + "]" + (item.bold ? " *" : "") + "\n";
        for (auto& c : item.children)
            Outline(*c, depth + 1, out);
    }

    CPrjTreeList& tree_;
    CPrjWndFileModel& page_;
    std::vector<std::unique_ptr<Item>> roots_;
    Item* selected_ = nullptr;
};

} // namespace q3v::ide::testing
