/* Steps pointers to void and to a function, types without a size in standard C. */
void *vp;
void (*fp)(void);
struct U *up;
void f(void)
{
    vp + 1;
    fp + 1;
    vp++;
    --fp;
}
