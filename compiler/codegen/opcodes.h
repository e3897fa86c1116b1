// The opcode and mode names live with the code both generators share.
#pragma once

#include "compiler/codegen/shared/opcodes.h"
