/* The 8-by-8 multiply and the 16-by-8 divide expanded in line: variable operands over a
   table, constant operands folded, constant divisors 1, powers of two and others. */
#pragma MUL
#pragma DIV
unsigned char ma[10] = {0, 1, 200, 3, 255, 16, 128, 17, 0, 99};
unsigned char mb[10] = {0, 200, 1, 5, 255, 16, 2, 15, 99, 0};
unsigned int mr[10];
/* expect mr: unsigned int[10] = 0, 200, 200, 15, 65025, 256, 256, 255, 0, 0 */
unsigned int mc1, mc2, mc3;
/* expect mc1: unsigned int = 15 */
/* expect mc2: unsigned int = 0 */
/* expect mc3: unsigned int = 200 */
unsigned int dq[13], dqc[13];
unsigned char dr[13], drc[13];
unsigned char dv[13] = {1, 2, 4, 8, 16, 32, 64, 128, 3, 6, 7, 10, 255};
unsigned int w = 54321;
unsigned char i;
/* expect dq: unsigned int[13] = 54321, 27160, 13580, 6790, 3395, 1697, 848, 424, 18107, 9053, 7760, 5432, 213 */
/* expect dqc: unsigned int[13] = 54321, 27160, 13580, 6790, 3395, 1697, 848, 424, 18107, 9053, 7760, 5432, 213 */
/* expect dr: unsigned char[13] = 0, 1, 1, 1, 1, 17, 49, 49, 0, 3, 1, 1, 6 */
/* expect drc: unsigned char[13] = 0, 1, 1, 1, 1, 17, 49, 49, 0, 3, 1, 1, 6 */
unsigned int dk1; unsigned char dk2;
/* expect dk1: unsigned int = 142 */
/* expect dk2: unsigned char = 6 */
void main(void)
{
    for (i = 0; i < 10; i++)
        mr[i] = mulu(ma[i], mb[i]);
    mc1 = mulu(3, 5);
    mc2 = mulu(ma[4], 0);
    mc3 = mulu(1, mb[1]);
    for (i = 0; i < 13; i++) {
        dq[i] = divuw(w, dv[i]);
        dr[i] = moduw(w, dv[i]);
    }
    dqc[0] = divuw(w, 1);
    drc[0] = moduw(w, 1);
    dqc[1] = divuw(w, 2);
    drc[1] = moduw(w, 2);
    dqc[2] = divuw(w, 4);
    drc[2] = moduw(w, 4);
    dqc[3] = divuw(w, 8);
    drc[3] = moduw(w, 8);
    dqc[4] = divuw(w, 16);
    drc[4] = moduw(w, 16);
    dqc[5] = divuw(w, 32);
    drc[5] = moduw(w, 32);
    dqc[6] = divuw(w, 64);
    drc[6] = moduw(w, 64);
    dqc[7] = divuw(w, 128);
    drc[7] = moduw(w, 128);
    dqc[8] = divuw(w, 3);
    drc[8] = moduw(w, 3);
    dqc[9] = divuw(w, 6);
    drc[9] = moduw(w, 6);
    dqc[10] = divuw(w, 7);
    drc[10] = moduw(w, 7);
    dqc[11] = divuw(w, 10);
    drc[11] = moduw(w, 10);
    dqc[12] = divuw(w, 255);
    drc[12] = moduw(w, 255);
    dk1 = divuw(1000, 7);
    dk2 = moduw(1000, 7);
}
