/* calls with arguments of several sizes */
int g1, g2;
char gc;
void take3(int a, int b, int c);
void takec(char c, int i);
void takel(long l);
void (*hook)(int);
void callargs(void)
{
    take3(g1, g2, 7);
    takec(gc, g1);
    takel(0x12345678L);
    hook(g2);
}
