/* csmith seed 2584, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs one generated workload of integer and pointer operations over static variables and reduces
   their final values to a CRC. main builds the CRC table, calls func_1 once, then feeds the
   integer globals to transparent_crc in a fixed order. func_1 passes struct copies to func_2,
   whose result returns by value while its other effects land in the globals; func_14 merely hands
   out the address of g_8[1][1]. Many expressions carry assignments inside call arguments, comma
   operators and short-circuit tests, so evaluation rules and pointer aliasing decide the checksum. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int32_t  f0;
   int32_t  f1;
   uint8_t  f2;
   uint16_t  f3;
   uint32_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_8[3][2] = {{0x9F6D4A0D,0x9F6D4A0D},{0x9F6D4A0D,0x9F6D4A0D},{0x9F6D4A0D,0x9F6D4A0D}};
static struct S0 g_9 = {0xB4C8F0D0,0x14AD38DC,253U,4U,0x184DCC80};
/* func_2 moves slot 2 to g_9.f1 and func_1 moves slot 3 to g_107[0][1]. The pointers are not
   hashed, so the checksum does not depend on where data is placed. */
static int32_t *g_13[4] = {&g_8[1][1],&g_8[1][1],&g_8[1][1],&g_8[1][1]};
static uint32_t g_35 = 0xD03D8E66;
static const int32_t g_38 = 0x1CA9286D;
static const int32_t g_40 = 2;
/* The target type is const: g_39 may be moved to writable objects such as g_8[1][1], but cannot be
   used to change them. */
static const int32_t *g_39 = &g_40;
static int16_t g_42 = 0x1000;
static int16_t g_44 = 0x2E39;
static int8_t g_58 = 0;
static uint16_t g_92 = 0xF453;
static int32_t g_107[3][2] = {{0x69A7D356,0x69A7D356},{(-7),0x69A7D356},{0x69A7D356,(-7)}};
/* Alias of a field of g_9: a store through *g_153 changes g_9.f2, and overwriting all of g_9
   changes what *g_153 reads. */
static uint8_t *g_153 = &g_9.f2;
static int8_t g_164 = (-1);
static const struct S0 *g_230 = (void*)0;
static const struct S0 **g_229 = &g_230;
/* *g_228 is g_229 and **g_228 is g_230, which starts null, so two dereferences are the limit while
   g_230 stays null. */
static const struct S0 *** const g_228 = &g_229;
static uint16_t *g_238[3] = {&g_9.f3,&g_9.f3,&g_9.f3};
/* *g_237 is g_238[2] and **g_237 is g_9.f3 itself, initially 4. */
static uint16_t **g_237 = &g_238[2];


/* --- FORWARD DECLARATIONS --- */
static uint8_t  func_1(void);
static int32_t  func_2(uint16_t  p_3, struct S0  p_4, struct S0  p_5, int32_t  p_6, uint32_t  p_7);
static int32_t * func_14(int8_t  p_15);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_8 g_9 g_35 g_13 g_40 g_42 g_58 g_38 g_92 g_107 g_153 g_44 g_228 g_237 g_238 g_229 g_230
 * writes: g_13 g_9.f1 g_39 g_42 g_44 g_8 g_9.f2 g_9 g_58 g_92 g_107 g_164 g_35 g_230 g_238 g_237
 */
static uint8_t  func_1(void)
{ /* block id: 0 */
    struct S0 l_10 = {1,5,255U,1U,0xB2C41AC3};
    /* *l_113 and l_10.f1 are the same object until block 162 moves l_113 elsewhere. */
    int32_t *l_113 = &l_10.f1;
    int32_t l_133[1][2];
    uint32_t **l_223 = (void*)0;
    int16_t l_233 = 6;
    uint16_t l_276 = 7U;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_133[i][j] = 0xFE38C59D;
    }
