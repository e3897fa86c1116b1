// What libdivovuze.so exports besides the two C entry points.
#pragma once

#define Q3V_TOOLLINK_API __attribute__((visibility("default")))
