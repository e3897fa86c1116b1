/* csmith seed 1297, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Exercises 8-, 16- and 32-bit arithmetic, struct copies and pointer aliasing, then reduces the
   final globals to one CRC. main calls func_1, whose long first statement updates g_23, g_29 and
   g_31, passes a copy of g_32[0][0] to func_7 and feeds the outcome to func_2. func_7 picks its
   path from g_31, so the store to g_31 in its argument list decides what it does. Several globals
   are also reached through pointers such as g_26, g_61 and g_62, so a store under one name changes
   what another reads. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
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
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Brace initialisers follow this field order: {0xC51AC06E,-1,-9} gives f0 = 0xC51AC06E, f1 = -1
      and f2 = -9. f0 is unsigned, so a comparison with it is made on unsigned values. */
   uint32_t  f0;
   int16_t  f1;
   int32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int16_t g_14 = 0x0815;
static uint8_t g_23 = 249U;
static uint8_t g_27[1][3] = {{0x38,0x38,0x38}};
/* Aliases the first element of g_27, so a store through *g_26 changes g_27[0][0] and leaves the
   other two elements alone. */
static uint8_t *g_26 = &g_27[0][0];
static int8_t g_29[1][4] = {{0x55,0x55,0x55,0x55}};
static int32_t g_31 = 0x1E7BF5CB;
static struct S0 g_32[3][1] = {{{0xC51AC06E,-1,-9}},{{0xC51AC06E,-1,-9}},{{0xC51AC06E,-1,-9}}};
static struct S0 *g_62 = &g_32[0][0];
/* g_61 leads to g_62 and from there to g_32[0][0]. Storing through *g_61 redirects g_62 itself,
   after which *g_62 names another element of g_32. */
static struct S0 **g_61 = &g_62;
/* 0xA9 is above the int8_t maximum of 127 and is held as 169 - 256 = -87. */
static int8_t g_63 = 0xA9;
static uint32_t g_71 = 7U;
static int8_t **g_77 = (void*)0;
static uint16_t g_84 = 1U;
static const int32_t g_118[2][1] = {{0x4AAF7677},{0x4AAF7677}};
/* The const applies to access through this pointer; the f2 it points at can still change through
   g_32 or g_62. */
static const int32_t *g_121 = &g_32[0][0].f2;
static int32_t g_134 = 1;
static uint32_t g_135 = 0x34743BD4;
static int8_t g_149 = 1;
static uint32_t g_150 = 4U;
static uint16_t *g_177 = (void*)0;
static int32_t g_184[3][4] = {{0x0CA041FC,0x0CA041FC,0x0CA041FC,0x0CA041FC},{0x0CA041FC,0x0CA041FC,0x0CA041FC,0x0CA041FC},{0x0CA041FC,0x0CA041FC,0x0CA041FC,0x0CA041FC}};
static uint32_t g_185[2][4] = {{0x919A246C,0x4386DA90,0x919A246C,0x919A246C},{0x4386DA90,0x4386DA90,1U,0x4386DA90}};


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
/* Returns p_5.f2 and ignores its other parameters. Their evaluation still matters, because the
   argument for p_3 contains the call of func_7 and the store to g_32[0][0].f1. */
static int32_t  func_2(int16_t  p_3, int32_t  p_4, struct S0  p_5, int32_t  p_6);
/* Receives p_9 by value, so its work on p_9 stays local, while stores through l_54, g_62 and g_26
   reach the globals. It normally returns p_9.f1; the nested loops near the end can return g_23 or
   p_9.f2 instead. */
