/* A ?: that chooses between two structures gives the address of one; with every pair busy
   or saved around it (a product's left side, a call's result, the other operand of ^) the
   address waits in an argument word until the pairs are restored. A member of the chosen
   structure is then read through that address, not from the argument word itself. Cut down
   from a random structure program. */
/* crun settings: default, a12+nq, a12+nc, a12+qx1, d16+nc, a12+asm+nc, smdefault */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gs[3] = {{{(-1), (-28195), (-1)}, 15472u, (char)0, {(unsigned char)182, (unsigned char)74, (unsigned char)255}}, {{31421, 32767, (-1)}, 42178u, (char)-1, {(unsigned char)255, (unsigned char)193, (unsigned char)127}}, {{0, 6758, (-1)}, 55561u, (char)41, {(unsigned char)134, (unsigned char)71, (unsigned char)1}}};
struct S *gq = &gs[1];
int gm[3][4] = {{32767, 715, (-24851), (-18382)}, {128, 255, (-5418), 13756}, {(-4560), (-20923), 127, (-26395)}};
struct S xa[2], xb, ya[2], yb;
char r2;
unsigned usum_p(const struct S *s) { unsigned t = s->u; t += s->tag; t += s->v[0]; t -= s->v[1]; t += s->v[2] * 3u; t ^= s->b[0]; t += s->b[1] << 4; return t; }
void main(void) {
    struct S la[2] = {{{(-1), (-15416), (-4914)}, 50964u, (char)2, {(unsigned char)0, (unsigned char)97, (unsigned char)247}}, {{(-32767 - 1), 21139, 0}, 0u, (char)-12, {(unsigned char)86, (unsigned char)0, (unsigned char)136}}};
    int ib = 1;
    r2 = ((((char)-85 - la[0].tag) ^ (-gs[0].u)) * ((la[0].tag - (char)-86) ^ (((ib == 0) ? gs[2] : la[0]).tag <= usum_p(&gs[2]))));
}
/* expect r2: char = -47 */
