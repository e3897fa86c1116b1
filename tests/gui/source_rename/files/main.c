/*~prog.qlw */
/* main: the program */
int	count;
void main(void)
{
    count++;
}
