/* redeclarations of functions and arrays */
callt int ct(void);
/* This definition leaves out the callt of the declaration above. */
int ct(void) { return 1; }
int noproto();
/* A char parameter does not match the empty list above, which implies arguments promoted to int. */
int noproto(int a, char b);
int noproto(int a, char b) { return a + b; }
int again(int);
int again(long);
__interrupt void tick(void);
void tick(void) { }
callt void both(void);
__interrupt void both(void);
__interrupt void intr(void);
__interrupt_brk void intr(void);
__interrupt int bad_return(void) { return 0; }
__interrupt void bad_param(int);
extern int arr[];
/* Gives the size that the extern declaration left open. */
int arr[4];
void __DI(void);
