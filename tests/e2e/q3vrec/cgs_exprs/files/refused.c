/* Applies * to a char, & to a bit-field and a member access to an int. */
char c;
struct F { unsigned f1 : 1; } fs;
int i;
void refused(void)
{
    __DI;
    *c;
    &fs.f1;
    i.f1;
}
