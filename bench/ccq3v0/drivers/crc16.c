/* crc16: the check string of CRC-16/CCITT with initial FFFFH */
unsigned int r;
/* expect r: unsigned = 0x29B1 */
int main(void)
{
    r = crc16((const unsigned char *)"123456789", 9);
    return 0;
}
