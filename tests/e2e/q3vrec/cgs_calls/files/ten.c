/* Nine arguments fit with -ZM (three registers, work bytes 0-5); a tenth gets 784. */
void f9(char, char, char, char, char, char, char, char, char);
void f10(char, char, char, char, char, char, char, char, char, char);
char c;
void calls(void)
{
    f9(c, c, c, c, c, c, c, c, c);
    f10(c, c, c, c, c, c, c, c, c, c);
}
