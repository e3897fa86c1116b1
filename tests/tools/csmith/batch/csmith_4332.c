/* csmith seed 4332, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed computation whose visible result is a CRC over the globals. func_1 calls func_10
   from a condition inside its g_3 loop, and func_10 in turn calls func_43 for a divisor. Global
   variables double as loop counters, so where a loop stops is part of the hashed result. The
   pointer chain g_102, g_103, g_104 starts out leading to g_73[3], and many writes name only the
   chain. main builds the CRC table, calls func_1 and hashes the globals in a fixed order. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint32_t  f0;
   uint16_t  f1;
   /* The const member forbids assigning a whole struct S0. Copies arise by initialisation, by
      passing arguments and by returning a value. */
   const int32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_3 = (-9);
static int32_t g_15 = 0x7AB6DAD8;
static int8_t g_23[4] = {0x62,0x62,0x62,0x62};
static int8_t g_26 = (-1);
static int16_t g_27 = (-5);
static int32_t g_29 = 0xAA9D707D;
static int32_t g_31 = 0x5DBFE6B8;
/* 0x8E is 142, so the int8_t holds 142 - 256 = -114, and comparisons and subtractions use that
   negative value. */
static int8_t g_32 = 0x8E;
/* Starts at the largest 32-bit value, so the first increment in func_10 wraps it to 0. */
static uint32_t g_34 = 4294967295U;
static uint8_t g_58[1] = {0x53};
static uint8_t *g_66 = &g_58[0];
static int32_t g_71[3][1] = {{0x0F8590C9},{0x0F8590C9},{0x0F8590C9}};
static int16_t g_72 = 0xD4BA;
static int32_t g_73[4] = {2,2,2,2};
/* End of the chain: *g_104, **g_103 and ***g_102 all name g_73[3] for as long as g_104 keeps this
   target. */
static int32_t *g_104 = &g_73[3];
static int32_t **g_103 = &g_104;
static int32_t ***g_102 = &g_103;
static struct S0 g_108 = {1U,0U,0x8A8F1CD1};
static int16_t g_109 = (-1);
static struct S0 *g_353 = &g_108;
/* The const applies to g_352 itself; g_353 and the struct it points to remain writable. */
static struct S0 ** const g_352 = &g_353;


/* --- FORWARD DECLARATIONS --- */
static struct S0  func_1(void);
static uint8_t  func_10(int32_t  p_11);
static uint16_t  func_43(uint32_t  p_44, int32_t * const  p_45, struct S0  p_46, uint8_t  p_47, int32_t * p_48);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_3 g_34 g_15 g_27 g_102 g_103 g_104 g_26 g_29 g_108 g_73 g_66 g_58 g_109 g_71 g_31 g_32 g_23 g_352 g_353
 * writes: g_3 g_15 g_34 g_58 g_66 g_102 g_104 g_29 g_73 g_109 g_27 g_108.f1 g_26 g_72 g_23 g_71
 */
