// An embedded item of an editor document: the picture or object that stands on an object
// line. The editor view selects, cuts, deletes and activates items through this interface;
// the pictures themselves come with the layered documents that hold them.
#pragma once

#include "ui/core/draw_surface.h"

#include <memory>
#include <string>

namespace q3v::ide {

class CQuilloView;
struct LINENODE;

inline constexpr int kAspectContent = 1;
inline constexpr int kAspectIcon = 4;

class CQuilloCntrItem {
  public:
    virtual ~CQuilloCntrItem() = default;

    // The object line the item stands on (null when none), its number in the document and
    // whether it is attached (a cut or deleted item stays in memory for undo).
    LINENODE* m_pLine = nullptr;
    int m_nNumber = 0;
    bool m_bAttached = false;

    // The rows the item takes in a view with this line height.
    virtual int GetRowsInView(int lineHeight) const = 0;
    // Its rectangle in the view, in pixels.
    virtual ui::Rect GetItemRect(const CQuilloView& view) const = 0;
    // Puts the item (with its link data) on the clipboard; false when that failed.
    virtual bool CopyToClipboard() = 0;
    virtual bool SaveToFile(const std::string& path) = 0;
    virtual bool LoadFromFile(const std::string& path) = 0;
    virtual std::unique_ptr<CQuilloCntrItem> Clone() const = 0;
    // Carries out the item's primary verb (shows or edits it) in the view.
    virtual void DoPrimaryVerb(CQuilloView& view) = 0;
    // A static item (a picture without a server) cannot be activated.
    virtual bool IsStatic() const = 0;
    // How the item shows: kAspectContent or kAspectIcon (other values are left alone).
    virtual int GetDrawAspect() const = 0;
    virtual void SetDrawAspect(int aspect) = 0;
    // Its rectangle recomputed from its extent (after the aspect changed).
    virtual void UpdateItemExtent() = 0;
};

} // namespace q3v::ide
