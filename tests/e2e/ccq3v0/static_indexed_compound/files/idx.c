/* main uses pt and po without setting them, so both must point at storage beforehand. */
unsigned char *pt;
unsigned char *po;
void main(void)
{
    unsigned char j;
    j = 3;
    /* The cast keeps the index within a byte: j is 3, so pt[3] is added to po[4]. */
    po[(unsigned char)(j + 1)] += pt[j];
    po[j] = 77;
}
