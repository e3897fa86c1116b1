/* Copies counter into timer once; both globals start at 0, so 0 is stored unless counter was
   changed elsewhere. */
int timer;
int counter;
void main(void)
{
    timer = counter;
}
