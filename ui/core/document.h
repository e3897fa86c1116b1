// Documents and their views. A document keeps the list of views that show it and tells them
// of changes (UpdateAllViews); both are command targets on the route (view first, then its
// document). Views here are plain C++ objects: their windows are the Qt layer's.
#pragma once

#include "ui/core/command.h"
#include "ui/core/export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ui {

class Document;

class Q3V_UICORE_API View : public CommandTarget {
public:
    View();
    ~View() override; // leaves its document
    Document* GetDocument() const { return document_; }

    // A change of the document: `sender` made it (nullptr: the document itself), `hint` and
    // `object` say what changed. The base does nothing.
    virtual void OnUpdate(View* sender, std::intptr_t hint, void* object);
    // Once, after the view has joined its document and before it is first shown; the base
    // calls OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The active view changes: `activate` tells this view whether it is now the active one.
    virtual void OnActivateView(bool activate, View* activated, View* deactivated);

private:
    friend class Document;
    Document* document_ = nullptr;
};

class Q3V_UICORE_API Document : public CommandTarget {
public:
    Document();
    ~Document() override; // the views stay, without a document

    // Adds `view` (leaving its former document), or removes it; RemoveView of a view that is
    // not here does nothing.
    void AddView(View* view);
    void RemoveView(View* view);
    const std::vector<View*>& views() const { return views_; }
    View* GetFirstView() const { return views_.empty() ? nullptr : views_.front(); }

    // Calls OnUpdate of every view but `sender`, in the order they joined. A view that
    // leaves during the pass is not called after it left.
    void UpdateAllViews(View* sender, std::intptr_t hint = 0, void* object = nullptr);

    const std::string& GetTitle() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& GetPathName() const { return path_; }
    void SetPathName(std::string path) { path_ = std::move(path); }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    // The views were added or removed; the base does nothing.
    virtual void OnChangedViewList();

private:
    std::vector<View*> views_;
    std::string title_;
    std::string path_;
    bool modified_ = false;
};

} // namespace q3v::ui
