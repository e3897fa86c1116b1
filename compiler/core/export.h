// Visibility of the support library's interface: the library is built with hidden
// visibility, so only what carries this mark is reachable from the pass libraries.
#pragma once

#define Q3V_CORE_API __attribute__((visibility("default")))
