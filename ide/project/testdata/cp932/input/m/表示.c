#include "表示.h"
