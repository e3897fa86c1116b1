/* 100000 is a long in C; the static model's int cannot hold it. */
long big;
/* expect big: long = 100000 */
void main(void)
{
    big = 50000u;
    big += big;
}
