/* csmith seed 2957, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed, closed computation over static globals and folds their final values into a CRC-32,
   so wrong arithmetic or a lost side effect shows up as a changed checksum. The macro lines first
   instantiate the width-specific safe_* helpers that the functions use in place of raw operators.
   main calls func_1, which calls func_20 for a pointer to g_29 and passes it to func_14; the three
   communicate mostly by writing globals, often through pointer aliases. main then hashes the
   globals in a fixed order, and the expected checksum is recorded in the closing comments. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int8_t  f0;
   /* The const member makes the whole struct non-assignable in C, so S0 objects are only
      initialised. The functions move S0 data around by copying pointers, as in (*l_141) = l_139. */
   const uint8_t  f1;
   uint32_t  f2;
};

/* Both members occupy the same 32 bits, so a store through one changes what the other reads.
   func_14 depends on this: it receives a value initialised through f0 and reads it as unsigned
   through f1. */
union U1 {
   int32_t  f0;
   uint32_t  f1;
};

/* Initialising with {0} sets the pointer member to null. main passes no U2 object to the checksum,
   which keeps pointer representations out of the result. */
union U2 {
   const int8_t * f0;
   uint16_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static uint32_t g_4 = 4294967295U;
/* func_20 and func_14 both use this as a loop counter, so the initial value survives only until
   the first call. It is 14 when func_20 returns and 0 once func_14 has passed its own loop. */
static uint32_t g_22 = 0xF7F3E76E;
/* The literal is above INT32_MAX, so it converts to a negative number: in two's complement
   0xE80031AA is -402640470. Several other signed globals are initialised in the same way. */
static int32_t g_26 = 0xE80031AA;
static int8_t g_29 = (-1);
/* The pointer is const but the byte it addresses is not, so *g_28 and g_29 are always the same
   object. A write through either name must be visible through the other, including through p_15 in
   func_14. */
static int8_t * const g_28 = &g_29;
static int32_t g_55 = 0x4681C37F;
static uint16_t g_57 = 0xA836;
static int16_t g_59[2] = {0x69E0,0x69E0};
static int32_t g_76 = 4;
static int32_t g_81 = 0x6018F8C2;
static uint32_t g_82[3][4] = {{4294967292U,4294967292U,4294967292U,4294967292U},{4294967292U,4294967292U,4294967292U,4294967292U},{4294967292U,4294967292U,4294967292U,4294967292U}};
static uint32_t g_92 = 0x71DF6636;
static int8_t g_113 = 1;
/* Negative once stored in 16 bits: 0xEC29 is -5079. When it is compared with an unsigned 32-bit
   operand it becomes 0xFFFFEC29, a very large value. */
static int16_t g_117 = 0xEC29;
static uint32_t g_118 = 0x17A538DB;
static struct S0 g_140 = {1,0xE9,4294967295U};
static uint8_t g_176 = 249U;
static int32_t *g_200 = &g_26;
/* **g_199 is whatever integer g_200 currently addresses. Reassigning g_200 therefore silently
   redirects every later **g_199, and **l_232 in func_1 too, because l_232 also holds &g_200. */
static int32_t **g_199 = &g_200;
static uint32_t g_205 = 4294967291U;
static int32_t g_210 = 7;
static uint32_t g_217 = 0x2DB4DAEA;
static uint32_t g_227 = 0xA891246E;
static uint8_t g_240 = 249U;
static union U1 g_271 = {6};
static union U2 g_339 = {0};
static union U2 *g_338 = &g_339;
static uint8_t g_344 = 0x07;
static struct S0 *g_361 = &g_140;
/* Only g_360 itself is fixed; g_361, which it addresses, can still be changed. g_359 adds one more
   level above it. */
static struct S0 ** const g_360 = &g_361;
static struct S0 ** const *g_359 = &g_360;
static struct S0 **g_368 = &g_361;
static struct S0 ***g_367 = &g_368;
static struct S0 ****g_366 = &g_367;
/* The chain runs g_365, g_366, g_367, g_368, g_361, g_140. Three dereferences of g_365 therefore
   give g_368, the same value as *g_367, and func_1 compares exactly those two. */
static struct S0 *****g_365 = &g_366;
static uint16_t g_375 = 0x50AA;
static int32_t ***g_406[4][4] = {{&g_199,&g_199,&g_199,&g_199},{&g_199,&g_199,&g_199,&g_199},{&g_199,&g_199,&g_199,&g_199},{&g_199,&g_199,&g_199,&g_199}};
/* This pointer starts at g_344 but func_1 has statements that move it to g_176 or to a local
   array, so the byte changed by a write through *g_456 depends on the path taken before it. */
static uint8_t *g_456 = &g_344;
static uint8_t *g_469 = &g_240;
static int32_t g_478[3] = {0x79E03AB2,0x79E03AB2,0x79E03AB2};
static int32_t g_481[4] = {0x0B132880,0x0B132880,0x0B132880,0x0B132880};
static int32_t g_483[3][2] = {{0x27DB0E1B,0x27DB0E1B},{0x27DB0E1B,0x27DB0E1B},{0x27DB0E1B,0x27DB0E1B}};
static uint8_t g_538 = 0U;
static int8_t g_557[4][3] = {{4,4,8},{0x59,0x59,4},{0x59,0x59,4},{0x59,0x59,4}};
static const uint16_t g_584 = 0xDC57;
static int16_t g_585[2] = {0,0};


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
static uint32_t  func_14(int8_t * const  p_15, uint32_t  p_16, uint32_t * const  p_17, uint32_t  p_18, union U1  p_19);
static int8_t * const  func_20(int8_t  p_21);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_22 g_28 g_29 g_26 g_57 g_118 g_55 g_82 g_76 g_81 g_140.f1 g_113 g_117 g_92 g_59 g_199 g_205 g_200 g_217 g_227 g_240 g_4 g_140 g_271 g_271.f0 g_344 g_271.f1 g_359 g_365 g_375 g_176 g_456 g_483 g_469 g_481 g_478 g_366 g_367 g_368
 * writes: g_4 g_22 g_55 g_57 g_59 g_118 g_81 g_29 g_26 g_176 g_117 g_76 g_205 g_200 g_217 g_140.f2 g_227 g_240 g_92 g_82 g_338 g_344 g_271.f1 g_271.f0 g_375 g_199 g_406 g_339 g_456 g_469 g_481
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    uint16_t l_2 = 0xF6B8;
    uint32_t *l_3 = &g_4;
    /* Passed to func_14 by value, so that function's writes to its parameter do not reach this
       copy. The low byte, 0x43, matters there because it becomes an 8-bit divisor. */
    union U1 l_30 = {0x0C11E043};
    int32_t l_177 = (-4);
    const uint32_t l_182 = 0U;
    union U2 l_196 = {0};
    int32_t l_204[1][1];
    int32_t l_215 = 0xD75997CB;
    /* l_232 holds &g_200, so **l_232 and *g_200 name the same integer even after g_200 is pointed
       somewhere else. */
    int32_t **l_232 = &g_200;
    struct S0 *l_238 = &g_140;
    struct S0 **l_237 = &l_238;
    struct S0 ***l_236 = &l_237;
    struct S0 ****l_235 = &l_236;
    const int32_t *l_251 = &l_215;
    uint16_t l_301 = 65535U;
    union U2 *l_336 = (void*)0;
    int32_t l_380 = 0x6802A82E;
    uint8_t l_440[4];
    int8_t l_468 = 1;
    const int32_t l_485 = 0xA0F27DD6;
    uint16_t l_516[2];
    uint8_t l_530 = 0U;
    int32_t l_564 = 4;
    int32_t l_566 = (-9);
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_204[i][j] = 0x5F89A504;
    }
    for (i = 0; i < 4; i++)
        l_440[i] = 252U;
    for (i = 0; i < 2; i++)
        l_516[i] = 8U;
