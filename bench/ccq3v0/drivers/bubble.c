/* bubble: sixteen ints in reverse order with duplicates and signs */
int data[16] = {300, 7, -1, 5, 5, -32767 - 1, 32767, 0, 12, -7, 99, 1, 2, 3, -2, 4};
/* expect data: int[16] = -32767 - 1, -7, -2, -1, 0, 1, 2, 3, 4, 5, 5, 7, 12, 99, 300, 32767 */
int main(void)
{
    bubble(data, 16);
    return 0;
}
