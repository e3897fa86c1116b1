/* A long result: four bytes in the normal model, the int it becomes in the static model. */
long big;
long small;
int after;
/* expect small: long = -2 */
/* expect after: int = 0x5A5A */
void main(void)
{
    small = -2;
    after = 0x5A5A;
}
