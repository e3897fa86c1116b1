/* Every statement kind with its fields; an empty for header; the local area in word d. */
int g;
int f(int a)
{
    char buf[5];
    int i;
    i = 0;
    if (a) i = 1; else i = 2;
    while (i < 3) i++;
    do i--; while (i > 0);
    for (i = 0; i < a; i++) continue;
    for (;;) break;
    switch (a) {
    case 1:
        g = 1;
        break;
    default:
        g = 2;
    }
    goto done;
done:
    ;
    {
        int inner;
        inner = buf[0];
        g = inner;
    }
    return i;
}
