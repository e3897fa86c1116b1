/* ?: of structure type passed as an argument, returned, and with returned structures as its
   arms, and automatic structures initialised by calls (structure parameters and results
   exist in the normal model only). */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route */
struct pt { int x, y; };
struct big { int v[3]; char tag; };

struct pt a = {1, 2}, b = {3, 4};
struct big g1 = {{5, 6, 7}, 'g'}, g2 = {{-5, -6, -7}, 'h'};
int one_ = 1;

int r_sum, r_sum2, r_ret, r_call_arm, r_big, r_made;
struct pt r_pt;
struct big r_bigv;

int sum(struct pt s) { return s.x * 10 + s.y; }
int bsum(struct big s, int k) { return s.v[0] + s.v[1] + s.v[2] + s.tag + k; }
struct pt choose(int k) { return k ? a : b; }
struct pt make(int x) { struct pt t; t.x = x; t.y = -x; return t; }
struct big bchoose(int k) { struct big l = g2; return k ? g1 : l; }

void main(void)
{
    int k = 0;
    r_sum = sum(k ? a : b);
    r_sum2 = sum(one_ ? a : b) + sum(k ? b : a);
    r_ret = choose(1).y * 100 + choose(0).x;
    r_call_arm = (k ? make(5) : make(9)).y;
    r_pt = one_ ? make(3) : a;
    r_big = bsum(k ? g1 : g2, 1) + bsum(one_ ? g1 : g2, 2);
    r_bigv = bchoose(0);
    {
        struct pt m = make(6);
        struct big bb = bchoose(1);
        r_made = m.y * 10 + bb.v[2];
    }
}
/* expect r_sum: int = 34 */
/* expect r_sum2: int = 12 + 12 */
/* expect r_ret: int = 203 */
/* expect r_call_arm: int = -9 */
/* expect r_pt: {int, int} = {3, -3} */
/* expect r_big: int = (-18 + 'h' + 1) + (18 + 'g' + 2) */
/* expect r_made: int = -60 + 7 */
/* expect r_bigv: {int[3], char} = {{-5, -6, -7}, 'h'} */
