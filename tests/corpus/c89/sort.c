/* insertion sort and binary search over an initialised table */
int values[] = {9, 3, 7, 1, 8, 2, 6, 4, 5, 0};
#define COUNT (sizeof values / sizeof values[0])

void sort(int *v, int n)
{
    int i, j, key;
    for (i = 1; i < n; i++) {
        key = v[i];
        j = i - 1;
        /* Testing j first keeps v[-1] from being read; the strict > leaves equal values in order. */
        while (j >= 0 && v[j] > key) {
            v[j + 1] = v[j];
            j--;
        }
        v[j + 1] = key;
    }
}

int find(const int *v, int n, int key)
{
    int lo = 0, hi = n - 1;
    /* Needs v ascending; n = 0 makes hi -1 and skips the loop. */
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (v[mid] == key)
            return mid;
        else if (v[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int run(void)
{
    sort(values, (int)COUNT);
    /* The sorted table holds 0 to 9; mid goes 4, then 7, so this returns 7. */
    return find(values, (int)COUNT, 7);
}
