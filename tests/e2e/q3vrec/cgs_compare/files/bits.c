/* Compares bits and bit-fields with constants and with each other, storing each result in r. */
struct F { unsigned char f1 : 1; unsigned char f0 : 1; unsigned char f3 : 3; };
sreg struct F sf;
struct F mf;
sreg unsigned char sb;
bit b, b2;
int r;
void main(void)
{
    r = b <= 1;
    r = 1 < b;
    /* A bit holds 0 or 1, so this is 1 whatever b is. */
    r = b >= 0;
    r = b == 0;
    r = 1 != b;
    r = b < 1;
    r = b == b2;
    r = b != sf.f0;
    r = b < b2;
    r = b2 >= sb.3;
    r = mf.f1 > b;
    r = sf.f3 == 5;
    r = !sf.f1;
    r = b ? 3 : 4;
    r = sb.3 && b;
    r = (b > b2) ? 5 : 6;
}
