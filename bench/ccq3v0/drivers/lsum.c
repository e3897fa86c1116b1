/* lsum: twenty words near the top of the range */
const unsigned int words[20] = {65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
                                1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
unsigned long r;
/* expect r: unsigned long = 655350 + 55 */
int main(void)
{
    r = lsum(words, 20);
    return 0;
}