lbl_217:
    /* g_9 and l_10 go in as copies, so changes to the parameters do not come back. g_8[1][1] is
       narrowed to 16 bits: 0x9F6D4A0D arrives as 0x4A0D. The first call returns 0xB6, and
       0x69A7D356 & 0xB6 leaves 0x16 in g_107[0][1]. */
    g_107[0][1] &= func_2(g_8[1][1], g_9, l_10, l_10.f0, g_9.f0);
    /* Stores before it tests: 5 & 0xB2C41AC3 is 1, so the first pass enters block 77. */
    if (((*l_113) &= l_10.f4))
    { /* block id: 77 */
        uint8_t l_122 = 0x85;
        uint32_t l_134 = 0x34AE07AD;
        const uint16_t l_208[2] = {0xD1BB,0xD1BB};
        int32_t l_212[4] = {(-1),(-1),(-1),(-1)};
        int i;
        /* The counter is a field of l_10 and holds 11 after the loop. Eleven passes raise l_122
           from 0x85 to 0x90 and l_134 from 0x34AE07AD to 0x34AE07B8. */
        for (l_10.f3 = 0; (l_10.f3 < 11); ++l_10.f3)
        { /* block id: 80 */
            int32_t *l_116 = &g_8[2][0];
            int32_t *l_117 = &l_10.f1;
            int32_t *l_118 = (void*)0;
            int32_t *l_119 = &g_8[1][0];
            int32_t *l_120 = &g_8[1][1];
            int32_t *l_121[3];
            int32_t **l_125 = (void*)0;
            struct S0 *l_128 = &g_9;
            uint8_t *l_129 = &g_9.f2;
            uint8_t *l_132[3][2];
            struct S0 **l_137 = (void*)0;
            struct S0 **l_138 = &l_128;
            int i, j;
            for (i = 0; i < 3; i++)
                l_121[i] = &g_107[0][1];
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_132[i][j] = &l_122;
            }
            ++l_122;
            /* In the statement after this one, g_58 is still 0 on the first run, so && skips both
               the copy of l_10 into g_9 and the decrement of g_9.f2. ++l_134 is a separate
               argument and does happen. The comma makes &g_9 the stored value, so l_128 keeps its
               target. */
            g_39 = (g_13[3] = l_121[2]);
            (*l_138) = (((safe_mod_func_int8_t_s_s((g_58 && (((*l_128) = l_10) , (--(*l_129)))), (++l_134))) >= 0xA1FB) , &g_9);
            (*l_113) |= l_134;
        }
        if (l_10.f4)
            goto lbl_184;
