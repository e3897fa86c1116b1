; include lines of a structured-assembler source
$INCLUDE(a.inc)
  $include ( inc/d.inc )
$IC(b c.inc)
	#include "e.h"
#IC "a.inc"
/* $IC(d.inc) */
/* a comment
$INCLUDE(d.inc)
*/ $IC(d.inc)
$IC($x.inc)
$IC(/nonexistent/none.inc)
$IC()
$IC(unclosed
	if (A == #1)
	endif
