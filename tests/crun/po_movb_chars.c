/* Byte moves on chars: copies between locals, register variables, globals and short-direct
   bytes, load-operate-store on short-direct bytes, one-bit sets and clears through
   pointers, constants one apart stored in a row, a char compared several times and
   reloaded, signed char compares, bytes stored and read back through a pointer to them,
   bytes and words reloaded after their compares. */
/* crun settings: default, a12+pn, a12+qh, a12+qh+ql4, a12+qh+pn, d16+ql4, smdefault */
sreg unsigned char sflags = 0x10;
sreg char sc = 7;
unsigned char gbytes[4] = {1, 2, 3, 4};
unsigned char r_copy[6];
unsigned char r_ops[6];
unsigned char r_bits[4];
unsigned char r_consts[6];
int r_cmp[4];
int r_signed[4];
unsigned char gx, gy;
unsigned char r_reload[4];
int r_wreload[3];

/* A byte stored, then read back through a pointer to it; a byte compared and reloaded. */
static void reloads(unsigned char v, int w)
{
    gx = v;
    gx |= 0x20;
    gy = v + 1;
    gy &= 0xF0;
    r_reload[0] = gx;
    r_reload[1] = gy;
    if (v > 3) r_reload[2] = v;
    if (v != 9) r_reload[3] = v;
    if (w < 100) r_wreload[0] = w;
    if (w >= -5) r_wreload[1] = w;
    r_wreload[2] = w > 0 ? w : -w;
}

static unsigned char pick(unsigned char v)
{
    if (v == 1) return 10;
    if (v == 2) return 20;
    if (v == 3) return 30;
    return v;
}

static int classify(signed char v)
{
    int n = 0;
    if (v < 0) n += 1;
    if (v < -100) n += 2;
    if (v > 100) n += 4;
    return n + v;
}

static unsigned char through_register(unsigned char v)
{
    register unsigned char rc;
    rc = v;
    r_copy[2] = rc;
    sc = rc;
    return rc;
}

void main(void)
{
    unsigned char a, b;
    unsigned char *p = &gbytes[1];
    char local[3];

    a = gbytes[0];
    b = a;
    local[0] = b;
    local[1] = local[0];
    r_copy[0] = a;
    r_copy[1] = b;
    r_copy[3] = local[1];
    r_copy[4] = sc;
    r_copy[5] = through_register(local[1]);

    sflags |= 4;
    r_ops[0] = sflags;
    sflags &= 0xFE;
    sflags ^= 0x80;
    r_ops[1] = sflags;
    sflags += 3;
    r_ops[2] = sflags;
    sflags -= 0x20;
    r_ops[3] = sflags;
    sc |= 0x40;
    r_ops[4] = sc;
    sc -= 70;
    r_ops[5] = sc;

    *p |= 0x80;
    p[1] &= ~1;
    *p |= 4;
    r_bits[0] = gbytes[1];
    r_bits[1] = gbytes[2];
    *p &= ~0x80;
    r_bits[2] = *p;
    gbytes[3] |= 0x10;
    r_bits[3] = gbytes[3];

    r_consts[0] = 5;
    r_consts[1] = 6;
    r_consts[2] = 5;
    r_consts[3] = 4;
    r_consts[4] = 0;
    r_consts[5] = 0xFF;

    r_cmp[0] = pick(gbytes[0]);
    r_cmp[1] = pick(2);
    r_cmp[2] = pick(3);
    r_cmp[3] = pick(9);

    reloads(0x17, -5);

    r_signed[0] = classify(-101);
    r_signed[1] = classify(-5);
    r_signed[2] = classify(101);
    r_signed[3] = classify(7);
}
/* expect r_copy: unsigned char[6] = {1, 1, 1, 1, 7, 1} */
/* expect r_ops: unsigned char[6] = {0x14, 0x94, 0x97, 0x77, 0x41, 0xFB} */
/* expect r_bits: unsigned char[4] = {0x86, 2, 6, 0x14} */
/* expect r_consts: unsigned char[6] = {5, 6, 5, 4, 0, 0xFF} */
/* expect r_cmp: int[4] = {10, 20, 30, 9} */
/* expect r_signed: int[4] = {-98, -4, 105, 7} */
/* expect r_reload: unsigned char[4] = {0x37, 0x10, 0x17, 0x17} */
/* expect r_wreload: int[3] = {-5, -5, 5} */
/* expect gx: unsigned char = 0x37 */
/* expect gbytes: unsigned char[4] = {1, 6, 2, 0x14} */
/* expect sflags: unsigned char = 0x77 */
/* expect sc: char = -5 */