static int32_t  func_7(uint8_t  p_8, struct S0  p_9);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_14 g_23 g_26 g_29 g_32 g_31 g_61 g_27 g_77 g_84 g_62 g_71 g_63 g_118 g_135 g_150 g_134 g_185 g_149
 * writes: g_23 g_29 g_31 g_32.f2 g_63 g_71 g_84 g_32 g_62 g_27 g_14 g_121 g_135 g_150 g_177 g_134 g_185 g_149
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    const struct S0 l_17[2] = {{0x1D018875,-1,0},{0x1D018875,-1,0}};
    /* Aliases g_23, so the (*l_22)-- in the first statement lowers g_23 from 249 to 248 before
       func_7 reads it. */
    uint8_t *l_22 = &g_23;
    int8_t *l_28[4];
    int32_t l_30 = 0x0E834AB4;
    /* Aliases g_32[0][0].f1. The store through it needs func_7's result, so func_7 still sees the
       old -1 in its copy of the struct; the comparison of -1 with l_17[1].f1 then leaves 0 here. */
    int16_t *l_126 = &g_32[0][0].f1;
    /* Aliases g_31, which the first statement sets more than once. 0xE974A520 ^ 1 is 0xE974A521,
       g_29[0][2] keeps its low byte 0x21, and g_31 receives that narrowed 33, because an
       assignment yields the converted value of its left operand. The nonzero 33 steers func_7 into
       its first branch. When func_7 and func_2 are done, g_31 is overwritten with l_17[0].f2,
       which is 0. */
    int32_t *l_127 = &g_31;
    int32_t l_180 = 0x127CA5F8;
    int32_t l_181 = (-1);
    int8_t l_198 = 0xBF;
    uint32_t *l_205 = (void*)0;
    uint32_t *l_206 = (void*)0;
    uint32_t *l_207 = (void*)0;
    uint32_t *l_208 = &g_185[0][1];
    int32_t *l_213[2][2];
    const uint32_t l_214[1] = {0xAFA29F62};
    uint32_t *l_215 = &g_150;
    int32_t l_251 = 0x3668E1CF;
    int i, j;
    for (i = 0; i < 4; i++)
        l_28[i] = &g_29[0][2];
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_213[i][j] = &g_184[2][3];
    }
    (*l_127) = func_2(((*l_126) = (func_7((safe_mul_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(g_14, (safe_div_func_int32_t_s_s(((g_31 = (g_29[0][2] = (l_30 = (0xE974A520 ^ (l_17[1] , (((safe_rshift_func_int8_t_s_s(l_17[1].f1, 2)) , (safe_lshift_func_uint8_t_u_s(((*l_22)--), ((l_22 == g_26) != l_17[1].f0)))) != 65529U)))))) || g_29[0][3]), (-4))))), 0xCC)), g_32[0][0]) != l_17[1].f1)), g_118[1][0], l_17[0], l_17[1].f1);
    /* The || yields 0 or 1 and neither equals 8, so the condition holds for whatever value g_31
       has. */
    if ((((safe_lshift_func_int16_t_s_s((0 || (safe_mul_func_int8_t_s_s((*l_127), ((*l_127) == ((*l_127) , 0xC7201A7A))))), (*l_127))) || (*l_127)) != 0x08))
    { /* block id: 70 */
        /* g_31 is narrowed to int8_t for the return; here it is 0. */
        return (*l_127);
    }
    else
    { /* block id: 72 */
        int32_t *l_132 = &g_32[0][0].f2;
        int32_t *l_133[2];
        int16_t l_144[4][3] = {{0x653C,0,0xAEA6},{0x2D30,0,0x2D30},{0x2D9E,0x653C,0xAEA6},{0x2D9E,0x2D9E,0x2D30}};
        uint16_t l_145 = 65526U;
        int32_t **l_147 = &l_132;
        int8_t ** const * const l_148 = (void*)0;
        int i, j;
        for (i = 0; i < 2; i++)
            l_133[i] = &g_31;
        g_135--;
lbl_178:
        /* With g_84 nonzero the jump lands inside the first branch of the next if, so that
           condition and its store to g_32[0][0].f1 are skipped. */
        if (g_84)
            goto lbl_146;
        if (((*l_127) && (safe_mul_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_u(((1 ^ 1) | ((((((((*l_126) = g_84) & (((g_63 , g_63) == g_84) < l_144[2][1])) , (*l_132)) <= 0U) , 0x4C) != 0x27) , (-5))), l_145)) != 1), g_118[1][0])), 0x92))))
        { /* block id: 75 */
lbl_146:
            (*g_62) = (**g_61);
            (*l_147) = &l_30;
            /* Makes one pass, with g_135 at 0, and leaves g_135 at 1. Within it l_148 is null and
               differs from &g_77, so the |= adds nothing and the lasting effect is one decrement
               of g_150. */
            for (g_135 = 0; (g_135 <= 0); g_135 += 1)
            { /* block id: 81 */
                (**l_147) |= (&g_77 == l_148);
                --g_150;
            }
            /* Steps through 0, 5, 10, 15 and 20, and leaves l_145 at 25. */
            for (l_145 = 0; (l_145 < 23); l_145 = safe_add_func_uint32_t_u_u(l_145, 5))
            { /* block id: 87 */
                (*g_62) = (*g_62);
            }
        }
        else
        { /* block id: 90 */
            int16_t *l_173 = (void*)0;
            int32_t l_174 = 0x5E263B0C;
            int32_t l_179 = 6;
            int32_t l_182 = 1;
            int32_t l_183 = 0xB47A6F6E;
            /* -28 is not above 14, so the body is skipped and g_14 is left at -28. */
            for (g_14 = (-28); (g_14 > 14); g_14 = safe_add_func_uint16_t_u_u(g_14, 2))
            { /* block id: 93 */
                uint8_t l_159 = 0x7D;
                int8_t l_164 = 1;
                int8_t l_172 = (-9);
                (*l_127) ^= (safe_div_func_int32_t_s_s(l_159, (safe_sub_func_int32_t_s_s((safe_mul_func_int8_t_s_s(l_159, ((l_164 == (((safe_rshift_func_uint8_t_u_s((~((((((((safe_add_func_uint8_t_u_u(((*l_22) &= ((safe_lshift_func_uint16_t_u_u(l_172, 6)) >= (0x75A9E6D6 <= 4294967289U))), l_172)) <= 0x9B809ED8) ^ 0x5344A4BF) ^ 255U) & g_32[0][0].f0) == 0) , l_173) != &g_14)), 2)) | g_134) > l_174)) | 0))), (*l_132)))));
                /* The assignment to g_177 is also one side of a comparison that comes out true, so
                   the || stops there with 1 and does not read *l_132. */
                g_134 &= ((*g_62) , ((safe_add_func_uint8_t_u_u((((*g_26) , ((g_177 = &g_84) == ((*g_26) , &g_84))) || (*l_132)), (*l_127))) ^ 0x8CD30398));
            }
            if (g_14)
                goto lbl_178;
            /* l_208 points at this same element, so the --(*l_208) in the next condition starts
               from the value stored here. */
            g_185[0][1]++;
        }
    }
    /* After the side effects the comma leaves *g_26 as the left operand, and the subtrahend is the
       low byte 0x62 of l_214[0]. The result is zero just when *g_26 is 0x62; with 0x38 it is 56 -
       98, which wraps to 0xD6. */
    if ((safe_sub_func_uint8_t_u_u((((*l_215) = (safe_lshift_func_uint8_t_u_s(((safe_add_func_int32_t_s_s((l_17[1] , ((*l_127) = ((l_180 ^= ((g_63 && (safe_sub_func_uint8_t_u_u((safe_lshift_func_int8_t_s_u((249U >= l_198), 3)), (safe_lshift_func_uint8_t_u_u((((safe_rshift_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((--(*l_208)), (((((((safe_div_func_uint32_t_u_u(g_150, g_32[0][0].f0)) <= 0x956B) <= (*l_127)) ^ g_84) , 1) || g_134) , (*l_127)))), 3)) >= 0x215D) , (*g_26)), (*g_26)))))) < (*l_127))) , (*l_127)))), l_214[0])) | g_32[0][0].f1), g_71))) , (*g_26)), l_214[0])))
    { /* block id: 107 */
        /* Reaches g_29[0][2] through l_28[3], so the (**l_237) ^= further down changes that
           global. */
        int8_t **l_237 = &l_28[3];
        int32_t l_238 = 0x5E22890E;
        int32_t l_242 = 9;
        /* Runs for g_134 from 13 to 25. XOR with the same constant cancels in pairs, so these 13
           passes leave g_31 as if it had been done once. */
        for (g_134 = 13; (g_134 != 26); ++g_134)
        { /* block id: 110 */
            (*l_127) ^= 0xEBD4AFBE;
        }
        /* The comma puts &g_84 on the right of the comparison as well, so the test is true
           whatever the arithmetic before it gives. */
        if ((&g_84 == ((safe_rshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((((safe_mod_func_int32_t_s_s((safe_rshift_func_int8_t_s_u((*l_127), ((*g_26) == 0x5E))), ((((((safe_rshift_func_int16_t_s_u((safe_mul_func_uint8_t_u_u((safe_lshift_func_int16_t_s_s(((((safe_lshift_func_int8_t_s_u((((+((safe_sub_func_int32_t_s_s(1, g_118[1][0])) < g_29[0][3])) , l_237) != (void*)0), 7)) != 248U) | (*l_127)) >= g_32[0][0].f2), l_238)), g_185[0][3])), 11)) && g_63) | g_14) , (*l_127)) && g_185[0][1]) | l_238))) , (*l_127)) >= 0x6759B4EE), l_238)), 8)) , &g_84)))
        { /* block id: 113 */
            int32_t *l_241 = &l_238;
            int32_t l_247 = (-1);
            int32_t l_248 = 0x8C4533D2;
            int32_t *l_249[1][2];
            int32_t l_250[4];
            uint32_t l_252 = 0xCC9AE339;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_249[i][j] = &g_134;
            }
            for (i = 0; i < 4; i++)
                l_250[i] = 0x763AE82E;
            /* The chain copies g_150 into g_31, l_238 and l_180 from right to left, and the
               division then uses that value. */
            l_248 ^= ((4294967293U & 0x9871A79F) ^ (safe_div_func_int32_t_s_s((l_180 = ((*l_241) = (g_31 = g_150))), (((l_242 | ((safe_add_func_int8_t_s_s(((safe_add_func_uint8_t_u_u(l_247, l_242)) != 0x0C), 0x23)) | 9U)) && (-5)) ^ 3))));
            l_252++;
            return g_29[0][2];
        }
        else
        { /* block id: 120 */
            int32_t l_257 = (-1);
            g_32[0][0].f2 ^= ((safe_rshift_func_int8_t_s_s(l_257, 3)) > ((safe_sub_func_uint32_t_u_u(((safe_lshift_func_int16_t_s_u((((**l_237) ^= (*l_127)) < (((0x7CADE12A == ((~((safe_mul_func_int8_t_s_s((g_149 ^= l_242), (safe_mod_func_uint16_t_u_u(g_23, g_84)))) >= 0U)) <= g_134)) <= l_257) < l_257)), 15)) ^ l_242), g_23)) | g_84));
        }
    }
    else
    { /* block id: 125 */
        struct S0 ***l_268 = &g_61;
        struct S0 ****l_267 = &l_268;
        (*l_267) = &g_61;
    }
    return (*l_127);
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_2(int16_t  p_3, int32_t  p_4, struct S0  p_5, int32_t  p_6)
{ /* block id: 67 */
    return p_5.f2;
}


