/* Plug-ins that break the loader's rules, for its tests: ODD_NO_GATEWAY exports no Gateway,
 * ODD_ABI answers another interface version, ODD_UNTERMINATED describes itself with texts
 * that fill their fields without a terminating zero, ODD_INIT_FAILS refuses code 0. */
#include "plugins/gateway/gateway.h"

#include <string.h>

#define EXPORT __attribute__((visibility("default")))

EXPORT int32_t GatewayAbiVersion(void) {
#ifdef ODD_ABI
    return QV_GATEWAY_ABI + 1;
#else
    return QV_GATEWAY_ABI;
#endif
}

#ifndef ODD_NO_GATEWAY
EXPORT int32_t Gateway(uint32_t code, QvToolContext* ctx, const void* in, void* out) {
    (void)ctx;
    (void)in;
    if (code == QV_GATEWAY_INIT) {
#ifdef ODD_INIT_FAILS
        return -1;
#else
        return 0;
#endif
    }
    if (code == QV_GET_TOOL_INFO && out) {
        QvToolDescription* d = (QvToolDescription*)out;
        d->buildTool = 1;
        d->one = 1;
#ifdef ODD_UNTERMINATED
        memset(d->extensions, 'x', sizeof d->extensions);
        memset(d->exePath, 'p', sizeof d->exePath);
        d->version = 0x7f7f7f7f; /* no zero behind the extension text either */
#else
        strcpy(d->extensions, "c");
        d->version = 0x520;
#endif
        return 0;
    }
    return 7; /* a mark that the call reached the plug-in */
}
#endif
