/* One bit of a short-direct byte toggled in one instruction (v.n ^= 1), one-bit fields of a
   short-direct structure set, cleared and toggled (s.f = !s.f, s.f = ~s.f, s.f++), and a
   wider field beside them. */
/* crun settings: default, smdefault */
sreg unsigned char flags = 0x10;
sreg struct T { unsigned on : 1; unsigned mode : 3; unsigned off : 1; } t;

void main(void)
{
    flags.3 ^= 1;
    flags.4 ^= 1;
    flags.7 ^= 1;
    t.on = 0;
    t.on = !t.on;
    t.mode = 5;
    t.off = 1;
    t.off = ~t.off;
    t.off++;
    t.off++;
}
/* expect flags: unsigned char = 0x88 */
/* expect t: unsigned char = 0x0B */
