/* A row of an array of arrays whose subscript reads memory (a[s.m][s.m + 1]): with the
   letter w the right operand of the outer + is evaluated first, and the row evaluated after
   it still stands for its address (E0403 before). int, char and long elements; indexes
   through a structure, through -> and through another element. */
/* crun settings: default, a12+nc, a12+qw2, smdefault */
int a[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
struct M { int m; } s = {1};
struct M *ps = &s;
char c[3][4] = {{1, 2, 3, 4}, {5, 6, 7, -8}, {9, 10, 11, 12}};
int x, y, z;
char cc;
/* expect x: int = 7 */
/* expect y: int = 12 */
/* expect z: int = 7 */
/* expect cc: char = -8 */

void main(void)
{
    x = a[s.m][s.m + 1];
    y = a[ps->m + 1][ps->m * 3];
    z = a[s.m][a[0][s.m]];
    cc = c[s.m][s.m + 2];
}
