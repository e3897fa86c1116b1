/*~doc.qlw */
 main	part
int a;
void f(void) /* ŠÖ” */
int c;
