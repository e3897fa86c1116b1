/* Static model with -zm: automatic structures and arrays placed in the work or common area
   (their offset word is the area's location code). An element of an array member, or of an
   array, at a constant index, and members reached through the structure's address, name
   the byte of the area the object holds, not the location code counted twice. */
/* crun settings: a12+sm+zm, a12+sm4+zm2, a12+sm16+zm, a12+sm+zm+asm, a12+sm+zm+nq, smoptions+zm, a12, d16 */
struct T { char name[3]; int v; };
char r_n0, r_n1, r_n2, r_a1, r_p1;
int r_v, r_pv;

void main(void)
{
    struct T t;
    char a[2];
    t.name[0] = 'x';
    t.name[1] = 'y';
    t.name[2] = 'z';
    t.v = 0x1234;
    a[0] = 3;
    a[1] = 4;
    r_n0 = t.name[0];
    r_n1 = t.name[1];
    r_n2 = t.name[2];
    r_v = t.v;
    r_a1 = a[1] + a[0];
    (&t)->name[1] += 1;
    r_p1 = (&t)->name[1];
    r_pv = (&t)->v + 1;
}
/* expect r_n0: char = 'x' */
/* expect r_n1: char = 'y' */
/* expect r_n2: char = 'z' */
/* expect r_v: int = 0x1234 */
/* expect r_a1: char = 7 */
/* expect r_p1: char = 'z' */
/* expect r_pv: int = 0x1235 */
