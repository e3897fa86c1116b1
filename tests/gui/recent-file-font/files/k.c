int timer;
void main(void)
{
    timer = 1;
}
