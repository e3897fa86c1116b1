/* csmith seed 348, rewritten by tests/tools/csmith/csmithprog.py */
/* Prelude of the random programs: csmith's own header is replaced by this one, so that the
   programs build alike for q3v0 and for the reference compiler (int is 16 bits on both).
   The checksum lands in csmith_crc. main is renamed: each side's own main (csmain.asm,
   avr_main.c) prepares the run and calls it. */
#define main csmith_main
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;

#define INT8_MIN (-127 - 1)
#define INT8_MAX 127
#define UINT8_MAX 255
#define INT16_MIN (-32767 - 1)
#define INT16_MAX 32767
#define UINT16_MAX 65535U
#define INT32_MIN (-2147483647L - 1)
#define INT32_MAX 2147483647L
#define UINT32_MAX 4294967295UL

uint32_t csmith_crc;
static uint32_t crc32_context;

/* Table-less: a table of 256 longs would not fit the small targets' RAM. */
static void crc32_byte(uint8_t b)
{
    int k;
    crc32_context ^= b;
    for (k = 0; k < 8; k++)
        crc32_context = (crc32_context & 1) ? (crc32_context >> 1) ^ 0xEDB88320UL
                                            : crc32_context >> 1;
}

static void crc_value(uint32_t v)
{
    int k;
    for (k = 0; k < 4; k++) {
        crc32_byte((uint8_t)(v & 0xFF));
        v >>= 8;
    }
}

#define crc32_gentab() (crc32_context = 0xFFFFFFFFUL)
#define platform_main_begin()
#define transparent_crc(value, name, flag) crc_value((uint32_t)(value))
#define transparent_crc_bytes(ptr, len, name, flag) crc_bytes((uint8_t *)(ptr), (len))
#define platform_main_end(crc, flag) (csmith_crc = (crc))

static void crc_bytes(uint8_t *p, int n)
{
    while (n-- > 0)
        crc32_byte(*p++);
}

/* The safe-math wrappers: the operation where C defines it for these sizes, else the first
   operand. Shift counts are checked against the width W of the promoted left operand; PT is
   the promoted type of a signed T, UT the unsigned type a T computes in. The generator
   instantiates the ones a program calls. */
#define SAFE_UNARY_MINUS_S(T, W, MIN, MAX, PT)                                               \
    static T safe_unary_minus_func_##T##_s(T a) { return a == (MIN) ? a : (T)-a; }
#define SAFE_ADD_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_add_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return ((a > 0 && b > 0 && a > (MAX) - b) || (a < 0 && b < 0 && a < (MIN) - b))    \
                   ? a : (T)(a + b);                                                         \
    }
#define SAFE_SUB_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_sub_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return ((b < 0 && a > (MAX) + b) || (b > 0 && a < (MIN) + b)) ? a : (T)(a - b);     \
    }
#define SAFE_MUL_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_mul_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return ((a > 0 && b > 0 && a > (MAX) / b) || (a > 0 && b <= 0 && b < (MIN) / a) ||  \
                (a <= 0 && b > 0 && a < (MIN) / b) ||                                        \
                (a < 0 && b <= 0 && b < (MAX) / a))                                          \
                   ? a : (T)((PT)a * b);                                                     \
    }
#define SAFE_DIV_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_div_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return (b == 0 || (a == (MIN) && b == -1)) ? a : (T)(a / b);                         \
    }
#define SAFE_MOD_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_mod_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return (b == 0 || (a == (MIN) && b == -1)) ? a : (T)(a % b);                         \
    }
#define SAFE_LSHIFT_S_S(T, W, MIN, MAX, PT)                                                  \
    static T safe_lshift_func_##T##_s_s(T a, int b)                                          \
    {                                                                                        \
        return (a < 0 || b < 0 || b >= (W) || a > ((MAX) >> b)) ? a : (T)((PT)a << b);      \
    }
#define SAFE_LSHIFT_S_U(T, W, MIN, MAX, PT)                                                  \
    static T safe_lshift_func_##T##_s_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return (a < 0 || b >= (W) || a > ((MAX) >> b)) ? a : (T)((PT)a << b);               \
    }
#define SAFE_RSHIFT_S_S(T, W, MIN, MAX, PT)                                                  \
    static T safe_rshift_func_##T##_s_s(T a, int b)                                          \
    {                                                                                        \
        return (a < 0 || b < 0 || b >= (W)) ? a : (T)(a >> b);                               \
    }
#define SAFE_RSHIFT_S_U(T, W, MIN, MAX, PT)                                                  \
    static T safe_rshift_func_##T##_s_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return (a < 0 || b >= (W)) ? a : (T)(a >> b);                                        \
    }

#define SAFE_UNARY_MINUS_U(T, W, UT)                                                         \
    static T safe_unary_minus_func_##T##_u(T a) { return (T)-(UT)a; }
#define SAFE_ADD_U_U(T, W, UT)                                                               \
    static T safe_add_func_##T##_u_u(T a, T b) { return (T)((UT)a + b); }
#define SAFE_SUB_U_U(T, W, UT)                                                               \
    static T safe_sub_func_##T##_u_u(T a, T b) { return (T)((UT)a - b); }
#define SAFE_MUL_U_U(T, W, UT)                                                               \
    static T safe_mul_func_##T##_u_u(T a, T b) { return (T)((UT)a * b); }
#define SAFE_DIV_U_U(T, W, UT)                                                               \
    static T safe_div_func_##T##_u_u(T a, T b) { return b == 0 ? a : (T)(a / b); }
#define SAFE_MOD_U_U(T, W, UT)                                                               \
    static T safe_mod_func_##T##_u_u(T a, T b) { return b == 0 ? a : (T)(a % b); }