/* Target of the backward goto further down. The jump stays inside the function's block, so the
   initialisers above are not run again and the locals keep the values they had at the jump. */
lbl_340:
    /* The final | 1 makes the condition nonzero whatever the call yields, so the expression
       matters for its side effects: g_4 becomes 0xF6B8, and func_20 and func_14 update their
       globals. func_20 must finish before func_14 starts because its result is an argument. With
       the initial values func_14 returns 4, and adding -1 as an unsigned 32-bit number gives 3. */
    if (((((*l_3) = l_2) != (safe_add_func_uint16_t_u_u(((safe_add_func_int32_t_s_s((~(safe_rshift_func_uint16_t_u_s((safe_add_func_uint32_t_u_u(func_14(func_20(g_22), l_2, l_3, g_29, l_30), (-1))), g_140.f1))), g_113)) | 0U), g_117))) | 1))
    { /* block id: 65 */
        /* Read after the calls above have completed, so it would reflect any change they made to
           g_29 through its aliases. With the initial values g_29 is still -1. */
        return (*g_28);
    }
    else
    { /* block id: 67 */
        uint16_t *l_164[3][1];
        uint8_t *l_175 = &g_176;
        const int32_t l_178[2][4] = {{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)}};
        int16_t *l_179 = &g_59[0];
        int16_t *l_180 = (void*)0;
        int32_t l_209 = 0x6476D7F1;
        int32_t l_211 = (-1);
        int32_t l_212 = (-1);
        int32_t **l_231[1][2];
        struct S0 ****l_234 = (void*)0;
        struct S0 *****l_233 = &l_234;
        int32_t *l_256 = &l_30.f0;
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_164[i][j] = &l_2;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_231[i][j] = &g_200;
        }
        /* The comma operators discard their left values but keep the side effects, which update
           g_176, l_177, g_59[0] and g_117. With l_30.f0 at 0x0C11E043, the 16-bit sum is 1 + -8125
           = -8124. Compared with an unsigned constant it becomes 0xFFFFE044, which is not <=
           0xE445A64C, so g_176 gets 0 and l_177 is masked to 0. */
        if ((((&g_57 != (g_55 , l_164[2][0])) , (g_92 , (g_117 |= ((*l_179) = (safe_div_func_uint8_t_u_u((safe_sub_func_uint32_t_u_u((safe_div_func_int32_t_s_s(((l_177 &= (safe_div_func_uint8_t_u_u(((*l_175) = ((safe_add_func_int16_t_s_s((l_30.f0 && l_2), l_30.f0)) <= 0xE445A64C)), (-1)))) , l_178[0][2]), g_81)), l_30.f0)), g_55)))))) >= g_22))
        { /* block id: 72 */
            struct S0 l_181 = {0xB7,251U,0x0705B8FC};
            int32_t *l_183 = (void*)0;
            int32_t *l_184 = &g_76;
            struct S0 *l_190 = &g_140;
            struct S0 **l_189 = &l_190;
            struct S0 ***l_188[2];
            uint32_t l_201 = 4294967292U;
            int32_t *l_202 = &l_177;
            int32_t *l_203[2][4] = {{&g_76,(void*)0,&g_76,(void*)0},{&g_76,(void*)0,&g_76,(void*)0}};
            int i, j;
            for (i = 0; i < 2; i++)
                l_188[i] = &l_189;
            (*l_184) = (((l_181 , ((((l_178[0][2] == l_181.f0) >= (((g_59[1] , &g_113) == (void*)0) != 0xF738)) , l_178[0][2]) > l_178[0][2])) >= l_181.f2) , l_182);
            /* Makes 25 passes and leaves g_55 at 25. The increment goes through an int8_t helper,
               which is enough because 25 is below 127; with != as the test, the count has to hit
               the bound exactly. The first pass also redirects l_184 from g_76 to g_81 through
               l_187. */
            for (g_55 = 0; (g_55 != 25); g_55 = safe_add_func_int8_t_s_s(g_55, 1))
            { /* block id: 76 */
                int32_t **l_187 = &l_184;
                struct S0 ****l_191 = &l_188[1];
                struct S0 ***l_193[3][3];
                struct S0 ****l_192 = &l_193[2][1];
                struct S0 ***l_195 = (void*)0;
                struct S0 ****l_194 = &l_195;
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_193[i][j] = &l_189;
                }
                (*l_187) = &g_81;
                (*l_194) = ((*l_192) = ((*l_191) = l_188[0]));
                if (g_26)
                    continue;
            }
            /* g_199 is not null, so g_57 is set to 1 and that 1 is subtracted from l_177 in 16
               bits. With l_177 at 0 the difference wraps to 0xFFFF, and XOR turns l_201 from
               0xFFFFFFFC into 0xFFFF0003. */
            l_201 ^= ((l_196 , (*g_28)) , (safe_sub_func_uint16_t_u_u(l_177, (g_57 = (g_199 != (void*)0)))));
            g_205++;
        }
        else
        { /* block id: 86 */
            int32_t l_213 = (-1);
            int32_t l_214 = 0xC64AC731;
            int32_t l_216 = 9;
            /* The counter also indexes g_59, and it must be signed because the loop ends at -1.
               The order inside the body matters: g_59[1] goes to the old target of g_200, then
               g_200 is pointed at l_177, so g_59[0] lands in l_177 on the second pass. */
            for (g_117 = 1; (g_117 >= 0); g_117 -= 1)
            { /* block id: 89 */
                int32_t *l_208[2][2];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_208[i][j] = &g_26;
                }
                (*g_200) = g_59[g_117];
                (*g_199) = &l_177;
                g_217++;
            }
            /* The counter is a field of g_140, so the loop leaves 57 in a value that main hashes.
               g_227 drops by one on each pass, 57 in total. */
            for (g_140.f2 = 0; (g_140.f2 < 57); ++g_140.f2)
            { /* block id: 96 */
                int32_t *l_222 = (void*)0;
                int32_t *l_223 = (void*)0;
                int32_t *l_224 = &l_213;
                int32_t *l_225 = (void*)0;
                int32_t *l_226[1];
                int32_t ***l_230 = (void*)0;
                int i;
                for (i = 0; i < 1; i++)
                    l_226[i] = &g_210;
                g_227--;
                l_231[0][0] = &l_222;
            }
        }
        /* Only the last comma operand decides. l_235 is not null, so the pointer comparison gives
           1; 1 < !6U is 0, and 0 ^ g_57 is just g_57. The first branch is taken exactly when g_57
           is nonzero, and l_234 is cleared through l_233 on the way. */
        if (((l_232 == l_232) , (((((*l_233) = (void*)0) != l_235) < (!6U)) ^ g_57)))
        { /* block id: 102 */
            uint32_t l_243 = 0x24CFD720;
            const int32_t *l_248 = (void*)0;
            ++g_240;
            /* One pass, with the counter at 0, after which g_81 is left at -1. */
            for (g_81 = 0; (g_81 >= 0); g_81 -= 1)
            { /* block id: 106 */
                --l_243;
            }
            /* The test is false for the starting value 0, so what this statement contributes is
               setting g_76 to 0. */
            for (g_76 = 0; (g_76 >= 24); g_76++)
            { /* block id: 111 */
                const int32_t **l_249 = (void*)0;
                const int32_t **l_250 = (void*)0;
                l_251 = l_248;
            }
        }
        else
        { /* block id: 114 */
            union U1 *l_252 = &l_30;
            union U1 **l_253 = &l_252;
            int32_t l_255 = 2;
            (*l_253) = l_252;
            /* The logical NOT yields 0 or 1, and the chained assignment stores that same value in
               the target of g_200 and in l_255. */
            l_255 = ((**g_199) = (!g_92));
        }
        (*g_200) = ((0x422E && (((*l_256) ^= ((g_240 != (*g_28)) < g_81)) , g_4)) | g_22);
    }
    (**g_199) = (**l_232);
    /* Merges the target of g_200 into g_55 and branches on the merged value, so a nonzero g_55
       selects the first branch even when *g_200 is 0. */
    if ((g_55 |= (*g_200)))
    { /* block id: 124 */
        uint32_t l_260 = 0x0D6A9C4E;
        int16_t *l_261[1];
        int32_t l_262[2][3] = {{0x588ED023,0x588ED023,0x06B359D7},{0x588ED023,0x588ED023,0x06B359D7}};
        int8_t l_266 = 0x6F;
        uint16_t *l_274 = &l_196.f1;
        uint16_t *l_275 = &l_196.f1;
        uint16_t *l_276[3][1];
        uint8_t *l_283 = &g_176;
        int i, j;
        for (i = 0; i < 1; i++)
            l_261[i] = &g_59[0];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_276[i][j] = &l_2;
        }
        (**l_232) = (safe_unary_minus_func_uint8_t_u(((safe_mod_func_int16_t_s_s((l_262[0][2] = l_260), (((safe_lshift_func_uint8_t_u_s(((+(g_59[1] = l_260)) >= (l_266 != (safe_sub_func_int32_t_s_s((g_140 , ((safe_div_func_uint8_t_u_u(((g_271 , g_76) != g_140.f1), g_29)) >= 0xA886)), (*g_200))))), (*g_28))) & 0x34FA47DC) || 0xCECA1EEC))) || (**l_232))));
        (**g_199) = (l_262[0][2] && (safe_mod_func_uint16_t_u_u((l_262[1][0] ^= (g_55 < (**l_232))), ((safe_add_func_uint8_t_u_u((((safe_add_func_int16_t_s_s(g_55, ((safe_mul_func_uint8_t_u_u(((*l_283) = g_227), 0)) >= l_260))) | l_266) ^ 7), (*g_28))) | l_266))));
        /* 0 >= 36 is false, so the body is not entered and the lasting effect is g_227 = 0. That
           store is visible in the checksum and cannot be dropped with the loop. */
        for (g_227 = 0; (g_227 >= 36); g_227 = safe_add_func_uint32_t_u_u(g_227, 1))
        { /* block id: 133 */
            (*g_200) = (*g_200);
            (*g_199) = (*g_199);
            for (g_118 = 0; (g_118 <= 0); g_118 += 1)
            { /* block id: 138 */
                int i, j;
                return l_204[g_118][g_118];
            }
            if ((**g_199))
                continue;
        }
    }
    else
    { /* block id: 143 */
        int8_t l_331 = 1;
        int32_t l_343 = 0x3830A0DE;
        /* The loop ends at its first test because 1 is below 35, leaving g_92 at 1 for the code
           that follows. */
        for (g_92 = 1; (g_92 >= 35); g_92 = safe_add_func_int32_t_s_s(g_92, 7))
        { /* block id: 146 */
            int8_t l_293[3][1];
            int32_t l_294 = 0x6609D20F;
            uint32_t l_295 = 0x6AFAFC6B;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_293[i][j] = 0xAC;
            }
            for (l_215 = 0; (l_215 > 10); l_215 = safe_add_func_int32_t_s_s(l_215, 4))
            { /* block id: 149 */
                int32_t *l_290 = &g_55;
                int32_t *l_291 = &g_76;
                int32_t *l_292[3][3] = {{&g_210,&g_81,&g_210},{&g_55,&g_55,&g_55},{&g_210,&g_81,&g_210}};
                union U1 **l_298 = (void*)0;
                union U1 *l_300 = &g_271;
                union U1 **l_299 = &l_300;
                int i, j;
                l_295--;
                (**l_232) ^= (&g_271 == ((*l_299) = &g_271));
                ++l_301;
            }
            if (l_294)
                continue;
        }
        if ((**g_199))
        { /* block id: 157 */
            (*g_199) = (((**g_199) & ((&g_113 != &g_113) && ((((((*g_28) = (*g_28)) == g_217) , g_82[1][1]) | 2) > 65529U))) , (*g_199));
            /* The counters are not private to the loop: g_240 is a hashed global and l_2 is used
               again later. Together they cover all 3 by 4 elements of g_82 and finish at 3 and 4. */
            for (g_240 = 0; g_240 < 3; g_240 += 1)
            {
                for (l_2 = 0; l_2 < 4; l_2 += 1)
                {
                    g_82[g_240][l_2] = 0x7F54339D;
                }
            }
            /* -25 is not equal to 18, so the loop is left at once with g_29 at -25. Reads through
               *g_28 see that value from here on. */
            for (g_29 = (-25); (g_29 == 18); g_29 = safe_add_func_int16_t_s_s(g_29, 1))
            { /* block id: 163 */
                int32_t l_322 = (-2);
                int16_t *l_332 = &g_117;
                (**g_199) = (((**g_199) <= (safe_lshift_func_int8_t_s_u((safe_add_func_int32_t_s_s((safe_add_func_uint32_t_u_u((safe_add_func_uint8_t_u_u(((safe_lshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(((*l_332) = (safe_mod_func_uint32_t_u_u((0xB8 ^ (safe_mul_func_int16_t_s_s(((l_322 && (safe_mul_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((safe_lshift_func_int8_t_s_s((*g_28), (safe_rshift_func_uint8_t_u_s(g_57, 3)))), g_59[0])), l_331))) == g_140.f2), l_331))), g_271.f0))), 0xE615)), 14)) > g_81), l_331)), 0x4D74A20B)), 4294967295U)), 0))) & 0);
                (*g_200) = 0x37D4F4D5;
            }
            /* l_335 is 1, so the first pass breaks before the increment and g_176 stays at 0. */
            for (g_176 = 0; (g_176 <= 55); g_176 = safe_add_func_int32_t_s_s(g_176, 4))
            { /* block id: 170 */
                int32_t l_335 = 1;
                if (l_335)
                    break;
            }
        }
        else
        { /* block id: 173 */
            union U2 **l_337[3][3] = {{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}};
            int32_t l_341 = 0xF9D9B25D;
            int32_t *l_342[1];
            int16_t *l_347 = &g_59[0];
            int i, j;
            for (i = 0; i < 1; i++)
                l_342[i] = &g_55;
            g_338 = l_336;
            /* The jump is taken before g_344 is decremented and before the XOR into **g_199, so
               neither update happens on a pass that goes back to the label. */
            if (g_118)
                goto lbl_340;
            g_344--;
            (**g_199) ^= (l_347 != (void*)0);
        }
    }
    /* l_232 still holds &g_200, so both sides of the || come down to the same integer: the comma
       on the right discards its comparisons and yields *g_200. The branch is taken exactly when
       that integer is nonzero. */
    if (((**l_232) || ((((0x01 | 0x62) && ((g_140.f1 || (*g_28)) && 0xA2D4A61B)) == (*g_28)) , (*g_200))))
    { /* block id: 180 */
        int32_t ***l_351 = &l_232;
        struct S0 ***l_362 = &l_237;
        int32_t l_374 = 3;
        uint8_t l_385 = 254U;
        int16_t l_390 = 9;
        union U2 l_430[3] = {{0},{0},{0}};
        uint32_t *l_472 = &g_4;
        int32_t * const l_480 = &g_481[3];
        int32_t * const *l_479 = &l_480;
        int16_t l_486 = 0x89D7;
        int16_t l_491 = 0x72AB;
        int32_t l_517 = 0x4B7CE09D;
        int i;
        for (g_118 = 0; (g_118 <= 2); g_118 += 1)
        { /* block id: 183 */
            uint8_t *l_352 = &g_344;
            int32_t l_371 = 8;
            /* Resets l_30.f0 to 0 and returns on the first pass. The 32-bit element is narrowed to
               int8_t, so 4294967292 comes back as -4 and 0x7F54339D as -99, the low byte 0x9D. */
            for (l_30.f0 = 0; (l_30.f0 <= 1); l_30.f0 += 1)
            { /* block id: 186 */
                int i, j;
                return g_82[l_30.f0][l_30.f0];
            }
            (***l_351) = (+(safe_mod_func_uint8_t_u_u((l_351 == &g_199), ((*l_352) ^= (0xD522 || (***l_351))))));
            /* g_118 serves as both row and column of g_82, so its limit of 2 is set by the three
               rows, although each row has four columns. A nonzero diagonal element ends this loop
               before anything is written. */
            for (g_271.f1 = 0; (g_271.f1 <= 2); g_271.f1 += 1)
            { /* block id: 193 */
                union U1 *l_370 = (void*)0;
                union U1 **l_369 = &l_370;
                int i, j;
                if (g_82[g_118][g_118])
                    break;
                (*g_199) = (*g_199);
                (**g_199) = (((((safe_sub_func_int16_t_s_s((safe_mul_func_int16_t_s_s((safe_rshift_func_int8_t_s_s((g_359 == l_362), (((safe_mod_func_int8_t_s_s(0, (((void*)0 == g_365) , g_82[g_118][g_118]))) | g_344) | 0xD6BEC31C))), 6)), g_217)) && (**g_199)) > 1U) ^ 8U) | g_140.f0);
                (*l_369) = (void*)0;
            }
            for (g_81 = 0; (g_81 <= 2); g_81 += 1)
            { /* block id: 201 */
                (*g_200) |= (-2);
            }
            for (g_271.f0 = 0; (g_271.f0 <= 2); g_271.f0 += 1)
            { /* block id: 206 */
                int32_t *l_372 = (void*)0;
                int32_t *l_373[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_373[i] = &l_371;
                ++g_375;
                return (*g_28);
            }
        }
        /* Counts down from 2 to -30, which is 33 passes unless the body returns first. l_177 may
           also be the target of g_200, in which case the writes through *g_200 and the counter
           share storage. */
        for (l_177 = 2; (l_177 >= (-30)); --l_177)
        { /* block id: 213 */
            int32_t l_391 = 0;
            int16_t l_394 = 2;
            union U2 l_395[3][3] = {{{0},{0},{0}},{{0},{0},{0}},{{0},{0},{0}}};
            int32_t ***l_398 = (void*)0;
            int32_t ***l_399 = &g_199;
            uint8_t *l_419 = (void*)0;
            uint8_t *l_420 = &g_176;
            uint8_t *l_421[4][2];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_421[i][j] = &g_344;
            }
            /* Both operands of the inner & are the same integer x, and x & x <= x holds, so g_29
               is set to 1. On the first pass 1 divided by (int8_t)255, that is -1, gives -1;
               masking with 9 gives 9; 254 / 9 gives 28, which is then reduced modulo g_118 and
               XORed into l_391. */
            l_391 ^= (((l_380 | 0x1052) <= g_271.f0) , (safe_mod_func_int16_t_s_s((safe_div_func_int16_t_s_s(l_385, ((safe_div_func_int8_t_s_s(((*g_28) = ((((safe_lshift_func_int8_t_s_u((*g_28), 7)) , (***l_351)) & (**g_199)) <= (**g_199))), 255U)) & l_390))), g_118)));
            if (((safe_sub_func_int8_t_s_s(l_394, (l_395[1][1] , ((*g_28) |= ((safe_lshift_func_int16_t_s_u((***l_351), (((g_118 <= (((*l_399) = &g_200) != (void*)0)) == g_81) <= (*g_200)))) != (***l_351)))))) >= g_344))
            { /* block id: 218 */
                uint8_t *l_404 = &l_385;
                int32_t ****l_405[3][1];
                int16_t *l_407 = &l_394;
                int16_t *l_409 = (void*)0;
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_405[i][j] = &l_398;
                }
                /* The && reduces the value stored in g_55 to 0 or 1. The pointer tests inside
                   compare addresses of real objects with null, so l_385 is set to 1 and the low
                   bit of l_394 is flipped, for example from 2 to 3. g_59[1] also receives a 0 or 1
                   here. */
                g_55 = ((safe_sub_func_int32_t_s_s((safe_lshift_func_int16_t_s_u((((*l_404) = ((void*)0 != &l_235)) == (((*l_407) ^= ((g_406[1][1] = &g_199) != (void*)0)) != ((~(((g_59[1] = (g_59[0] && g_82[0][0])) > (**l_232)) , (***l_399))) < (***l_351)))), g_29)), (-4))) && (**l_232));
            }
            else
            { /* block id: 224 */
                int16_t l_410[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_410[i] = (-5);
                return l_410[0];
            }
            /* The right side of the inner || ends in | 7U, so that || is 1 whatever its operands
               are. The shift count is therefore 1 only when ***l_351 exceeds 1, and g_344 is XORed
               with 0x56 in that case or with 0xAD otherwise. Short-circuiting means g_176 receives
               g_117 only when ***l_351 is 0. */
            l_391 &= (((safe_rshift_func_uint8_t_u_u((g_344 ^= (safe_rshift_func_uint8_t_u_s(0xAD, ((***l_351) > ((***l_351) || (((~(***l_399)) < ((safe_unary_minus_func_int8_t_s((safe_lshift_func_uint8_t_u_u(((*l_420) = g_117), g_375)))) && 4294967295U)) | 7U)))))), g_375)) > (*g_200)) && g_271.f0);
            /* Uses g_176 as an index into the two elements of g_59 and stops at the first nonzero
               one, so g_176 ends as that index, or as 2 when both are zero. */
            for (g_176 = 0; (g_176 <= 1); g_176 += 1)
            { /* block id: 232 */
                int i;
                if (g_59[g_176])
                    break;
            }
        }
        if ((safe_rshift_func_int16_t_s_s(((safe_add_func_uint32_t_u_u(((***l_351) , (safe_lshift_func_uint8_t_u_u(g_81, 5))), (safe_sub_func_uint8_t_u_u((l_430[2] , (((**g_199) , (((0x80CC1CDA && (*g_200)) ^ (*g_28)) >= (*g_28))) < (*g_200))), g_118)))) ^ (***l_351)), g_118)))
        { /* block id: 236 */
            int8_t l_439 = 1;
            union U1 *l_451 = &l_30;
            int32_t *l_453 = &l_204[0][0];
            int32_t **l_452 = &l_453;
            uint8_t *l_455 = &g_344;
            uint8_t **l_454[2];
            uint32_t l_457 = 0xD16ABC98;
            uint16_t *l_458 = &l_301;
            const struct S0 l_466 = {-3,1U,4294967290U};
            int i;
            for (i = 0; i < 2; i++)
                l_454[i] = &l_455;
            for (l_177 = 9; (l_177 >= (-3)); --l_177)
            { /* block id: 239 */
                union U2 l_435[2][3] = {{{0},{0},{0}},{{0},{0},{0}}};
                union U2 *l_436 = &g_339;
                uint16_t *l_437 = &l_430[2].f1;
                int32_t *l_438[1][2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_438[i][j] = (void*)0;
                }
                /* The inner comparison stores 0 or 1 in l_430[2].f1, and neither equals 0x37F9, so
                   l_439 simply records whether *g_200 is nonzero. Each pass also copies a U2 value
                   into g_339 through l_436. */
                l_439 = ((((*l_437) = ((safe_rshift_func_int8_t_s_s(0xFB, ((((*l_436) = l_435[0][2]) , g_271.f1) , 0))) != g_92)) != 0x37F9) && (*g_200));
            }
            ++l_440[1];
            /* The condition rewrites several objects before it is tested: *g_200, l_453, l_301 and
               g_456, which is moved to g_176 for both branches. 0U cannot exceed an unsigned
               value, so the divisor collapses to the low bit of g_29; an odd g_29 is divided by 1
               and selects the first branch. */
            if ((safe_div_func_int8_t_s_s((*g_28), ((((0U > (safe_add_func_uint16_t_u_u(((*l_458) = (((safe_sub_func_int32_t_s_s(((*g_200) = (safe_add_func_uint32_t_u_u((((*l_451) = l_30) , (((*l_452) = g_200) != (((g_456 = &g_176) == &l_385) , g_200))), (***l_351)))), 0x8D24BC1E)) >= g_113) ^ l_457)), g_227))) | 0) <= 0x38) & (*g_28)))))
            { /* block id: 250 */
                uint8_t l_467 = 0x6E;
                (*g_199) = (*l_232);
                (*g_199) = (*g_199);
                (***l_351) = ((5 || (((**g_199) ^ 0U) > ((g_469 = (g_456 = (((***l_351) ^ ((*l_455) = ((*g_456) = ((~(safe_lshift_func_int16_t_s_u(((safe_mod_func_uint32_t_u_u((safe_div_func_uint32_t_u_u((l_466 , 0x3909E9DB), l_467)), l_467)) , l_468), 1))) < l_439)))) , &l_440[0]))) == &g_240))) , (*g_200));
                return (*g_28);
            }
            else
            { /* block id: 259 */
                int32_t * const l_477 = &g_478[2];
                int32_t * const *l_476 = &l_477;
                int32_t * const **l_475[1][4];
                int32_t **l_482 = &g_200;
                uint32_t *l_484 = &g_92;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_475[i][j] = &l_476;
                }
                (*g_200) ^= (0 >= ((safe_sub_func_uint32_t_u_u((((*l_484) = (((*l_472) ^= (((l_472 == &g_4) && (safe_div_func_uint8_t_u_u(((l_479 = (void*)0) == ((*l_351) = l_482)), g_483[1][1]))) ^ 0xAC0D)) >= 4294967291U)) > l_485), g_113)) != g_227));
                l_486 |= 6;
                return (*g_28);
            }
        }
        else
        { /* block id: 268 */
            uint8_t l_500 = 255U;
            int32_t l_518[3];
            int i;
            for (i = 0; i < 3; i++)
                l_518[i] = 0x609FFAB7;
            for (l_2 = 0; (l_2 <= 3); l_2 += 1)
            { /* block id: 271 */
                uint16_t *l_498 = &g_57;
                int32_t l_499 = 8;
                /* 9 << 7 is 1152, which cannot equal the 0 or 1 on the other side, so the != gives
                   1 and l_374 is XORed with the low bit of *g_200. Over the four passes an odd
                   *g_200 toggles that bit back to where it started. g_57 is set to 1 because the
                   two compared addresses differ. */
                l_374 ^= (((safe_lshift_func_uint16_t_u_u(9U, 7)) != ((l_491 >= (safe_mod_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_u(((*l_498) = (g_344 , (&l_2 != &g_375))), 14)) == g_140.f1) > (*g_469)), (*l_480))), 0xEF549C92))) <= l_499)) & (*g_200));
                /* An 8-bit counter that starts at 255, so the first increment wraps it to 0 and
                   the four passes leave it at 3. */
                ++l_500;
            }
            /* The body reads g_478[g_240 + 1], so the limit of 1 keeps the index at 1 or 2, inside
               the three elements. */
            for (g_240 = 0; (g_240 <= 1); g_240 += 1)
            { /* block id: 278 */
                int32_t l_507 = 0x5329C41C;
                int i;
                (*l_480) |= (((((*g_456) = ((g_59[g_240] && (safe_rshift_func_int8_t_s_u(((safe_add_func_int32_t_s_s((&g_375 != &l_2), (g_478[(g_240 + 1)] < (((***g_365) == (*g_367)) || 1)))) , (**l_232)), (*g_456)))) | 0)) == g_478[(g_240 + 1)]) , l_507) >= 0x11FA1381);
                /* The || gives at most 1, so 250U < 1 is false and l_518[2] becomes 0. The
                   expression is kept for its stores: it sets the low bit of g_481[3] through l_479
                   and ORs a shifted value into *g_456. */
                l_518[2] = (250U < ((safe_mul_func_uint8_t_u_u(((*g_456) |= (safe_rshift_func_int8_t_s_u((safe_add_func_int16_t_s_s(((safe_mod_func_int8_t_s_s(l_500, ((**l_479) |= ((void*)0 != &g_339)))) == 0x4AB8C149), g_140.f2)), 1))), l_516[0])) || l_517));
            }
        }
        (*g_199) = (*g_199);
    }
    else
    { /* block id: 287 */
        int32_t l_537 = 8;
        int32_t ** const l_543 = &g_200;
        int32_t l_556 = 7;
        int32_t l_558 = 0;
        int32_t l_559 = 1;
        int32_t l_561 = 0xB50AD142;
        int32_t l_562 = 1;
        int32_t l_565 = 1;
        int32_t l_567[1];
        uint32_t l_568[4] = {0U,0U,0U,0U};
        struct S0 ***l_571 = &l_237;
        int32_t *l_590 = &l_537;
        const union U1 l_596 = {0x0CA82F3B};
        int i;
        for (i = 0; i < 1; i++)
            l_567[i] = 0;
        (**g_199) ^= (0x90 > (--(*g_456)));
    }
    return (*g_28);
}


