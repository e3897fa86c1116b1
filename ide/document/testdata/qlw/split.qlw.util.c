//~prog.qlw
// util.c
int twice(int x)			//~~~{
{
return 2 * x;			//~~~{
}			//~~~}
