/* csmith bit-field seed 773, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Passes unions and structs by value and by pointer through three functions whose nested
   expressions change globals as they are evaluated, then reduces the globals to one CRC. func_1
   first runs func_8 on a copy of g_10, hands the pointer it returns to func_2, stores func_2's
   result in g_188 and picks its return value by one more expression. Many stores go through local
   pointers to globals, and a wrapper's fallback to its first operand often decides a branch. The
   results feed each other: func_8 leaves g_10, g_29, g_40 and g_57 in the state that the later
   steps read. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint32_t  f0;
   int32_t  f1;
   int32_t  f2;
};

struct S1 {
   unsigned int f0 : 16;
};

union U2 {
   /* All members overlap: f1, f2 and f4 are one 32-bit value, and f0 and f3 read part of it. A
      write to f2 or f4 thus changes what the const members f0 and f1 show. The const members also
      rule out assigning a whole union U2, so copies are made by passing, returning or
      initializing. */
   const uint16_t  f0;
   const int32_t  f1;
   int32_t  f2;
   unsigned int f3 : 3;
   int32_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static union U2 g_10 = {65534U};
static union U2 *g_22 = (void*)0;
static int32_t g_27 = 1;
/* Also reached as *g_67 and **g_66, so a store through either pointer shows up here. */
static uint8_t g_29 = 0x5C;
static int32_t g_40 = 0xB06A83CD;
static int32_t * const g_39[1][2] = {{&g_40,&g_40}};
static int16_t g_48 = (-1);
static uint16_t g_57 = 65533U;
static uint8_t *g_67 = &g_29;
static uint8_t **g_66 = &g_67;
static int32_t *g_103 = (void*)0;
static struct S0 g_136 = {0xC18B0400,0x0B9DA256,0};
static struct S0 *g_135[1] = {&g_136};
static union U2 g_158 = {0U};
static union U2 *g_157 = &g_158;
/* Stays null; the code just copies it onto itself and doesn't follow it. */
static const struct S0 ***g_170 = (void*)0;
static int32_t g_181 = 0x28ED58A8;
static int8_t g_183 = 0;
static union U2 *g_188 = &g_10;


/* --- FORWARD DECLARATIONS --- */
static union U2  func_1(void);
static union U2 * func_2(union U2 * const  p_3, union U2 * p_4, union U2  p_5, union U2 * p_6, union U2  p_7);
static union U2 * func_8(union U2  p_9);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_10 g_10.f0 g_27 g_39 g_57 g_40 g_66 g_67 g_29 g_48 g_103 g_135 g_136.f1 g_136.f0 g_157 g_158 g_170 g_136.f2 g_181 g_183 g_188 g_10.f4 g_158.f0
 * writes: g_22 g_27 g_29 g_10.f2 g_48 g_40 g_57 g_66 g_103 g_135 g_136.f0 g_170 g_183 g_188 g_136.f1
 */
