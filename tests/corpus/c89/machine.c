/* a state machine with an enumeration, a switch and gotos */
enum state { IDLE, RUNNING, STOPPED };
static enum state current = IDLE;
static unsigned char ticks;

int step(int input)
{
    switch (current) {
    case IDLE:
        if (input)
            current = RUNNING;
        break;
    case RUNNING:
        if (++ticks > 10)
            goto stop;
        break;
    case STOPPED:
    default:
        return -1;
    }
    return (int)current;
stop:
    current = STOPPED;
    ticks = 0;
    return (int)current;
}
