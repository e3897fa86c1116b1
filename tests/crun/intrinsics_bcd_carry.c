/* BCD byte additions and subtractions of the constants 1 and FFH (and 99H) with the carry set just
   before: the decimal adjustment reads the carry of the addition itself, so the addition
   must not be shortened to inc a or dec a, which leave an older carry standing. */
/* crun settings: default, smdefault */
#pragma BCD
#pragma REALREGISTER
unsigned char b19 = 0x19, b20 = 0x20, b45 = 0x45;
unsigned char r[6];
unsigned int e[2];
/* expect r: unsigned char[6] = 0x20, 0x19, 0x44, 0x46, 0xAA, 0xE0 */
/* expect e: unsigned int[2] = 0x0020, 0x0019 */
void main(void)
{
    __set1cy();
    r[0] = adbcdb(b19, 1);
    __set1cy();
    r[1] = sbbcdb(b20, 1);
    __set1cy();
    r[2] = adbcdb(b45, 0x99);
    __set1cy();
    r[3] = sbbcdb(b45, 0x99);
    __set1cy();
    r[4] = adbcdb(b45, 0xFF);
    __clr1cy();
    r[5] = sbbcdb(b45, 0xFF);
    __set1cy();
    e[0] = adbcdbe(b19, 1);
    __set1cy();
    e[1] = sbbcdbe(b20, 1);
}
