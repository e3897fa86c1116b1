/* a switch state machine over input bytes */
int state;
int step(char c)
{
    switch (state) {
    case 0:
        if (c == 'a') state = 1;
        break;
    case 1:
        state = c == 'b' ? 2 : 0;
        break;
    case 2:
        state = c == 'c' ? 3 : 0;
        break;
    case 3:
        state = 0;
        return 1;
    default:
        state = 0;
    }
    return 0;
}
