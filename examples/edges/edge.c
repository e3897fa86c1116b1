/* The INTP0 handler: counts edges in register bank 1 and mirrors the count on port 0. */
#pragma sfr
#pragma interrupt INTP0 on_edge rb1

volatile unsigned char edges;

__interrupt void on_edge(void)
{
    edges++;
    P0 = edges;
}
