; CR LF lines, a comment over lines and katakana
$INCLUDE(inc/d.inc)
/* $IC(a.inc)
   #include "b c.inc" */ $IC(b c.inc)
; ¶À¶Å
$IC(¶Å.inc)
#ic  "src/e.h"
