/* ?: with a constant condition keeps the conditional's type: 0 ? u : i is unsigned, so it
   compares with a negative int or char as unsigned. */
unsigned u = 5;
int i = 0, one = 1;
signed char sc = -128;
int res[5];
/* expect res: int[5] = {0, 0, 0, 1, 0} */
/* crun settings: default, a12+sm+nc */
void main(void)
{
    res[0] = (0 ? u : i) > -128;
    res[1] = (one ? i : u) > sc;
    res[2] = (0 ? u : (i == 128)) > (one ? sc : i);
    res[3] = (1 ? -1 : u) > 0;
    res[4] = (1 ? i : u) > (0 ? u : sc);
}
