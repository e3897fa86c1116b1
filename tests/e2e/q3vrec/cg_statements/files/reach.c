/* Places stores behind a return; L is entered only from its own goto. */
int x, y;
void twice(void)
{
    return;
    x = 1;
    y = 2;
}
void labelled(void)
{
    return;
L:  x = 1;
    goto L;
}
