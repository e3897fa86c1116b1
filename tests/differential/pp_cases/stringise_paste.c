/* Turns arguments into strings and joins tokens, directly or through a helper macro that expands
   them first. */
#define STR(x) #x
#define XSTR(x) STR(x)
#define CAT(a, b) a ## b
#define CAT3(a, b, c) a ## b ## c
#define V 42
char *s1 = STR(hello world);
char *s2 = STR(  spaced    out   text  );
char *s3 = STR("quoted \"inner\" \\ back");
char *s4 = STR('\'' '"' '\\');
/* XSTR expands V before STR sees it, giving "42"; STR(V) on its own gives "V". */
char *s5 = XSTR(V);
char *s6 = STR(V);
char *s7 = STR(a /* comment */ b);
int CAT(var, 1) = CAT(1, 2) + CAT3(x, y, z) + CAT(V, V);
int CAT(V, _suffix);
