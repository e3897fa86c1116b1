#include "self.h"
after_self __LINE__ __FILE__
#include "other/sub.h"
#include <angle.h>
#include <sub2/a.h>
#include <order.h>
#include <envonly.h>
#include <regonly.h>
#define HNAME "local.h"
#include HNAME
#include "Foo.H"
#include "sub2\b.h"
#include "missing.h"
#include NOTAMACRO
#include "a.h>
#include <a.h"
#include
#include "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.h"
#include "local.h" trailing
last __LINE__
