/* long and unsigned long in the static model: taken as int and unsigned int */
long total;
int next;
unsigned long low;

long twice(long v)
{
    return v * 2;
}

void main(void)
{
    unsigned long p = 300;
    next = 0x1234;
    low = p * 300u;
    total = twice(-21);
}
