/* csmith seed 25, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs pointer-heavy arithmetic on static globals and reduces the integer globals to a CRC. main
   calls func_1, which evaluates func_8 for its side effects, passes the outcome to func_2 and
   stores the returned pointer in g_42. Many reads and writes go through aliases: p_9, p_12, g_42,
   g_80 and g_79 can all lead to g_15[1][1], so a store under one name changes what a later read
   under another sees. The SAFE_ lines supply the checked helpers, one per operation and type, and
   an expression that uses a further helper needs its own line. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_15[4][3] = {{0x1C97412D,0xFC2285FA,0x1C97412D},{(-1),(-1),(-1)},{0x1C97412D,0xFC2285FA,0x1C97412D},{(-1),(-1),(-1)}};
/* The const covers the pointers and not their target: a slot cannot be redirected, yet g_15[1][1]
   can be written through it. */
static int32_t * const g_14[4][1] = {{&g_15[1][1]},{&g_15[1][1]},{&g_15[1][1]},{&g_15[1][1]}};
static uint8_t g_17 = 0x45;
static const uint8_t g_41 = 248U;
static int32_t *g_42 = &g_15[1][1];
static uint32_t g_47[1] = {6U};
static int32_t **g_80 = &g_42;
/* **g_79 and *g_80 are g_42 itself, while ***g_79 and **g_80 are the int32_t it points to.
   Assigning at the first level redirects g_42; assigning at the second changes an element of g_15. */
static int32_t ***g_79 = &g_80;
static uint8_t g_82 = 0x59;
/* 0xE563 is beyond INT16_MAX and is held as 58723 - 65536 = -6813. */
static int16_t g_135 = 0xE563;
static int16_t *g_134 = &g_135;
/* Starts on the same object as g_134, but func_8 redirects it, so the two are not interchangeable
   afterwards. */
static int16_t *g_136 = &g_135;
static uint16_t g_164 = 0x3CCB;
static int8_t *g_222[1] = {(void*)0};
static uint8_t *g_239 = &g_82;
static uint8_t **g_238 = &g_239;
static int8_t g_248 = 0xE0;


