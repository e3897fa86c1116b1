/* Automatic aggregates initialised from an image in the code: a string's characters and a
   zero run longer than one assembler line takes, through both routes; longs and floats with
   both words of their image (high words that are not 0). Each function has its own frame,
   so that the large one and the floating library's frame fit the chip's stack together. */
char r0, r4, r5, r199;
int rs;
long rl[3];
float rf[2];
struct T { char name[3]; int v; };
struct W { int i; long l; float f; };

static void wide(void)
{
    long ls[3] = { 70000L, -2L, 0x12345678L };
    struct W w = { 7, -70000L, 1.5f };
    rl[0] = ls[0];
    rl[1] = ls[1] + ls[2];
    rl[2] = w.l + w.i;
    rf[0] = w.f;
    rf[1] = w.f * 2.0f;
}

static void bytes(void)
{
    char buf[200] = "hello";
    struct T t = { "ab", 0x1234 };
    r0 = buf[0];
    r4 = buf[4];
    r5 = buf[5];
    r199 = buf[199];
    rs = t.v + t.name[1];
}

void main(void)
{
    bytes();
    wide();
}
/* expect r0: char = 'h' */
/* expect r4: char = 'o' */
/* expect r5: char = 0 */
/* expect r199: char = 0 */
/* expect rs: int = 0x1234 + 'b' */
/* expect rl: long[3] = 70000, 0x12345676, -69993 */
/* expect rf: float[2] = 1.5, 3.0 */
