/* A word and-ed, or-ed or xor-ed with a byte changes only its low byte, which the optimiser
   may reach through a pointer pair: never the pair the byte itself is read through. */
/* crun settings: a12+sm, a12+sm+nq, a12+sm+nc, d16+sm, a12, a12+nq, smoptions */
const unsigned char msg[] = {0x31, 0x32, 0x33};
const unsigned char *p = msg;
int i = 1;
unsigned crc = 0xFFFF, w2 = 0x1234, w3 = 0x00F0, w4 = 0x5555;
int s5 = -1;
unsigned char uc = 0x0F;

void main(void)
{
    crc ^= p[i];
    w2 ^= *p;
    w3 |= uc;
    w4 &= p[2];
    s5 ^= p[i + 1];
}

/* expect crc: unsigned = 0xFFFF ^ 0x32 */
/* expect w2: unsigned = 0x1234 ^ 0x31 */
/* expect w3: unsigned = 0x00FF */
/* expect w4: unsigned = 0x5555 & 0x33 */
/* expect s5: int = -1 ^ 0x33 */
