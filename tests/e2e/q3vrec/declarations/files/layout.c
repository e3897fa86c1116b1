/* Declares structs and a union with bit-fields of several types and widths, some zero, negative or
   not integers. */
struct A { char c; int i; } a;
/* The two fields need 17 bits, one more than a 16-bit unit. */
struct B { int x : 3; int y : 14; } b;
struct C { char x : 3; int y : 2; } c;
struct D { int x : 3; int : 0; int y : 2; } d;
struct F { int a : 0; int : 0; int b : 17; bit z; int f(); int v[0]; void w; } f;
union U { char c; int i; long l; int x : 3; } u;
struct G { int x : -1; int y : 1.0; int z : "s"; } g;
