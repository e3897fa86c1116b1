#include "ui/core/menu_model.h"

#include <algorithm>

namespace q3v::ui {

std::string_view MenuLabel(std::string_view text) {
    return text.substr(0, text.find('\t'));
}

std::string_view MenuKeyText(std::string_view text) {
    size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

std::string MenuName(std::string_view text) {
    std::string_view label = MenuLabel(text);
    std::string name;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && ++i == label.size())
            break;
        name += label[i]; // after '&' this is the mnemonic, or the second '&' of "&&"
    }
    return name;
}

// ---- Menu ---------------------------------------------------------------------------------

void Menu::Changed() {
    if (model_)
        model_->Changed();
}

Menu& Menu::AddItem(unsigned id, std::string text) {
    return InsertItem(items_.size(), id, std::move(text));
}

Menu& Menu::AddSeparator() {
    return InsertSeparator(items_.size());
}

Menu& Menu::AddWindowList() {
    MenuItem item;
    item.kind = MenuItem::Kind::window_list;
    items_.push_back(std::move(item));
    Changed();
    return *this;
}

Menu& Menu::AddPopup(std::string text) {
    return InsertPopup(items_.size(), std::move(text));
}

Menu& Menu::InsertItem(size_t pos, unsigned id, std::string text) {
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    items_.insert(items_.begin() + std::min(pos, items_.size()), std::move(item));
    Changed();
    return *this;
}

Menu& Menu::InsertSeparator(size_t pos) {
    MenuItem item;
    item.kind = MenuItem::Kind::separator;
    items_.insert(items_.begin() + std::min(pos, items_.size()), std::move(item));
    Changed();
    return *this;
}

Menu& Menu::InsertPopup(size_t pos, std::string text) {
    MenuItem item;
    item.kind = MenuItem::Kind::popup;
    item.text = std::move(text);
    item.popup = std::make_unique<Menu>(model_);
    Menu& popup = *item.popup;
    items_.insert(items_.begin() + std::min(pos, items_.size()), std::move(item));
    Changed();
    return popup;
}

bool Menu::RemoveAt(size_t pos) {
    if (pos >= items_.size())
        return false;
    items_.erase(items_.begin() + pos);
    Changed();
    return true;
}

bool Menu::RemoveItem(unsigned id) {
    for (size_t i = 0; i < items_.size(); ++i) {
        MenuItem& item = items_[i];
        if (item.kind == MenuItem::Kind::command && item.id == id)
            return RemoveAt(i);
        if (item.popup && item.popup->RemoveItem(id))
            return true;
    }
    return false;
}

bool Menu::SetItemText(unsigned id, std::string text) {
    for (MenuItem& item : items_) {
        if (item.kind == MenuItem::Kind::command && item.id == id) {
            item.text = std::move(text);
            Changed();
            return true;
        }
        if (item.popup && item.popup->SetItemText(id, text))
            return true;
    }
    return false;
}

bool Menu::SetTextAt(size_t pos, std::string text) {
    if (pos >= items_.size())
        return false;
    items_[pos].text = std::move(text);
    Changed();
    return true;
}

bool Menu::SetGreyedAt(size_t pos, bool greyed) {
    if (pos >= items_.size() || items_[pos].kind != MenuItem::Kind::popup)
        return false;
    items_[pos].greyed = greyed;
    Changed();
    return true;
}

void Menu::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

Menu* Menu::FindPopup(std::string_view name) const {
    int i = IndexOfPopup(name);
    return i < 0 ? nullptr : items_[i].popup.get();
}

Menu* Menu::FindPopupPath(const std::vector<std::string_view>& names) const {
    const Menu* menu = this;
    for (std::string_view name : names) {
        menu = menu->FindPopup(name);
        if (!menu)
            return nullptr;
    }
    return const_cast<Menu*>(menu);
}

const MenuItem* Menu::FindItem(unsigned id) const {
    for (const MenuItem& item : items_) {
        if (item.kind == MenuItem::Kind::command && item.id == id)
            return &item;
        if (item.popup)
            if (const MenuItem* found = item.popup->FindItem(id))
                return found;
    }
    return nullptr;
}

