// What libq3vuicore.so exports.
#pragma once

#define Q3V_UICORE_API __attribute__((visibility("default")))
