/* İ’è‚Ì“Ç‚İ‚İ */
void load(void)
{
	int a = 1;
	int b = 2;
	if (a) {
		b = 3;
		a = 4;
	}
	/* ‰·“x‚Ì•â³ */
	temp = •â³(temp);
}