/* ------------------------------------------ */
/* 
 * reads : g_31 g_23 g_14 g_32.f2 g_61 g_29 g_27 g_77 g_84 g_62 g_32 g_26 g_71 g_63
 * writes: g_32.f2 g_29 g_63 g_71 g_84 g_32 g_31 g_62 g_27 g_23 g_14 g_121
 */
static int32_t  func_7(uint8_t  p_8, struct S0  p_9)
{ /* block id: 5 */
    /* Points at g_29[0][3], a different element from the g_29[0][2] that func_7 writes later. */
    int8_t *l_37 = &g_29[0][3];
    int8_t **l_36 = &l_37;
    int32_t l_53 = (-1);
    struct S0 *l_69[1];
    int i;
    for (i = 0; i < 1; i++)
        l_69[i] = (void*)0;
    /* g_31 was set to 33 while the arguments were evaluated, so the call from func_1 enters this
       branch. */
    if (g_31)
    { /* block id: 6 */
        int8_t * const l_35[4][2] = {{&g_29[0][2],&g_29[0][2]},{&g_29[0][2],&g_29[0][2]},{&g_29[0][2],&g_29[0][2]},{&g_29[0][2],&g_29[0][2]}};
        int8_t * const *l_34 = &l_35[1][0];
        int8_t * const **l_33[4];
        int8_t **l_42 = (void*)0;
        int8_t ***l_43 = &l_36;
        int8_t ***l_44 = (void*)0;
        int8_t ***l_45 = &l_42;
        int32_t l_50 = 0;
        struct S0 l_78 = {0x17DE4841,0x3AA7,0};
        int i, j;
        for (i = 0; i < 4; i++)
            l_33[i] = &l_34;
        l_36 = (void*)0;
        /* l_42 is null, so the chain clears l_36 and l_42 and then differs from &l_37, which gives
           1. 1 - 248 wraps to 0xFFFFFF09, 1 modulo that is 1, and 1 times the low byte 0x6E of
           p_9.f0 is 110, so the branch is taken. */
        if ((safe_mul_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((((*l_45) = ((*l_43) = l_42)) != &l_37), (safe_sub_func_uint32_t_u_u((safe_sub_func_int32_t_s_s((0xDA || 0xB8), l_50)), g_23)))), p_9.f0)))
        { /* block id: 10 */
            int32_t l_55 = 0x764457C1;
            int32_t *l_56 = &l_50;
            int32_t *l_97 = &g_31;
            for (l_50 = 0; (l_50 <= 3); l_50 += 1)
            { /* block id: 13 */
                struct S0 *l_52[2][1];
                struct S0 **l_51 = &l_52[1][0];
                int32_t *l_54 = &g_32[0][0].f2;
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_52[i][j] = &g_32[0][0];
                }
                /* -9 & 0x0815 keeps 0x0815 in the local copy. The XOR with l_53 = -1 two
                   statements later does reach the global and turns g_32[0][0].f2 from -9 into 8. */
                p_9.f2 &= g_14;
                (*l_51) = &g_32[2][0];
                (*l_54) ^= l_53;
                /* l_55 is nonzero, so the loop ends in its first pass; a second pass would flip
                   g_32[0][0].f2 back to -9. */
                if (l_55)
                    break;
            }
            (*l_56) = l_55;
            /* 1 >> 7 is 0, and 0 <= 0x55 stores 1 in g_29[0][2] and then in g_63. 1 % 56 is 1, so
               the first branch follows. */
            if ((safe_mod_func_int8_t_s_s((g_63 = (g_29[0][2] = ((safe_rshift_func_int8_t_s_s((g_61 != (void*)0), 7)) <= g_29[0][1]))), g_27[0][1])))
            { /* block id: 22 */
                int32_t **l_64 = &l_56;
                uint32_t *l_70 = &g_71;
                uint32_t l_72 = 3U;
                (*l_64) = (void*)0;
                /* The product -7 * 2 = -14 lands in the unsigned g_71 as 0xFFFFFFF2. The comma
                   then leaves a null pointer to compare with &p_9, so p_9.f2 becomes 1. */
                p_9.f2 = ((-7) <= (((((((*l_70) = (safe_mul_func_int16_t_s_s((-7), (safe_add_func_int8_t_s_s((l_69[0] != &p_9), ((void*)0 != &g_62)))))) ^ 0xBB399D6D) <= 1) | l_72) , (void*)0) != &p_9));
            }
            else
            { /* block id: 26 */
                uint16_t *l_83 = &g_84;
                uint32_t l_95 = 0xDC1DF722;
                uint32_t *l_96 = &l_95;
                /* The postfix ++ supplies the old g_84 as factor. The struct is copied onto itself
                   and the comma passes on 8, so the other operand is 0x8A20B4D6 ^ 8 = 0x8A20B4DE
                   before it is narrowed to 16 bits. */
                g_31 |= (safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_u(((void*)0 == g_77), (l_78 , (safe_rshift_func_uint8_t_u_s((safe_mul_func_uint16_t_u_u(((*l_83)++), (0x8A20B4D6 ^ (((*g_62) = (*g_62)) , 8U)))), 1))))), 11));
                (*l_56) = ((safe_mul_func_int8_t_s_s(((safe_lshift_func_uint8_t_u_u((((*l_96) = (p_9.f0 < ((((((*l_56) == ((((safe_mul_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(0x50074354, (l_53 ^ (p_9 , l_95)))), g_27[0][0])) , g_29[0][2]) , g_23) == 0x37E2)) ^ (-7)) , l_95) < (-7)) != 7U))) | p_9.f2), (*g_26))) | g_27[0][0]), p_9.f2)) > (*l_56));
            }
            (*l_97) = 0x4A778B6D;
        }
        else
        { /* block id: 34 */
            (*l_43) = g_77;
        }
    }
    else
    { /* block id: 37 */
        uint8_t l_102[1];
        struct S0 *l_103 = &g_32[2][0];
        uint8_t *l_108 = &g_23;
        int32_t l_109 = 1;
        int i;
        for (i = 0; i < 1; i++)
            l_102[i] = 255U;
        /* p_8 cannot exceed 255, so the && goes on to redirect g_62 to g_32[2][0]. g_27[0][0] then
           receives 0 or 1, and the same bit is ORed into g_23. */
        l_109 |= (safe_mul_func_uint8_t_u_u(((((*l_108) |= ((*g_26) = (((((safe_rshift_func_int16_t_s_s(((p_8 <= l_102[0]) && (((*g_61) = l_103) == l_69[0])), 14)) , (((safe_add_func_int8_t_s_s((((safe_add_func_int8_t_s_s(l_53, 248U)) >= g_71) < g_31), (*g_26))) == (*g_26)) && l_102[0])) ^ p_8) < p_9.f1) == g_29[0][2]))) > p_9.f0) == l_53), p_9.f1));
    }
    /* 0 is not above 9, so the body is skipped and control goes on to return p_9.f1, which is -1
       for the call in func_1. */
    for (p_9.f0 = 0; (p_9.f0 > 9); ++p_9.f0)
    { /* block id: 45 */
        for (p_9.f2 = (-6); (p_9.f2 >= 0); p_9.f2++)
        { /* block id: 48 */
            const int32_t *l_117[2][2] = {{&g_118[1][0],&g_118[1][0]},{&g_118[1][0],&g_118[1][0]}};
            const int32_t **l_116 = &l_117[1][1];
            const int32_t *l_120 = &g_118[1][0];
            const int32_t **l_119 = &l_120;
            int32_t *l_124 = (void*)0;
            int32_t *l_125 = &l_53;
            int i, j;
            for (g_14 = 0; (g_14 == 2); g_14 = safe_add_func_int16_t_s_s(g_14, 8))
            { /* block id: 51 */
                return g_23;
            }
            g_121 = ((*l_119) = ((*l_116) = (void*)0));
            for (g_63 = (-29); (g_63 < (-12)); g_63 = safe_add_func_uint32_t_u_u(g_63, 4))
            { /* block id: 59 */
                return p_9.f2;
            }
            (*l_125) = (g_63 && p_9.f1);
        }
    }
    return p_9.f1;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_14, "g_14", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    /* Elements go in row by row, and a CRC depends on that order. The label is literal text, so
       each element is passed with the same name. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_27[i][j], "g_27[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_29[i][j], "g_29[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_31, "g_31", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            /* Hashing field by field keeps padding bytes of the struct out of the CRC. */
            transparent_crc(g_32[i][j].f0, "g_32[i][j].f0", print_hash_value);
            transparent_crc(g_32[i][j].f1, "g_32[i][j].f1", print_hash_value);
            transparent_crc(g_32[i][j].f2, "g_32[i][j].f2", print_hash_value);
        }
    }
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_118[i][j], "g_118[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_134, "g_134", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_149, "g_149", print_hash_value);
    transparent_crc(g_150, "g_150", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_184[i][j], "g_184[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_185[i][j], "g_185[i][j]", print_hash_value);
        }
    }
    /* Must follow the last transparent_crc, because it passes on the finished CRC after the
       closing inversion. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xC24B41D2 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
