/* Stores logical and conditional results in r and returns constants of three types. */
int a, b, r;
char c, d;
void values(void)
{
    r = a && 0;
    /* The constant 1 settles the result, so b is not read. */
    r = 1 || b;
    r = a || b;
    r = a && b;
    r = c && d;
    r = a ? 5 : 9;
    r = !c;
}
char letter(void) { return 'a'; }
float one(void) { return 1.0; }
long big(void) { return 0x12345678L; }
