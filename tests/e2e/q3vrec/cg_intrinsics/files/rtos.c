/*
 * Ends interrupt handlers and a task with the RTOS calls ret_int, ret_wup and ext_tsk, passing
 * ret_wup pointers from a global, a local, a register and constants.
 */
#pragma rtos_interrupt
#pragma rtos_task job
#pragma interrupt INTP1 switched sp=istack+32
#pragma interrupt INTTM0 plain
/* The stack for switched starts at istack + 32 and grows down, so it uses the lower half. */
unsigned char istack[64];
char *wp;
char buf[4];
int n;
void tick(void)
{
    ++n;
    ret_int();
}
void framed(void)
{
    char local[6];
    local[0] = 1;
    n = local[0];
    ret_wup(wp);
}
void wakelocal(void)
{
    char t[2];
    t[0] = 0;
    ret_wup(t);
}
void wakereg(void)
{
    register char *p = buf;
    ret_wup(p);
}
void wakeconst(void)
{
    ret_wup(buf + 1);
    ret_wup((char *)0x1234);
}
void switched(void)
{
    ret_int();
}
void job(void)
{
    n = 3;
    ext_tsk();
}
void plain(void)
{
    ext_tsk();
}
