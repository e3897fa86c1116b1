/* Arguments past the third: with -ZM d (int) in work bytes 0-1 (record 112), e (char) in
   byte 2 (record 82); without -ZM the fourth gets 784. */
void f5(char a, int b, char c, int d, char e);
char ca, cc, ce;
int ib, id;
void calls(void)
{
    f5(ca, ib, cc, id, ce);
}
