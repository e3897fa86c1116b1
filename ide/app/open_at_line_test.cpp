// Opening a file at a line: the reload of a changed build log or result list, which never
// replaces edits without a Yes, the tag jump from a build log and the tag source kept.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/open_at_line.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <deque>

namespace q3v::ide::app {
namespace {

struct Host : OpenAtLineHost {
    ide::testing::RecordingHost prompts;
    NullDocumentHost docHost;
    CQuilloDoc doc{prompts, prompts, docHost};
    CQuilloDoc source{prompts, prompts, docHost};
    CQuilloDoc* tagSource = &source;
    bool found = true;
    int64_t diskTime = 200;
    std::string log;

    CQuilloDoc* TagSource() override { return tagSource; }
    void RestoreTagSource(CQuilloDoc* d) override { tagSource = d; log += " restore"; }
    CQuilloDoc* FindTagJumpDocument(std::string&, int& line) override {
        tagSource = nullptr; // the search may take a new tag source
        log += " find:" + std::to_string(line);
        return found ? &doc : nullptr;
    }
    bool FileTime(const std::string&, int64_t& t) override {
        t = diskTime;
        return diskTime >= 0;
    }
    void ReloadFromDisk(CQuilloDoc&) override {
        log += " reload";
        doc.GetBuffer()->ClearModified();
    }
    int Ask(int id, const std::vector<std::string>& args) override {
        return prompts.ShowMessageBox(id, 0, args, 0);
    }
    void ActivateDocWindow(CQuilloDoc&) override { log += " activate"; }
    void JumpToLineNumber(int line, CQuilloDoc&) override { log += " line:" + std::to_string(line); }
    void TagJumpFromCaret(CQuilloDoc&) override { log += " tagjump"; }
    bool LinkedSources(CQuilloDoc&) override { return false; }
    void ShowLineFileName(CQuilloDoc&) override {}
};

TEST(OpenAtLine, ChangedFilesOfTheThreeKindsReloadAModifiedBufferOnlyAfterYes) {
    struct Case {
        const char* name;
        const char* path;
        int64_t bufferTime, diskTime;
        bool modified;
        std::deque<int> answers;
        const char* shown;
        const char* log;
    };
    const Case cases[] = {
        {"build log changed", "/w/b.plg", 100, 200, false, {}, "", " find:7 reload activate line:7 restore tagjump"},
        {"capital letters", "/w/B.PLG", 100, 200, false, {}, "", " find:7 reload activate line:7 restore tagjump"},
        {"unchanged", "/w/b.plg", 200, 200, false, {}, "", " find:7 activate line:7 restore tagjump"},
        {"status unreadable", "/w/b.revc", 100, -1, false, {}, "", " find:7 activate line:7 restore"},
        {"result list, edited, Yes", "/w/r.rsrt", 100, 200, true, {kIdYes}, "2058/0", " find:7 reload activate line:7 restore"},
        {"result list, edited, No", "/w/r.revc", 100, 200, true, {kIdNo}, "2058/0", " find:7 activate line:7 restore"},
        {"source file", "/w/a.c", 100, 200, true, {}, "", " find:7 activate line:7 restore"},
        {"a folder named like a log", "/w/x.plg/a.c", 100, 200, false, {}, "", " find:7 activate line:7 restore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host h;
        h.doc.GetBuffer()->SetFileTime(c.bufferTime);
        if (c.modified) h.doc.GetBuffer()->SetModified();
        h.diskTime = c.diskTime;
        h.prompts.answers = c.answers;
        EXPECT_EQ(OpenAtLine(h, c.path, 7), 0);
        EXPECT_EQ(h.log, c.log);
        EXPECT_EQ(h.prompts.Shown(), c.shown);
        EXPECT_EQ(h.tagSource, &h.source);
        EXPECT_EQ(h.doc.GetBuffer()->IsModified(),
                  c.modified && std::string(c.log).find("reload") == std::string::npos);
        if (ReloadsWhenChanged(c.path) && c.diskTime > c.bufferTime) {
            EXPECT_EQ(h.doc.GetBuffer()->fileTime, c.diskTime);
        }
    }
}

TEST(OpenAtLine, NothingFoundIs256) {
    Host h;
    h.found = false;
    EXPECT_EQ(OpenAtLine(h, "/w/b.plg", 3), kOpenAtLineFailed);
    EXPECT_EQ(h.log, " find:3");
}

} // namespace
} // namespace q3v::ide::app
