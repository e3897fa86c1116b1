/* long constants in the static model: refused, each one */
long big = 100000;
unsigned long mask;

void main(void)
{
    mask = 0xFFFFFFFFUL;
    big = 5L + 70000;
}