#define SAFE_LSHIFT_U_S(T, W, UT)                                                            \
    static T safe_lshift_func_##T##_u_s(T a, int b)                                          \
    {                                                                                        \
        return (b < 0 || b >= (W) || a > ((T)~(T)0 >> b)) ? a : (T)((UT)a << b);            \
    }
#define SAFE_LSHIFT_U_U(T, W, UT)                                                            \
    static T safe_lshift_func_##T##_u_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return (b >= (W) || a > ((T)~(T)0 >> b)) ? a : (T)((UT)a << b);                     \
    }
#define SAFE_RSHIFT_U_S(T, W, UT)                                                            \
    static T safe_rshift_func_##T##_u_s(T a, int b)                                          \
    {                                                                                        \
        return (b < 0 || b >= (W)) ? a : (T)(a >> b);                                        \
    }
#define SAFE_RSHIFT_U_U(T, W, UT)                                                            \
    static T safe_rshift_func_##T##_u_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return b >= (W) ? a : (T)(a >> b);                                                   \
    }

SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint8_t  f0;
   uint32_t  f1;
   uint32_t  f2;
   const uint32_t  f3;
   const int32_t  f4;
};

struct S1 {
   int8_t  f0;
};

union U2 {
   int32_t  f0;
};

union U4 {
   uint32_t  f0;
   int16_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static uint16_t g_16 = 1U;
static struct S0 g_21 = {1U,4294967292U,4294967292U,4294967287U,8};
static struct S0 g_22 = {0x9F,0x4CAA5D73,7U,4U,0x7F4A7D2A};
static int32_t g_24 = 0x3EB61943;
static int8_t g_36 = 0x66;
static int16_t g_37 = 1;
static int32_t g_38[1] = {0x21D2CF1A};
static uint16_t g_40[2] = {0U,0U};
static int32_t g_44 = (-1);
static union U4 g_46 = {0xD00955DF};
static union U4 *g_48 = &g_46;
static union U4 *g_49[2] = {&g_46,&g_46};
static const struct S1 g_50 = {8};


/* --- FORWARD DECLARATIONS --- */
static const struct S1  func_1(void);
static int32_t  func_2(union U2  p_3, uint16_t  p_4, struct S1  p_5, int32_t  p_6, int32_t  p_7);
static union U2  func_8(int16_t  p_9, struct S0  p_10, struct S0  p_11, uint8_t  p_12);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_21 g_22 g_40 g_38 g_44 g_50
 * writes: g_40 g_24 g_44 g_48 g_49
 */
static const struct S1  func_1(void)
{ /* block id: 0 */
    uint16_t *l_15[3];
    int32_t l_17 = (-1);
    uint32_t l_18 = 0xDF0EBF90;
    struct S1 l_27 = {1};
    int32_t *l_43 = &g_44;
    union U4 *l_45[4][1] = {{&g_46},{(void*)0},{&g_46},{(void*)0}};
    union U4 **l_47[2][3];
    int i, j;
    for (i = 0; i < 3; i++)
        l_15[i] = &g_16;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_47[i][j] = &l_45[1][0];
    }
    (*l_43) ^= func_2(func_8(((((safe_rshift_func_uint16_t_u_u((l_18++), 13)) == l_17) ^ l_17) != 0xB384), g_21, g_22, l_17), g_22.f2, l_27, g_21.f4, g_22.f1);
    g_49[1] = (g_48 = l_45[1][0]);
    (*l_43) ^= 0x9934B93D;
    return g_50;
}


/* ------------------------------------------ */
/* 
 * reads : g_40 g_38
 * writes: g_40 g_24
 */
static int32_t  func_2(union U2  p_3, uint16_t  p_4, struct S1  p_5, int32_t  p_6, int32_t  p_7)
{ /* block id: 6 */
    int32_t *l_28 = (void*)0;
    int32_t l_29 = 0x4643A64E;
    int32_t *l_30 = &g_24;
    int32_t *l_31 = (void*)0;
    int32_t *l_32 = &g_24;
    int32_t l_33 = 0x563CFEBD;
    int32_t *l_34[4][2];
    int8_t l_35 = 6;
    int32_t l_39 = 0x34309E95;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_34[i][j] = &l_29;
    }
    g_40[1]--;
    (*l_30) = p_3.f0;
    return g_38[0];
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static union U2  func_8(int16_t  p_9, struct S0  p_10, struct S0  p_11, uint8_t  p_12)
{ /* block id: 2 */
    int32_t *l_23 = &g_24;
    const int32_t **l_25 = (void*)0;
    union U2 l_26[2] = {{0},{0}};
    int i;
    l_23 = l_23;
    l_23 = (void*)0;
    return l_26[0];
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_21.f0, "g_21.f0", print_hash_value);
    transparent_crc(g_21.f1, "g_21.f1", print_hash_value);
    transparent_crc(g_21.f2, "g_21.f2", print_hash_value);
    transparent_crc(g_21.f3, "g_21.f3", print_hash_value);
    transparent_crc(g_21.f4, "g_21.f4", print_hash_value);
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_22.f2, "g_22.f2", print_hash_value);
    transparent_crc(g_22.f3, "g_22.f3", print_hash_value);
    transparent_crc(g_22.f4, "g_22.f4", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_38[i], "g_38[i]", print_hash_value);
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_40[i], "g_40[i]", print_hash_value);
    }
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_46.f0, "g_46.f0", print_hash_value);
    transparent_crc(g_46.f1, "g_46.f1", print_hash_value);
    transparent_crc(g_50.f0, "g_50.f0", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x81F7B9CA */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun steps: 20000000 */
