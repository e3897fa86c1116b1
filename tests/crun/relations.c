/* Comparisons as conditions at the boundaries of each type: signed and unsigned int against
   constants and variables (7FFFH/8000H), chars -128/127/255 against each other and against
   constants, a signed char against an unsigned char, enumerations with negative values, near
   pointers; && and || with side effects in their operands, as conditions and as values. */
/* crun settings: default, smdefault */
enum colour { red = -2, green, blue = 5 };

int i1, i2;
unsigned u1, u2;
char c1, c2;
unsigned char uc1;
long l1;
unsigned long ul1;
enum colour e1;
int arr[3];
int *p1, *p2;

int r_int, r_uns, r_char, r_uchar, r_mix, r_long, r_ulong, r_enum, r_ptr;
int r_and, r_or, side1, side2, v_and, v_or, v_and0, v_or1;

void main(void)
{
    i1 = 0x7FFF;
    i2 = -0x8000;
    if (i2 < i1) r_int = 1;
    if (i1 > i2) r_int = r_int == 1 ? 3 : 0;
    if (i2 < -1) r_int = r_int == 3 ? 7 : 0;
    if (i1 >= 0x7FFF) r_int = r_int == 7 ? 15 : 0;
    if (i2 <= -0x8000) r_int = r_int == 15 ? 31 : 0;
    if (i1 == i2) r_int = 0;

    u1 = 0x8000;
    u2 = 0x7FFF;
    if (u1 > u2) r_uns = 1;
    if (u2 < u1) r_uns = r_uns == 1 ? 3 : 0;
    if (u1 > 3) r_uns = r_uns == 3 ? 7 : 0;
    if (u2 >= 0xFFFF) r_uns = 0;
    if (u1 != 0x8000) r_uns = 0;

    c1 = -128;
    c2 = 127;
    if (c1 < c2) r_char = 1;
    if (c2 > c1) r_char = r_char == 1 ? 3 : 0;
    if (c1 < -127) r_char = r_char == 3 ? 7 : 0;
    if (c2 >= 127) r_char = r_char == 7 ? 15 : 0;

    uc1 = 255;
    if (uc1 > 254) r_uchar = 1;
    if (uc1 == 255) r_uchar = r_uchar == 1 ? 3 : 0;
    if (uc1 < 128) r_uchar = 0;

    if (c1 < uc1) r_mix = 1;
    if (uc1 > c1) r_mix = r_mix == 1 ? 3 : 0;

    e1 = red;
    if (e1 < green) r_enum = 1;
    if (e1 < 0) r_enum = r_enum == 1 ? 3 : 0;
    e1 = blue;
    if (e1 > green) r_enum = r_enum == 3 ? 7 : 0;

    p1 = &i1;
    p2 = &i2;
    if (p1 != p2) r_ptr = 1;
    p2 = p1;
    if (p1 == p2) r_ptr = r_ptr == 1 ? 3 : 0;
    if (p1 == 0) r_ptr = 0;
    if (p2 > p1) r_ptr = 0;

    if ((side1 = 1) && (side2 = 2)) r_and = 1;
    if (side1 == 0 && (side2 = 9)) r_and = 0;
    if (side1 || (side2 = 8)) r_or = 1;
    if (side1 == 0 || side2 == 2) r_or = r_or == 1 ? 3 : 0;
    v_and = i1 && u1;
    v_or = side2 == 0 || uc1;
    v_and0 = i1 && 0;
    v_or1 = 1 || i1;
}

/* expect r_int: int = 31 */
/* expect r_uns: int = 7 */
/* expect r_char: int = 15 */
/* expect r_uchar: int = 3 */
/* expect r_mix: int = 3 */
/* expect r_enum: int = 7 */
/* expect r_ptr: int = 3 */
/* expect r_and: int = 1 */
/* expect r_or: int = 3 */
/* expect side1: int = 1 */
/* expect side2: int = 2 */
/* expect v_and: int = 1 */
/* expect v_or: int = 1 */
/* expect v_and0: int = 0 */
/* expect v_or1: int = 1 */
