int main(void)
{
int x = 1;
/* ©“®•Û‘¶ */
/* I—¹‘O‚Ì’Ç‹L */
    return 0;
}