static struct S0  func_1(void)
{ /* block id: 0 */
    /* As int32_t, 0x99CFE048 is negative and nonzero: it fails a greater-than test against 0 or 1
       but counts as true in an if. */
    int32_t l_2[3][4] = {{0x99CFE048,0x99CFE048,0x99CFE048,0x99CFE048},{0x99CFE048,0x99CFE048,0x99CFE048,0x99CFE048},{0x99CFE048,0x99CFE048,0x99CFE048,0x99CFE048}};
    uint16_t *l_121[3];
    uint8_t *l_123 = &g_58[0];
    uint8_t **l_124 = (void*)0;
    uint8_t **l_125 = &l_123;
    int32_t *l_126 = &g_29;
    uint8_t **l_134 = &l_123;
    int16_t *l_135 = &g_109;
    int16_t *l_136 = &g_27;
    int32_t ***l_141 = &g_103;
    int32_t l_143 = (-9);
    int32_t l_177 = (-2);
    uint8_t l_178 = 246U;
    int32_t l_188 = (-8);
    uint32_t l_226 = 0x4BD51CD5;
    int16_t l_263 = (-8);
    struct S0 *l_281 = &g_108;
    uint32_t l_291 = 0x1448ED9A;
    int i, j;
    for (i = 0; i < 3; i++)
        l_121[i] = &g_108.f1;
    /* Every path through the body returns, so there is one pass with g_3 at 0, and control does
       not continue from the loop to the statements below it. */
    for (g_3 = 0; (g_3 <= 2); g_3 += 1)
    { /* block id: 3 */
        /* Right-hand side of the condition below, whose left side is a uint16_t difference. An
           unsigned value cannot be less than 0, so the else branch is taken whatever func_10
           returns; the call matters for its effects on g_15 and g_34. */
        int16_t l_107 = 0;
        struct S0 l_122 = {0x77237EC0,1U,-1};
        if (((safe_sub_func_uint16_t_u_u((((safe_mul_func_int8_t_s_s(((safe_lshift_func_int16_t_s_s(g_3, (l_2[0][3] > (func_10(g_3) >= g_26)))) == 246U), l_107)) || (-7)) <= g_26), 0U)) < l_107))
        { /* block id: 51 */
            /* Would leave on its first pass, with g_29 at 2 and a copy of g_108 as the result. */
            for (g_29 = 2; (g_29 >= 0); g_29 -= 1)
            { /* block id: 54 */
                return g_108;
            }
            (*g_104) ^= 0x57EB286D;
        }
        else
        { /* block id: 58 */
            int32_t *l_110 = (void*)0;
            int32_t *l_111 = &g_15;
            int32_t *l_112 = &g_15;
            int32_t *l_113 = &g_73[3];
            int32_t *l_114 = &g_29;
            int32_t *l_115 = &g_29;
            int32_t *l_116 = (void*)0;
            int32_t *l_117[2];
            uint32_t l_118[2];
            int i;
            for (i = 0; i < 2; i++)
                l_117[i] = (void*)0;
            for (i = 0; i < 2; i++)
                l_118[i] = 0x83D21EB9;
            --l_118[0];
            /* l_2[0][0] is nonzero, so the break comes before g_73[3] is touched. The loop's
               effect is to put g_34 back to 0 after the increments made in func_10. */
            for (g_34 = 0; (g_34 <= 2); g_34 += 1)
            { /* block id: 62 */
                int i, j;
                if (l_2[g_34][g_3])
                    break;
                (***g_102) = ((void*)0 != l_121[0]);
            }
        }
        /* Hands back the local struct by value, so the caller does not depend on the lifetime of
           l_122. */
        return l_122;
    }
/* Jump target for the goto further down. l_123 already holds &g_58[0], so the inequality is 0, and
   that 0 is stored first in the target of g_104 and then in g_29. */
lbl_314:
    (*l_126) = ((*g_104) = (((*l_125) = l_123) != &g_58[0]));
    /* The leading 0U && short-circuits, so the updates of g_27 and g_109 inside it do not happen.
       The value tested is the last comma operand, *l_126, which the previous statement has just
       set to 0, so this selects the else branch. */
    if ((((*g_66) != (safe_add_func_int16_t_s_s((safe_unary_minus_func_uint8_t_u((safe_mod_func_uint8_t_u_u(0x8B, (safe_lshift_func_int16_t_s_s((0xBA ^ (((0U && (((*l_136) |= ((*l_135) &= (l_134 == &g_66))) , 0x2F31D0C9)) >= (*g_66)) <= g_15)), 5)))))), (*l_126)))) , (*l_126)))
    { /* block id: 74 */
        uint8_t l_140 = 255U;
        int32_t ***l_142 = &g_103;
        uint32_t *l_144 = &g_34;
        int32_t *l_174 = (void*)0;
        int32_t *l_175 = &g_15;
        int32_t *l_176[4][1] = {{&g_73[1]},{&g_3},{&g_73[1]},{&g_3}};
        int i, j;
        /* The commas reduce the right-hand side to l_143, so g_34 receives -9 as 4294967287. That
           is nonzero, and the negation selects the else branch. */
        if ((!((*l_144) = (((0xE5 <= (safe_mul_func_uint16_t_u_u(((((*g_104) | l_140) , ((l_140 , l_141) == l_142)) , 0U), (*l_126)))) , 65527U) , l_143))))
        { /* block id: 76 */
            uint32_t l_150 = 0xA08344C3;
            if ((g_71[0][0] != ((*l_126) ^ (g_29 >= ((g_58[0] , (***l_141)) > 0x85)))))
            { /* block id: 77 */
                int32_t *l_151 = &l_2[0][1];
                int32_t l_152 = 0x8E054C28;
                int32_t l_153[2][1];
                /* Points at the pointer l_126 itself. After the store through l_154, l_126 is a
                   copy of g_104, so later writes through it follow that target instead of going to
                   g_29 by name. */
                int32_t **l_154 = &l_126;
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_153[i][j] = 0x0709C269;
                }
                (**g_102) = (*g_103);
                (*l_126) |= ((0U && 1) != (!(safe_mod_func_uint32_t_u_u((((safe_lshift_func_int8_t_s_s((g_108.f1 == ((l_152 = (((*l_151) ^= ((*g_66) & l_150)) , (***l_142))) <= l_153[1][0])), g_27)) != 0x99FEAB6E) , 0x22F150D1), (**g_103)))));
                (*l_154) = ((**l_141) = (*g_103));
                (***l_142) |= 1;
            }
            else
            { /* block id: 85 */
                (**l_142) = (**l_142);
            }
        }
        else
        { /* block id: 88 */
            /* 0 == -2 is false at the first test, so the body is skipped and l_143 is left at 0. */
            for (l_143 = 0; (l_143 == (-2)); --l_143)
            { /* block id: 91 */
                if ((**g_103))
                    break;
            }
        }
        /* The counter has to be signed: the loop runs out when g_27 reaches -1. */
        for (g_27 = 2; (g_27 >= 0); g_27 -= 1)
        { /* block id: 97 */
            /* The && makes the store conditional: *g_104 is replaced only if it was nonzero. With
               g_108.f0 at 1 and g_31 even, 1 & g_31 is 0, so the replacement would be 0 and the
               else branch would follow. */
            if (((***l_142) && ((**g_103) = (g_108.f0 & g_31))))
            { /* block id: 99 */
                (*l_126) = (safe_rshift_func_uint8_t_u_s((g_31 && (***l_142)), 6));
            }
            else
            { /* block id: 101 */
                if ((**g_103))
                    break;
            }
            /* Counts in a struct field that is also data. Wherever the loop stops, the statement
               after it sets g_108.f1 to 3 >> 4 = 0, and the product with that 0 clears the target
               of g_104. */
            for (g_108.f1 = 0; (g_108.f1 <= 2); g_108.f1 += 1)
            { /* block id: 106 */
                uint8_t l_169[2][4] = {{0xD3,0xD3,5U,0xD3},{0xD3,0x59,0x59,0xD3}};
                int i, j;
                if ((**g_103))
                    break;
                (**g_103) = (safe_div_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u((safe_div_func_int32_t_s_s((safe_sub_func_uint16_t_u_u((((*l_135) = (((*g_66) , &g_103) != &g_103)) || (safe_add_func_uint8_t_u_u(((((&g_34 == (void*)0) != g_27) , l_169[1][3]) && (*g_66)), (-1)))), 0x50EB)), (***g_102))), 5)), g_29));
            }
            (***g_102) = (safe_mul_func_uint16_t_u_u(((**g_103) > g_26), (g_108.f1 = (safe_rshift_func_int8_t_s_u(3, 4)))));
        }
        l_178--;
    }
    else
    { /* block id: 115 */
        int16_t l_183 = (-8);
        int32_t ***l_187[3][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
        uint16_t l_228 = 4U;
        uint8_t l_234 = 0U;
        struct S0 *l_241 = (void*)0;
        int32_t l_250 = 0x40F6EF4E;
        int16_t l_251 = 0xA1A9;
        int32_t l_298 = (-3);
        int8_t l_305[4] = {0x60,0x60,0x60,0x60};
        int32_t *l_306 = &g_15;
        uint16_t l_310 = 0U;
        uint8_t l_318 = 248U;
        uint16_t l_342[3][4] = {{0x95F8,0x95F8,0x95F8,0x95F8},{0x95F8,0x95F8,0x95F8,0x95F8},{0x95F8,0x95F8,0x95F8,0x95F8}};
        uint32_t *l_354 = (void*)0;
        uint32_t *l_355 = (void*)0;
        uint32_t *l_356 = &g_34;
        int32_t l_357 = 1;
        int i, j;
        /* l_183 is -8, so the first pass breaks and g_15 stays at 12. The break is what ends this
           loop: the step returns a uint8_t, so after 12, 8, 4 and 0 comes 252, which is still
           above -7. */
        for (g_15 = 12; (g_15 >= (-7)); g_15 = safe_sub_func_uint8_t_u_u(g_15, 4))
        { /* block id: 118 */
            int8_t l_184 = 0x66;
            uint32_t l_198[2][3] = {{0x2882719C,0x2882719C,0x7E27CC4F},{0x2882719C,0x2882719C,0x7E27CC4F}};
            uint32_t l_213 = 1U;
            int i, j;
            if (l_183)
                break;
        }
        (***g_102) = (*g_104);
        /* The divisor of the outer modulo is the last comma operand, g_58[0]; the division before
           it matters only because it stores *l_126 in g_109. With *l_126 at 0 the modulo is 0, and
           0 - (-114) = 114 selects the first branch. */
        if ((safe_sub_func_int16_t_s_s((safe_mod_func_int16_t_s_s((*l_126), ((safe_div_func_int8_t_s_s((safe_sub_func_int16_t_s_s((g_108 , (-3)), (safe_lshift_func_int16_t_s_s(((*l_135) = (*l_126)), l_226)))), (*g_66))) , g_58[0]))), g_32)))
        { /* block id: 135 */
            int16_t l_227 = 0xE773;
            int8_t *l_231 = &g_26;
            int32_t l_232[4][3] = {{1,1,0},{7,0,0},{0,6,0xEEBE92DA},{7,6,7}};
            struct S0 *l_237[3][3];
            int32_t *l_261 = &l_2[1][2];
            int32_t l_262 = (-4);
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_237[i][j] = &g_108;
            }
            /* With *l_126 at 0 the left side is 0, and 0 <= holds for either outcome of the
               comparison on the right. The OR into g_26 is still carried out; with *g_104 at 0 it
               adds 0x8E - 0x0E = 0x80, which leaves a g_26 of -1 unchanged. */
            if (((l_227 && (*l_126)) <= (l_228 != ((*l_231) |= (safe_sub_func_uint8_t_u_u((g_32 | (*g_104)), 0x0E))))))
            { /* block id: 137 */
                int32_t l_233[1][4];
                struct S0 **l_238[2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_233[i][j] = 0xCFC96928;
                }
                for (i = 0; i < 2; i++)
                    l_238[i] = (void*)0;
                l_234--;
                l_237[0][2] = l_237[0][2];
                return g_108;
            }
            else
            { /* block id: 141 */
                int32_t l_249[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_249[i] = 3;
                (***g_102) |= (0x22EB < g_58[0]);
                (*g_104) ^= ((safe_rshift_func_uint16_t_u_s(((void*)0 == l_241), 10)) , (-1));
                /* The comma drops the long left part, which is there for its stores through l_134
                   and l_136. What reaches l_251 is 1 == l_250, because a null pointer differs from
                   &g_103; with l_250 at 0x40F6EF4E that is 0 and l_251 keeps its value. */
                l_251 |= (((((***g_102) == ((safe_sub_func_int32_t_s_s((~(((*l_136) ^= (((**l_134) = (*g_66)) <= l_249[0])) >= ((((g_23[0] < ((g_108 , g_108.f2) , g_23[0])) && g_73[3]) & 0x62) <= l_249[0]))), (*g_104))) & 0U)) , (void*)0) != &g_103) == l_250);
            }
            for (g_27 = 0; (g_27 > (-9)); g_27 = safe_sub_func_uint8_t_u_u(g_27, 6))
            { /* block id: 150 */
                uint16_t l_254 = 0xDE32;
                ++l_254;
            }
            (***g_102) = (((g_3 , (((safe_sub_func_int16_t_s_s(((0xCB01 && ((l_262 ^= (safe_rshift_func_int16_t_s_s((((void*)0 != l_261) , (g_72 = ((((*l_136) &= ((l_232[3][2] = 0x62DFEED0) , g_32)) | 0xEF8C) , (***l_141)))), l_227))) && (-1))) , 1), 7U)) && g_23[1]) , g_108.f2)) && 3U) == l_263);
            /* 0 < -24 is false, so the body is skipped and the loop amounts to setting l_250 to 0. */
            for (l_250 = 0; (l_250 < (-24)); l_250 = safe_sub_func_int16_t_s_s(l_250, 1))
            { /* block id: 160 */
                uint16_t l_278 = 0xE5AC;
                (*g_104) = (safe_lshift_func_uint8_t_u_u((safe_mod_func_uint16_t_u_u(g_23[0], ((*l_136) = (safe_div_func_uint32_t_u_u((((safe_mod_func_uint8_t_u_u((((safe_add_func_int16_t_s_s((safe_sub_func_int8_t_s_s(g_73[3], (l_232[2][2] = ((void*)0 != &g_71[1][0])))), ((g_108 , g_58[0]) ^ l_278))) , &g_102) != &g_102), (*l_126))) , &l_228) == (void*)0), 0xE0713F51))))), 7));
            }
        }
        else
        { /* block id: 165 */
            int8_t l_290 = (-8);
            int32_t l_309 = 0xF21BAE7E;
            int32_t l_316[2][4] = {{0xE7710A52,0xE7710A52,0xE7710A52,0xE7710A52},{0xE7710A52,0xE7710A52,0xE7710A52,0xE7710A52}};
            int32_t *l_340 = &g_71[1][0];
            int8_t *l_341[1];
            int i, j;
            for (i = 0; i < 1; i++)
                l_341[i] = &g_32;
            /* l_281 holds &g_108, so the first operand is 0. The second is the 0 or 1 just stored
               through g_102, so l_291 becomes 0, or 0 - 1 wrapped to 4294967295, and the branch
               follows that stored comparison. */
            if ((l_291 = (safe_sub_func_uint32_t_u_u((&g_108 != l_281), ((***g_102) = ((g_34 != (safe_add_func_uint16_t_u_u(((g_23[0] = (((safe_mul_func_int8_t_s_s((safe_add_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u(g_108.f1, 15)), 0x788F)), 3U)) != 0xE2) || 0xFA0411A2)) == 0xC0), l_290))) >= (***g_102)))))))
            { /* block id: 169 */
                (*l_126) |= (***l_141);
            }
            else
            { /* block id: 171 */
                (**l_141) = (**g_102);
                return g_108;
            }
lbl_321:
            if ((safe_add_func_uint8_t_u_u(0x75, (safe_mul_func_int8_t_s_s((((safe_mod_func_uint32_t_u_u(l_298, (safe_div_func_uint8_t_u_u((safe_rshift_func_int8_t_s_u((***l_141), ((-1) == ((-9) != g_3)))), l_305[3])))) != g_3) && 0x4E), (*g_66))))))
            { /* block id: 175 */
                int32_t *l_307 = (void*)0;
                int32_t l_308 = 0;
                /* l_306 stops aliasing g_15 here and takes the pointer held in g_104, as l_307
                   does on the next line. */
                l_306 = ((**l_141) = (*g_103));
                l_307 = (**l_141);
                l_310++;
                (*l_126) &= ((g_73[3] , (~l_309)) >= 0x482D);
            }
            else
            { /* block id: 181 */
                int32_t l_315 = 7;
                int32_t l_317 = 0x2393E918;
                /* l_309 is 0xF21BAE7E, so this jump is taken before l_251 is looked at. It goes
                   back to the code just after the g_3 loop; the enclosing block's initialised
                   locals get their starting values again on re-entry, while function-level ones
                   such as l_291 keep theirs. */
                if (l_309)
                    goto lbl_314;
                if (l_251)
                    goto lbl_321;
                l_318++;
            }
            (***l_141) = (safe_mod_func_uint16_t_u_u(g_31, (((safe_add_func_int32_t_s_s(((safe_mod_func_int8_t_s_s((safe_div_func_uint16_t_u_u((safe_add_func_int32_t_s_s((***g_102), (**g_103))), (safe_mod_func_int8_t_s_s((safe_sub_func_int8_t_s_s((((safe_rshift_func_int16_t_s_s((safe_add_func_uint8_t_u_u(l_316[0][3], ((l_342[2][1] ^= (((*l_340) = (g_3 || (*l_126))) , (*l_126))) && (***l_141)))), 6)) , (***l_141)) || (**g_103)), (*l_126))), l_309)))), 0xCD)) , (*g_104)), (**g_103))) >= 0x5C43558D) , g_108.f0)));
        }
        /* 0xFC2F || short-circuits, so the shifts and the write through l_126 inside it are
           skipped, and the comma yields g_31. The net effect on g_34 is an XOR with g_31. The
           comparison is unsigned, so the negative g_108.f2 counts as 0x8A8F1CD1. */
        l_357 &= (((*l_356) ^= (((0xFC2F || (safe_lshift_func_int16_t_s_u((safe_mod_func_uint16_t_u_u(((safe_rshift_func_uint8_t_u_u((+(((*l_126) = (**g_103)) == g_32)), (((safe_lshift_func_uint16_t_u_s(((g_108 , g_352) != (void*)0), 13)) || g_15) < 0))) < (*l_306)), g_27)), 15))) & g_26) , g_31)) > g_108.f2);
    }
    (*l_126) = (*g_104);
    /* Goes through g_353 rather than naming g_108, so the copy returned is of whatever struct
       g_353 points to at this moment. */
    return (**g_352);
}


