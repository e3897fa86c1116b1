/* csmith seed 2425, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Calls a short chain of functions over static globals, then folds the integer globals into a CRC
   whose expected value is recorded at the end. The SAFE_ lines supply the two checked-arithmetic
   helpers that func_1 calls. func_1 builds the arguments of func_2 from nested assignments and a
   call to func_16, and ANDs the result into g_465. main drops the return value of func_1, so a
   change shows up only through a stored global. The order of the transparent_crc calls is part of
   the result, and crc32_gentab has to precede them. */
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int32_t  f0;
   /* The const member makes the whole struct unassignable, so g_434, l_331 and l_373 get their
      values from initializers alone. */
   const uint32_t  f1;
};

struct S1 {
   uint32_t  f0;
   uint32_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_10[2] = {0,0};
static uint32_t g_14 = 0xD9EE1C97;
static int8_t g_19 = (-1);
static uint32_t g_23 = 2U;
static uint32_t g_25 = 0x87A5EAFB;
static const uint32_t **g_38 = (void*)0;
static struct S1 g_40 = {0xCD3E5C7D,4294967292U};
static int32_t *g_90 = &g_10[0];
static int32_t *g_93[2] = {(void*)0,(void*)0};
static int16_t g_132 = 0x7210;
static uint32_t g_140 = 0x622502BE;
static uint32_t g_152 = 4294967286U;
static uint16_t g_157 = 0x6DB2;
static uint32_t g_178 = 0U;
static int8_t ***g_226 = (void*)0;
static const int8_t g_272 = 0x53;
static const int8_t *g_271 = &g_272;
static const int8_t **g_270 = &g_271;
static const int8_t ***g_269 = &g_270;
/* Four dereferences lead from here to g_272 (0x53). Each link takes the address of the declaration
   before it, so the order from g_272 to g_268 has to stay. */
static const int8_t ****g_268 = &g_269;
static uint8_t g_304[4] = {8U,8U,8U,8U};
static int32_t g_336 = 0x29FBD4BA;
static int32_t **g_337 = (void*)0;
static uint32_t g_366 = 4294967295U;
static int16_t g_380 = (-6);
static const struct S0 g_434[1][3] = {{{0,4294967288U},{0,4294967288U},{0,4294967288U}}};
static uint32_t *g_459[3][3] = {{&g_23,&g_23,&g_23},{&g_23,&g_23,&g_23},{&g_23,&g_23,&g_23}};
static uint32_t **g_458 = &g_459[1][1];
static uint32_t ***g_457[4][1] = {{&g_458},{&g_458},{&g_458},{&g_458}};
/* ****g_456 is g_23, reached through g_457[0][0], g_458 and g_459[1][1]. */
static uint32_t *** const *g_456 = &g_457[0][0];
static struct S1 *g_463 = &g_40;
static int32_t g_465 = (-1);


/* --- FORWARD DECLARATIONS --- */
static int16_t  func_1(void);
static int32_t  func_2(uint32_t  p_3, uint16_t  p_4, const int32_t  p_5, uint32_t  p_6, const int8_t  p_7);
static uint32_t * func_16(int8_t  p_17);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_10 g_465
 * writes: g_14 g_19 g_25 g_465
 */
static int16_t  func_1(void)
{ /* block id: 0 */
    /* The statement below writes g_14, g_19 and g_465 through these aliases. C does not fix the
       order in which arguments are evaluated; the result is stable because no argument writes an
       object that another one reads. */
    uint32_t *l_13 = &g_14;
    int32_t l_15 = 0x7D8CF4C5;
    int8_t *l_18 = &g_19;
    uint32_t *l_27 = (void*)0;
    uint32_t **l_26 = &l_27;
    int32_t l_28 = (-1);
    int32_t *l_464 = &g_465;
    (*l_464) &= func_2(((*l_13) = (safe_lshift_func_int8_t_s_u((g_10[0] , (safe_sub_func_uint32_t_u_u(g_10[0], 1U))), 0))), (l_15 = g_10[0]), (((*l_26) = func_16(((*l_18) = (4294967295U ^ g_10[0])))) == &g_23), l_28, l_28);
    /* With g_10[0] = 0, 0 - 1 wraps to 0xFFFFFFFF, which is -1 as int8_t; shifted by 0 and
       widened, it sets g_14 to 0xFFFFFFFF. g_19 becomes -1 and the pointer comparison gives 1. */
    return (*l_464);
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_2(uint32_t  p_3, uint16_t  p_4, const int32_t  p_5, uint32_t  p_6, const int8_t  p_7)
{ /* block id: 12 */
    const uint32_t l_39 = 4294967295U;
    int32_t l_52 = 0x1A2955E3;
    int32_t l_53 = 0;
    int32_t l_55 = 1;
    uint32_t *l_87 = &g_23;
    struct S1 l_117[4] = {{0x78A8B9AC,4294967288U},{0x78A8B9AC,4294967288U},{0x78A8B9AC,4294967288U},{0x78A8B9AC,4294967288U}};
    int32_t l_170 = 1;
    int32_t l_172 = (-5);
    int32_t l_175 = 0;
    int32_t l_177[4][4] = {{1,1,0xC20AD17B,1},{1,0x98E9D9AF,0x98E9D9AF,1},{0x98E9D9AF,1,0x98E9D9AF,0x98E9D9AF},{1,1,0xC20AD17B,1}};
    int32_t l_195 = 0xBCC6B989;
    int32_t l_201 = 0x35C62C87;
    int8_t ****l_263[2][4] = {{&g_226,&g_226,&g_226,&g_226},{&g_226,&g_226,&g_226,&g_226}};
    const int8_t *l_267 = &g_19;
    const int8_t **l_266 = &l_267;
    const int8_t ***l_265[1];
    const int8_t ****l_264 = &l_265[0];
    int16_t *l_275 = &g_132;
    uint32_t l_320[4][4];
    int32_t **l_327 = &g_93[0];
    int32_t **l_328 = &g_90;
    struct S0 l_331 = {1,0U};
    uint16_t l_352 = 8U;
    uint8_t l_353 = 0x4B;
    uint32_t *l_358 = &g_178;
    struct S0 l_373 = {1,0xB02DB59A};
    int i, j;
    for (i = 0; i < 1; i++)
        l_265[i] = &l_266;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_320[i][j] = 4294967288U;
    }
    /* The uint32_t value is converted to int32_t: 0xFFFFFFFF returns as -1, and -1 & -1 leaves
       g_465 at -1. */
    return p_3;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes: g_25
 */
static uint32_t * func_16(int8_t  p_17)
{ /* block id: 4 */
    uint32_t *l_22 = &g_23;
    /* The argument is overwritten, so the caller's value has no influence. Counting from -3 down
       to -16 takes 14 passes. */
    for (p_17 = (-3); (p_17 >= (-16)); p_17--)
    { /* block id: 7 */
        int32_t *l_24[2];
        int i;
        for (i = 0; i < 2; i++)
            l_24[i] = (void*)0;
        /* l_22 holds the address of g_23 and is not null, so each pass stores 0 over the initial
           0x87A5EAFB. */
        g_25 = (l_22 == (void*)0);
    }
    return l_22;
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
        transparent_crc(g_10[i], "g_10[i]", print_hash_value);
    }
    transparent_crc(g_14, "g_14", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_40.f0, "g_40.f0", print_hash_value);
    transparent_crc(g_40.f1, "g_40.f1", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    transparent_crc(g_152, "g_152", print_hash_value);
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_178, "g_178", print_hash_value);
    transparent_crc(g_272, "g_272", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_304[i], "g_304[i]", print_hash_value);
    }
    transparent_crc(g_336, "g_336", print_hash_value);
    transparent_crc(g_366, "g_366", print_hash_value);
    transparent_crc(g_380, "g_380", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_434[i][j].f0, "g_434[i][j].f0", print_hash_value);
            transparent_crc(g_434[i][j].f1, "g_434[i][j].f1", print_hash_value);
        }
    }
    transparent_crc(g_465, "g_465", print_hash_value);
    /* The final XOR complements the running value, the usual last step of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x0E432838 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