static union U2  func_1(void)
{ /* block id: 0 */
    union U2 l_159 = {0xC6C6};
    /* Points to g_188, so the result of func_2 is already in place when the if below reads *g_188.
       C leaves the order of the call's arguments open; func_8 writes neither g_157 nor g_158, so
       the other arguments are the same in any order. */
    union U2 **l_228 = &g_188;
    int8_t *l_233 = &g_183;
    const uint32_t l_238 = 0x47265DA1;
    uint32_t *l_239 = &g_136.f0;
    union U2 l_243 = {1U};
    (*l_228) = func_2(func_8(g_10), g_157, l_159, &l_159, (*g_157));
    /* The stores into g_183 and g_136.f0 are part of the test. With g_183 at 1, 1 ^ 0xC6C6 keeps
       the low byte 0xC7, or -57, which is below g_29. Dividing g_57 by a g_10.f0 of 0 returns
       g_57, 65532; its low byte 252 >> 3 is 31, so the && gives 1. A shift count of 0xC6C6 is out
       of range and leaves that 1. Then 1 - 0x5DA1 wraps to 41568 in 16 bits, which goes to
       g_136.f0, and the mask leaves 0xA040, so the first arm returns a copy of *g_188. */
    if ((((*l_239) = (safe_sub_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(((((*l_233) ^= l_159.f0) < (*g_67)) && (safe_rshift_func_uint8_t_u_u((safe_div_func_uint32_t_u_u((((((void*)0 == &g_67) & 0) , (*g_188)) , g_57), g_10.f0)), 3))), l_159.f0)), l_238))) & 0x3B36A9D7))
    { /* block id: 81 */
        return (*g_188);
    }
    else
    { /* block id: 83 */
        /* Would take g_136.f1 from -12 to 18 in steps of 2, 16 passes, and stop at 20. */
        for (g_136.f1 = (-12); (g_136.f1 < 19); g_136.f1 = safe_add_func_int32_t_s_s(g_136.f1, 2))
        { /* block id: 86 */
            int32_t **l_242 = &g_103;
            (*l_242) = &g_181;
        }
        return l_243;
    }
}


/* ------------------------------------------ */
/* 
 * reads : g_27 g_10.f0 g_136.f1 g_170 g_136.f2 g_67 g_29 g_40 g_181 g_183 g_188 g_48 g_10.f4 g_158.f0
 * writes: g_170 g_183 g_40 g_10.f2 g_136.f0
 */
