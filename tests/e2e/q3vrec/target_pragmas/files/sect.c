#pragma section @@CODE mycode AT 0x1000
#pragma section @@CALF cf AT 1000H
#pragma section @@CODE c2 AT 1000
#pragma section @@DATS d1 AT 0FE20H
#pragma section @@DATS d2 AT FE10H
#pragma section @@DATA averylongname
#pragma section @@DATA d3 AT
#pragma section @@DATA
#pragma ext_table 0x2000
#pragma ext_table 0x2002
#pragma ext_table 0x10
#pragma ext_func ef1 3
#pragma ext_func ef2 3
#pragma ext_func ef1 4
#pragma ext_func ef3 300
#pragma ext_func 12
int x;
#pragma section @@CODE late
#pragma section @@DATA late
