/*~prog.qlw */
/* whole program */
int f(void)
{			/*~~~{ */
return 1;
}
int g;			/*~~~} */