lbl_184:
        /* 0 > 17 fails at once, so the effect here is g_58 = 0, and neither return inside the body
           is reached. */
        for (g_58 = 0; (g_58 > 17); g_58 = safe_add_func_uint16_t_u_u(g_58, 3))
        { /* block id: 92 */
            int32_t l_147[1][2];
            int32_t l_162 = 0;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_147[i][j] = (-4);
            }
            /* The test stores *l_113 in l_147[0][0] from deep inside its arguments, and the else
               arm reads that element. Since the else arm returns and the other arm falls through
               to return l_134, entering this body once ends func_1. */
            if ((g_35 <= (safe_mod_func_int32_t_s_s(((safe_mul_func_int16_t_s_s(l_122, (safe_add_func_int32_t_s_s(l_122, (l_147[0][0] = (*l_113)))))) , (safe_unary_minus_func_int16_t_s((g_9 , l_147[0][0])))), 0x09106084))))
            { /* block id: 94 */
                const int32_t **l_149 = (void*)0;
                const int32_t **l_150 = &g_39;
                int8_t *l_163 = &g_164;
                (*l_150) = &g_40;
                (*l_150) = (((safe_rshift_func_uint16_t_u_u(((((void*)0 != g_153) , (safe_div_func_uint8_t_u_u((((*l_163) = (safe_lshift_func_uint16_t_u_s(((safe_lshift_func_int16_t_s_s(g_8[1][1], 10)) < (safe_rshift_func_uint8_t_u_s(((((l_147[0][1] <= (-5)) , g_9.f3) & 0x8952) , 0xA7), l_162))), 6))) || l_122), 0x06))) >= 8), 4)) ^ l_122) , &g_40);
            }
            else
            { /* block id: 98 */
                uint16_t *l_180[3];
                struct S0 *l_181 = &l_10;
                int32_t *l_182 = (void*)0;
                int32_t *l_183 = &l_133[0][1];
                int i;
                for (i = 0; i < 3; i++)
                    l_180[i] = &g_9.f3;
                (*l_183) ^= (safe_lshift_func_int16_t_s_s((0xE093 < ((safe_mod_func_int8_t_s_s((safe_div_func_int8_t_s_s(g_9.f4, (((((((((~((safe_lshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(((g_92 = ((safe_add_func_uint32_t_u_u(((*g_153) && (*g_153)), (((safe_rshift_func_uint16_t_u_u(g_8[1][1], 3)) , g_9) , 2U))) | g_8[1][0])) & l_147[0][0]), l_122)), 7)) , (*g_153))) != 3U) && 2U) && g_107[0][1]) , &g_9) != l_181) ^ 0) <= g_38) , g_35))), (*l_113))) == l_147[0][0])), l_147[0][0]));
                return (*g_153);
            }
            return l_134;
        }
        /* The unsigned field starts at 0, which fails >= 53. The body is skipped and g_9.f4 stays
           0 for the checksum. */
        for (g_9.f4 = 0; (g_9.f4 >= 53); g_9.f4 = safe_add_func_int32_t_s_s(g_9.f4, 5))
        { /* block id: 108 */
            /* l_188 aliases l_10.f3. The XOR with 6 after the initialisers flips bits 1 and 2 of
               that counter and copies the result to g_9.f3, so 11 becomes 13 in both. */
            uint16_t *l_188 = &l_10.f3;
            uint16_t *l_189 = (void*)0;
            uint16_t *l_190[2][4] = {{&g_9.f3,&g_9.f3,&g_9.f3,&g_9.f3},{&g_9.f3,&g_9.f3,&g_9.f3,&g_9.f3}};
            int32_t l_207[3][3];
            int32_t *l_211[2];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_207[i][j] = 0;
            }
            for (i = 0; i < 2; i++)
                l_211[i] = &l_133[0][1];
            (*l_113) &= (~(((g_92 > (g_9.f3 = ((*l_188) ^= 6U))) >= g_107[0][1]) | (safe_mul_func_int16_t_s_s((-1), (safe_rshift_func_int16_t_s_s(g_40, 5))))));
            for (l_10.f3 = 0; (l_10.f3 > 10); l_10.f3 = safe_add_func_int8_t_s_s(l_10.f3, 3))
            { /* block id: 114 */
                int32_t *****l_197[1];
                const uint8_t *l_202[3];
                const uint8_t **l_203 = &l_202[2];
                const struct S0 l_204 = {0x169CB32D,-1,0U,0xF3E8,0xC3CE8049};
                int8_t *l_209 = &g_164;
                int8_t *l_210 = &g_58;
                int i;
                for (i = 0; i < 1; i++)
                    l_197[i] = (void*)0;
                for (i = 0; i < 3; i++)
                    l_202[i] = &l_122;
                l_197[0] = l_197[0];
                /* func_14 ignores its argument, so what counts is the chain of stores: the shifted
                   value goes to g_164 first and is then ANDed into g_58. */
                g_13[2] = func_14(((*l_210) &= ((*l_209) = (safe_lshift_func_int8_t_s_s((safe_rshift_func_int8_t_s_s((-7), ((((*l_203) = l_202[1]) == (l_204 , &l_122)) , ((((safe_mod_func_uint16_t_u_u(((g_107[0][1] | l_207[0][0]) <= l_208[1]), l_207[2][1])) | g_9.f2) && 0x79) <= l_208[1])))), g_44)))));
                (*l_113) ^= (-4);
            }
            l_212[0] &= (*l_113);
        }
    }
    else
    { /* block id: 124 */
        const uint16_t l_221 = 7U;
        struct S0 l_255 = {0xE37CBACD,0x27D56CCA,0xD0,65535U,0x9CC34788};
        int32_t l_261 = 0xA84E41F5;
        int32_t l_262 = 0xE8A82D6E;
        /* -30 converts to 4294967266 in the unsigned field, which is above 34. Thirty increments
           carry it past 4294967295 to 0, where the test fails, so the body runs 30 times. */
        for (l_10.f4 = (-30); (l_10.f4 > 34); ++l_10.f4)
        { /* block id: 127 */
            int16_t l_220[4][2] = {{6,0x11DB},{0x11DB,6},{0x11DB,0x11DB},{6,0x11DB}};
            struct S0 *l_222 = &g_9;
            int i, j;
            /* 0 > 10 is false, so this just clears l_10.f1. The OR through *l_113 in the next loop
               therefore starts from 0 and gives 6. */
            for (l_10.f1 = 0; (l_10.f1 > 10); ++l_10.f1)
            { /* block id: 130 */
                if (g_9.f2)
                    goto lbl_217;
            }
            /* One pass only: l_221 is 7, so the break comes before the step and g_92 stays 0. */
            for (g_92 = 0; (g_92 < 3); g_92 = safe_add_func_int16_t_s_s(g_92, 4))
            { /* block id: 135 */
                (*l_113) |= l_220[1][1];
                if (l_221)
                    break;
            }
            (*l_222) = l_10;
        }
        l_223 = (void*)0;
        /* Also writes g_9.f2, since | evaluates both sides. With *l_113 at 6, 1 ^ 6 is 7,
           4294967295 - 7 is 0xFFFFFFF8, and the byte stored through g_153 is 0xF8. */
        if ((((((safe_lshift_func_uint16_t_u_s((((safe_rshift_func_uint8_t_u_s((((void*)0 == g_228) | ((*g_153) = (l_221 , (safe_sub_func_uint32_t_u_u(4294967295U, (1 ^ (*l_113))))))), l_221)) != g_38) == l_221), g_44)) | 0xD1DF) < l_233) && g_58) <= (*l_113)))
        { /* block id: 143 */
            uint16_t **l_239 = &g_238[0];
            int32_t l_244 = 0x0019608C;
            int32_t l_252 = 0x8443DA25;
            int32_t *l_257 = &g_107[1][0];
            int32_t *l_258 = (void*)0;
            int32_t *l_259 = &g_9.f1;
            int32_t *l_260[1][2];
            uint8_t l_263 = 1U;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_260[i][j] = (void*)0;
            }
            /* The shifted byte is promoted to int before ~, so the result lies between -256 and -1
               and cannot be zero; the first arm runs. */
            if ((~(safe_lshift_func_uint8_t_u_s((*g_153), 3))))
            { /* block id: 144 */
                int32_t l_250[4][2] = {{0x5A1B66CB,1},{0x5A1B66CB,0x5A1B66CB},{1,1},{1,0x5C657153}};
                int8_t *l_251 = &g_164;
                int i, j;
                l_239 = g_237;
                /* The nested stores run from the inside out. g_35 gets 1, because -1 - (-94) is 93
                   and exceeds l_250[0][1]; g_164 gets the low byte of *l_113; g_9.f2 gets 0 or 1;
                   and *l_113 gets the shifted g_107[1][1]. */
                l_252 &= (safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((g_9.f3 ^ (((l_244 < (!((((*l_113) = (safe_rshift_func_int16_t_s_u(g_107[1][1], (((*g_153) = ((((*l_251) = ((g_35 = ((safe_sub_func_int8_t_s_s((-1), 0xA2)) > l_250[0][1])) , (*l_113))) < 0xD9) <= g_107[0][0])) || g_35)))) , l_221) | (-1)))) != l_250[2][0]) , (*l_113))) && l_244), g_42)), (**g_237)));
                return l_221;
            }
            else
            { /* block id: 152 */
                const struct S0 *** const *l_254 = &g_228;
                /* *l_253 is l_254, **l_253 is g_228, ***l_253 is g_229 and ****l_253 is g_230. The
                   store through four levels thus copies g_230 onto itself. */
                const struct S0 *** const **l_253 = &l_254;
                struct S0 *l_256 = &l_10;
                (*l_253) = &g_228;
                (****l_253) = (**g_228);
                (*l_256) = l_255;
            }
            l_263--;
        }
        else
        { /* block id: 158 */
            int32_t *l_274 = &g_8[1][1];
            if (l_255.f0)
            { /* block id: 159 */
                (*l_113) = (0x64A5 ^ (*l_113));
                if (g_40)
                    goto lbl_217;
            }
            else
            { /* block id: 162 */
                /* Writing through l_266 moves l_113 itself: *l_113 means g_107[0][1] after the
                   first such write and g_8[1][1] after the second. */
                int32_t **l_266 = &l_113;
                uint16_t *l_270 = &g_9.f3;
                uint16_t **l_269 = &l_270;
                int16_t *l_271 = (void*)0;
                int16_t *l_272 = &l_233;
                uint16_t *l_273 = &g_9.f3;
                uint16_t ***l_275 = &g_237;
                (*l_266) = &g_107[0][1];
                (*l_113) = ((safe_rshift_func_uint8_t_u_s((((void*)0 == &g_153) != ((*g_153) &= (((*l_273) = ((((((*l_269) = ((*g_237) = (*g_237))) != (void*)0) & (((*l_272) = (g_44 != (**l_266))) & (**l_266))) || 0xD9) <= l_221)) & l_255.f2))), 4)) , (**l_266));
                (*l_266) = l_274;
                (*l_275) = &l_270;
            }
        }
    }
    /* Yields 7. main drops it, so results leave this function through the globals alone. */
    return l_276;
}


