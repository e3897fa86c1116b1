// What libq3vui.so exports from its frame, bar and view classes.
#pragma once

#ifndef Q3V_UI_API
#define Q3V_UI_API __attribute__((visibility("default")))
#endif
