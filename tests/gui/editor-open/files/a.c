/* count.c: the sum of 1 to 100 */
unsigned int total;

void main(void)
{
	unsigned char i;
	for (i = 1; i <= 100; i++)
		total += i;	/* a tab before the comment */
}
