// A document with views in recording windows, for the editor view's tests.
#pragma once

#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/view/quillo_view.h"
#include "ide/view/testing/fake_view_env.h"
#include "ide/view/testing/recording_view_window.h"
#include "ide/editor/testing/tree_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// "|1\n|2\n..." : n lines at level 1, each holding its own number.
inline std::string NumberedLines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "|" + std::to_string(i) + "\n";
    return s;
}

class ViewFixture {
  public:
    ViewFixture() { doc.GetBuffer()->caretLineNumber = 1; }
    ~ViewFixture() {
        for (auto& v : views) v->SetWindow(nullptr);
    }

    bool Load(std::string_view fixture) {
        const bool ok = LoadTree(doc, fixture);
        doc.GetBuffer()->caretLineNumber = 1;
        return ok;
    }

    // A view joins the document in a window of the given client size, is created, gets its
    // initial update and its size; null when creation failed.
    CQuilloView* Open(int width = 640, int height = 480) {
        views.push_back(std::make_unique<CQuilloView>(env));
        windows.push_back(std::make_unique<RecordingViewWindow>(width, height));
        CQuilloView* v = views.back().get();
        v->SetWindow(windows.back().get());
        doc.AddView(v);
        if (views.size() == 1) env.firstPane = v;
        if (v->OnCreate() != 0) return nullptr;
        v->OnInitialUpdate();
        v->OnSize(width, height);
        return v;
    }

    RecordingViewWindow& Window(const CQuilloView& v) {
        return *static_cast<RecordingViewWindow*>(v.GetWindow());
    }

    // Destroys the view's window and the view.
    void Close(CQuilloView* v) {
        v->OnDestroy();
        v->SetWindow(nullptr);
        doc.RemoveView(v);
        if (env.firstPane == v) env.firstPane = nullptr;
        for (auto it = views.begin(); it != views.end(); ++it)
            if (it->get() == v) {
                views.erase(it);
                break;
            }
    }

    FakeViewEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc{env.host, env.host, docHost};
    std::vector<std::unique_ptr<RecordingViewWindow>> windows;
    std::vector<std::unique_ptr<CQuilloView>> views;
};

} // namespace q3v::ide::testing
