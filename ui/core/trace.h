// The environment's trace lines (" CWorkSpace::AddMemo() entered"): kept in the code where
// the handlers are, compiled to nothing.
#pragma once

#define Q3V_TRACE(text) ((void)sizeof(text))
