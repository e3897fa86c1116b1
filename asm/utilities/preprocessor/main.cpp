// stq3v0: the structured-assembler preprocessor.
#include "asm/utilities/preprocessor/preprocessor.h"

int main(int argc, char** argv) {
    return q3v::stq3v0::run(argc, argv);
}
