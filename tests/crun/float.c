/* Float arithmetic as embedded code uses it: sums and products of locals and globals,
   division, conversions to and from int, long and unsigned char, comparisons in
   conditions and as values, a polynomial and an averaging loop, float arguments and results. */
float gf = 2.5f, gg = -0.75f;
int gi = -17;
long gl = 100000L;
unsigned char gc = 250;

float r_add, r_mul, r_div, r_neg, r_mix, r_poly, r_avg, r_call, r_fromc, r_froml;
int r_toi, r_trunc, r_cmp, r_cond;
long r_tol;
unsigned char r_toc;

static float poly(float x)
{
    return ((2.0f * x - 3.0f) * x + 0.5f) * x + 1.0f;
}

static float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

const int samples[6] = { 10, 20, 30, 45, -5, 0 };

void main(void)
{
    float x = 1.25f, y, s;
    int i;
    r_add = gf + x + gg;
    r_mul = gf * x * 4.0f;
    r_div = gg / gf;
    r_neg = -gf + -x;
    r_mix = gi + gf;
    r_toi = (int)(gf * 10.0f) + (int)gg;
    r_trunc = (int)-7.9f;
    r_tol = (long)(gl * 1.5f);
    r_toc = (unsigned char)(gf * 40.0f);
    r_fromc = gc + 0.5f;
    r_froml = gl / 8.0f;
    r_cmp = (gf > x) + (gg < 0) * 2 + (x == 1.25f) * 4 + (gf <= gg) * 8 + (gi < gg) * 16;
    y = 0.1f;
    r_cond = 0;
    if (y * 10.0f > 0.99f && y * 10.0f < 1.01f)
        r_cond = 1;
    if (!(gg >= 0.0f))
        r_cond += 2;
    r_poly = poly(2.0f);
    s = 0.0f;
    for (i = 0; i < 6; i++)
        s += samples[i];
    r_avg = s / 6;
    r_call = lerp(10.0f, 20.0f, 0.25f);
}
/* expect r_add: float = 3.0 */
/* expect r_mul: float = 12.5 */
/* expect r_div: float = -0.3 */
/* expect r_neg: float = -3.75 */
/* expect r_mix: float = -14.5 */
/* expect r_toi: int = 25 */
/* expect r_trunc: int = -7 */
/* expect r_tol: long = 150000 */
/* expect r_toc: unsigned char = 100 */
/* expect r_fromc: float = 250.5 */
/* expect r_froml: float = 12500.0 */
/* expect r_cmp: int = 1 + 2 + 4 + 0 + 16 */
/* expect r_cond: int = 3 */
/* expect r_poly: float = 6.0 */
/* expect r_avg: float = 16.666666666666668 */
/* expect r_call: float = 12.5 */