/* --- FORWARD DECLARATIONS --- */
static const uint8_t  func_1(void);
static int32_t * func_2(int32_t * p_3, uint16_t  p_4, uint32_t  p_5, int32_t * p_6, uint8_t  p_7);
static int32_t * func_8(int32_t * const  p_9, uint32_t  p_10, int32_t * p_11, int32_t * p_12, uint8_t  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_14 g_15 g_17 g_47 g_42 g_79 g_80 g_134 g_136 g_135 g_164 g_41 g_222 g_82 g_238 g_239
 * writes: g_17 g_15 g_42 g_82 g_136 g_164 g_135
 */
static const uint8_t  func_1(void)
{ /* block id: 0 */
    /* The call below stores its fifth argument in g_17 before func_8 starts. The comparison with
       0xDB8E9646 is unsigned, so g_15[1][1] = -1 counts as 4294967295 and the result is 0; 0 == -1
       is again 0. func_8 therefore begins with g_17 = 0 and p_13 = 0. */
    uint8_t *l_16 = &g_17;
    int32_t l_166 = 0x73710BBA;
    int32_t *l_171 = &g_15[1][1];
    int32_t **l_170 = &l_171;
    uint8_t l_195 = 0x36;
    int32_t *l_237 = &g_15[1][1];
    uint8_t l_243 = 0x83;
    int16_t * const l_245 = &g_135;
    int8_t *l_247 = &g_248;
    int8_t **l_246 = &l_247;
    int32_t *l_249 = &l_166;
    int32_t *l_250 = &g_15[0][1];
    int32_t *l_251 = (void*)0;
    int32_t *l_252 = (void*)0;
    int32_t *l_253 = &l_166;
    int32_t *l_254 = (void*)0;
    int32_t *l_255 = &g_15[1][1];
    int32_t *l_256[3][4];
    uint8_t l_257 = 0U;
    const uint8_t l_260[4][2] = {{0x91,0x91},{0x91,0x91},{0x91,0x91},{0x91,0x91}};
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
            l_256[i][j] = &g_15[1][1];
    }
lbl_191:
    (*l_170) = ((**g_79) = func_2(func_8(g_14[1][0], g_15[3][1], &g_15[2][1], &g_15[1][1], ((*l_16) = ((0xDB8E9646 > g_15[1][1]) == (-1)))), g_41, l_166, &l_166, l_166));
    /* At this point l_171 and g_42 both hold &g_15[1][1]. The test 0 >= 18 fails at once, so the
       loop's effect is to set l_166 to 0. */
    for (l_166 = 0; (l_166 >= 18); l_166++)
    { /* block id: 69 */
        uint16_t l_178 = 0x8760;
        uint8_t l_184 = 255U;
        int16_t *l_204 = &g_135;
        uint8_t *l_241 = (void*)0;
        int32_t l_244 = 3;
        if ((g_135 != ((safe_mul_func_int16_t_s_s((4 <= ((**l_170) , ((safe_div_func_int8_t_s_s((l_178 & (safe_mul_func_int8_t_s_s(((safe_rshift_func_uint8_t_u_u((!((*g_134) ^ l_184)), g_47[0])) != (*l_171)), 247U))), (-5))) > 7))), (**l_170))) <= 9)))
        { /* block id: 70 */
            int8_t l_190 = (-8);
            int16_t *l_201[2];
            int i;
            for (i = 0; i < 2; i++)
                l_201[i] = &g_135;
            if (((safe_rshift_func_int8_t_s_u((((!((safe_add_func_int16_t_s_s(l_178, (g_15[1][1] , l_190))) | l_178)) && g_164) > g_47[0]), 6)) , 0))
            { /* block id: 71 */
                int16_t l_192 = 3;
                /* Jumping to lbl_191 repeats the func_8 call with the globals as they then stand,
                   and restarts the loop from l_166 = 0. */
                if (l_178)
                    goto lbl_191;
                (*l_171) = ((((*g_80) != (**g_79)) <= l_192) , (((((((0x51 && ((safe_div_func_int32_t_s_s(l_190, l_195)) | (*g_42))) | 0x1236) | l_190) | g_15[2][1]) , (**g_80)) || (**l_170)) || (**l_170)));
            }
            else
            { /* block id: 74 */
                if (g_17)
                    goto lbl_191;
            }
            /* g_164 is uint16_t, so -3 becomes 65533 and passes the >= 41 test. The return in the
               body ends func_1 during the first pass. */
            for (g_164 = (-3); (g_164 >= 41); g_164 = safe_add_func_int8_t_s_s(g_164, 3))
            { /* block id: 79 */
                int16_t **l_202 = (void*)0;
                int16_t **l_203[1][4];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_203[i][j] = &l_201[0];
                }
                (**g_80) = (safe_mul_func_uint16_t_u_u(((safe_unary_minus_func_int32_t_s(((l_204 = l_201[0]) == l_201[1]))) <= (safe_sub_func_int32_t_s_s((***g_79), 4294967295U))), ((safe_lshift_func_int8_t_s_s((&g_82 == &g_41), 1)) , g_164)));
                return g_47[0];
            }
        }
        else
        { /* block id: 84 */
            int32_t l_211 = 0x19C18BA1;
            uint8_t *l_242 = &g_82;
            /* Counts from 23 down to 17, seven passes, and leaves g_135 at 16. */
            for (g_135 = 23; (g_135 > 16); g_135--)
            { /* block id: 87 */
                uint8_t *l_236[1][3];
                int32_t l_240 = 7;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_236[i][j] = &g_82;
                }
                (*g_42) = (g_164 > (l_211 >= (safe_lshift_func_int8_t_s_u((((((safe_mod_func_int32_t_s_s(0, 0xEA3173BE)) <= (safe_mod_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_u(((safe_add_func_int32_t_s_s(l_178, 4294967295U)) , g_41), 3)), g_17))) ^ (**l_170)) , g_222[0]) == g_222[0]), 4))));
                (***g_79) ^= ((safe_div_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((safe_lshift_func_uint8_t_u_u(((safe_add_func_int16_t_s_s(((--g_17) <= (l_178 , ((((void*)0 != (*g_79)) <= (((!(l_236[0][2] != (void*)0)) || l_184) == l_211)) < 0x68612AF7))), 0x11F4)) == g_82), 3)), l_211)), l_178)) > g_82);
                (*l_170) = func_2(func_2(l_237, (g_238 != (((l_240 , l_241) != l_242) , &g_239)), l_243, (**g_79), l_178), g_82, g_41, &l_211, (*l_171));
            }
            l_244 ^= 0x84ECFFF1;
        }
        l_244 &= (**g_80);
        (**g_80) &= 4;
    }
    (*l_170) = (((((((&g_80 == (((*g_42) = (((((-1) | ((l_245 != ((g_222[0] != ((*l_246) = g_222[0])) , &g_135)) > (*g_134))) <= (**g_238)) | g_135) , 0xF0E9EB29)) , (void*)0)) && 0x6C84) , 0x0D) == 0U) >= (*g_239)) , (*l_171)) , (**g_79));
    /* The statement above stores 0xF0E9EB29 in g_15[1][1] from inside a comma expression. It is
       the last write to g_15 before main hashes the array. It also sets l_247 to the null held in
       g_222[0], and g_248 keeps its value. */
    ++l_257;
    return l_260[3][1];
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t * func_2(int32_t * p_3, uint16_t  p_4, uint32_t  p_5, int32_t * p_6, uint8_t  p_7)
{ /* block id: 62 */
    const int32_t *l_167 = &g_15[2][2];
    const int32_t **l_168 = &l_167;
    int32_t *l_169[3][2];
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
            l_169[i][j] = &g_15[1][1];
    }
    (*l_168) = l_167;
    /* No parameter is read, so the result is &g_15[1][1] whatever is passed in. A null from func_8
       would not reach the caller either, but the side effects of func_8 still count, because
       arguments are evaluated before the call. */
    return l_169[1][0];
}


