// A project tree for tests: every call becomes one line of `calls`.
#pragma once

#include "ide/project/project_tree_events.h"

#include <string>
#include <vector>

namespace q3v::ide::testing {

// Turns each tree event into text through Add, which writes the event's name and then its
// arguments, parted by blanks. All events share one list, so a test can compare the complete
// sequence, including the order between different kinds of event. No tree is kept behind it:
// removing a node that was never added is recorded like any other call.
class RecordingTree : public ProjectTreeEvents {
  public:
    // The index is made into text first because Text has no overload for int: an int would convert
    // to bool, and index 3 would be recorded as "1".
    void AddProjectNode(int i, bool v) override { Add("AddProjectNode", std::to_string(i), v); }
    void RemoveProjectNode(std::string_view g, std::string_view p) override {
        Add("RemoveProjectNode", g, p);
    }
    void DeleteSystemNode(std::string_view g) override { Add("DeleteSystemNode", g); }
    void RenameSystemNode(std::string_view a, std::string_view b) override {
        Add("RenameSystemNode", a, b);
    }
    void RenameProjectNode(std::string_view p, std::string_view t) override {
        Add("RenameProjectNode", p, t);
    }
    void RemoveSourceNode(std::string_view p, std::string_view s, bool f) override {
        Add("RemoveSourceNode", p, s, f);
    }
    void RemoveIncludeNode(std::string_view p, std::string_view i) override {
        Add("RemoveIncludeNode", p, i);
    }
    void RemoveReferrerNode(std::string_view p, std::string_view i, std::string_view r) override {
        Add("RemoveReferrerNode", p, i, r);
    }
    void UpdateFileNodes(std::string_view s) override { Add("UpdateFileNodes", s); }
    void MarkCurProject(bool c) override { Add("MarkCurProject", c); }
    void UpdateSelInActiveProject() override { Add("UpdateSelInActiveProject"); }
    void SelectCurProjectNode() override { Add("SelectCurProjectNode"); }
    void NotifyViewOwnOptionItems() override { Add("NotifyViewOwnOptionItems"); }
    void RefreshRelatedNodes() override { Add("RefreshRelatedNodes"); }
    void UpdateCurProjectIncludes() override { Add("UpdateCurProjectIncludes"); }
    void NotifyViewOwnOptionMarks() override { Add("NotifyViewOwnOptionMarks"); }
    void UpdateRelatedFileItems() override { Add("UpdateRelatedFileItems"); }
    void AddOsFileNode(std::string_view p, std::string_view f, bool i) override {
        Add("AddOsFileNode", p, f, i);
    }
    void RemoveOsFileNode(std::string_view p, std::string_view f, bool i) override {
        Add("RemoveOsFileNode", p, f, i);
    }
    void UnmarkOsFileNode(std::string_view p, std::string_view f) override {
        Add("UnmarkOsFileNode", p, f);
    }

    // Grows with each event and is not cleared here.
    std::vector<std::string> calls;

  private:
    static std::string Text(std::string_view s) { return std::string(s); }
    // A bare char pointer would also land in this overload, since its conversion to bool outranks
    // the one to a string type; pass such text as a string_view.
    static std::string Text(bool b) { return b ? "1" : "0"; }
    static std::string Text(const std::string& s) { return s; }
    // The fold appends the arguments from left to right, so "demo", "a.c" and false under
    // AddOsFileNode give "AddOsFileNode demo a.c 0". With no arguments the line is the name alone.
    template <typename... A> void Add(const char* name, const A&... args) {
        std::string line = name;
        ((line += " " + Text(args)), ...);
        calls.push_back(line);
    }
};

} // namespace q3v::ide::testing
