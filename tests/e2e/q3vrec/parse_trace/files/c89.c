/* Valid C89 reaching the productions of the grammar. Typedef names are declared but not
   used: a name becomes a type name once the declaration routines record typedefs. */
typedef unsigned char byte;
typedef int (*handler)(int, char *);
extern int counter;
static const volatile int flags = 3;
struct point;
/* The unnamed two-bit field only pads, and next can refer to the struct before it is complete. */
struct point { int x, y; struct point *next; unsigned bits : 3; unsigned : 2; };
union number { int i; long l; float f; };
struct { short s; signed char c; } anonymous;
/* RED is 0 and BLUE follows GREEN as 6. */
enum color { RED, GREEN = 5, BLUE };
enum { ONE = 1 } one;
enum color paint;
double scale;
/* The trailing comma adds no element. */
int table[4] = { 1, 2, 3, };
int grid[2][2] = { { 1, 2 }, { 3, 4 } };
/* Adjacent strings join into "abcd", so text takes five bytes with the terminator. */
char text[] = "ab" "cd";
int (*pointer_to_array)[3];
/* The stars and const belong to p alone; q is a plain int. */
int *const *p, q = 1;
int * const volatile cvp;
int **pp2;
/* C89 lets the storage class follow the type. */
int static late_static;
int const late_const;
int (paren_name);
union { int a; char b; } u;
struct { const int c; int const d; } qualified_members;
/* Function and array parameters are adjusted to pointers here. */
int takes(int (), int ([3]), int (*)[], int (*)());
float fl = 1.5f;
int ch = 'a';
/* Without a return type the function returns int. */
nospec(a) int a; { return a; }
nospec2() { return nospec(0); }
/* Takes an int and a handler and returns a handler pointer, the shape of the C library's signal. */
void (*signal_like(int, void (*)(int)))(int);
int count(const char *s, ...);
int old_style(a, b)
int a;
char *b;
{
    return a + *b;
}
int prototype(int, char *[], int (*)(void), int (*[2])(), long[]);
unsigned char convert(int (*h)(int, char *))
{
    register int i;
    int j = 0, k;
    struct point pt, *pp = &pt;
    i = sizeof(struct point) + sizeof pt + sizeof(int *) + sizeof(int[2]) + sizeof(char (*)[3]);
    pp->x = pt.y;
    pt.next = (struct point *)0;
    j += i; j -= 1; j *= 2; j /= 3; j %= 4; j <<= 1; j >>= 1; j &= 7; j ^= 2; j |= 1;
    k = i ? j : -i;
    k = ~i + !j - +i * i / 2 % 3;
    /* Shifts bind first, then the relational operators, then == and !=, each level grouping from
       the left. */
    k = (i << 1) >> 2 < 3 > 4 <= 5 >= 6 == 7 != 8;
    /* Binding loosens in the order &, ^, |, && and ||. */
    k = i & j ^ k | 1 && j || !k;
    k = i++ + j-- - ++i - --j;
    k = table[1] + h(i, (char *)0) + convert(h);
    /* The comma expression yields j. */
    k = (i, j);
    k = nospec2();
    if (i) k = 1;
    if (j) k = 2; else k = 3;
    /* The else belongs to the nearer if, the one that tests j. */
    if (i) if (j) k = 4; else k = 5;
    switch (k) {
    case 1: k = 0; break;
    case 2: { continue_label: k = 1; } break;
    default: k = 2;
    }
    while (i) i--;
    do { i++; } while (i < 10);
    for (;;) break;
    for (i = 0;;) break;
    for (; i < 3;) i++;
    for (;; i++) break;
    for (i = 0; i < 3;) i++;
    for (i = 0;; i++) break;
    for (; i < 3; i++) continue;
    for (i = 0; i < 3; i++) ;
    goto done;
done:
    {}
    { int inner; inner = 1; }
    { int only_declared; }
    return (unsigned char)k;
}
void nothing(void) {}
/* The return type defaults to int, though this return gives no value. */
int implicit() { auto int a; return; }
int implicit_result(void);
