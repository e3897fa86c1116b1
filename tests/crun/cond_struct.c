/* ?: of structure type: each arm stands for its structure's address, so the value can be
   assigned, its member read, or be an arm of another ?:. Sizes 1, 2, 4 and 6 (copied as a
   byte, a word, a long and a block; the
   five bytes of struct five take a padding byte after its char), arms in globals, automatics, through pointers and
   array elements indexed by a variable. An automatic structure may be initialised by such
   an expression too. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nc, a12+sm+nq, a12+sm+route */
struct pt { int x, y; };
struct one { unsigned char c; };
struct two { int w; };
struct five { char a; int b; unsigned char c[2]; };

struct pt a = {1, 2}, b = {3, 4};
struct one o1 = {11}, o2 = {22};
struct two t1 = {-300}, t2 = {400};
struct five f1 = {'a', 1000, {1, 2}}, f2 = {'b', -2000, {3, 4}};
struct pt arr[3] = {{10, 11}, {20, 21}, {30, 31}};
int one_ = 1, zero_ = 0;

struct pt r_pt, r_pt2, r_nest, r_arr;
int r_y, r_x, r_sel;
struct one r_one;
struct two r_two;
struct five r_five, r_five2;
int r_fb;
struct pt r_init, r_init2;

void main(void)
{
    struct pt loc, *p = &b;
    struct five lf;
    int k = 0, i = 2;
    loc.x = -7;
    loc.y = 77;
    r_pt = one_ ? a : b;
    r_pt2 = k ? a : loc;
    r_y = (k ? a : b).y;
    r_x = (one_ ? *p : loc).x;
    r_nest = zero_ ? a : (one_ ? loc : b);
    r_arr = one_ ? arr[i] : arr[0];
    r_sel = (i > 1 ? arr[i - 1] : a).y + (k ? arr[0] : *p).x;
    r_one = zero_ ? o1 : o2;
    r_two = one_ ? t1 : t2;
    r_five = zero_ ? f1 : f2;
    lf = one_ ? f1 : f2;
    r_five2 = lf;
    r_fb = (k ? f1 : lf).b + (one_ ? f2 : lf).c[1];
    {
        struct pt li = one_ ? arr[i - 1] : b;
        struct pt lj = *p;
        r_init = li;
        r_init2 = lj;
    }
}
/* expect r_pt: {int, int} = {1, 2} */
/* expect r_pt2: {int, int} = {-7, 77} */
/* expect r_y: int = 4 */
/* expect r_x: int = 3 */
/* expect r_nest: {int, int} = {-7, 77} */
/* expect r_arr: {int, int} = {30, 31} */
/* expect r_sel: int = 21 + 3 */
/* expect r_one: {unsigned char} = {22} */
/* expect r_two: {int} = {-300} */
/* expect r_five: {char, char, int, unsigned char[2]} = {'b', 0, -2000, {3, 4}} */
/* expect r_five2: {char, char, int, unsigned char[2]} = {'a', 0, 1000, {1, 2}} */
/* expect r_fb: int = 1000 + 4 */
/* expect r_init: {int, int} = {20, 21} */
/* expect r_init2: {int, int} = {3, 4} */
