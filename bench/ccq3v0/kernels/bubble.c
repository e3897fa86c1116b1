/* bubble sort of ints */
void bubble(int *a, int n)
{
    int i, j, t;
    /* After pass i the last i + 1 elements hold their final values. */
    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (a[j] > a[j + 1]) {
                t = a[j];
                a[j] = a[j + 1];
                a[j + 1] = t;
            }
}
