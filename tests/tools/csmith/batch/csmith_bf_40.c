/* csmith bit-field seed 40, rewritten by tests/tools/csmith/csmithprog.py */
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

SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   int8_t * const  f0;
   unsigned int f1 : 16;
   int32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_13[1][2] = {{(-4),(-4)}};
static int32_t *g_12 = &g_13[0][1];
static uint32_t g_15 = 0xA4C924B5;
static uint32_t g_28 = 0U;
static uint32_t g_29 = 0x8E5161E3;
static int8_t g_43 = 1;
static union U0 g_49[3] = {{0},{0},{0}};


/* --- FORWARD DECLARATIONS --- */
static const int16_t  func_1(void);
static union U0 * const  func_2(int8_t * p_3, int16_t  p_4);
static int8_t * func_5(uint32_t  p_6, uint32_t  p_7);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_12 g_13 g_15 g_29
 * writes: g_15 g_12
 */
static const int16_t  func_1(void)
{ /* block id: 0 */
    int32_t l_8 = (-9);
    union U0 **l_50 = (void*)0;
    union U0 *l_52 = &g_49[0];
    union U0 **l_51 = &l_52;
    int32_t **l_53 = &g_12;
    (*l_51) = func_2(func_5(l_8, l_8), (safe_div_func_uint32_t_u_u(((safe_mod_func_int32_t_s_s((*g_12), 1U)) < 0x59CD), 0x4F989879)));
    (*l_53) = &g_13[0][0];
    return g_29;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static union U0 * const  func_2(int8_t * p_3, int16_t  p_4)
{ /* block id: 43 */
    union U0 * const l_48 = &g_49[2];
    return l_48;
}


/* ------------------------------------------ */
/* 
 * reads : g_12 g_13 g_15
 * writes: g_15
 */
static int8_t * func_5(uint32_t  p_6, uint32_t  p_7)
{ /* block id: 1 */
    int32_t *l_14[4] = {&g_13[0][1],&g_13[0][1],&g_13[0][1],&g_13[0][1]};
    uint32_t *l_24 = (void*)0;
    uint32_t *l_25 = (void*)0;
    uint32_t *l_26 = &g_15;
    uint32_t *l_27 = &g_28;
    uint8_t l_39 = 251U;
    int8_t *l_42 = &g_43;
    int i;
    for (p_7 = 27; (p_7 <= 27); ++p_7)
    { /* block id: 4 */
        union U0 l_11 = {0};
        l_14[0] = (l_11 , g_12);
        for (p_6 = 0; (p_6 <= 3); p_6 += 1)
        { /* block id: 8 */
            int i;
            g_15 &= (*g_12);
            for (g_15 = 0; (g_15 <= 0); g_15 += 1)
            { /* block id: 12 */
                if ((*g_12))
                    break;
            }
        }
    }
    return l_42;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_13[i][j], "g_13[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_15, "g_15", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xA944A878 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun steps: 20000000 */
