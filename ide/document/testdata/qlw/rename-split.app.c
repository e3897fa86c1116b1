//~prog.qlw
/* main.c */
int	a;			//~~~{
void f(void)
{			//~~~{
}
