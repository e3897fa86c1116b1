/* the preprocess list's sample: one line of each kind */
#define N 10
#define F(a, b) a + b
#define S(x) #x
#define J(a, b) a##b
#define X X + 1
#define G() 5
int x = N; /* a comment */
int y = F(1, 2);
char *s = S("hi\n" there);
/* J pastes v and w into the one name vw, and X expands once, to X + 1. */
int J(v, w) = X;
/* G() becomes 5, but the bare G stays, since a function-like macro needs its parenthesis. */
int g = G() + G;
long joined = 1 + \
    2;
#if 0
int dead;
#else
int live;
#endif
#if N > 5 && defined(F) && !defined GONE
/* Kept, because N is 10, F is defined and GONE is not. */
int big;
#endif
#ifdef FROM_CMD
int cmd = FROM_CMD;
#endif
#include "a.h"
#include <defs.h>
#include "missing.h"
abcde	int tab;
char *where = __FILE__;
int line = __LINE__;
#line 100 "moved.c"
int after = __LINE__;
char *now = __DATE__ " " __TIME__;
int chip = __Q3V0A12_;
char *long_line = "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789";
