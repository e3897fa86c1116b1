/* a local area of 5 bytes gives 6 in word d */
void f(void)
{
    char b[5];
    b[0] = 1;
}
