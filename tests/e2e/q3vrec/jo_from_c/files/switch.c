int r;
void dense(int v)
{
    switch (v) {
    case 0: r = 10; break;
    case 1: r = 11;
    case 2: r += 12; break;
    case 3: break;
    case 4: r = 14; break;
    default: ;
    }
}
int sparse(unsigned v)
{
    switch (v) {
    case 1: return 1;
    case 300: return 2;
    }
    return 0;
}
