/*
 * Checks who receives an update and that both ends of the link agree when views join twice, move
 * or are destroyed. LoggingView appends what it receives to a log that the test's views share, so
 * one comparison covers content and order across views.
 */
#include "ui/core/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::ui {
namespace {

// Pointers compare by address, so a match means the same sender and object, not equal values.
struct Update {
    std::string view;
    View* sender;
    std::intptr_t hint;
    void* object;
    bool operator==(const Update&) const = default;
};

// Holds the log by reference: the log must outlive the view, which is why the tests declare it
// first.
class LoggingView : public View {
public:
    LoggingView(std::string name, std::vector<Update>& log) : name_(std::move(name)), log_(log) {}
    void OnUpdate(View* sender, std::intptr_t hint, void* object) override {
        log_.push_back({name_, sender, hint, object});
        // Runs after the entry is stored, so the log shows this call whatever the hook does to the
        // view list.
        if (on_update)
            on_update();
    }
    std::function<void()> on_update;

private:
    std::string name_;
    std::vector<Update>& log_;
};

TEST(Document, UpdateReachesEveryViewButTheSender) {
    std::vector<Update> log;
    Document doc;
    LoggingView a("a", log), b("b", log), c("c", log);
    for (View* v : {&a, &b, &c})
        doc.AddView(v);
    int object = 7;
    doc.UpdateAllViews(&b, 3, &object);
    EXPECT_EQ(log, (std::vector<Update>{{"a", &b, 3, &object}, {"c", &b, 3, &object}}));
    log.clear();
    doc.UpdateAllViews(nullptr); // from the document itself: every view
    EXPECT_EQ(log, (std::vector<Update>{{"a", nullptr, 0, nullptr},
                                        {"b", nullptr, 0, nullptr},
                                        {"c", nullptr, 0, nullptr}}));
    log.clear();
    LoggingView stranger("s", log); // a sender of another document still reaches all
    doc.UpdateAllViews(&stranger, 1);
    EXPECT_EQ(log.size(), 3u);
}

TEST(Document, ViewsLeavingDuringAnUpdateAreNotCalled) {
    std::vector<Update> log;
    Document doc;
    LoggingView a("a", log), b("b", log), c("c", log);
    for (View* v : {&a, &b, &c})
        doc.AddView(v);
    // The pass has already copied a, b and c when this runs. Then b is skipped because it left and
    // c because it is the sender, which leaves the one entry from a.
    a.on_update = [&] { doc.RemoveView(&b); };
    doc.UpdateAllViews(&c, 5);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].view, "a");
    EXPECT_EQ(doc.views(), (std::vector<View*>{&a, &c}));
}

TEST(Document, FirstViewAndMembership) {
    std::vector<Update> log;
    Document one, two;
    EXPECT_EQ(one.GetFirstView(), nullptr);
    auto a = std::make_unique<LoggingView>("a", log);
    LoggingView b("b", log);
    one.AddView(a.get());
    one.AddView(&b);
    one.AddView(&b); // twice is once
    EXPECT_EQ(one.views().size(), 2u);
    EXPECT_EQ(one.GetFirstView(), a.get());
    EXPECT_EQ(a->GetDocument(), &one);
    two.AddView(a.get()); // moves
    EXPECT_EQ(one.GetFirstView(), &b);
    EXPECT_EQ(a->GetDocument(), &two);
    a.reset(); // a view that goes leaves its document
    EXPECT_TRUE(two.views().empty());
    {
        Document brief;
        // Takes b out of `one`; the closing brace then destroys the document while its view lives
        // on.
        brief.AddView(&b);
    }
    EXPECT_EQ(b.GetDocument(), nullptr); // its document went
    // The base forwards to the overridden OnUpdate. No earlier step in this test sends an update,
    // so this is the log's single entry.
    b.OnInitialUpdate();
    EXPECT_EQ(log, (std::vector<Update>{{"b", nullptr, 0, nullptr}}));
}

} // namespace
} // namespace q3v::ui