int Menu::IndexOf(unsigned id) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].kind == MenuItem::Kind::command && items_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int Menu::IndexOfPopup(std::string_view name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].kind == MenuItem::Kind::popup && MenuName(items_[i].text) == name)
            return static_cast<int>(i);
    return -1;
}

// ---- MenuModel ----------------------------------------------------------------------------

MenuModel::MenuModel(unsigned id) : id_(id), root_(this) {}

void MenuModel::SetWindowList(std::vector<WindowListEntry> windows) {
    windows_ = std::move(windows);
    Changed();
}

std::vector<MenuModel::ExpandedItem> MenuModel::WindowListItems() const {
    std::vector<ExpandedItem> items;
    const size_t n = std::min(windows_.size(), static_cast<size_t>(kMaxWindowListItems));
    for (size_t i = 0; i < n; ++i)
        items.push_back({kFirstMdiChild + static_cast<unsigned>(i),
                         "&" + std::to_string(i + 1) + " " + windows_[i].title,
                         windows_[i].active});
    return items;
}

int MenuModel::AddObserver(std::function<void()> changed) {
    observers_.emplace_back(next_token_, std::move(changed));
    return next_token_++;
}

void MenuModel::RemoveObserver(int token) {
    std::erase_if(observers_, [token](const auto& o) { return o.first == token; });
}

void MenuModel::EndBatch() {
    if (batch_ > 0 && --batch_ == 0 && pending_) {
        pending_ = false;
        for (const auto& o : std::vector(observers_))
            o.second();
    }
}

void MenuModel::Changed() {
    ++revision_;
    if (batch_ > 0) {
        pending_ = true;
        return;
    }
    // An observer may remove itself while told: tell a copy.
    for (const auto& o : std::vector(observers_))
        o.second();
}

namespace {

std::string Quoted(std::string_view text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + '"';
}

std::string StateText(const CmdUIState& s) {
    std::string t;
    if (!s.enabled)
        t += " disabled";
    if (s.radio && s.check)
        t += " radio";
    else if (s.check == 1)
        t += " checked";
    else if (s.check == 2)
        t += " indeterminate";
    if (s.text) {
        t += " text " + Quoted(MenuLabel(*s.text));
        if (std::string_view key = MenuKeyText(*s.text); !key.empty())
            t += " key " + Quoted(key);
    }
    return t;
}

void DumpMenu(const MenuModel& model, const Menu& menu, int depth,
              const std::function<CmdUIState(unsigned)>& state, std::string& out) {
    const std::string indent(depth * 2, ' ');
    for (const MenuItem& item : menu.items()) {
        switch (item.kind) {
        case MenuItem::Kind::separator:
            out += indent + "separator\n";
            break;
        case MenuItem::Kind::popup:
            out += indent + "popup " + Quoted(item.text) + (item.greyed ? " greyed" : "") + "\n";
            DumpMenu(model, *item.popup, depth + 1, state, out);
            break;
        case MenuItem::Kind::command: {
            out += indent + "item " + std::to_string(item.id) + " " +
                   Quoted(MenuLabel(item.text));
            if (std::string_view key = MenuKeyText(item.text); !key.empty())
                out += " key " + Quoted(key);
            if (state)
                out += StateText(state(item.id));
            out += "\n";
            break;
        }
        case MenuItem::Kind::window_list:
            out += indent + "window-list\n";
            for (const auto& w : model.WindowListItems())
                out += indent + "  item " + std::to_string(w.id) + " " + Quoted(w.text) +
                       (w.checked ? " checked" : "") + "\n";
            break;
        }
    }
}

} // namespace

std::string MenuModel::Dump(const std::function<CmdUIState(unsigned id)>& state) const {
    std::string out = "menu " + std::to_string(id_) + "\n";
    DumpMenu(*this, root_, 1, state, out);
    return out;
}

} // namespace q3v::ui
