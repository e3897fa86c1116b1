/* A word destination read through a pointer, divided by a byte right side computed first,
   while an outer operator waits for a byte, in a function whose frame takes HL: the right
   side's widening, the destination's pointer and value and the waiting byte meet in three
   pairs. */
/* crun settings: default, a12+nc, d16+nc+nq, a12+nc+nq, a12+ncnj */
unsigned char ga0 = 255, ga1 = 200, ge0 = 64;
char gd0 = 100;
char gc1 = -62, gc2 = 5;
unsigned char gb1 = 158, gb2 = 12, gb3 = 250, gb4 = 9, gb5 = 20, gb6 = 3;
unsigned gu0 = 32768u, gu1 = 60000u;
int gi0 = -30001, gi1 = -1234;
unsigned *qu = &gu0, *qu2 = &gu1;
int *qi = &gi0, *qi2 = &gi1;
int ra, rb, rc;
unsigned rd;
long keep;

void with_frame(void) {
    unsigned long la[4] = {1UL, 2UL, 3UL, 4UL};
    long vl = 7L;
    ra = (ga0--) ^ ((*qu) %= (gc1 -= gb1));
    rb = (ga1++) - ((*qi) /= (gc2 -= gb2));
    rc = (gd0--) + ((*qi2) %= (gb3 += gb4));
    rd = (ge0++) ^ ((*qu2) /= (gb5 -= gb6));
    keep = vl + la[3];
}

void main(void) {
    with_frame();
}

/* expect ra: int = 247 */
/* expect rb: int = -4085 */
/* expect rc: int = 99 */
/* expect rd: unsigned = 3465 */
/* expect gu0: unsigned = 8 */
/* expect gi0: int = 4285 */
/* expect gi1: int = -1 */
/* expect gu1: unsigned = 3529 */
/* expect gc1: char = 36 */
/* expect gc2: char = -7 */
/* expect gb3: unsigned char = 3 */
/* expect gb5: unsigned char = 17 */
/* expect ga0: unsigned char = 254 */
/* expect ga1: unsigned char = 201 */
/* expect gd0: char = 99 */
/* expect ge0: unsigned char = 65 */
/* expect keep: long = 11 */
