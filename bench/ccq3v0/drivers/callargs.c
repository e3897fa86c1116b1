/* callargs: the callees sum what they are given */
int sum;
int hooked;
/* expect sum: int = 1000 + 2000 + 7 + 'q' + 1000 + 0x5678 */
/* expect hooked: int = 2000 */
void take3(int a, int b, int c) { sum += a + b + c; }
void takec(char c, int i) { sum += c + i; }
void takel(long l) { sum += (int)l; }
void record(int v) { hooked = v; }
int main(void)
{
    g1 = 1000;
    g2 = 2000;
    gc = 'q';
    hook = record;
    callargs();
    return 0;
}