/* ------------------------------------------ */
/* 
 * reads : g_8 g_9.f4 g_9.f3 g_9.f1 g_9.f2 g_9.f0 g_35 g_13 g_40 g_42 g_58 g_38 g_92
 * writes: g_13 g_9.f1 g_39 g_42 g_44 g_8 g_9.f2 g_9 g_58 g_92
 */
static int32_t  func_2(uint16_t  p_3, struct S0  p_4, struct S0  p_5, int32_t  p_6, uint32_t  p_7)
{ /* block id: 1 */
    int32_t *l_11[3];
    /* Both entries lead to l_11[1]. Through l_78, a store to **l_78 retargets that slot, and
       ***l_78 is g_9.f1 while the slot is unchanged. */
    int32_t **l_12[1][2];
    int i, j;
    for (i = 0; i < 3; i++)
        l_11[i] = &g_9.f1;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_12[i][j] = &l_11[1];
    }
lbl_51:
    g_13[2] = l_11[2];
    /* 0x9F6D4A0D is negative as an int32_t, so this signed test succeeds for the initial g_8. */
    if ((g_8[0][1] <= 0x08BB))
    { /* block id: 3 */
        uint8_t l_24 = 0xB6;
        int32_t *l_25 = &g_9.f1;
        int32_t *l_26 = &g_8[2][0];
        uint32_t l_48 = 4294967286U;
        /* Both pointers end on g_8[1][1] whatever the argument is. The argument still matters,
           because it sets p_5.f1 to 0xB6, which block 17 returns. */
        l_26 = (l_25 = func_14((safe_add_func_int32_t_s_s((p_4 , ((safe_add_func_uint32_t_u_u((!0U), (((!g_9.f4) & (safe_lshift_func_uint8_t_u_u(((p_5.f1 = l_24) <= ((((((void*)0 != &g_13[2]) > l_24) | 0x1F997EC5) < g_9.f3) || 0xDBEC)), 5))) || p_4.f2))) & (-1))), 0x6DA84B50))));
        /* g_9.f1 is counter and index at once. The range 0 to 1 keeps g_13[g_9.f1 + 2] on the last
           two of four slots. */
        for (g_9.f1 = 0; (g_9.f1 <= 1); g_9.f1 += 1)
        { /* block id: 11 */
            const int32_t *l_37 = &g_38;
            const int32_t **l_36[1][2];
            int16_t *l_41 = &g_42;
            int16_t *l_43 = &g_44;
            uint8_t *l_45 = &g_9.f2;
            struct S0 l_46 = {0xDD146F18,0x80ABB00F,255U,0x4B98,0x8D6FFBA4};
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_36[i][j] = &l_37;
            }
            /* While computing an ignored argument, this stores 0xAF79 in g_42 and g_44, points
               g_39 at g_8[1][1], and sets g_8[1][1] to a comparison result: 0x9F6D4A0D ^
               0xB4C8F0D0 is 0x2BA5BADD, not <= 7, hence 0. The addresses of g_8[1][1] and g_9.f1
               then differ, so block 17 is entered. */
            if (((g_9.f2 , func_14((safe_lshift_func_uint16_t_u_u((safe_mul_func_int8_t_s_s(((((safe_sub_func_uint8_t_u_u(((safe_lshift_func_uint8_t_u_u(((*l_45) |= ((g_9.f0 >= (((*l_26) = (((*l_25) ^ (((*l_43) = ((*l_41) = (((g_35 <= (((g_39 = func_14(g_9.f3)) == g_13[(g_9.f1 + 2)]) || 0x3A6950E6)) ^ 0x7D) , 0xAF79))) , g_9.f0)) <= 7)) , p_3)) & g_40)), 5)) & p_6), 0xFE)) | (-2)) < 0xB0) || (*l_25)), g_35)), g_40)))) != l_11[g_9.f1]))
            { /* block id: 17 */
                struct S0 l_47 = {0x6DA6125F,0x9738BBD8,255U,0U,0x0ADFF402};
                l_47 = l_46;
                return p_5.f1;
            }
            else
            { /* block id: 20 */
                int i;
                --l_48;
                (*l_25) &= (0x8A & (-1));
            }
            /* g_9.f2 becomes the counter and loses its old value. g_9.f2 + 1 selects rows 1 and 2,
               inside the three rows of g_8. */
            for (g_9.f2 = 0; (g_9.f2 <= 1); g_9.f2 += 1)
            { /* block id: 26 */
                int i, j;
                g_39 = (void*)0;
                if (g_8[(g_9.f2 + 1)][g_9.f1])
                    continue;
                if (p_5.f2)
                    break;
            }
        }
    }
    else
    { /* block id: 32 */
        uint32_t l_52 = 4294967295U;
        struct S0 l_55[3][2] = {{{9,0x17E41AB8,0x67,0xDC04,0xD9BB22B2},{9,0x17E41AB8,0x67,0xDC04,0xD9BB22B2}},{{9,0x17E41AB8,0x67,0xDC04,0xD9BB22B2},{9,0x17E41AB8,0x67,0xDC04,0xD9BB22B2}},{{9,0x17E41AB8,0x67,0xDC04,0xD9BB22B2},{9,0x17E41AB8,0x67,0xDC04,0xD9BB22B2}}};
        int32_t ***l_78 = &l_12[0][0];
        int32_t l_99[3];
        int8_t l_100[1][2];
        int16_t l_106 = 0xF5D4;
        int i, j;
        for (i = 0; i < 3; i++)
            l_99[i] = 0x0FB40517;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_100[i][j] = 0x14;
        }
        if (p_4.f0)
            goto lbl_51;
        /* The inner assignment yields 0, so the AND clears p_4.f1 whatever it held. */
        p_4.f1 &= (l_52 = 0);
