/*
 * Checks the Ime bridge through a Recorder, which turns each view callback into a short log line.
 * Since the whole log is compared, the tests fix the order of the calls as well as their content.
 * Input is tested for composition state, and the static Text for single characters.
 */
#include "ui/core/ime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::ui {
namespace {

struct Recorder : ViewHandler {
    std::vector<std::string> log;
    void OnChar(unsigned byte, unsigned) override {
        char buf[16];
        // Two hex digits per byte, so the split of a double-byte character into lead and trail is
        // visible in the log.
        snprintf(buf, sizeof buf, "char %02X", byte);
        log.push_back(buf);
    }
    void OnCharUnmappable() override { log.push_back("beep"); }
    void OnImeStartComposition() override { log.push_back("start"); }
    void OnImeEndComposition() override { log.push_back("end"); }
};

using Log = std::vector<std::string>;

TEST(Ime, CommitOfJapaneseGivesLeadThenTrailBytes) {
    Recorder view;
    Ime ime;
    ime.Input(view, u"にほんご", u"");
    // A changed pre-edit during a composition must log nothing; only the first one gives "start".
    ime.Input(view, u"日本語", u"");
    ime.Input(view, u"", u"日本語");
    EXPECT_EQ(view.log, (Log{"start", "char 93", "char FA", "char 96", "char 7B", "char 8C", "char EA", "end"}));
    EXPECT_FALSE(ime.Composing());
}

TEST(Ime, CompositionStartsOnceAndEndsOnCommitOrEmptyPreedit) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::u16string, std::u16string>> events; // pre-edit, commit
        Log want;
    };
    // The third case has a commit and a pre-edit in one event: the committed "A" (41) and "end"
    // must come before the second "start".
    const Case cases[] = {
        {"empty pre-edit ends", {{u"a", u""}, {u"ab", u""}, {u"", u""}}, {"start", "end"}},
        {"commit without composition", {{u"", u"a"}}, {"char 61"}},
        {"commit then new pre-edit", {{u"k", u""}, {u"s", u"A"}}, {"start", "char 41", "end", "start"}},
        {"empty event does nothing", {{u"", u""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder view;
        Ime ime;
        for (const auto& [pre, commit] : c.events) ime.Input(view, pre, commit);
        EXPECT_EQ(view.log, c.want);
    }
}

// The neighbours of a lone surrogate must still arrive, so one bad unit costs one beep and no
// other text. Half-width katakana is the counter-example: outside ASCII, yet a single CP932 byte.
TEST(Ime, CharactersWithoutCp932FormBeepAndInsertNothing) {
    const struct {
        const char* name;
        std::u16string text;
        Log want;
    } cases[] = {
        {"emoji", u"\U0001F600", {"beep"}},
        {"lone high surrogate", std::u16string{u'a', char16_t(0xD83D), u'b'}, {"char 61", "beep", "char 62"}},
        {"lone low surrogate at end", std::u16string{char16_t(0xDE00)}, {"beep"}},
        {"half-width katakana", u"ｱ", {"char B1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder view;
        Ime::Text(view, c.text);
        EXPECT_EQ(view.log, c.want);
    }
}

} // namespace
} // namespace q3v::ui
