/* Two unsigned bit-fields that are each read as a byte meet as unsigned ints, in both
   models: their difference wraps (and shifts in zeros), their product stays positive, a
   relation of the difference compares unsigned; one shifted left is an unsigned int, so
   shifting it back right brings in zeros. Cut down from a random bit-field program
   of the static model (the difference was taken as int and shifted in its sign). */
/* crun settings: a12+sm+nc, a12+sm+nc+nq, a12+sm4+nc, d16+sm+nc, a12+nc, a12+nc+nq */
struct S {
    unsigned int f0 : 7;
    unsigned int f1 : 9;
    unsigned int f2 : 13;
    unsigned int f3 : 4;
    unsigned int f4 : 3;
    unsigned int f5 : 8;
};
struct S ao, go, t[2];
int ix = 1;
unsigned r[13];
void f_auto(void)
{
    struct S a;
    a = ao;
    a.f0 = 118;
    a.f4 = 1;
    a.f5 = 255;
    r[0] = (a.f4 - a.f0) >> 3u;
    r[1] = (go.f4 - a.f0) >> 3u;
    r[2] = a.f4 - a.f0;
    r[3] = (a.f4 - 118) >> 3u;
    r[4] = (a.f5 * a.f5) / 3u;
    r[5] = (a.f5 * go.f5) >> 1;
    r[6] = (a.f4 - a.f0) > 0;
    r[7] = (a.f4 - a.f0) / 2;
    r[8] = (a.f0 + a.f5) >> 1;
    r[9] = (a.f4 - a.f0) % 1000u;
    r[10] = (t[ix].f4 << 13) >> 3;
    r[11] = (t[ix].f4 << (ix + 12)) >> 15;
    r[12] = (a.f0 << 9) >> 9;
}
void main(void) { go.f4 = 1; go.f5 = 255; t[1].f4 = 7; f_auto(); }
/* expect r: unsigned[13] = 0x1FF1, 0x1FF1, 0xFF8B, 0x1FF1, 21675, 32512, 1, 0x7FC5, 186, 65419 % 1000, 0x1C00, 1, 118 */
