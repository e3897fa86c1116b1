/* csmith seed 85, rewritten by tests/tools/csmith/csmithprog.py */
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
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int8_t g_15[2] = {0x0E,0x0E};
static int8_t *g_14 = &g_15[1];
static uint8_t g_22 = 4U;
static uint32_t g_24[1] = {0x5CA2589D};
static uint32_t *g_30[1][3] = {{&g_24[0],&g_24[0],&g_24[0]}};
static uint32_t **g_29[3][2] = {{&g_30[0][1],&g_30[0][1]},{&g_30[0][1],&g_30[0][1]},{&g_30[0][1],&g_30[0][1]}};
static int32_t g_32 = 1;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
static uint8_t  func_2(int8_t * p_3, int16_t  p_4, int8_t * p_5, int8_t * p_6);
static uint8_t  func_10(int16_t  p_11, uint16_t  p_12, int8_t  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_14 g_15 g_22 g_29 g_32 g_24
 * writes: g_22 g_24 g_29
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    int8_t *l_7 = (void*)0;
    int32_t l_21 = 1;
    uint32_t *l_23 = &g_24[0];
    int16_t *l_25 = (void*)0;
    int32_t l_26[4];
    int32_t *l_33 = &l_26[1];
    int i;
    for (i = 0; i < 4; i++)
        l_26[i] = (-2);
    (*l_33) = ((func_2(l_7, (l_26[2] ^= (((*l_23) = ((safe_add_func_uint8_t_u_u((g_22 = func_10(((l_7 != ((((void*)0 == g_14) && ((((((+((safe_add_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u(l_21, (*g_14))), l_21)) | (-3))) | g_15[1]) < (*g_14)) > 1U) != l_21) , l_21)) , (void*)0)) <= g_15[1]), g_15[1], l_21)), l_21)) , l_21)) , l_21)), l_7, &g_15[0]) >= l_21) && g_32);
    return g_24[0];
}


/* ------------------------------------------ */
/* 
 * reads : g_22 g_29
 * writes: g_22 g_29
 */
static uint8_t  func_2(int8_t * p_3, int16_t  p_4, int8_t * p_5, int8_t * p_6)
{ /* block id: 6 */
    for (g_22 = (-20); (g_22 < 14); g_22 = safe_add_func_int16_t_s_s(g_22, 8))
    { /* block id: 9 */
        uint32_t ***l_31 = &g_29[1][1];
        (*l_31) = g_29[1][1];
    }
    return p_4;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static uint8_t  func_10(int16_t  p_11, uint16_t  p_12, int8_t  p_13)
{ /* block id: 1 */
    return p_11;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_15[i], "g_15[i]", print_hash_value);
    }
    transparent_crc(g_22, "g_22", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_24[i], "g_24[i]", print_hash_value);
    }
    transparent_crc(g_32, "g_32", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x0F260FD3 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun steps: 20000000 */