/* ------------------------------------------ */
/* 
 * reads : g_17 g_15 g_47 g_42 g_79 g_80 g_134 g_136 g_135 g_164
 * writes: g_15 g_42 g_17 g_82 g_136 g_164
 */
static int32_t * func_8(int32_t * const  p_9, uint32_t  p_10, int32_t * p_11, int32_t * p_12, uint8_t  p_13)
{ /* block id: 2 */
    /* In the call from func_1, p_9 and p_12 point to g_15[1][1] and p_11 to g_15[2][1]. p_10 is
       0xFFFFFFFF, converted from the -1 in g_15[3][1]. */
    int16_t l_25[4][1] = {{(-4)},{1},{(-4)},{1}};
    uint8_t l_36 = 0x10;
    uint32_t l_37[4];
    int32_t *l_38[2];
    const uint8_t *l_40 = &g_41;
    const uint8_t **l_39 = &l_40;
    uint16_t l_61 = 2U;
    /* Begins as an alias of g_42, but the l_36 loop below redirects it to &p_11. From then on
       **l_64 reads g_15[2][1] and no longer the target of g_42. */
    int32_t **l_64 = &g_42;
    int8_t l_72 = 0xEC;
    const uint32_t l_77[1] = {0x69FE4373};
    const int32_t *l_101 = &g_15[1][1];
    int16_t l_103 = 0xE060;
    int8_t l_104[2][1];
    uint32_t l_114 = 0xF3F67E56;
    uint32_t l_129 = 0x0F39675C;
    uint8_t *l_142 = &l_36;
    const uint16_t l_143[3][2] = {{3U,3U},{3U,3U},{3U,3U}};
    uint32_t l_144 = 4294967295U;
    uint16_t *l_155 = (void*)0;
    uint16_t *l_156 = &l_61;
    int8_t *l_161 = (void*)0;
    int8_t *l_162 = (void*)0;
    int8_t *l_163 = &l_104[1][0];
    int16_t l_165 = 0x0FFC;
    int i, j;
    for (i = 0; i < 4; i++)
        l_37[i] = 0x58D83F7C;
    for (i = 0; i < 2; i++)
        l_38[i] = &g_15[2][0];
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_104[i][j] = (-1);
    }
    /* The != yields 0 or 1, and masking with 0xC927 leaves at most 1, so 0xDC < 1 is false for
       every argument and the else branch runs. Evaluating the condition still matters to l_40,
       which is set to null through l_39. */
    if ((0xDC < (((safe_mul_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u(((((*l_39) = (((safe_unary_minus_func_int16_t_s((6 <= ((((safe_sub_func_uint32_t_u_u(p_13, ((((l_25[2][0] , ((safe_sub_func_uint32_t_u_u((safe_div_func_int32_t_s_s(((((safe_mul_func_int8_t_s_s((safe_div_func_int32_t_s_s(((safe_lshift_func_uint8_t_u_s((l_25[2][0] | g_17), 6)) , (*p_11)), p_13)), p_10)) > 1) , 0xF0) == g_15[1][1]), 0xEFB659BA)), l_36)) , l_37[1])) , g_15[1][1]) , 0x767C) & p_10))) , l_37[3]) , &g_15[1][1]) == l_38[1])))) , g_17) , (void*)0)) != (void*)0) ^ p_10), (-1))), p_13)) != 0x8AFF65CE) & 0xC927)))
    { /* block id: 4 */
        (*p_11) = (*p_12);
        g_42 = p_11;
    }
    else
    { /* block id: 7 */
        /* l_36 stays 0x10, since 0x10 & 0xFA is 0x10. The comparison with g_47[0] is then ANDed
           with 0, so the product is 0 and g_15[2][1] becomes 0. */
        uint8_t *l_48 = &l_36;
        int32_t **l_49 = &g_42;
        int32_t l_50 = (-1);
        (*p_11) = (safe_mul_func_int16_t_s_s(((g_47[0] == ((*l_48) &= 250U)) & (p_13 , 0)), ((g_17 >= g_47[0]) >= (-1))));
        (*l_49) = (void*)0;
        /* Reads through p_11 because g_42 is null just here. The next statement points g_42 back
           at g_15[1][1], which the loop below needs when it dereferences g_80. */
        l_50 &= (*p_11);
        (*l_49) = &g_15[1][1];
    }
    /* g_17 is uint8_t, so -13 becomes 243 and the loop is entered. Adding 7 gives 250, then 257
       wraps to 1, which fails the >= 24 test: two passes, with g_17 left at 1. */
    for (g_17 = (-13); (g_17 >= 24); g_17 = safe_add_func_int8_t_s_s(g_17, 7))
    { /* block id: 16 */
        uint32_t l_55[3];
        int32_t l_65[4];
        uint8_t *l_78 = &l_36;
        int32_t ***l_81[1][2];
        int32_t l_83 = 0x733C4554;
        int16_t l_97 = (-1);
        uint32_t l_105[2];
        int32_t *l_131 = (void*)0;
        int i, j;
        /* Block-scope arrays hold no defined values when a pass begins, so these loops have to run
           before the elements are read. */
        for (i = 0; i < 3; i++)
            l_55[i] = 4294967295U;
        for (i = 0; i < 4; i++)
            l_65[i] = 8;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_81[i][j] = &l_64;
        }
        for (i = 0; i < 2; i++)
            l_105[i] = 0xBE34E6FD;
        /* l_36 takes the values 0, 5, up to 35, eight passes, and its former contents are lost. */
        for (l_36 = 0; (l_36 < 40); l_36 = safe_add_func_uint16_t_u_u(l_36, 5))
        { /* block id: 19 */
            int32_t **l_63 = &l_38[0];
            int32_t ***l_62[4];
            int i;
            for (i = 0; i < 4; i++)
                l_62[i] = &l_63;
            /* An even number of XORs with the same constant cancels out, so after eight passes
               l_55[0] is 4294967295 again. */
            l_55[0] ^= 0xC007DFDC;
            /* The || gives 1, comparing that with 0xA30D26BC gives 0, and ~0 equals l_55[1], so
               l_65[3] drops from 8 to 0. Along the way l_64 moves to &p_11, and l_61 keeps 2
               because *p_12 is -1. */
            l_65[3] &= ((~(((((void*)0 != &g_14[2][0]) | (safe_rshift_func_int8_t_s_u((p_10 | (p_13 <= (safe_rshift_func_uint16_t_u_u(((((l_64 = ((((l_61 &= (*p_12)) == g_15[1][1]) < g_47[0]) , &p_11)) == &g_42) ^ 0x19) == g_17), p_10)))), p_13))) || 0x6DCE64F8) == 0xA30D26BC)) != l_55[1]);
            (*l_63) = &g_15[0][0];
        }
        /* The shift result is discarded by the comma; what is stored is **g_80, the -1 in
           g_15[1][1]. g_15[2][1] becomes -1 and g_82 becomes 255. Inside the discarded part, l_36
           is set to 0 through l_78. */
        g_82 = ((*p_11) = ((safe_lshift_func_int8_t_s_s((4U == ((((g_15[3][2] , (((*l_78) = ((((((safe_add_func_uint32_t_u_u((safe_sub_func_uint8_t_u_u(l_72, (safe_lshift_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((&p_13 != &g_17), 0U)), 0)))), (**l_64))) > 4294967293U) , p_13) == l_77[0]) , (void*)0) != (void*)0)) == 249U)) , g_79) != l_81[0][1]) ^ 3U)), g_47[0])) , (**g_80)));
        /* This assigns and then tests. p_12 and g_42 address the same element, so its value is
           kept, and -1 selects the first branch on both passes. */
        if (((*p_12) = (*g_42)))
        { /* block id: 30 */
            int32_t l_86 = 0xF4CAC200;
            int32_t l_87 = 0xD143BF1F;
            int32_t l_93[4][1] = {{(-1)},{0x64D79107},{(-1)},{0x64D79107}};
            int32_t l_96 = 0x70005B71;
            uint16_t l_98[2][3];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 3; j++)
                    l_98[i][j] = 0x7FD4;
            }
            if ((**g_80))
            { /* block id: 31 */
                int32_t l_84 = 0x186B95FE;
                int32_t l_85 = 0x5734C638;
                int32_t l_88 = 1;
                int32_t l_89 = 0xE459F6D1;
                int32_t l_90 = (-1);
                int32_t l_91 = 0;
                int32_t l_92 = 0xCF4EE93D;
                int32_t l_94 = 0x84EBA52E;
                int32_t l_95[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_95[i] = 0x7E7D7187;
                --l_98[1][0];
            }
            else
            { /* block id: 33 */
                const int32_t **l_102 = &l_101;
                (*l_102) = l_101;
            }
            l_105[1]++;
            l_93[0][0] &= (***g_79);
        }
        else
        { /* block id: 38 */
            int16_t *l_115 = &l_25[1][0];
            int32_t l_128 = 9;
            int32_t l_130 = 2;
            /* The test 20 == -16 is false from the start, so the body is skipped and l_103 remains
               20. */
            for (l_103 = 20; (l_103 == (-16)); l_103--)
            { /* block id: 41 */
                uint32_t l_110 = 4294967294U;
                (*p_12) = 0xEE16482B;
                if ((**g_80))
                    break;
                l_110++;
            }
            l_130 ^= (((0xAC | (((g_47[0] | (+((*l_115) &= l_114))) <= 0) , ((((safe_div_func_uint8_t_u_u(((*l_78) = (safe_rshift_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(((safe_rshift_func_uint8_t_u_u(((safe_mod_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u(0x5507, 8)), p_13)) || (*l_101)), p_13)) , 0x8AAC), 7)), 0))), l_128)) , g_17) , p_9) != (*g_80)))) , l_129) && 0xC1A7);
            /* Leaves func_8 with a null pointer, so on this path the updates of g_136 and g_164
               after the loop do not take place. */
            return l_131;
        }
    }
    /* Points g_136 at l_25[1][0], which makes the comparison with g_134 false. l_36 becomes 1 | 1
       = 1, its uint8_t negation is 255, and 255 >= -1 gives 1; masked with 0xC1 this sets
       g_15[1][1] to 1. The product 0x092C is not below 3, so l_144 is XORed with 0 and keeps its
       value. */
    l_144 ^= ((safe_mul_func_int16_t_s_s(0x092C, ((g_134 == (g_136 = &l_25[1][0])) <= (((***g_79) = (((+(safe_unary_minus_func_uint8_t_u(((*l_142) = (g_17 | (((!((safe_sub_func_uint16_t_u_u((**l_64), p_10)) || (*g_42))) , p_13) , g_17)))))) >= (*p_11)) & 0xC1)) , 0x4E)))) < l_143[2][0]);
    /* The write of p_13 through g_136 lands in l_25[1][0], so g_135 is untouched. The modulo has 1
       on its left and can give only 0 or 1; g_164 is odd, so ORing either one in leaves it at
       0x3CCB. */
    l_165 |= ((safe_div_func_uint16_t_u_u(65535U, ((g_164 |= (safe_mod_func_uint16_t_u_u((((*g_136) = p_13) <= p_13), ((safe_lshift_func_uint8_t_u_s((safe_lshift_func_int8_t_s_u(((*l_163) ^= ((safe_sub_func_uint16_t_u_u((--(*l_156)), 0x901C)) >= (safe_mod_func_int16_t_s_s((**l_64), (*g_134))))), p_13)), p_10)) & (**l_64))))) & (***g_79)))) | (*p_11));
    return (*g_80);
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Row by row, g_15[1][1] enters the checksum as 0xF0E9EB29 and g_15[2][1] as -1; the other
       elements still have their initial values. Swapping the loops would change the CRC. */
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_15[i][j], "g_15[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_47[i], "g_47[i]", print_hash_value);
    }
    /* g_82 is hashed as 255, while g_135, g_164 and g_248 below go in with their initial values. */
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x2615C1FE */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
