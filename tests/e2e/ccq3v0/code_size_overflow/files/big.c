/* four functions of 1,024 long statements: over 64 KB of code in one unit */
long a, b, c;
#define S1 a = b * c + a / c;
#define S8 S1 S1 S1 S1 S1 S1 S1 S1
#define S64 S8 S8 S8 S8 S8 S8 S8 S8
#define S512 S64 S64 S64 S64 S64 S64 S64 S64
void f1(void) { S512 S512 }
void f2(void) { S512 S512 }
void f3(void) { S512 S512 }
void f4(void) { S512 S512 }
