/* Rotations and the nibble swap expanded in line: every constant count 0-17 and the same
   counts from a variable (a variable count of 0 runs 256 steps, which leaves the value
   as it was). */
/* crun settings: default, smdefault */
#pragma ROT
unsigned char crb[18];
unsigned char clb[18];
unsigned char vrb[18];
unsigned char vlb[18];
unsigned int crw[18];
unsigned int clw[18];
unsigned int vrw[18];
unsigned int vlw[18];
unsigned char sw1, sw2;
unsigned char vb = 0x96;
unsigned int vw = 0x9421;
unsigned char k;
/* expect crb: unsigned char[18] = 0x96, 0x4B, 0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B, 0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B */
/* expect clb: unsigned char[18] = 0x96, 0x2D, 0x5A, 0xB4, 0x69, 0xD2, 0xA5, 0x4B, 0x96, 0x2D, 0x5A, 0xB4, 0x69, 0xD2, 0xA5, 0x4B, 0x96, 0x2D */
/* expect vrb: unsigned char[18] = 0x96, 0x4B, 0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B, 0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B */
/* expect vlb: unsigned char[18] = 0x96, 0x2D, 0x5A, 0xB4, 0x69, 0xD2, 0xA5, 0x4B, 0x96, 0x2D, 0x5A, 0xB4, 0x69, 0xD2, 0xA5, 0x4B, 0x96, 0x2D */
/* expect crw: unsigned int[18] = 0x9421, 0xCA10, 0x6508, 0x3284, 0x1942, 0x0CA1, 0x8650, 0x4328, 0x2194, 0x10CA, 0x0865, 0x8432, 0x4219, 0xA10C, 0x5086, 0x2843, 0x9421, 0xCA10 */
/* expect clw: unsigned int[18] = 0x9421, 0x2843, 0x5086, 0xA10C, 0x4219, 0x8432, 0x0865, 0x10CA, 0x2194, 0x4328, 0x8650, 0x0CA1, 0x1942, 0x3284, 0x6508, 0xCA10, 0x9421, 0x2843 */
/* expect vrw: unsigned int[18] = 0x9421, 0xCA10, 0x6508, 0x3284, 0x1942, 0x0CA1, 0x8650, 0x4328, 0x2194, 0x10CA, 0x0865, 0x8432, 0x4219, 0xA10C, 0x5086, 0x2843, 0x9421, 0xCA10 */
/* expect vlw: unsigned int[18] = 0x9421, 0x2843, 0x5086, 0xA10C, 0x4219, 0x8432, 0x0865, 0x10CA, 0x2194, 0x4328, 0x8650, 0x0CA1, 0x1942, 0x3284, 0x6508, 0xCA10, 0x9421, 0x2843 */
/* expect sw1: unsigned char = 0x69 */
/* expect sw2: unsigned char = 0x3A */
void main(void)
{
    crb[0] = rorb(vb, 0);
    clb[0] = rolb(vb, 0);
    crw[0] = rorw(vw, 0);
    clw[0] = rolw(vw, 0);
    crb[1] = rorb(vb, 1);
    clb[1] = rolb(vb, 1);
    crw[1] = rorw(vw, 1);
    clw[1] = rolw(vw, 1);
    crb[2] = rorb(vb, 2);
    clb[2] = rolb(vb, 2);
    crw[2] = rorw(vw, 2);
    clw[2] = rolw(vw, 2);
    crb[3] = rorb(vb, 3);
    clb[3] = rolb(vb, 3);
    crw[3] = rorw(vw, 3);
    clw[3] = rolw(vw, 3);
    crb[4] = rorb(vb, 4);
    clb[4] = rolb(vb, 4);
    crw[4] = rorw(vw, 4);
    clw[4] = rolw(vw, 4);
    crb[5] = rorb(vb, 5);
    clb[5] = rolb(vb, 5);
    crw[5] = rorw(vw, 5);
    clw[5] = rolw(vw, 5);
    crb[6] = rorb(vb, 6);
    clb[6] = rolb(vb, 6);
    crw[6] = rorw(vw, 6);
    clw[6] = rolw(vw, 6);
    crb[7] = rorb(vb, 7);
    clb[7] = rolb(vb, 7);
    crw[7] = rorw(vw, 7);
    clw[7] = rolw(vw, 7);
    crb[8] = rorb(vb, 8);
    clb[8] = rolb(vb, 8);
    crw[8] = rorw(vw, 8);
    clw[8] = rolw(vw, 8);
    crb[9] = rorb(vb, 9);
    clb[9] = rolb(vb, 9);
    crw[9] = rorw(vw, 9);
    clw[9] = rolw(vw, 9);
    crb[10] = rorb(vb, 10);
    clb[10] = rolb(vb, 10);
    crw[10] = rorw(vw, 10);
    clw[10] = rolw(vw, 10);
    crb[11] = rorb(vb, 11);
    clb[11] = rolb(vb, 11);
    crw[11] = rorw(vw, 11);
    clw[11] = rolw(vw, 11);
    crb[12] = rorb(vb, 12);
    clb[12] = rolb(vb, 12);
    crw[12] = rorw(vw, 12);
    clw[12] = rolw(vw, 12);
    crb[13] = rorb(vb, 13);
    clb[13] = rolb(vb, 13);
    crw[13] = rorw(vw, 13);
    clw[13] = rolw(vw, 13);
    crb[14] = rorb(vb, 14);
    clb[14] = rolb(vb, 14);
    crw[14] = rorw(vw, 14);
    clw[14] = rolw(vw, 14);
    crb[15] = rorb(vb, 15);
    clb[15] = rolb(vb, 15);
    crw[15] = rorw(vw, 15);
    clw[15] = rolw(vw, 15);
    crb[16] = rorb(vb, 16);
    clb[16] = rolb(vb, 16);
    crw[16] = rorw(vw, 16);
    clw[16] = rolw(vw, 16);
    crb[17] = rorb(vb, 17);
    clb[17] = rolb(vb, 17);
    crw[17] = rorw(vw, 17);
    clw[17] = rolw(vw, 17);
    for (k = 0; k < 18; k++) {
        vrb[k] = rorb(vb, k);
        vlb[k] = rolb(vb, k);
        vrw[k] = rorw(vw, k);
        vlw[k] = rolw(vw, k);
    }
    sw1 = swap4(vb);
    sw2 = swap4(0xA3);
}
