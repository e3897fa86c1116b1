/* A local pointer kept in a register variable (the default v letter) and read or written
   through with *: its pair is the address, for stores, loads and compound assignments of
   ints and chars, in a loop too. */
/* crun settings: default, a12+nc, a12+pv, smdefault */
int found = 5, g = 0x1234, words[4] = {1, 2, 3, 4};
char text[] = "abc";
int r_load, r_sum, r_len;
char r_c;

void stores(void)
{
    int *q;
    q = &found;
    *q = 1;
    *q += 0x100;
}

void loads(void)
{
    int *q = &g;
    char *c = text + 1;
    r_load = *q;
    r_c = *c;
    *c = 'B';
}

void loop(void)
{
    int *q;
    const char *p;
    for (q = words; q != words + 4; q++)
        r_sum += *q;
    for (p = text; *p; p++)
        r_len++;
}

void main(void)
{
    stores();
    loads();
    loop();
}

/* expect found: int = 0x101 */
/* expect r_load: int = 0x1234 */
/* expect r_c: char = 'b' */
/* expect text: char[4] = "aBc" */
/* expect r_sum: int = 10 */
/* expect r_len: int = 3 */
