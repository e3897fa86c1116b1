/* Reads values through pointers, fixed addresses, nested structs and locals as bare expression
   statements. */
char *p;
sreg char *sp;
/* The padding puts a at offset 252 and b at 253. */
struct R { char pad[252]; char a; char b; } *rp;
struct S { char a; struct T { int x; char b; } t[3]; } s;
struct Q { int k; struct Q *q; char c; } *pq;
void f(register char *r)
{
    *p;
    *sp;
    *r;
    *(char *)0xFE30;
    *(char *)0xFF30;
    *(int *)0x8000;
    *(int *)0xFE31;
}
void g(register struct R *r)
{
    r->a;
    r->b;
    /* Two pointers are followed in turn: pq, then the q it points to. */
    pq->q->c;
    s.t[2].b;
}
void h(void)
{
    char c1;
    int i1;
    c1, i1;
    (int)c1;
    (unsigned char)i1;
}
void k(void)
{
    char *a1, *a2, *a3;
    *a1;
    *a2;
    *a3;
}
