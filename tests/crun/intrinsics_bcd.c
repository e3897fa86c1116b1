/* BCD built-ins: byte and word additions and subtractions with and without carry, from
   variables and constants, and the conversions through the library. Results worked out by
   hand in decimal; the carry-extended byte forms give the carry digit as the high byte. */
#pragma BCD
unsigned char b45 = 0x45, b38 = 0x38, b99 = 0x99, b01 = 0x01, b10 = 0x10, b20 = 0x20;
unsigned int w1234 = 0x1234, w5678 = 0x5678, w9999 = 0x9999, w0001 = 1, w0000 = 0;
unsigned char ab[4], sb[4];
unsigned int aw[3], sw[3];
unsigned long awe[2], swe[2];
unsigned int abe[3], sbe[3];
unsigned char cv1, cv5;
unsigned int cv2, cv3, cv4;
unsigned char k234 = 234;
unsigned int k1234 = 0x1234, k4321 = 4321;
/* expect ab: unsigned char[4] = 0x83, 0x00, 0x83, 0x50 */
/* expect sb: unsigned char[4] = 0x07, 0x90, 0x07, 0x09 */
/* expect aw: unsigned int[3] = 0x6912, 0x0000, 0x6912 */
/* expect sw: unsigned int[3] = 0x4444, 0x9999, 0x4444 */
/* expect awe: unsigned long[2] = 0x00010000, 0x00006912 */
/* expect swe: unsigned long[2] = 0x99999999, 0x00004444 */
/* expect abe: unsigned int[3] = 0x0100, 0x0083, 0x0198 */
/* expect sbe: unsigned int[3] = 0x9990, 0x0007, 0x9999 */
/* expect cv1: unsigned char = 42 */
/* expect cv2: unsigned int = 0x0234 */
/* expect cv3: unsigned int = 1234 */
/* expect cv4: unsigned int = 0x4321 */
/* expect cv5: unsigned char = 0x34 */
void main(void)
{
    ab[0] = adbcdb(b45, b38);
    ab[1] = adbcdb(b99, b01);
    ab[2] = adbcdb(b45, 0x38);
    ab[3] = adbcdb(0x45, 0x05);
    sb[0] = sbbcdb(b45, b38);
    sb[1] = sbbcdb(b10, b20);
    sb[2] = sbbcdb(b45, 0x38);
    sb[3] = sbbcdb(0x10, b01);
    aw[0] = adbcdw(w1234, w5678);
    aw[1] = adbcdw(w9999, w0001);
    aw[2] = adbcdw(w1234, 0x5678);
    sw[0] = sbbcdw(w5678, w1234);
    sw[1] = sbbcdw(w0000, w0001);
    sw[2] = sbbcdw(w5678, 0x1234);
    awe[0] = adbcdwe(w9999, w0001);
    awe[1] = adbcdwe(w1234, w5678);
    swe[0] = sbbcdwe(w0000, w0001);
    swe[1] = sbbcdwe(w5678, w1234);
    abe[0] = adbcdbe(b99, b01);
    abe[1] = adbcdbe(b45, b38);
    abe[2] = adbcdbe(b99, 0x99);
    sbe[0] = sbbcdbe(b10, b20);
    sbe[1] = sbbcdbe(b45, 0x38);
    sbe[2] = sbbcdbe(0x00, b01);
    cv1 = bcdtob(0x42);
    cv2 = btobcde(k234);
    cv3 = bcdtow(k1234);
    cv4 = wtobcd(k4321);
    cv5 = btobcd(k234);
}