/* ------------------------------------------ */
/* 
 * reads : g_34 g_15 g_27 g_102 g_103 g_104
 * writes: g_15 g_34 g_58 g_66 g_102 g_104
 */
static uint8_t  func_10(int32_t  p_11)
{ /* block id: 4 */
    int32_t l_20[3];
    int32_t l_21 = 0x99EA5D84;
    int32_t l_22 = (-1);
    int32_t l_24 = 5;
    int32_t l_25 = 0x99E1F953;
    int32_t l_28 = 0x523E24B1;
    int32_t l_30 = 1;
    int32_t l_33 = 0xAECE0115;
    /* Declared outside the loops, so a change to its f1 carries over from one pass to the next. */
    struct S0 l_52 = {0x1B4ADC7C,1U,-6};
    uint32_t l_76 = 0x5D51B5D7;
    int32_t ****l_105[1];
    uint32_t l_106 = 0U;
    int i;
    for (i = 0; i < 3; i++)
        l_20[i] = 1;
    for (i = 0; i < 1; i++)
        l_105[i] = &g_102;
    /* Overwrites the argument before it is read, so the result does not depend on what func_1
       passed. The loop makes 13 passes, from 14 down to 2. */
    for (p_11 = 14; (p_11 >= 2); p_11--)
    { /* block id: 7 */
        /* Refilled with 0xE3 on each outer pass, so values written here do not survive into the
           next one. */
        uint8_t l_14[3];
        int32_t l_19[1][2];
        int32_t *l_84 = &g_29;
        int32_t *l_86 = &l_19[0][1];
        int i, j;
        for (i = 0; i < 3; i++)
            l_14[i] = 0xE3;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_19[i][j] = 4;
        }
        /* g_15 indexes the three elements of l_14, so the bound of 2 must match that array. The
           loop leaves g_15 at 3, which is the value main hashes. */
        for (g_15 = 0; (g_15 <= 2); g_15 += 1)
        { /* block id: 10 */
            int32_t *l_16 = (void*)0;
            int32_t l_17 = 0x0270F9E3;
            int32_t *l_18[3];
            int i;
            for (i = 0; i < 3; i++)
                l_18[i] = &l_17;
            /* Runs 13 x 3 = 39 times. Starting from 4294967295 the first step wraps to 0, and the
               last leaves 38. */
            ++g_34;
            /* func_43 returns l_52.f1, which is 1, so the inner modulo divides by 1; l_33 picks up
               p_11 >> 1 on the way. The commas drop all of that and leave p_11 shifted left by
               p_11 as a uint8_t. That promotes to a non-negative int, so >= -4 holds and the first
               branch is taken on each pass. */
            if (((safe_lshift_func_uint8_t_u_u((((safe_mod_func_int16_t_s_s((safe_mod_func_uint16_t_u_u(l_14[g_15], func_43((safe_unary_minus_func_int32_t_s((l_33 = ((1U < ((void*)0 == &g_29)) , (safe_rshift_func_uint16_t_u_u(p_11, 1)))))), &l_19[0][1], l_52, g_27, &g_29))), p_11)) , p_11) , p_11), p_11)) >= (-4)))
            { /* block id: 15 */
                uint32_t l_53 = 0xFBBA6F2D;
                l_53++;
            }
            else
            { /* block id: 17 */
                uint8_t *l_56 = (void*)0;
                uint8_t *l_57 = &g_58[0];
                /* Feeds the condition above: func_43 returns l_52.f1, so a store here sets the
                   divisor for the next pass. With p_11 at 14 it would be 0x54 & 14 = 4. */
                uint16_t *l_59 = &l_52.f1;
                uint8_t **l_64 = (void*)0;
                uint8_t **l_65[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_65[i] = &l_57;
                l_19[0][0] = (((*l_59) = (0x54 & ((*l_57) = (l_14[g_15] = p_11)))) || (safe_mul_func_uint16_t_u_u(p_11, (safe_add_func_uint32_t_u_u((((((g_66 = &l_14[g_15]) != (void*)0) <= p_11) < l_19[0][1]) == p_11), p_11)))));
            }
        }
    }
    /* This store and the next write back the pointers already held, so the chain still ends at
       g_73[3] when func_1 goes on. */
    g_102 = g_102;
    (*g_103) = (*g_103);
    /* The 0 fits the uint8_t result. In func_1 it promotes to int, so 0 >= g_26 is a signed test
       against -1 and holds. */
    return l_106;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static uint16_t  func_43(uint32_t  p_44, int32_t * const  p_45, struct S0  p_46, uint8_t  p_47, int32_t * p_48)
{ /* block id: 13 */
    /* Reads the by-value copy of l_52, so the caller's struct cannot change here; the other
       parameters play no part in the result. */
    return p_46.f1;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc call, which relies on the table. */
    crc32_gentab();
    /* The returned struct is discarded; the call matters for the globals it leaves behind, here
       g_3 at 0, g_15 at 3 and g_34 at 0. */
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_15, "g_15", print_hash_value);
    /* The bounds here and below repeat the declared array sizes; a resized array needs its loop
       changed too, and that alters the checksum. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_23[i], "g_23[i]", print_hash_value);
    }
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_58[i], "g_58[i]", print_hash_value);
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_71[i][j], "g_71[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_72, "g_72", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_73[i], "g_73[i]", print_hash_value);
    }
    /* Hashed one member at a time, so padding between f1 and f2 cannot affect the result. */
    transparent_crc(g_108.f0, "g_108.f0", print_hash_value);
    transparent_crc(g_108.f1, "g_108.f1", print_hash_value);
    transparent_crc(g_108.f2, "g_108.f2", print_hash_value);
    transparent_crc(g_109, "g_109", print_hash_value);
    /* Inverts the running CRC as the last step, so each value to be hashed has to be fed in before
       this call. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x9705D758 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
