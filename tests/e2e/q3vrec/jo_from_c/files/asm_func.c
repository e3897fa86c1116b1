/* The same goto pattern with and without an #asm block after the label. */
int r;
void with_asm(int v)
{
    if (v)
        goto out;
    r = 1;
out:
#asm
    nop
#endasm
    r++;
}
void plain(int v)
{
    if (v)
        goto out;
    r = 1;
out:
    r++;
}
