/* Inline assembler text in both forms between C statements. */
unsigned char x, y, z;

void main(void)
{
    x = 0x11;
#asm
	mov	a,#5AH
	mov	!_y,a
#endasm
    __asm("\tmov\ta,#0A5H\n\tmov\t!_z,a");
    x++;
}
