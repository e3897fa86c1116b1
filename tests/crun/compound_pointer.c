/* Every compound operator through a pointer to a char, an unsigned int and a long global,
   with variable sources (the destination read through the pointer, stored back through it). */
char cv = -77, cs = 5;
char cr0, cr1, cr2, cr3, cr4, cr5, cr6, cr7, cr8, cr9;
char *cp;
unsigned uv = 54321, us = 9;
unsigned ur0, ur1, ur2, ur3, ur4, ur5, ur6, ur7, ur8, ur9;
unsigned *up;
long lv = -123456, ls = 11;
long lr0, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9;
long *lp;
char sh = 3;

void main(void)
{
    cr0 = cv;
    cp = &cr0;
    *cp *= cs;
    cr1 = cv;
    cp = &cr1;
    *cp /= cs;
    cr2 = cv;
    cp = &cr2;
    *cp %= cs;
    cr3 = cv;
    cp = &cr3;
    *cp += cs;
    cr4 = cv;
    cp = &cr4;
    *cp -= cs;
    cr5 = cv;
    cp = &cr5;
    *cp <<= sh;
    cr6 = cv;
    cp = &cr6;
    *cp >>= sh;
    cr7 = cv;
    cp = &cr7;
    *cp &= cs;
    cr8 = cv;
    cp = &cr8;
    *cp ^= cs;
    cr9 = cv;
    cp = &cr9;
    *cp |= cs;
    ur0 = uv;
    up = &ur0;
    *up *= us;
    ur1 = uv;
    up = &ur1;
    *up /= us;
    ur2 = uv;
    up = &ur2;
    *up %= us;
    ur3 = uv;
    up = &ur3;
    *up += us;
    ur4 = uv;
    up = &ur4;
    *up -= us;
    ur5 = uv;
    up = &ur5;
    *up <<= sh;
    ur6 = uv;
    up = &ur6;
    *up >>= sh;
    ur7 = uv;
    up = &ur7;
    *up &= us;
    ur8 = uv;
    up = &ur8;
    *up ^= us;
    ur9 = uv;
    up = &ur9;
    *up |= us;
    lr0 = lv;
    lp = &lr0;
    *lp *= ls;
    lr1 = lv;
    lp = &lr1;
    *lp /= ls;
    lr2 = lv;
    lp = &lr2;
    *lp %= ls;
    lr3 = lv;
    lp = &lr3;
    *lp += ls;
    lr4 = lv;
    lp = &lr4;
    *lp -= ls;
    lr5 = lv;
    lp = &lr5;
    *lp <<= sh;
    lr6 = lv;
    lp = &lr6;
    *lp >>= sh;
    lr7 = lv;
    lp = &lr7;
    *lp &= ls;
    lr8 = lv;
    lp = &lr8;
    *lp ^= ls;
    lr9 = lv;
    lp = &lr9;
    *lp |= ls;
}
/* expect cr0: char = 127 */
/* expect cr1: char = -15 */
/* expect cr2: char = -2 */
/* expect cr3: char = -72 */
/* expect cr4: char = -82 */
/* expect cr5: char = -104 */
/* expect cr6: char = -10 */
/* expect cr7: char = 1 */
/* expect cr8: char = -74 */
/* expect cr9: char = -73 */
/* expect ur0: unsigned = 30137 */
/* expect ur1: unsigned = 6035 */
/* expect ur2: unsigned = 6 */
/* expect ur3: unsigned = 54330 */
/* expect ur4: unsigned = 54312 */
/* expect ur5: unsigned = 41352 */
/* expect ur6: unsigned = 6790 */
/* expect ur7: unsigned = 1 */
/* expect ur8: unsigned = 54328 */
/* expect ur9: unsigned = 54329 */
/* expect lr0: long = -1358016 */
/* expect lr1: long = -11223 */
/* expect lr2: long = -3 */
/* expect lr3: long = -123445 */
/* expect lr4: long = -123467 */
/* expect lr5: long = -987648 */
/* expect lr6: long = -15432 */
/* expect lr7: long = 0 */
/* expect lr8: long = -123445 */
/* expect lr9: long = -123445 */
