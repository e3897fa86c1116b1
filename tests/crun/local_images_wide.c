/* Automatic aggregates of longs and floats initialised from an image in the code: both words
   of each value (high words that are not 0), through both routes. */
long rl[3];
float rf[2];
struct W { int i; long l; float f; };

void main(void)
{
    long ls[3] = { 70000L, -2L, 0x12345678L };
    struct W w = { 7, -70000L, 1.5f };
    rl[0] = ls[0];
    rl[1] = ls[1] + ls[2];
    rl[2] = w.l + w.i;
    rf[0] = w.f;
    rf[1] = w.f * 2.0f;
}
/* expect rl: long[3] = 70000, 0x12345676, -69993 */
/* expect rf: float[2] = 1.5, 3.0 */
