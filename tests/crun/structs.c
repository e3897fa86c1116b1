/* Structures: members of every size, nested structures, pointers to structures and to their
   members, structure assignment, structures passed by pointer and by value, returned by
   value, a linked list walked through pointers. An int member after a char starts at an even
   offset, so the copies carry a padding byte. */
struct inner { char c; int w; };
struct rec {
    int id;
    struct inner in;
    long big;
    unsigned char flags;
    int arr[3];
};
struct node { int val; struct node *next; };

struct rec ga = { 7, { 'x', -1000 }, 100000L, 0x81, { 1, 2, 3 } };
struct rec gb;
struct node n3 = { 30, 0 }, n2 = { 20, &n3 }, n1 = { 10, &n2 };

int r_retw, r_id, r_w, r_arr, r_list, r_count, r_byval, r_mptr;
long r_big;
char r_c, r_retc;
unsigned char r_flags;
struct rec r_copy;
struct inner r_ret;

static int total(const struct rec *p)
{
    return p->id + p->in.w + p->arr[0] + p->arr[1] + p->arr[2];
}

static int byval(struct inner v)
{
    v.w += 5;
    return v.w + v.c;
}

static struct inner make(char c, int w)
{
    struct inner t;
    t.c = c;
    t.w = w;
    return t;
}

static void bump(struct rec *p, int by)
{
    p->id += by;
    p->in.w -= by;
    p->big <<= 1;
    p->flags |= 0x10;
    p->arr[by & 1] = by;
}

void main(void)
{
    struct rec loc;
    struct node *np;
    int *ip;
    int k;

    gb = ga;
    bump(&gb, 3);
    r_id = gb.id;
    r_w = gb.in.w;
    r_big = gb.big;
    r_flags = gb.flags;
    r_arr = total(&gb);
    r_c = gb.in.c;

    loc = gb;
    loc.arr[2] = 99;
    r_copy = loc;

    k = 0;
    r_count = 0;
    for (np = &n1; np; np = np->next) {
        k = k * 10 + np->val / 10;
        r_count++;
    }
    r_list = k;
    r_byval = byval(ga.in);
    r_ret = make('z', 1234);
    r_retc = r_ret.c;
    r_retw = r_ret.w;
    ip = &ga.arr[1];
    *ip += 40;
    r_mptr = ga.arr[1] + ip[1];
}
/* expect r_id: int = 10 */
/* expect r_w: int = -1003 */
/* expect r_big: long = 200000 */
/* expect r_flags: unsigned char = 0x91 */
/* expect r_arr: int = 10 - 1003 + 1 + 3 + 3 */
/* expect r_c: char = 'x' */
/* expect r_copy: {int, char, char, int, long, unsigned char, char, int[3]} = { 10, 'x', 0, -1003, 200000, 0x91, 0, { 1, 3, 99 } } */
/* expect r_count: int = 3 */
/* expect r_list: int = 123 */
/* expect r_byval: int = -995 + 'x' */
/* expect r_retc: char = 'z' */
/* expect r_retw: int = 1234 */
/* expect r_mptr: int = 45 */
