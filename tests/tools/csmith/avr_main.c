/* The reference side's main: runs the program, then writes its checksum in hex and a
   newline to USART0, which the simulator prints, and sleeps with interrupts off, which ends
   the simulation. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

extern unsigned long csmith_crc;
int csmith_main(void);

static void put(char c)
{
    while (!(UCSR0A & (1 << UDRE0)))
        ;
    UDR0 = c;
}

int main(void)
{
    int i;
    csmith_main();
    for (i = 28; i >= 0; i -= 4)
        put("0123456789ABCDEF"[(csmith_crc >> i) & 15]);
    put('\n');
    cli();
    sleep_cpu();
    return 0;
}
