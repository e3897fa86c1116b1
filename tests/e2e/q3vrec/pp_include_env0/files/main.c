/*
 * Two angle-bracket includes, then a marker word that shows whether processing went on past them.
 */
#include <envonly.h>
#include <notthere.h>
end
