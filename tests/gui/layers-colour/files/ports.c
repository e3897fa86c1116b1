/* ports.c: keyword and comment colours */
int main(void)
{
    int count = 1; // a line comment
    char *s = "/* not a comment */";
    /* a block comment
       over two lines */
    if (count) {
        count = 2;
    }
    return count;
}
void helper(int a)
{
}
int helper(char *s, int n)
{
    return n;
}
