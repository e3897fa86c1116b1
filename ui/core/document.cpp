/*
 * Both ends of the link between a document and its views are kept here: views_ holds raw pointers,
 * each view points back through document_, and the two change together. Neither side owns the
 * other, so each destructor unlinks whatever is left.
 */
#include "ui/core/document.h"

#include <algorithm>

namespace q3v::ui {

View::View() = default;

View::~View() {
    if (document_)
        document_->RemoveView(this);
}

void View::OnUpdate(View*, std::intptr_t, void*) {}

void View::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void View::OnActivateView(bool, View*, View*) {}

Document::Document() = default;

Document::~Document() {
    // Clears the back pointers directly: RemoveView would erase from views_ while this loop walks
    // it.
    for (View* v : views_)
        v->document_ = nullptr;
}

void Document::AddView(View* view) {
    if (!view || view->document_ == this)
        return;
    // Must run before document_ is set below, because RemoveView resets it to null.
    if (view->document_)
        view->document_->RemoveView(view);
    views_.push_back(view);
    view->document_ = this;
    OnChangedViewList();
}

void Document::RemoveView(View* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end())
        return;
    views_.erase(it);
    view->document_ = nullptr;
    OnChangedViewList();
}

void Document::UpdateAllViews(View* sender, std::intptr_t hint, void* object) {
    // A view's OnUpdate may close views: walk a copy and skip those that left.
    const std::vector<View*> views = views_;
    for (View* v : views) {
        if (v == sender)
            continue;
        // Only the address is compared, so a view destroyed meanwhile is never dereferenced.
        if (std::find(views_.begin(), views_.end(), v) == views_.end())
            continue;
        v->OnUpdate(sender, hint, object);
    }
}

void Document::OnChangedViewList() {}

} // namespace q3v::ui
