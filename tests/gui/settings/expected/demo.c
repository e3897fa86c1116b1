/* Ï¸Û */
int count;

int main(void)
{
	/* count starts at 0 as a global, so the branch is skipped unless other code set it; any
	   nonzero value becomes 2. */
	if (count) {
		count = 2;
	}
	return 0;
}
