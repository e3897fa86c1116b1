/* Runs macro expansion through self-reference, mutual recursion, argument lists, # and ##, and
   then through malformed, repeated and very long definitions. The bare lines between the
   directives are the uses, and their expansion is the result. Definitions stay in force from one
   step to the next, so the order matters: ID, STR and CAT are applied to M, which is defined
   before them and holds a comma. X keeps its definition until the #undef just before the end, so
   the last X comes out as plain text. */
#define X X+1
/* Gives X+1: a macro's name inside its own replacement is not expanded again, or this would never
   end. A and B below stop by the same rule, A going to B and back to A. Further down, STR(M) gives
   "M" because # takes its argument unexpanded, whereas XSTR(M) expands M first and so hands STR
   two arguments, 1 and 2. */
X
#define A B
#define B A
A B
#define f(a) a*g
#define g(a) f(a)
f(2)(9)
#define h(x) [x]
h ; h (1)
#define M 1,2
#define F(x) <x>
F(M)
#define ID(x) x
#define STR(x) #x
#define XSTR(x) STR(x)
ID(M) STR(M) XSTR(M)
STR("q\"s\\" 'c' '\'')
STR(  a   b  /* c */  d  )
#define CAT(a, b) a ## b
#define CAT2(a,b) a##b
CAT(x, y) CAT2(1, 2) CAT(M, M) CAT(ID, (3))
#define BAD(x) #y
[BAD(1)]
#define E1 same
#define E1 same
#define __LINE__ 5
#undef __FILE__
#undef 9x
#define P(a,a) a
#define Q(1) x
#define R(a
#define S(a) a
S(1,2) S()
#define T() t
T(1) T()
#define
#define 9bad 1
#define LONGARGS(a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12,a13,a14,a15,a16,a17,a18,a19,a20,a21,a22,a23,a24,a25,a26,a27,a28,a29,a30,a31,a32) z
#define NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN n
#define BIG b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b 
#define LINES(a, b) a b
LINES(1,
2) __LINE__
#undef X
X
