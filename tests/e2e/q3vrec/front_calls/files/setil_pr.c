/* __set_il(2, X) for a source at 16H: bit 1 of PR0H */
void levels(void)
{
    __set_il(2, INTFL);
}
