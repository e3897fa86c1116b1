/* Keeps a counter that starts at 1 and grows by one with each step, so two calls leave 3. */
int beta = 1;
void step(void)
{
    beta = beta + 1;
}