static union U2 * func_2(union U2 * const  p_3, union U2 * p_4, union U2  p_5, union U2 * p_6, union U2  p_7)
{ /* block id: 51 */
    int32_t l_166 = 8;
    int32_t l_169 = 0x3A84F11E;
    /* The condition further down writes g_183 through this pointer. */
    int8_t *l_182 = &g_183;
    struct S0 **l_184 = (void*)0;
    int32_t *l_186 = &g_158.f2;
    int8_t l_205 = (-8);
    int8_t l_206 = (-1);
    int32_t l_207 = (-2);
    int32_t l_208 = 0;
    int32_t l_209 = 0xBBADCDCB;
    int32_t l_210 = 0x472895EE;
    int32_t l_211 = 1;
    uint32_t l_212 = 4294967289U;
    uint8_t ***l_215 = &g_66;
    /* The step is added as uint16_t, which still works from a negative start: -2 turns into 65534,
       and 65534 + 5 wraps to 3. The passes are at -2, 3, 8, 13 and 18, and p_7.f2 is 23
       afterwards. p_7 is a copy, so g_158 doesn't change. */
    for (p_7.f2 = (-2); (p_7.f2 < 22); p_7.f2 = safe_add_func_uint16_t_u_u(p_7.f2, 5))
    { /* block id: 54 */
        uint16_t l_168 = 0x896C;
        const struct S0 ****l_171 = &g_170;
        int32_t *l_172 = &l_169;
        /* The OR adds 0 or 1, but l_172 points to l_169 as well, so each pass ends with l_169 at
           0x896C whatever was computed here. */
        l_169 |= ((0x7F ^ (safe_add_func_uint16_t_u_u((((((safe_add_func_uint32_t_u_u((l_166 | (+((1 != ((p_7.f1 , ((g_27 != p_7.f0) | (-1))) & (-1))) == l_168))), g_10.f0)) > p_7.f4) != l_166) && (-2)) < p_7.f0), g_136.f1))) != p_7.f1);
        (*l_171) = g_170;
        (*l_172) = l_168;
    }
    /* l_166 is 8 and the right side is a negation, 0 or 1, so the bitwise & gives 0 and the else
       arm is taken. Since & doesn't short-circuit, the right side is still evaluated and its
       stores count: l_169 becomes 1 > 23 = 0, the quotient 0 / g_40 plus 1 is 1, and 1 <= g_181
       sets g_183 to 1. Turning & into && would change the branch. */
    if ((l_166 & (!(p_7.f1 > (((!((safe_sub_func_uint16_t_u_u(((g_136.f2 , ((((*g_67) >= ((*l_182) |= ((safe_add_func_int16_t_s_s((safe_div_func_int16_t_s_s(((l_169 = ((1U || p_7.f2) > p_7.f2)) >= 65535U), g_40)), 1U)) <= g_181))) ^ p_7.f4) , l_184)) == (void*)0), l_166)) | g_40)) > 0xA8) ^ 0x92AC)))))
    { /* block id: 61 */
        int32_t **l_185[3][4] = {{&g_103,&g_103,&g_103,&g_103},{&g_103,&g_103,&g_103,&g_103},{&g_103,&g_103,&g_103,&g_103}};
        const struct S0 ****l_187 = (void*)0;
        int i, j;
        l_186 = (l_166 , &g_40);
        g_170 = g_170;
    }
    else
    { /* block id: 64 */
        /* g_188 still points to g_10 here, so func_1 stores the same pointer back. */
        return g_188;
    }
    /* One pass, at 0; the signed f4 then reaches -1 and ends the loop. */
    for (p_5.f4 = 0; (p_5.f4 >= 0); p_5.f4 -= 1)
    { /* block id: 69 */
        int32_t *l_189 = &g_181;
        int32_t *l_190 = &l_166;
        int32_t *l_191 = &g_181;
        int32_t *l_192 = &l_169;
        int32_t *l_193 = (void*)0;
        int32_t *l_194 = &g_10.f2;
        int32_t *l_195 = &g_158.f2;
        int32_t *l_196 = (void*)0;
        int32_t *l_197 = &g_10.f4;
        int32_t *l_198 = &g_181;
        int32_t *l_199 = &g_158.f4;
        int32_t *l_200 = &g_158.f4;
        int32_t *l_201 = &g_10.f4;
        int32_t *l_202 = &l_169;
        int32_t *l_203 = &g_158.f2;
        int32_t *l_204[3][2] = {{&g_181,&g_181},{&g_181,&g_181},{&g_181,&g_181}};
        struct S0 l_221 = {1U,0x3B778325,0x374FBD6D};
        uint32_t *l_224[1];
        int32_t l_225[1][3];
        int i, j;
        for (i = 0; i < 1; i++)
            l_224[i] = &l_221.f0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_225[i][j] = 0x390B0911;
        }
        (*l_186) = p_5.f0;
        /* Goes from 4294967289 to 4294967290. The store after it puts 0 into g_10.f2, because
           l_215 holds the address of g_66 and can't equal null. */
        ++l_212;
        (*l_194) = (((*l_186) , (void*)0) == l_215);
        (*l_202) ^= (((safe_mod_func_uint32_t_u_u((safe_sub_func_uint8_t_u_u((safe_unary_minus_func_int8_t_s(((l_221 , (g_136.f0 = ((*l_186) = (safe_add_func_int8_t_s_s(g_48, 246U))))) & ((((((l_225[0][2] , (safe_mod_func_int32_t_s_s((g_29 < (*l_197)), (-1)))) <= p_7.f2) , 8) , (*l_201)) != p_5.f3) >= g_10.f0)))), 0x0B)), 0xDF166B59)) , p_7.f2) != g_158.f0);
    }
    return &g_158;
}


/* ------------------------------------------ */
/* 
 * reads : g_10.f0 g_27 g_39 g_57 g_40 g_66 g_67 g_29 g_48 g_103 g_135 g_136.f1 g_136.f0
 * writes: g_22 g_27 g_29 g_10.f2 g_48 g_40 g_57 g_66 g_103 g_135 g_136.f0
 */
