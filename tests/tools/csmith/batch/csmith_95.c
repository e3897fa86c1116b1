/* csmith seed 95, rewritten by tests/tools/csmith/csmithprog.py */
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

SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   const int8_t  f0;
   uint8_t  f1;
   int8_t  f2;
};

union U1 {
   int32_t  f0;
   uint16_t  f1;
   const int8_t * f2;
};

/* --- GLOBAL VARIABLES --- */
static const int8_t g_12[3][2] = {{0xE7,0x27},{0x27,0xE7},{0x27,0x27}};
static int8_t g_20 = 1;
static int8_t *g_19 = &g_20;
static union U1 g_22 = {0x7BC8B421};
static int32_t g_30 = 1;
static uint8_t g_32 = 0x3F;
static int8_t g_33 = 0xB9;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
static int32_t  func_6(const int8_t * p_7, int32_t  p_8, const int8_t * p_9, const int8_t * p_10);
static const int8_t * func_13(int8_t * p_14, int8_t * p_15, int8_t * p_16, union U1  p_17, int8_t  p_18);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_19 g_22 g_20 g_22.f1 g_22.f0 g_12 g_33
 * writes: g_30 g_32 g_33
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    const int8_t *l_11 = &g_12[1][1];
    int8_t *l_21 = &g_20;
    int32_t *l_29[1];
    uint8_t *l_31 = &g_32;
    int i;
    for (i = 0; i < 1; i++)
        l_29[i] = &g_30;
    g_33 &= (safe_mod_func_uint16_t_u_u((((*l_31) = (safe_add_func_int16_t_s_s((((g_30 = func_6(l_11, (l_11 != &g_12[1][1]), func_13(g_19, l_21, &g_20, g_22, (*g_19)), l_21)) && 4) || g_12[2][0]), g_12[1][1]))) || (*g_19)), g_12[1][1]));
    return g_12[2][0];
}


/* ------------------------------------------ */
/* 
 * reads : g_22.f1 g_22.f0
 * writes:
 */
static int32_t  func_6(const int8_t * p_7, int32_t  p_8, const int8_t * p_9, const int8_t * p_10)
{ /* block id: 3 */
    int8_t *l_25 = (void*)0;
    struct S0 l_26 = {9,0x49,0x9E};
    int32_t l_27 = 1;
    int32_t *l_28 = &l_27;
    l_27 = (((safe_div_func_uint16_t_u_u(g_22.f1, g_22.f0)) != (l_25 != (l_26 , p_7))) | 0x66E5DC64);
    (*l_28) |= 1;
    return p_8;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static const int8_t * func_13(int8_t * p_14, int8_t * p_15, int8_t * p_16, union U1  p_17, int8_t  p_18)
{ /* block id: 1 */
    return &g_20;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_12[i][j], "g_12[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x78C4E8A5 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun steps: 20000000 */
