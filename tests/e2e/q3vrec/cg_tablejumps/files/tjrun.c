/* Table jumps run: each index reaches its entry, the further argument is computed for the
   entry that is called, an index past the table calls nothing. */
#pragma tbl
char fa(void) { return 'a'; }
char fb(void) { return 'b'; }
char fc(void) { return 'c'; }
int ia(int x) { return x + 1; }
int ib(int x) { return x * 2; }
long la(void) { return 100000L; }
long lb(void) { return -1L; }
unsigned char hits;
void va(void) { hits += 1; }
void vb(void) { hits += 16; }
unsigned char k0 = 0, k1 = 1, k2 = 2, k5 = 5;
int n = 20;
char c0, c1, c2;
int i0, i1;
long l0, l1;
void main(void)
{
    c0 = ctbljp(k0, 3, fa, fb, fc);
    c1 = ctbljp(k1, 3, fa, fb, fc);
    c2 = ctbljp(k2, 3, fa, fb, fc);
    i0 = itbljp(k0, 2, ia, ib, n + 1);
    i1 = itbljp(k1, 2, ia, ib, n + 1);
    l0 = ltbljp(k0, 2, la, lb);
    l1 = ltbljp(k1, 2, la, lb);
    vtbljp(k1, 2, va, vb);
    vtbljp(k0, 2, va, vb);
    vtbljp(k5, 2, va, vb);
}
/* expect c0: char = 'a' */
/* expect c1: char = 'b' */
/* expect c2: char = 'c' */
/* expect i0: int = 22 */
/* expect i1: int = 42 */
/* expect l0: long = 100000 */
/* expect l1: long = -1 */
/* expect hits: unsigned char = 17 */
