struct S { int m; int m; };