/* ------------------------------------------ */
/* 
 * reads : g_22 g_26 g_29 g_57 g_28 g_118 g_55 g_82 g_76 g_81
 * writes: g_55 g_57 g_59 g_22 g_118 g_81 g_29 g_26
 */
static uint32_t  func_14(int8_t * const  p_15, uint32_t  p_16, uint32_t * const  p_17, uint32_t  p_18, union U1  p_19)
{ /* block id: 9 */
    uint32_t l_52 = 2U;
    int32_t l_53 = 0;
    /* Alias for g_55. Writes through l_54 are writes to a hashed global, and the same holds for
       l_56 and g_57 below. */
    int32_t *l_54 = &g_55;
    uint16_t *l_56 = &g_57;
    uint8_t *l_58 = (void*)0;
    int16_t l_60 = (-8);
    uint32_t l_70 = 0xDCDB7A89;
    int32_t l_86 = (-2);
    int32_t l_88 = 1;
    int16_t l_114 = 3;
    int32_t l_115 = 0x9516CEA6;
    struct S0 *l_139 = &g_140;
    /* 6 || ... short-circuits, so the assignments to g_59[0], g_57 and g_55 nested on its right
       are not carried out. With g_29 at -1, a comparison result of 0 or 1 is never <= -1, so the
       inner remainder is 0; subtracting l_60 gives 8. 8 modulo 0x43, the low byte of p_19.f1, is
       still 8, so the first branch is taken. */
    if ((safe_mod_func_uint8_t_u_u((safe_lshift_func_uint8_t_u_u((safe_sub_func_int8_t_s_s((safe_mod_func_int16_t_s_s((((safe_lshift_func_uint8_t_u_s((g_22 | (p_16 ^ (((6 || (g_59[0] = (safe_mul_func_int8_t_s_s(((safe_div_func_int32_t_s_s((safe_div_func_uint16_t_u_u(g_26, (safe_rshift_func_uint16_t_u_s(((*l_56) &= ((safe_div_func_int32_t_s_s(((*l_54) = (!(((((((l_52 & g_26) || 4U) > g_29) ^ l_53) < 4) && g_26) & g_26))), p_18)) | p_19.f1)), 14)))), g_22)) < p_18), p_16)))) && g_22) ^ (-1)))), (*g_28))) > 0xB2) <= (*g_28)), p_16)), l_60)), 0)), p_19.f1)))
    { /* block id: 13 */
        uint8_t l_69 = 0x71;
        int32_t l_91 = 0;
        int32_t l_112 = 0xB31B8100;
        int32_t l_116 = (-1);
        int32_t *l_138 = &l_88;
        /* Counting through f1 overwrites f0 as well, since they share storage. After the loop p_19
           reads as 2 through either member; the caller's copy is untouched. */
        for (p_19.f1 = 0; (p_19.f1 <= 1); p_19.f1 += 1)
        { /* block id: 16 */
            struct S0 l_63 = {6,0xCF,9U};
            int32_t l_85 = 0x1234CD27;
            int32_t l_87 = 0x82999945;
            int32_t l_89 = 0;
            int32_t l_90 = 0xB4FD8ED9;
            int i;
        }
        /* The starting value fails the test, so the effect is to reset g_22 to 0, replacing the 14
           left by func_20. The body's stores to g_55 and l_69 do not run. */
        for (g_22 = 0; (g_22 >= 22); g_22++)
        { /* block id: 29 */
            uint8_t *l_98 = &l_69;
            (*l_54) = (~((*l_98) = 0U));
        }
        /* p_18 is the caller's signed 8-bit g_29 converted to 32-bit unsigned, so -1 arrives as
           0xFFFFFFFF and counts as true. */
        if (p_18)
        { /* block id: 33 */
            int32_t *l_99 = &l_88;
            int32_t *l_100 = &g_55;
            int32_t l_101 = (-1);
            int32_t *l_102 = &l_86;
            int32_t *l_103 = &l_88;
            int32_t l_104 = 0xCB54A3E8;
            int32_t *l_105 = &g_76;
            int32_t *l_106 = &l_88;
            int32_t *l_107 = &l_91;
            int32_t *l_108 = &g_81;
            int32_t *l_109 = &g_76;
            int32_t l_110 = 3;
            int32_t *l_111[3];
            struct S0 **l_141 = &l_139;
            int i;
            for (i = 0; i < 3; i++)
                l_111[i] = &l_91;
            ++g_118;
            /* The left operand of || is evaluated first, so g_57 is set to 65534 even though a
               nonzero p_18 alone settles the result. That gives 1 < 0x7E07, which is 1, and 1 |
               0x61F6 is 0x61F7. As a signed divisor 0xFFFFFFFF is -1, the remainder is 0, and
               control goes to the else branch. */
            if ((safe_mod_func_int32_t_s_s(((((safe_mul_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u((!((*l_56) = 65534U)), (p_16 , ((((void*)0 != &l_54) != ((+(+1)) ^ (*l_107))) || 0U)))), (*l_107))), (*g_28))) || p_18) < 0x7E07) | 0x61F6), p_18)))
            { /* block id: 36 */
                int16_t *l_132[4];
                int32_t l_133 = 0x73F28D20;
                uint8_t *l_134 = (void*)0;
                uint8_t *l_135 = &l_69;
                int i;
                for (i = 0; i < 4; i++)
                    l_132[i] = &l_114;
                (*l_108) = ((*l_54) >= 0x1259);
                (*l_100) ^= (((*l_135) = ((g_59[0] = p_18) , (l_133 = g_82[0][2]))) != (safe_sub_func_int32_t_s_s((g_57 | ((l_116 , &g_57) == (void*)0)), 2)));
                l_138 = &g_76;
            }
            else
            { /* block id: 43 */
                /* Leaves before the common tail of the function, so g_55 is not updated on this
                   path. With g_76 at its initial value the caller receives 4. */
                return g_76;
            }
            (*l_141) = l_139;
        }
        else
        { /* block id: 47 */
            uint8_t l_144 = 255U;
            uint32_t l_146[3][4] = {{0x527E36A8,0x07A77987,0x527E36A8,0x07A77987},{0x527E36A8,0x07A77987,0x527E36A8,0x07A77987},{0x527E36A8,0x07A77987,0x527E36A8,0x07A77987}};
            struct S0 l_151[4][3] = {{{0x10,1U,4294967291U},{0x85,0xDD,0xE05CF484},{0x10,1U,4294967291U}},{{0x9F,0U,1U},{0x9F,0U,1U},{0x9F,0U,1U}},{{0x10,1U,4294967291U},{0x85,0xDD,0xE05CF484},{0x10,1U,4294967291U}},{{0x9F,0U,1U},{0x9F,0U,1U},{0x9F,0U,1U}}};
            int32_t l_152 = 0xA759B898;
            int i, j;
            /* 0 is not equal to -29, so the loop ends at once and leaves g_29 at 0, which is also
               what *p_15 then reads when it points to g_29. */
            for (g_29 = 0; (g_29 == (-29)); g_29 = safe_sub_func_int32_t_s_s(g_29, 6))
            { /* block id: 50 */
                int32_t *l_145 = &g_26;
                l_144 = ((*l_54) = p_18);
                --l_146[1][3];
                (*l_145) = (p_19.f0 && (p_16 < ((*p_15) || ((void*)0 != &g_81))));
            }
            /* A nonzero constant compared with 0 gives 0, so the && is 0 and 1U == 0 is 0.
               Subtracting *l_138, which is 1 in this branch, gives -1, and ANDing with all ones
               leaves l_152 unchanged. */
            l_152 &= (safe_sub_func_int16_t_s_s((1U == ((0xA708A12F == 0) && (l_151[2][0] , (*l_54)))), (*l_138)));
        }
        (*l_54) = 5;
    }
    else
    { /* block id: 59 */
        uint16_t l_153[2][2] = {{0xD64A,0xD64A},{0xD64A,0xD64A}};
        int i, j;
        l_153[1][1]++;
    }
    (*l_54) = (safe_add_func_int32_t_s_s(((safe_add_func_int32_t_s_s(((7 || (safe_rshift_func_int8_t_s_s((*p_15), 6))) & ((p_19 , &l_86) != (void*)0)), p_19.f0)) | 7), g_81));
    l_54 = (void*)0;
    /* Reads the global directly because l_54 has just been cleared. The signed value is converted
       to uint32_t, so a negative g_55 is returned as a large unsigned number. */
    return g_55;
}


