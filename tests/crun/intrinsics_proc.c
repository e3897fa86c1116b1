/* Processor-control built-ins expanded in line: the program links (no DI, EI or NOP routine
   exists) and runs through them. */
/* crun settings: default, smdefault */
#pragma DI
#pragma EI
#pragma NOP
int r1, r2;
/* expect r1: int = 3 */
/* expect r2: int = 5 */
void main(void)
{
    DI();
    r1 = 1;
    NOP();
    EI();
    DI();
    r1 += 2;
    EI();
    NOP();
    r2 = r1 + 2;
}
