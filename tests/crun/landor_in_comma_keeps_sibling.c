/* An || that is the value of a comma, beside a pointer waiting in DE for the outer +: the
   right operand's pointer takes DE on its own path, and the pointer must be back in DE at
   the end label, where the path that jumped past the right operand has it. The comma's
   left value is dead: the operand kept in place is the outer operator's. */
/* crun settings: default, a12+nc+ql3, a12+nc+ql4, a12+qj, d16+qj */
long gl1 = 5L;
int gi1 = 5;
int gai[4] = {0, -1, 15392, -16357};
unsigned gu1 = 3;
unsigned *qu = &gu1;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {-1, 91, 21665, 54102u, 256L, 128UL};
int r1, r2, r3, r4, r5;

void calc(void)
{
    long vl = 1L;
    int vi = 1;
    r1 = (gai[vl & 3] + ((++gl1), (gs.ful || (*qu))));
    r2 = (gai[vl & 3] + (gs.ful || (*qu)));
    r3 = (gai[vl & 3] + ((++gl1), (gs.fi || (*qu))));
    r4 = (gai[vi & 3] + ((++gi1), (gs.fi || (*qu))));
    r5 = (gai[vi + 2] - ((gi1--), (gs.fc && (*qu))));
}

void main(void)
{
    calc();
}

/* expect r1: int = 0 */
/* expect r2: int = 0 */
/* expect r3: int = 0 */
/* expect r4: int = 0 */
/* expect r5: int = -16358 */
/* expect gl1: long = 7 */
/* expect gi1: int = 5 */
