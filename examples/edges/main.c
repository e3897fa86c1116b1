/* Sums a table with an assembler routine, shows the sum on port 1, then sleeps until the
   INTP0 handler (edge.c) has counted three edges, and shows their count on port 2. */
#pragma sfr
#pragma EI
#pragma HALT

unsigned char add_bytes(const unsigned char *p, unsigned char n);  /* sum.asm */
extern volatile unsigned char edges;                                  /* edge.c */

const unsigned char table[8] = {1, 2, 3, 4, 5, 6, 7, 8};
unsigned char total;

void main(void)
{
    PM1 = 0;                    /* port 1 and port 2: outputs */
    total = add_bytes(table, 8);
    P1 = total;
    MK0L = 0xFD;                /* only INTP0 (bit 1) unmasked */
    EI();
    while (edges < 3)
        HALT();                 /* wait for the next edge */
    P2 = edges;
}
