// q3vrec: the test harness of the compiler passes. It runs the real passes on a real source
// and prints what they leave in the record files as stable text.
//
//   q3vrec VERB [ARGUMENTS]
//
// Exit codes: those of the compiler run (0, 1 errors, 2 aborted); 3 for a harness usage error.
#include "tools/q3vrec/verbs.h"

#include <cstdio>
#include <cstring>

namespace {

using q3v::q3vrec::Verb;

struct VerbEntry {
    const char* name;
    Verb run;
    const char* usage;
};

const VerbEntry kVerbs[] = {
    {"c", q3v::q3vrec::verb_c,
     "c [--to PASS] [--all-macros] [--positions] [--occupy NN] [--tokens|--text [--records]]\n"
     "          [--no-dump] [driver options] FILE.c"},
    {"build", q3v::q3vrec::verb_build, "build TEXT -o DIR/BASE"},
    {"dump", q3v::q3vrec::verb_dump, "dump DIR/BASE"},
    {"run", q3v::q3vrec::verb_run,
     "run PASS DIR/BASE [-O OBJECT] [--set FIELD=VALUE]... [--print-30]"},
};

int usage() {
    std::fprintf(stderr, "usage: q3vrec VERB [ARGUMENTS]\n");
    for (const VerbEntry& v : kVerbs)
        std::fprintf(stderr, "  q3vrec %s\n", v.usage);
    return 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const VerbEntry& v : kVerbs)
        if (std::strcmp(argv[1], v.name) == 0) return v.run(argc - 2, argv + 2);
    std::fprintf(stderr, "q3vrec: unknown verb '%s'\n", argv[1]);
    return usage();
}
