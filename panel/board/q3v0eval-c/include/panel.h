#ifndef _PANEL_H_
#define _PANEL_H_

#include "config.h"
#include "macros.h"

