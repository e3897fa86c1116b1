/* Expression statements of the static model compiled, linked after the static start-up
   module with its run-time library and run: the last one leaves the reset vector's low
   byte (80H) widened with its sign in AX. */
char c;
unsigned char uc;
int i;
char *p;
struct Q { int k; struct Q *q; char c; } *pq;
sreg char *sp;
void main(void)
{
    *p;
    (int)c;
    (int)uc;
    (unsigned char)i;
    pq->q->c;
    *sp;
    *(char *)0xFE30;
    c, i;
    (int)*(char *)0x0000;
}
