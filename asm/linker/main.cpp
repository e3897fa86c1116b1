// lkq3v0: the linker.
#include "asm/linker/linker.h"

int main(int argc, char** argv) {
    return q3v::link::run_linker(argc, argv);
}
