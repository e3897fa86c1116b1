/* Automatic aggregates initialised from an image in the code: a string's characters and a
   zero run longer than one assembler line takes, through both routes. */
/* crun settings: default, smdefault */
char r0, r4, r5, r199;
int rs;
struct T { char name[3]; int v; };
void main(void)
{
    char buf[200] = "hello";
    struct T t = { "ab", 0x1234 };
    r0 = buf[0];
    r4 = buf[4];
    r5 = buf[5];
    r199 = buf[199];
    rs = t.v + t.name[1];
}
/* expect r0: char = 'h' */
/* expect r4: char = 'o' */
/* expect r5: char = 0 */
/* expect r199: char = 0 */
/* expect rs: int = 0x1234 + 'b' */
