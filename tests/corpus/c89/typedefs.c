/* Typedef names after every kind of declaration: a tag declared without declarators, an
   enumeration, a structure with a declarator, a typedef of a tag, a braced initialiser. */
typedef unsigned char u8;
struct point { int x; int y; };
u8 after_struct;
enum color { red, green = 5 };
u8 after_enum;
union word { u8 b[2]; unsigned int w; };
typedef struct point point_t;
point_t origin;
struct point corner = {1, 2};
u8 after_initialiser = 3;
u8 table[3];
struct box { point_t a, b; } frame;
u8 last(u8 v) { u8 k = v; return k; }
