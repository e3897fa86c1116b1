#pragma rtos_task worker

void start(void)
{
}
