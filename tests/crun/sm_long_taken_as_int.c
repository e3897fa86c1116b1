/* The static model has no long: it takes long as int and unsigned long as unsigned int (one
   W0331 for the compilation) wherever the type is written: variables, arrays, structure
   members, typedefs, parameters, results, locals, casts and sizeof. Its arithmetic then wraps
   at 16 bits, a product cast to long keeps only its low word, a structure lays its long
   members out as words, and a store into a long writes two bytes, leaving its neighbour. */
/* crun settings: smdefault, a12+sm0, a12+sm16, a12+sm+qx1, d16+sm+nq, a12+sm+asm+nq */

typedef unsigned long u32;

long gl;
int guard = 0x1234;
unsigned long gul = 65535u;
unsigned long prod[4];
signed long int sli;
long unsigned int lui;
u32 tu = 65535u;
struct rec { char tag; long v; unsigned long u; } rec;
struct reci { char tag; int v; unsigned u; };
int sizes[4];
long scaled, summed;
unsigned long shifted;
long rec_v;
unsigned long rec_u;
int cmp[2];

long scale(long a, unsigned long b)
{
    long t = a * 3;
    return t - (long)b;
}

unsigned long shr(unsigned long v, int n)
{
    return v >> n;
}

void main(void)
{
    int i;
    unsigned x = 300;
    long acc = 0;

    gl = -1;
    gul = gul + 2;
    for (i = 0; i < 4; i++)
        prod[i] = (unsigned long)x * (i + 300);
    for (i = 0; i < 4; i++)
        acc += (long)prod[i];
    summed = acc;

    sli = -7;
    sli = sli / 2;
    lui = 0xFFFFu;
    lui = lui * lui;
    tu += 1;

    rec.tag = 7;
    rec.v = -300;
    rec.u = 0xFFFFu;
    rec.u++;
    rec_v = rec.v;
    rec_u = rec.u;

    sizes[0] = sizeof(long);
    sizes[1] = sizeof(u32);
    sizes[2] = sizeof(struct rec) == sizeof(struct reci);
    sizes[3] = sizeof prod;

    scaled = scale(1000, 40000u);
    shifted = shr(0xF000u, 4);
    cmp[0] = gl < 0;
    cmp[1] = lui > 0xFFFEu;
}

/* A long result under the static model is checked as the int it becomes (its low word). */
/* expect gl: long = -1 */
/* expect guard: int = 0x1234 */
/* expect gul: unsigned long = 1 */
/* expect prod: unsigned[4] = 24464, 24764, 25064, 25364 */
/* expect summed: int = 24464 + 24764 + 25064 + 25364 - 65536 */
/* expect sli: int = -3 */
/* expect lui: unsigned = 1 */
/* expect tu: unsigned = 0 */
/* expect rec_v: int = -300 */
/* expect rec_u: unsigned = 0 */
/* expect sizes: int[4] = 2, 2, 1, 8 */
/* expect scaled: int = 3000 + 25536 */
/* expect shifted: unsigned = 0x0F00 */
/* expect cmp: int[2] = 1, 0 */
