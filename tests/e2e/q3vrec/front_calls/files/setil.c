/* __set_il: a store into the source's mask or priority flag bit */
void levels(void)
{
    __set_il(-1, INTP2);
    __set_il(1, INTP2);
}
