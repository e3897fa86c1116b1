/* labels: never defined (711), never named by a goto (340), defined twice (713) */
void f(void)
{
    goto nowhere;
unused:
    ;
twice:
twice:
    goto twice;
}
