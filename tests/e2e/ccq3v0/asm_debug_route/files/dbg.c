#pragma name dbg
/* Debug information through both routes: tags, a typedef, an enumeration, initialised and
   static data, a block static, nested blocks with locals, a bit. */
struct point { int x; char y; };
typedef unsigned char u8;
enum color { red, green = 5 };
struct point origin = {1, 2};
u8 level = 3;
static int hidden = 4;
int total;
bit ready;
void work(void) {
    static int calls = 1;
    int a;
    total = calls;
    {
        char inner;
        inner = 1;
        a = 2;
        {
            int deeper;
            deeper = a;
        }
    }
}
void main(void) {
    total = 7;
}
