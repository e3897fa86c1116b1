/* names of every kind at file scope, for the cross-reference list */
#include "inc/first.h"
#include "inc/second.h"
#define LIMIT 10
#define TWICE(x) ((x) * 2)
struct point { int px; int py; };
typedef unsigned char byte;
extern int only_declared;
static int counter;
volatile const int vc = LIMIT;
volatile int vv;
const int cc = TWICE(LIMIT);
int sixteen_chars_xx;
int a_name_that_is_longer_than_the_list_line_is_wide_so_it_is_folded_at_twenty_two_columns;
callt norec void ctf(void);
int table[LIMIT];
struct point origin;
byte small = LIMIT;
int f(int);
int uses = LIMIT + LIMIT + LIMIT + LIMIT;
