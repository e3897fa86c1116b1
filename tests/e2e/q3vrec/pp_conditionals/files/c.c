#define X 3
#if 0
#if 1
skipped1
#elif 1
skipped2
#else
skipped3
#endif
$ @ #bogus
#else
compiled_else
#endif
#if 0
a
#elif X > 2
elif_taken
#elif 1
not_this
#else
nor_this
#endif
#ifdef X
ifdef_X
#endif
#ifndef X
no
#else
ifndef_else
#endif
#if 1
one
#else
two
#else
three
#elif 1
four
#endif
#endif
#if 1
open_at_end
#endif extra text
#ifdef 9
#endif
#if 0
/* unclosed comment in a skipped group
