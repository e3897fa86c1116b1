/* Long values in conditions and switches: signed and unsigned long compares against constants
   and variables at their extremes, a dense long switch as a table (range checked by the
   unsigned run-time compare, the low bound subtracted), a sparse unsigned long switch, ?: of
   longs. */
long l, lmin, lmax;
unsigned long ul, ulmax;
int r_long, r_ulong, r_vars, r_table, r_sparse;
long l_sel;

void main(void)
{
    lmin = -2147483647L - 1;
    lmax = 2147483647L;
    if (lmin < 0) r_long = 1;
    if (lmin == -2147483647L - 1) r_long = r_long == 1 ? 3 : 0;
    if (lmax > 2147483646L) r_long = r_long == 3 ? 7 : 0;
    if (lmin >= -2147483647L) r_long = 0;
    ulmax = 0xFFFFFFFFUL;
    if (ulmax > 0x7FFFFFFFUL) r_ulong = 1;
    if (ulmax == 0xFFFFFFFFUL) r_ulong = r_ulong == 1 ? 3 : 0;
    if (ulmax < 1) r_ulong = 0;
    if (lmin < lmax) r_vars = 1;
    if (lmax > lmin) r_vars = r_vars == 1 ? 3 : 0;
    l = 100005L;
    switch (l) {
    case 100000L: r_table = 0; break; case 100001L: r_table = 1; break;
    case 100002L: r_table = 2; break; case 100003L: r_table = 3; break;
    case 100004L: r_table = 4; break; case 100005L: r_table = 5; break;
    case 100006L: r_table = 6; break; case 100007L: r_table = 7; break;
    case 100008L: r_table = 8; break; case 100009L: r_table = 9; break;
    default: r_table = -1;
    }
    ul = 0xFFFFFFFFUL;
    switch (ul) {
    case 0: r_sparse = 1; break;
    case 0xFFFFFFFFUL: r_sparse = 2; break;
    case 7: r_sparse = 3; break;
    }
    l_sel = r_table == 5 ? -100000L : 100000L;
}

/* expect r_long: int = 7 */
/* expect r_ulong: int = 3 */
/* expect r_vars: int = 3 */
/* expect r_table: int = 5 */
/* expect r_sparse: int = 2 */
/* expect l_sel: long = -100000 */
