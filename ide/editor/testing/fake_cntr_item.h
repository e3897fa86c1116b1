// An embedded item for the view's tests: a fixed size, a clipboard copy that can be made to
// fail, a file image of its text, and a log of its primary verbs.
#pragma once

#include "ide/editor/cntr_item.h"

#include <fstream>
#include <sstream>

namespace q3v::ide::testing {

class FakeCntrItem : public CQuilloCntrItem {
  public:
    int GetRowsInView(int lineHeight) const override {
        return lineHeight > 0 ? (heightPixels + lineHeight - 1) / lineHeight : 1;
    }
    ui::Rect GetItemRect(const CQuilloView&) const override { return {0, 0, 64, heightPixels}; }
    bool CopyToClipboard() override {
        ++copies;
        return !copyFails;
    }
    bool SaveToFile(const std::string& path) override {
        std::ofstream out(path, std::ios::binary);
        out << content;
        return bool(out);
    }
    bool LoadFromFile(const std::string& path) override {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::stringstream s;
        s << in.rdbuf();
        content = s.str();
        return true;
    }
    std::unique_ptr<CQuilloCntrItem> Clone() const override {
        auto copy = std::make_unique<FakeCntrItem>(*this);
        copy->m_pLine = nullptr;
        copy->m_bAttached = false;
        copy->verbs = 0;
        copy->copies = 0;
        return copy;
    }
    void DoPrimaryVerb(CQuilloView&) override { ++verbs; }
    bool IsStatic() const override { return isStatic; }
    int GetDrawAspect() const override { return aspect; }
    void SetDrawAspect(int a) override { aspect = a; }
    void UpdateItemExtent() override { ++extentUpdates; }

    std::string content = "picture";
    int heightPixels = 40;
    bool copyFails = false;
    bool isStatic = false;
    int aspect = kAspectContent;
    int copies = 0, verbs = 0, extentUpdates = 0;
};

} // namespace q3v::ide::testing
