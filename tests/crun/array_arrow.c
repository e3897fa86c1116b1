/* -> applied to an array of structures and to the array plus a constant: the member is read
   from (and stored into) the element, not taken as the array's address; a global array, a
   short-direct one and an automatic one (in the static model also in the work or common
   area under -ZM and -ZM2), byte and word members.
   Runs in both models. */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm+nq, d16+sm, b48+sm, a12+sm+asm, a12+sm+zm, a12+sm4+zm2, a12+sm16+zm+asm, a12+sm+zm+nq, a12, d16, a12+nq */
struct pair { int lo; char tag; };
struct pair ap[3] = {{1, 'a'}, {300, 'b'}, {-5, 'c'}};
sreg struct pair sp[2] = {{7, 'x'}, {-700, 'y'}};
int r_w[4], r_l[2];
char r_t[4];

void locals(void)
{
    struct pair la[2];
    la->lo = 41;
    (la + 1)->lo = -42;
    (la + 1)->tag = 'q';
    r_l[0] = la->lo;
    r_l[1] = (la + 1)->lo;
    r_t[3] = (la + 1)->tag;
}

void main(void)
{
    r_w[0] = ap->lo;
    r_w[1] = (ap + 1)->lo;
    r_t[0] = (ap + 2)->tag;
    (ap + 2)->lo = 1234;
    ap->tag = 'z';
    r_w[2] = sp->lo;
    r_w[3] = (sp + 1)->lo;
    r_t[1] = (sp + 1)->tag;
    r_t[2] = (1 + ap)->tag;
    locals();
}
/* expect r_w: int[4] = {1, 300, 7, -700} */
/* expect r_l: int[2] = {41, -42} */
/* expect r_t: char[4] = {'c', 'y', 'b', 'q'} */
/* expect ap: {int, char, char, int, char, char, int, char, char} = 1, 'z', 0, 300, 'b', 0, 1234, 'c', 0 */
