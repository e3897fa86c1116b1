/* Adds up i, skipping 2 and stopping at 7, then counts n down to 3. */
int r;
void loops(int n)
{
    int i;
    for (i = 0; i < n; i++) {
        if (i == 2) continue;
        if (i == 7) break;
        r += i;
    }
    while (1) {
        if (--n == 3) break;
        r++;
    }
}
