#ifndef _PANEL_H_
#define _PANEL_H_

#include "config.h"
#include "macros.h"

void panel_init0();
void panel(void);

#include "logic.h"
#include "digitalio.h"
#endif /*_PANEL_H_*/
