/* Register arguments, last first: c into H, b into BC, a into A (records 17, 1, 23); a
   constant second argument leaves no push BC; a second argument read through HL keeps the
   push HL of the third. */
void f3(char a, int b, char c);
void f2(char a, int b);
void fw(int a, int b, int c);
char ca, cc;
int ib, *pi;
void calls(void)
{
    f3(ca, ib, cc);
    f2(ca, 5);
    f3(ca, *pi, cc);
    fw(ib, ib + 1, 300);
}
