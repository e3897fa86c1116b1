/* Float values in conditions: -0.0 equals 0.0, ordered compares of negative and positive
   values, the zero test of a float, && and || of floats, ?: of floats. */
float fz, fnz, fa, fb;
int r_zero, r_order, r_test, r_logic;
float f_sel;

void main(void)
{
    fz = 0.0;
    fnz = -0.0;
    fa = -1.5;
    fb = 2.25;
    if (fz == fnz) r_zero = 1;
    if (fa < fb) r_order = 1;
    if (fb > fa) r_order = r_order == 1 ? 3 : 0;
    if (fa >= fb) r_order = 0;
    if (fnz) r_test = 5; else r_test = 1;
    if (fa) r_test = r_test == 1 ? 3 : 0;
    r_logic = fa && fz;
    r_logic = r_logic == 0 && (fb || fz) ? 2 : 9;
    f_sel = r_order == 3 ? fb : fa;
}

/* expect r_zero: int = 1 */
/* expect r_order: int = 3 */
/* expect r_test: int = 3 */
/* expect r_logic: int = 2 */
/* expect f_sel: float = 2.25 */
