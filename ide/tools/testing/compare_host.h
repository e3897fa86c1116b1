// A file compare host for tests: documents built from fixtures under ids that are never
// reused, scripted answers, settings in a map, and a log of every call into the
// environment.
#pragma once

#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/file_compare.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// Tests reach the fields directly: they queue answers, settings and files before the call under
// test and read log after it. Plain queries such as OpenDocuments, Document and GetCompareSetting
// leave no entry in the log.
class CompareHost : public FileCompareHost {
  public:
    // Throws std::invalid_argument when the fixture does not load. That happens before an id is
    // taken, so docs, order and the id counter stay as they were.
    CompareDocId Open(std::string_view fixture, std::string name) {
        auto doc = std::make_unique<ScriptDoc>(docHost, docHost);
        std::string error;
        if (!LoadTree(*doc, fixture, &error)) throw std::invalid_argument("fixture: " + error);
        // The first id is 1, which leaves 0 free to mean "no document" in activeView and in the
        // result of OpenCompareFile.
        const CompareDocId id = ++m_lastId;
        docs[id] = {std::move(doc), std::move(name)};
        order.push_back(id);
        return id;
    }
    // An unknown id is ignored. activeView keeps its value even when it names the closed document.
    void Close(CompareDocId id) {
        docs.erase(id);
        std::erase(order, id);
    }
    // Throws std::out_of_range for an id that is not open, where Document returns null.
    CQuilloDocCore& Doc(CompareDocId id) { return *docs.at(id).doc; }

    std::vector<CompareDocId> OpenDocuments() override { return order; }
    CQuilloDocCore* Document(CompareDocId id) override {
        auto it = docs.find(id);
        return it == docs.end() ? nullptr : it->second.doc.get();
    }
    std::string DisplayName(CompareDocId id) override {
        auto it = docs.find(id);
        return it == docs.end() ? "" : it->second.name;
    }
    int ShowMessage(int id, const std::vector<std::string>&) override {
        Log("message " + std::to_string(id));
        return 1;
    }
    // Answers are used up front first. With 6 and 7 queued, three questions return 6, 7 and then
    // the fallback 2.
    int AskQuestion(int id, const std::string& fileName) override {
        Log("ask " + std::to_string(id) + " " + fileName);
        if (answers.empty()) return 2;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    int GetCompareSetting(const std::string& name, int fallback) override {
        auto it = settings.find(name);
        return it == settings.end() ? fallback : it->second;
    }
    void SetCompareSetting(const std::string& name, int value) override { settings[name] = value; }
    CompareDocId ActiveViewDocument() override { return activeView; }
    // A browsed file opens as a new document from `files`, or fails.
    CompareDocId OpenCompareFile(const std::string& path, int readOnly, int encoding,
                                 int layering) override {
        // Logged before the lookup, so a failed open shows up too. The three numbers run together:
        // "a.c" with 1, 0 and 2 gives "open a.c 102".
        Log("open " + path + " " + std::to_string(readOnly) + std::to_string(encoding) +
            std::to_string(layering));
        auto it = files.find(path);
        if (it == files.end()) return 0;
        // The path becomes the display name. Opening one path twice makes two documents with
        // separate ids.
        return activeView = Open(it->second, path);
    }
    bool GetCaretUnderline() override { return underline; }
    void SetCaretUnderline(bool on) override {
        underline = on;
        Log(on ? "underline on" : "underline off");
    }
    void DestroyNavigator() override { Log("destroy"); }
    void RunSetupDialog() override {
        Log("setup");
        // Runs inside the call, so a test can change settings here as a user of the dialog would
        // before it returns.
        if (onSetup) onSetup();
    }
    void ShowNavigator() override { Log("navigator"); }
    void RaiseNavigator() override { Log("raise"); }
    void InvalidateAllViews() override { Log("invalidate"); }
    void ActivateDocumentWindow(CompareDocId id) override { Log("activate " + DisplayName(id)); }
    void PlaceCaretRow(CompareDocId id, LINENODE* line) override {
        // With logView set the id has to be open, because Doc throws for any other; with it unset
        // neither argument is looked at.
        if (logView) Log("row " + DisplayName(id) + " " + LineText(Doc(id), line));
    }
    void RepaintView(CompareDocId id, bool scrolled) override {
        if (logView) Log("repaint " + DisplayName(id) + (scrolled ? " scrolled" : ""));
    }
    bool LayoutRect(CompareRect* r) override {
        *r = layout;
        return true;
    }
    void PlaceDocumentWindow(CompareDocId id, int x, int y, int w, int h) override {
        Log("place " + DisplayName(id) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
            std::to_string(w) + "x" + std::to_string(h));
    }

    // Entries are joined by "; " with none in front, as in "setup; destroy".
    void Log(const std::string& s) { log += (log.empty() ? "" : "; ") + s; }

    struct Entry {
        std::unique_ptr<ScriptDoc> doc;
        std::string name;
    };
    // Has to stay declared ahead of docs: members are destroyed in reverse order, so the documents
    // built on this host go before it does.
    testing::RecordingHost docHost;
    std::map<CompareDocId, Entry> docs;
    std::vector<CompareDocId> order;
    std::deque<int> answers;
    std::string log;
    CompareRect layout{0, 0, 800, 600};
    std::function<void()> onSetup;
    std::map<std::string, int> settings;
    std::map<std::string, std::string> files; // path -> fixture
    CompareDocId activeView = 0;
    bool underline = false;
    bool logView = false; // the caret row and repaint calls logged too

  private:
    CompareDocId m_lastId = 0;
};

} // namespace q3v::ide::testing
