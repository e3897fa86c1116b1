/* Maps 1 to 1, 300 to 2 and other values to 0. */
int sparse(unsigned v)
{
    switch (v) {
    case 1: return 1;
    case 300: return 2;
    }
    return 0;
}
