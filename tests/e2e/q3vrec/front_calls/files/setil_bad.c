/* refusals: 314, 315, 739, 303, 711, 547; no call in each case */
int k;
int RESETX;
void levels(void)
{
    __set_il(3, INTP2);
    __set_il(-2, INTP2);
    __set_il(k, INTP2);
    __set_il(0, 5);
    __set_il(0, NOSUCH);
    __set_il(0, RESET);
    __set_il();
    __set_il(1);
}
