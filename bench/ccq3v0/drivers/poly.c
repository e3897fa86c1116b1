/* poly at 2: ((1 + 1.25) * 2 - 3) * 2 + 2 */
float r;
/* expect r: float = 5.0 */
int main(void)
{
    r = poly(2.0f);
    return 0;
}
