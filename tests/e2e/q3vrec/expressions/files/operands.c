/* Operand rules: one refused operand (or a clean case) a line. Names that no declaration
   entered read as int. */
int addr5 = &5;
int deref1 = *1;
int mix = a & b == c;
int nomix = (a & b) == c;
int shiftmix = a << b < c;
int ptrint = 1 - "abc";
int ptrptr = "abc" + "d";
int ptrflt = "abc" + 1.5f;
int subflt = "abc" - 1.5f;
int relptr = "abc" < 1;
int index1 = 5[1];
int index2 = "abc"[1.5f];
int modflt = 1.5f % 2;
int cmplflt = ~1.5f;
int notlval = 5 = 3;
int incstr = ++"abc";
int arms = 1 ? 2 : "x";
int bitnum = zz.9;
int fine = "abc"[1] + 1["abc"] + ("abc" - 1 == 0);