lbl_112:
        /* The && gives 0 or 1, and a remainder by a divisor of larger magnitude leaves either
           unchanged, so the && alone picks the branch. */
        if ((safe_mod_func_int16_t_s_s((p_4.f2 && ((((void*)0 == &g_42) >= g_42) < g_8[1][1])), 0xD4F0)))
        { /* block id: 36 */
            struct S0 *l_56 = &g_9;
            int8_t *l_57 = &g_58;
            (*l_56) = l_55[2][0];
            g_13[3] = func_14(((*l_57) ^= p_3));
            /* l_59 is -9, so the break ends the first pass and p_4.f3 stays 0. */
            for (p_4.f3 = 0; (p_4.f3 <= 3); p_4.f3 += 1)
            { /* block id: 42 */
                int32_t l_59 = (-9);
                int i;
                if (l_59)
                    break;
            }
        }
        else
        { /* block id: 45 */
            int32_t l_60 = 1;
            int32_t l_61 = 0x776C5754;
            int32_t l_62[4] = {1,1,1,1};
            uint16_t l_63 = 1U;
            const struct S0 *l_74 = &l_55[2][1];
            const struct S0 **l_73 = &l_74;
            int32_t *l_77 = &l_60;
            int32_t l_108[3];
            uint8_t l_109 = 0xF1;
            int i;
            for (i = 0; i < 3; i++)
                l_108[i] = 0x844FDB9D;
            l_63++;
            /* Shifting 0 gives 0, so |= leaves f1 alone. f4 makes the comparison unsigned:
               0x17E41AB8 > 0xD9BB22B2 is false, which leads to block 54. */
            if (((l_55[2][0].f1 |= (safe_rshift_func_int16_t_s_s(0, ((safe_lshift_func_uint8_t_u_s((+p_6), 2)) < ((p_4.f1 &= (safe_mul_func_uint16_t_u_u((g_9.f2 || 1), p_5.f2))) && p_5.f2))))) > l_55[2][0].f4))
            { /* block id: 49 */
                const struct S0 ***l_75 = &l_73;
                int32_t *l_76 = (void*)0;
                int32_t ****l_79 = &l_78;
                (*l_75) = l_73;
                l_77 = l_76;
                (*l_79) = l_78;
                (***l_79) = (***l_79);
            }
            else
            { /* block id: 54 */
                int32_t l_80[2][4] = {{0xE36E8D03,0xE36E8D03,0xE36E8D03,0xE36E8D03},{0xE36E8D03,0xE36E8D03,0xE36E8D03,0xE36E8D03}};
                struct S0 * const l_90 = &l_55[1][0];
                uint32_t *l_91[1];
                int32_t *l_93 = &g_9.f0;
                int32_t *l_94 = &l_55[2][0].f0;
                uint8_t *l_95 = &g_9.f2;
                int i, j;
                for (i = 0; i < 1; i++)
                    l_91[i] = &l_52;
                /* From the inside out: g_58 is updated, bit 0 of g_92 may flip, and a comparison
                   puts 0 or 1 in both g_9.f0 and l_55[2][0].f0. The comma then passes p_7 to the
                   negation, and the low byte of the remainder lands in g_9.f2 before it masks
                   p_5.f1. */
                p_5.f1 &= (l_80[1][1] | ((*l_95) = (safe_mod_func_uint32_t_u_u((safe_unary_minus_func_int32_t_s((((*l_94) = ((*l_93) = (((g_92 ^= ((safe_sub_func_int8_t_s_s((g_58 ^= (((((p_4.f2 ^ (safe_mod_func_uint16_t_u_u(((safe_add_func_int32_t_s_s((65535U <= (l_90 == (void*)0)), (*l_77))) , 0xB1C7), (***l_78)))) , l_80[1][1]) | g_9.f0) > g_35) <= p_5.f0)), g_9.f4)) > g_38)) < g_42) >= p_4.f3))) , p_7))), p_4.f1))));
            }
            if (g_40)
                goto lbl_112;
            for (l_60 = 26; (l_60 >= (-20)); l_60--)
            { /* block id: 64 */
                int8_t l_98 = 0x88;
                int32_t l_101 = 0;
                int32_t l_102 = 0xE786ADAD;
                int32_t l_103 = (-1);
                int32_t l_104 = 1;
                int32_t l_105[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_105[i] = 0xB1117FE5;
                (***l_78) = 0x67F3A6B8;
                ++l_109;
                if (l_60)
                    goto lbl_112;
                (***l_78) = 0xAACED721;
            }
        }
        (**l_78) = &g_107[2][1];
    }
    return p_5.f1;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t * func_14(int8_t  p_15)
{ /* block id: 5 */
    /* p_15 has no influence on the result. The target is static, so the pointer stays valid after
       the return. */
    return &g_8[1][1];
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* The table must exist before the first transparent_crc call. */
    crc32_gentab();
    func_1();
    /* The values are folded into one running CRC, so the order of these calls is part of the
       expected result. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_8[i][j], "g_8[i][j]", print_hash_value);
        }
    }
    /* Hashing field by field keeps any padding bytes of the struct out of the checksum. */
    transparent_crc(g_9.f0, "g_9.f0", print_hash_value);
    transparent_crc(g_9.f1, "g_9.f1", print_hash_value);
    transparent_crc(g_9.f2, "g_9.f2", print_hash_value);
    transparent_crc(g_9.f3, "g_9.f3", print_hash_value);
    transparent_crc(g_9.f4, "g_9.f4", print_hash_value);
    transparent_crc(g_35, "g_35", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    /* g_42 and g_44 both hold 0xAF79 as int16_t, which is -20615, once func_2 has left through
       block 17. */
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_92, "g_92", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_107[i][j], "g_107[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_164, "g_164", print_hash_value);
    /* XOR with all ones is the customary last step of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x51846E2F */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