static union U2 * func_8(union U2  p_9)
{ /* block id: 1 */
    struct S0 l_11[3] = {{0xAB72B21A,0x5CA42045,0xA26F3F17},{0xAB72B21A,0x5CA42045,0xA26F3F17},{0xAB72B21A,0x5CA42045,0xA26F3F17}};
    union U2 *l_23 = &g_10;
    int32_t l_24[3];
    int16_t *l_47 = &g_48;
    int32_t l_49 = 1;
    /* l_50 stands for g_40 and l_51 for l_24[1], so the chained assignment in the big condition
       below gives l_49, g_40 and l_24[1] the same value. */
    int32_t *l_50 = &g_40;
    int32_t *l_51 = &l_24[1];
    uint32_t l_85 = 3U;
    int8_t l_93[1];
    int32_t l_96[3];
    uint32_t l_100[1][3];
    struct S1 l_121[4][1] = {{{582}},{{582}},{{582}},{{582}}};
    const int32_t *l_140 = &g_10.f4;
    uint32_t *l_147[3];
    int32_t *l_148 = (void*)0;
    int32_t *l_149[1][1];
    int16_t l_150 = 0x6D33;
    int16_t l_151 = (-1);
    int32_t l_152 = 1;
    int32_t l_153[4];
    uint8_t l_154 = 249U;
    int i, j;
    /* 0xEE6DABAC is above INT32_MAX and becomes a negative number, which makes later tests such as
       "<= l_24[1]" false for 0 and 1. */
    for (i = 0; i < 3; i++)
        l_24[i] = 0xEE6DABAC;
    for (i = 0; i < 1; i++)
        l_93[i] = 2;
    for (i = 0; i < 3; i++)
        l_96[i] = 5;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_100[i][j] = 4294967289U;
    }
    for (i = 0; i < 3; i++)
        l_147[i] = &l_85;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_149[i][j] = &l_49;
    }
    for (i = 0; i < 4; i++)
        l_153[i] = 0x0FBDBECF;
    /* Counts in the function's own copy, p_9, so the counter doesn't disturb g_10. */
    for (p_9.f4 = 0; (p_9.f4 <= 2); p_9.f4 += 1)
    { /* block id: 4 */
        uint16_t l_18 = 0x610A;
        union U2 **l_19 = (void*)0;
        union U2 *l_21[4][3] = {{&g_10,&g_10,&g_10},{&g_10,&g_10,(void*)0},{&g_10,&g_10,&g_10},{&g_10,&g_10,&g_10}};
        union U2 **l_20[1];
        int32_t *l_25 = (void*)0;
        int32_t *l_26 = &g_27;
        uint8_t *l_28 = &g_29;
        int32_t *l_30[1][1];
        int i, j;
        for (i = 0; i < 1; i++)
            l_20[i] = &l_21[1][0];
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_30[i][j] = &l_24[1];
        }
        /* f3 shares its bits with the counter f4. Where f3 takes the lowest bits, 0 lets the first
           pass through and 1 stops the second, leaving p_9.f4 at 1 for the code below. */
        if (p_9.f3)
            break;
        /* On the first pass the shifted value is 0 and p_9.f1 is 0, so 0 != l_24[1] ORs a 1 into
           g_27, which was 1 already. g_27 doesn't equal l_24[0], so g_29 becomes 0, and 1 * 0 puts
           0 in g_10.f2. That also clears g_10.f0, the divisor func_1 uses later. */
        g_10.f2 = (safe_mul_func_int8_t_s_s((0x2F144811 && 0xEF906D8B), ((*l_28) = ((((*l_26) |= (((safe_rshift_func_int16_t_s_s(((((l_18 == (&g_10 != (g_22 = &p_9))) ^ g_10.f0) , l_23) == &p_9), g_10.f0)) || p_9.f1) != l_24[1])) , g_27) == l_24[0]))));
    }
    /* Also sets g_48, l_49, g_40 and l_24[1]. With p_9.f4 at 1, the int8_t subtraction gives 0 - 1
       = -1, and l_49 becomes 1 ^ -1 = -2, copied to the other two; g_48 becomes 1. The remainder 0
       % 1 is 0. Subtracting 1 in uint16_t wraps to 65535, while adding 1 in int32_t gives 65536
       and not 0, so the two steps don't cancel and the first arm runs. */
    if ((safe_add_func_int32_t_s_s((safe_sub_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(g_10.f0, (g_27 && (((*l_51) = ((*l_50) = (l_49 ^= (safe_sub_func_int8_t_s_s((((((g_39[0][0] == (void*)0) <= (safe_sub_func_uint32_t_u_u(((((*l_47) = (safe_mul_func_uint16_t_u_u((((safe_div_func_int32_t_s_s((-6), 0x39BB816E)) >= g_10.f0) , g_27), p_9.f0))) <= 0) < 0x72F236BB), l_24[1]))) == p_9.f3) || g_27) <= l_24[1]), p_9.f2))))) | p_9.f4)))), p_9.f4)), p_9.f4)))
    { /* block id: 15 */
        int8_t l_52[3];
        /* The same target as l_51, so the statements that end this arm work on one variable: 1 >>
           5 stores 0, and the XOR with a p_9.f4 of 1 makes it 1. */
        int32_t *l_53 = (void*)0;
        int32_t *l_54 = &l_24[1];
        int32_t *l_55 = &g_10.f4;
        int32_t *l_56[2][4];
        int i, j;
        for (i = 0; i < 3; i++)
            l_52[i] = 5;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_56[i][j] = &l_24[1];
        }
        /* Takes g_57 from 65533 to 65532. In the next statement 0x88D1 is cut to int8_t, -47, and
           the left shift returns a negative operand unchanged, so the OR adds 0. */
        --g_57;
        (*l_54) |= ((((safe_lshift_func_int8_t_s_u((((safe_lshift_func_uint16_t_u_u(p_9.f4, 14)) ^ 6) , ((0x88D1 ^ (g_27 && (&l_24[0] == (void*)0))) | 0U)), g_27)) & 4294967289U) == 0) <= (*l_50));
        (*l_51) = (safe_rshift_func_int16_t_s_s(1, 5));
        (*l_54) ^= p_9.f4;
    }
    else
    { /* block id: 20 */
        uint8_t ***l_68 = (void*)0;
        uint8_t ***l_69 = &g_66;
        const int32_t l_72 = 0x31AB14A3;
        uint8_t *l_120 = &g_29;
        uint8_t ** const l_119 = &l_120;
        uint8_t ** const *l_118 = &l_119;
        int32_t l_134 = (-2);
        (*l_69) = g_66;
        (*l_51) = (((((*l_47) = (((safe_lshift_func_int16_t_s_u(l_72, (safe_div_func_uint8_t_u_u(((safe_mul_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_unary_minus_func_uint8_t_u((safe_div_func_uint32_t_u_u(0xF66B510C, 1)))), (+(safe_mod_func_int8_t_s_s(l_85, (safe_div_func_int32_t_s_s(l_72, p_9.f2))))))), 0x44EC)) == p_9.f2), 0x56)))) & 0x72) , (*l_51))) > (*l_50)) , (-7)) , 1);
        /* The loop runs while f4 equals 23; from 5 it makes no pass and leaves f4 at 5. */
        for (p_9.f4 = 5; (p_9.f4 == 23); p_9.f4 = safe_add_func_int32_t_s_s(p_9.f4, 6))
        { /* block id: 26 */
            int16_t l_90 = 0xD7FF;
            uint32_t l_94 = 7U;
            int8_t l_99 = 0x49;
            int32_t *l_101 = &l_49;
            int32_t l_122 = 9;
            uint8_t l_131[3][1];
            const int32_t *l_139 = &g_40;
            const int32_t **l_138[1][1];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_131[i][j] = 1U;
            }
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_138[i][j] = &l_139;
            }
            (*l_51) = (l_90 = p_9.f4);
            if ((safe_div_func_int16_t_s_s(p_9.f2, l_93[0])))
            { /* block id: 29 */
                int8_t *l_95 = &l_93[0];
                struct S1 l_98 = {-656};
                int32_t **l_102[3][3];
                uint8_t *l_115 = &g_29;
                uint8_t ** const l_114 = &l_115;
                uint8_t ** const *l_113 = &l_114;
                uint8_t ** const **l_112 = &l_113;
                uint8_t ** const *l_117[2];
                uint8_t ** const **l_116[2][2];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_102[i][j] = &l_51;
                }
                for (i = 0; i < 2; i++)
                    l_117[i] = &l_114;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_116[i][j] = &l_117[1];
                }
                (*l_51) &= (((0x05 >= (l_100[0][0] |= (((*l_95) = l_94) <= ((l_96[0] , ((~(((l_98 , ((void*)0 == l_95)) ^ l_99) && p_9.f1)) >= l_72)) <= 1)))) || 0) && l_98.f0);
                g_103 = l_101;
                l_122 &= (((*g_67) == (safe_mod_func_int8_t_s_s(((safe_add_func_int16_t_s_s((safe_mul_func_uint8_t_u_u(((safe_rshift_func_int16_t_s_s(((l_118 = ((*l_112) = l_69)) == (l_121[0][0] , &l_119)), (0x75 ^ g_57))) ^ 0x129F), 2)), g_48)) != (*g_103)), 0x17))) < g_40);
            }
            else
            { /* block id: 37 */
                int32_t *l_123 = &l_24[2];
                int32_t *l_124 = &l_24[1];
                int32_t *l_125 = &g_10.f2;
                int32_t *l_126 = &g_10.f2;
                int32_t *l_127 = &g_40;
                int32_t *l_128 = &g_10.f2;
                int32_t *l_129 = &l_24[1];
                int32_t *l_130[1];
                struct S0 **l_137 = &g_135[0];
                int i;
                for (i = 0; i < 1; i++)
                    l_130[i] = &g_40;
                if (l_72)
                    break;
                l_131[1][0]--;
                l_134 ^= ((((g_27 , (g_29 <= p_9.f2)) & 0xB5) == (p_9 , g_48)) == p_9.f3);
                (*l_137) = g_135[0];
            }
            l_140 = &l_72;
        }
    }
    (*l_51) = ((((((g_136.f0 = ((++(*g_67)) && ((safe_rshift_func_int8_t_s_s(((*l_50) & ((safe_mul_func_uint8_t_u_u((**g_66), ((*g_66) == (*g_66)))) | 3)), g_136.f1)) || (*l_50)))) > p_9.f3) > 3U) <= (*l_50)) || g_136.f0) ^ 0xD0CB5F59);
    /* The statement above raises g_29 from 0 to 1 and sets g_136.f0 to 1. Its shift count,
       g_136.f1, is cut to 16 bits, 0xA256, which is negative, so the wrapper returns its operand
       -2 & 3 = 2, and the && holds. */
    ++l_154;
    /* g_10 has static storage, so the pointer stays valid after the return. */
    return &g_10;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The returned union is dropped; the run shows only in the globals hashed below, whose order
       is part of the result. */
    func_1();
    transparent_crc(g_10.f0, "g_10.f0", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    /* Sign-extended, so -2 is hashed as 0xFFFFFFFE. */
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    /* Unsigned, so 65532 is hashed as 0x0000FFFC with zeros on top. */
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_136.f0, "g_136.f0", print_hash_value);
    transparent_crc(g_136.f1, "g_136.f1", print_hash_value);
    transparent_crc(g_136.f2, "g_136.f2", print_hash_value);
    transparent_crc(g_158.f0, "g_158.f0", print_hash_value);
    transparent_crc(g_181, "g_181", print_hash_value);
    /* The int8_t value -57 is widened to 0xFFFFFFC7 before hashing. */
    transparent_crc(g_183, "g_183", print_hash_value);
    /* The XOR inverts the finished checksum, so this must follow the last transparent_crc. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x63A4C53C */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
