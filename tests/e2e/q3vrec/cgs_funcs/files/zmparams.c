/* Empty functions with many parameters, mixed char and int here and six ints in words(). */
void five(char a, int b, char c, int d, char e)
{
}
void words(int a, int b, int c, int d, int e, int f)
{
}
