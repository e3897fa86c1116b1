/* Definitions the completion offers, and braces it must pass over. */
#include "io.h"

int main(void) {
    if (ready()) {
        while (busy(1)) {
        }
    }
    switch (mode) {
    }
    return 0;
}

static int
counter_step(int by,
             unsigned char *p)
{
    char *s = "{ not a body }";
    char c = '{';
    /* int fake(void) { */
    // int fake2(void) {
    return by;
}

unsigned long ticks(void) { return 0; }

void isr_timer(void) {
}

char *name_of(int id) {
    return 0;
}

int table[] = { 1, 2, 3 };

int wide(int ˆê) {
}
