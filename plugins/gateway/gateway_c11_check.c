/* Builds as strict C11 and walks a chain the way the environment does: the first block is
 * the caller's, the plug-in callocs the others and the caller frees them. */
#include "plugins/gateway/gateway.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int plugin_fill(QvNameBlock* first, const char* const* names, int n) {
    QvNameBlock* at = first;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            at->next = calloc(1, sizeof *at->next);
            if (!at->next)
                return -1;
            at = at->next;
        }
        strncpy(at->name, names[i], sizeof at->name - 1);
    }
    return 0;
}

int main(void) {
    static const char* const names[] = {"Debug Build", "Release Build", "Trace"};
    QvNameBlock first;
    memset(&first, 0, sizeof first);
    if (plugin_fill(&first, names, 3) != 0)
        return 1;
    int count = 0;
    int bad = 0;
    for (QvNameBlock* b = &first; b; ++count) {
        QvNameBlock* next = b->next;
        if (count >= 3 || strcmp(b->name, names[count]) != 0)
            bad = 1;
        if (b != &first)
            free(b);
        b = next;
    }
    if (bad || count != 3) {
        fprintf(stderr, "chain walk gave %d blocks\n", count);
        return 1;
    }
    QvMenuEntry entry;
    memset(&entry, 0, sizeof entry);
    entry.command = 1000;
    entry.hostCommand = 33000;
    if (entry.command != 1000 || QV_GATEWAY_ABI < 1 || QV_LAST_CODE != 25)
        return 1;
    return 0;
}
