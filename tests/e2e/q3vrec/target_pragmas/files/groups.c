#define KW rot
#pragma inline
#pragma access
#pragma KW
#pragma bcd
#pragma tbl
#pragma opc
#pragma realregister
#pragma hromcall
#pragma hromcall
#pragma access
#pragma rtos_task task1
#pragma rtos_task
#pragma
#pragma unknown words
#pragma name toolongname
#pragma name mod
#pragma name bad.name
int x;
#pragma mul
