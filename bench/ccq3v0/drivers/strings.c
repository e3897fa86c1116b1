/* my_strlen and my_strcpy over a 40-character string */
const char text[] = "the quick brown fox jumps over the dog!!";
char copy[42];
unsigned int len;
int same;
/* expect len: unsigned = 40 */
/* expect copy: char[42] = "the quick brown fox jumps over the dog!!" */
/* expect same: int = 1 */
int main(void)
{
    len = my_strlen(text);
    same = my_strcpy(copy, text) == copy;
    return 0;
}
