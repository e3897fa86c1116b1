// What libq3vui.so exports.
#pragma once

#define Q3V_UI_API __attribute__((visibility("default")))
