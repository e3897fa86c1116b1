/* Steps a pointer to a struct with no known size, then stores 1. */
struct Opaque;
struct Opaque *po;
int after;
void f(void)
{
    po++;
    --po;
    after = 1;
}
