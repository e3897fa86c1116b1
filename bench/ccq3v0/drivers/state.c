/* step: the machine fed "xxabcabababcab", counting what it reports (the byte after each "abc" is taken by the report) */
const char input[] = "xxabcabababcab";
int found;
/* expect found: int = 1 */
/* expect state: int = 2 */
int main(void)
{
    const char *p;
    for (p = input; *p; p++)
        found += step(*p);
    return 0;
}
