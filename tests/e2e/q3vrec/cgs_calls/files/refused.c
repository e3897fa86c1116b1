/* Messages of calls: 784 (a fourth argument without -ZM), 782 (a structure argument), 778
   (ext_tsk in an interrupt function); each call is still made. */
#pragma RTOS_TASK
#pragma interrupt INTP0 on_edge
struct S { int a; int b; };
void f4(int, int, int, int);
void fs(struct S);
struct S s;
int i;
void calls(void)
{
    f4(i, i, i, i);
    fs(s);
}
void on_edge(void) { ext_tsk(); }
