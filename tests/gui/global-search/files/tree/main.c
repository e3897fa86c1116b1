/* main */
int main(void)
{
    return needle(1);
}
