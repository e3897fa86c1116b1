/* Registers of the test device in expressions: access rights, bit numbers, named bits. */
#pragma sfr
int r1 = ++RDB;
int r2 = WRB + 1;
int r3 = (WRB = 1);
int r4 = (RDB.1 = 1);
int r5 = !WRB.2;
int r6 = P0.9;
int r7 = CY + P0.5;
int r8 = &CY;
int r9 = RDB + 1;
