/* A typedef name opening a later block's declarations after a function whose prototype
   parameter names a structure tag (struct S *q) and whose body holds an empty block: the
   tag, followed by no member list, must not take the function's braces for its body
   (E0711, E0301 before). Also after a parameter of a union tag, and in the same function. */
/* crun settings: default, a12+nc, smdefault */
typedef int T;
typedef char C;
struct S { int a; };
union U { int b; char c; };
int g, g2, g3, g4;
char gc;
/* expect g: int = 1 */
/* expect g2: int = 2 */
/* expect g3: int = 3 */
/* expect g4: int = 9 */
/* expect gc: char = 'k' */

void h(struct S *q) { { } }
void h2(struct S *q) { { } { T w; w = 2; g2 = w; } }
struct S *h3(struct S *q, union U *u) { { } { C k; k = 'k'; gc = k; } return q; }

void main(void)
{
    struct S s;
    { T v; v = 1; g = v; }
    h(&s);
    h2(&s);
    { T z; z = 3; g3 = z; }
    s.a = 9;
    g4 = h3(&s, 0)->a;
}
