/* && and || and ! with a byte read through a pointer as the operand: the pointer in whichever
   pair the walk leaves it, a char and an unsigned char, zero and non-zero, and the byte read
   through a subscript, an incremented pointer and an element address. */
/* crun settings: default, a12+nc, smdefault */
char ac[4] = {0, 5, -1, 0};
unsigned char au[3] = {0, 200, 0};
char *pc = ac + 1;
unsigned char *pu = au;
int k = 1, z = 0;
int r[12], n[5];
unsigned u = 7;

void main(void)
{
    r[0] = k || *pc;
    r[1] = z || *pc;
    r[2] = k && *pc;
    r[3] = k && *pu;
    r[4] = z || *pu;
    r[5] = *pc || z;
    r[6] = *pu && k;
    r[7] = z || pc[2];
    r[8] = k && pu[1];
    r[9] = z || *(pu + 2);
    r[10] = k && *pc++;
    r[11] = *pc && *pu;
    n[0] = !*pu;
    n[1] = !*pc;
    n[2] = u * !*pu;
    n[3] = u * !pc[-1];
    n[4] = !*(pu + 1) + 2;
}
/* expect r: int[12] = {1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0} */
/* expect n: int[5] = {1, 0, 7, 0, 2} */
/* expect pc: char * = &ac + 2 */
