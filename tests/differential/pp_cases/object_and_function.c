/* Exercises nested, self-referring and comma-bearing macro expansion. */
#define ONE 1
#define TWO ONE + ONE
#define SQ(x) ((x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define CALL(f, x) f(x)
#define EMPTY
#define PAREN (
/* TWO has no parentheses, so this reads 1 + 1 * ((1 + 1) * (1 + 1)) + 2, which is 7. */
int a = TWO * SQ(TWO) + MAX(ONE, 2);
int b = CALL(SQ, 3 + 4) EMPTY;
int c = SQ(SQ(2));
#define f(a) a*g
#define g(a) f(a)
int d = f(2)(9);
#define h(x) [x]
/* A function-like macro name may be separated from its parenthesis by a newline, so the last h
   still expands; the first, before a semicolon, does not. */
int h; int e = h (1) + h
(2);
#define M 1,2
#define F(x) <x>
F(M) F((a, b)) F("a,b") F(',')
