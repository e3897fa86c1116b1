/* Variables at fixed addresses: b's second byte is a's first, the long's third byte is c;
   e follows a and d follows the long without sharing a byte. */
__directmap unsigned int a = 0xFD01;
__directmap unsigned int b = 0xFD00;
__directmap unsigned int e = 0xFD03;
__directmap unsigned char c = 0xFD14;
__directmap long l = 0xFD12;
__directmap unsigned char d = 0xFD16;

void touch(void)
{
    a = b + c + d + e;
    l = 5;
}
