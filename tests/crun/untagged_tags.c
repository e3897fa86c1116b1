/* Structures, unions and enumerations without a tag: the compiler names such tags itself,
   and the debug information of both routes (object and assembler source) carries them. */
/* crun settings: default, a12+sm+asm, d16+asm+nq */

struct { unsigned f : 12; unsigned g : 3; } gs;
union { char c[2]; int w; } gu;
enum { RED = 3, GREEN, BLUE = 10 } ge;
struct { struct { char a; int b; } in; char tail; } nest;

/* expect r1: unsigned = 0xFFB */
unsigned r1;
/* expect r2: unsigned = 6 */
unsigned r2;
/* expect r3: int = 0x0201 */
int r3;
/* expect r4: int = 14 */
int r4;
/* expect r5: int = 10000 + 7 */
int r5;

int main(void) {
    gs.f = -5; /* 0FFFBH in twelve bits */
    gs.g = 14; /* 14 in three bits is 6 */
    r1 = gs.f;
    r2 = gs.g;
    gu.c[0] = 1;
    gu.c[1] = 2;
    r3 = gu.w;
    ge = GREEN;
    r4 = ge + BLUE;
    nest.in.a = 7;
    nest.in.b = 10000;
    nest.tail = 1;
    r5 = nest.in.b + nest.in.a;
    return 0;
}
