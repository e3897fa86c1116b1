/*
 * Checks that an output naming one of the inputs is reported whichever is noted first. Each case
 * runs in both orders against the process-wide record, using a hard link, a symlink and a
 * roundabout path as other names for one file.
 */
#include "platform/run_files.h"

#include "platform/paths.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;

struct Names {
    std::string input, other, hard, soft, dotted, fresh;
};

Names make_names(ScratchDir& d) {
    Names n;
    n.input = d.write("in.asm", "x");
    n.other = d.write("other.asm", "y");
    n.hard = d / "hard";
    n.soft = d / "soft";
    EXPECT_EQ(link(n.input.c_str(), n.hard.c_str()), 0);
    EXPECT_EQ(symlink(n.input.c_str(), n.soft.c_str()), 0);
    // Leaves the scratch folder and enters it again by name, so the text differs while the file is
    // the same.
    n.dotted = d.path() + "/../" + std::string(split_path(d.path()).name) + "/in.asm";
    n.fresh = d / "new.rel";
    return n;
}

// Whichever of the two names is noted second finds the clash, by identity.
TEST(RunFiles, ClashFoundInEitherOrder) {
    ScratchDir d;
    const Names n = make_names(d);
    struct Case {
        std::string output;
        bool clash;
    };
    const Case cases[] = {
        {n.input, true},  {n.hard, true},   {n.soft, true},
        {n.dotted, true}, {n.fresh, false}, {"NUL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        // The record outlives a case, so it is cleared before each order.
        forget_run_files();
        EXPECT_FALSE(note_input(n.other));
        EXPECT_FALSE(note_input(n.input));
        EXPECT_EQ(note_output(c.output).value_or(""), c.clash ? n.input : "");
        EXPECT_EQ(input_at(c.output).has_value(), c.clash);

        forget_run_files();
        EXPECT_FALSE(note_output(c.output));
        EXPECT_FALSE(note_input(n.other));
        // The answer is the other side's spelling: for the hard link, this order returns the
        // link's path, not in.asm.
        EXPECT_EQ(note_input(n.input).value_or(""), c.clash ? c.output : "");
    }
    forget_run_files();
    EXPECT_FALSE(input_at(n.input));
}

} // namespace
} // namespace q3v::platform
