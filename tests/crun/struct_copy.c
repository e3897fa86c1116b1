/* Structure copies of sizes other than 1, 2 and 4 by the byte loop, between globals and from
   ROM, in one chunk; the struct sizes the word and long stores take. */
/* crun settings: default, smdefault */
struct S3 { char a, b, c; };
struct S6 { int a, b, c; };
struct S40 { char head; char fill[38]; char last; };
struct S3 s3a = { 1, 2, 3 }, s3b;
struct S6 s6a = { 0x1111, 0x2222, 0x3333 }, s6b;
const struct S40 rom = { 42, { 7, 8, 9 }, 99 };
struct S40 ram;
struct S2 { char a, b; } s2a = { 5, 6 }, s2b;
int iz = 66;

void main(void)
{
    s3b = s3a;
    s6b = s6a;
    ram = rom;
    s2b = s2a;
    iz = 0;
}
/* expect s3b: {char, char, char} = 1, 2, 3 */
/* expect s6b: {int, int, int} = 0x1111, 0x2222, 0x3333 */
/* expect ram: {char, char[38], char} = 42, {7, 8, 9}, 99 */
/* expect s2b: {char, char} = 5, 6 */
/* expect iz: int = 0 */
