int r;
int grade(int v)
{
    if (v < 0)
        return -1;
    else if (v < 10)
        return 1;
    else if (v == 100)
        return 3;
    else
        return 4;
}
void pick(int v) { if (v) r = 1; else r = 2; }