/* ------------------------------------------ */
/* 
 * reads : g_22 g_28
 * writes: g_22
 */
static int8_t * const  func_20(int8_t  p_21)
{ /* block id: 2 */
    int32_t *l_27[1][3];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_27[i][j] = &g_26;
    }
    /* Goes from 21 to 14 in a single step of 7, so the body runs once. The exit test is !=, which
       works only because the distance is an exact multiple of the step. The value 14 stays in g_22
       and is read by func_14's first condition. */
    for (g_22 = 21; (g_22 != 14); g_22 = safe_sub_func_int32_t_s_s(g_22, 7))
    { /* block id: 5 */
        int32_t *l_25 = &g_26;
        l_27[0][1] = l_25;
    }
    /* Hands out the address of g_29 rather than its value, so the caller's *p_15 follows later
       changes to that global. */
    return g_28;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    /* Passed unchanged to each transparent_crc call and to platform_main_end, so a single variable
       controls the setting for the whole run. */
    int print_hash_value = 0;
    platform_main_begin();
    /* The lookup table has to exist before the first transparent_crc call, because the
       table-driven CRC reads it for every byte. */
    crc32_gentab();
    /* The return value is dropped; what counts is the state left behind. From the initial values
       the call changes g_4 to 0xF6B8, g_22 to 0, g_57 to 65534 and g_118 to 0x17A538DC, and the
       other hashed globals keep their initialisers. */
    func_1();
    /* A CRC depends on the order of its input, so these calls must keep their sequence and their
       set of variables. Adding, removing or swapping one changes the checksum even when every
       global is right. */
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_59[i], "g_59[i]", print_hash_value);
    }
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        /* Row by row, with the column changing fastest. The order is part of the expected checksum
           in the same way as the order of the scalar calls. */
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_82[i][j], "g_82[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_92, "g_92", print_hash_value);
    transparent_crc(g_113, "g_113", print_hash_value);
    transparent_crc(g_117, "g_117", print_hash_value);
    transparent_crc(g_118, "g_118", print_hash_value);
    transparent_crc(g_140.f0, "g_140.f0", print_hash_value);
    transparent_crc(g_140.f1, "g_140.f1", print_hash_value);
    transparent_crc(g_140.f2, "g_140.f2", print_hash_value);
    transparent_crc(g_176, "g_176", print_hash_value);
    transparent_crc(g_205, "g_205", print_hash_value);
    transparent_crc(g_210, "g_210", print_hash_value);
    transparent_crc(g_217, "g_217", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_240, "g_240", print_hash_value);
    transparent_crc(g_271.f0, "g_271.f0", print_hash_value);
    /* Same storage as g_271.f0 on the line above, hashed a second time through the unsigned
       member. With the initialiser {6} both reads give 6. */
    transparent_crc(g_271.f1, "g_271.f1", print_hash_value);
    transparent_crc(g_344, "g_344", print_hash_value);
    transparent_crc(g_375, "g_375", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_478[i], "g_478[i]", print_hash_value);
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_481[i], "g_481[i]", print_hash_value);
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_483[i][j], "g_483[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_538, "g_538", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_557[i][j], "g_557[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_584, "g_584", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_585[i], "g_585[i]", print_hash_value);
    }
    /* The running CRC is inverted here, the usual last step of CRC-32, so the reported number is
       the complement of crc32_context. It is the value to compare with the csmith_crc constant
       noted below. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x3172AD1A */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
