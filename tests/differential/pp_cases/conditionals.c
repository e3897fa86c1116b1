/* Picks branches by macro arithmetic, defined tests and character constants; with A as 2 and B as
   3, A > B fails and the second test rests on defined B. */
#define A 2
#define B 3
#if A * B == 6 && !defined(C)
yes1
#else
no1
#endif
#if (A > B) || defined B
yes2
#endif
#if -1 < 0u
wrong
#else
unsigned_compare
#endif
#if 1 ? 0 : 1
wrong
#elif 0 ? 1 : 2
ternary
#endif
#if 'a' == 97 && '\n' == 10 && 0x10 == 16 && 010 == 8
chars
#endif
#if (2 + 3) * 4 - 6 / 2 % 4 == 17 && (1 << 4) == 16 && (-16 >> 2) == -4
arith
#endif
#ifdef UNDEFINED
# if 1
nested_skipped
# endif
#elif A == 2
elif_taken
#endif
#ifndef A
#else
else_taken
#endif
#undef A
#ifdef A
wrong
#endif
