/* Defines enums with constants of different ranges, a repeated name and a fractional value. */
enum E1 { M1 = -1, P1 = 100 } e1;
enum E2 { P2 = 200 } e2;
enum E3 { P3 = 300 } e3;
enum E4 { P4 = 40000 } e4;
enum E5 { Q5, R5, Q5 } e5;
enum E6 { S6 = 1.5 } e6;
