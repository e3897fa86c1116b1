/* Raises a global int from its initial 0 to 1 and ends. */
int counter;

void main(void)
{
    counter = 1;
}
