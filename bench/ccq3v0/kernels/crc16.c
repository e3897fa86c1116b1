/* CRC-16/CCITT over a buffer, bit by bit */
unsigned int crc16(const unsigned char *p, unsigned int n)
{
    unsigned int crc = 0xFFFF;
    unsigned char i;
    while (n--) {
        crc ^= (unsigned int)*p++ << 8;
        for (i = 0; i < 8; i++)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
    }
    return crc;
}
