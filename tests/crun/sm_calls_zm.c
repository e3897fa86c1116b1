/* Static model with -ZM: four to nine arguments (the fourth on in the work area), one- and
   two-byte structures passed by value, and work-area arguments stored before an argument
   that calls (the callee's own work area would overwrite them): put off until after that
   call. */
/* crun settings: a12+sm4+zm, a12+sm4+zm2, a12+sm16+zm, a12+sm4+zm+nc, d16+sm4+zm, a12+sm4+zm+nq, a12+sm4+zm+asm, a12, smoptions+zm+sm4 */
struct B1 { char x; };
struct W2 { int v; };
struct B1 gb = { -7 };
struct W2 gw = { 1000 };
int r_sum4;
int r_sum9;
int r_mix6;
int r_w6;
int r_sarg;
int r_re1;
int r_re2;
int r_re3;
int r_re4;
char r_last;

int sum4(int a, int b, int c, int d) { return a + b + c + d; }
int sum9(char a, char b, char c, char d, char e, char f, char g, char h, char i)
{
    return a + b + c + d + e + f + g + h + i;
}
int mix6(char a, int b, char c, int d, char e, int f) { return a + b + c + d + e + f; }
int w6(int a, int b, int c, int d, int e, int f) { return a - b + c - d + e - f; }
int sarg(struct B1 b, struct W2 w) { return b.x + w.v; }
char last9(char a, char b, char c, char d, char e, char f, char g, char h, char i)
{
    return i;
}

void main(void)
{
    r_sum4 = sum4(1, 2, 3, 4);
    r_sum9 = sum9(1, 2, 3, 4, 5, 6, 7, 8, 9);
    r_mix6 = mix6(1, 1000, 2, 2000, 3, 3000);
    r_w6 = w6(10, 1, 20, 2, 30, 3);
    r_sarg = sarg(gb, gw);
    r_re1 = sum4(sum4(1, 2, 3, 4), 10, 20, 30);
    r_re2 = w6(1, 2, 3, 4, 5, sum4(1, 1, 1, 1));
    r_re3 = w6(1, 2, 3, sum4(1, 2, 3, 4), 5, 6);
    r_re4 = mix6(last9(1, 2, 3, 4, 5, 6, 7, 8, 'q'), 1, 2, 3, 4, 5);
    r_last = last9(1, 2, 3, 4, 5, 6, 7, 8, sum9(1, 1, 1, 1, 1, 1, 1, 1, 1));
}
/* expect r_sum4: int = 10 */
/* expect r_sum9: int = 45 */
/* expect r_mix6: int = 6006 */
/* expect r_w6: int = 54 */
/* expect r_sarg: int = 993 */
/* expect r_re1: int = 70 */
/* expect r_re2: int = -1 */
/* expect r_re3: int = -9 */
/* expect r_re4: int = 'q' + 15 */
/* expect r_last: char = 9 */
