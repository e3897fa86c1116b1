/* csmith seed 872, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed chain of integer, pointer and struct expressions over file-scope variables, then
   folds their final values into a CRC whose expected value stands at the end of the file. main
   calls func_1 once; func_1 hands the pointer from func_9, with copies of a struct and a union, to
   func_5, which does most of the updates. Results travel through the globals, since main drops
   func_1's return value. The SAFE_ lines supply the safe_..._func_... wrappers, so a wrapper used
   below needs its line here. The macro arguments pair int with 16 bits and long with 32, and some
   branches depend on that width. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int32_t  f0;
   int8_t  f1;
};

/* The const member f1 rules out whole-struct assignment, so objects of this type are initialised
   once and then passed by value or changed member by member. */
struct S1 {
   int32_t  f0;
   const int16_t  f1;
   int8_t  f2;
};

/* The members share storage. func_1 fills f0 with 0U, so func_5 reads the same 32 bits as signed
   through f2 and also gets 0. */
union U2 {
   uint32_t  f0;
   int8_t * const  f1;
   int32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static uint32_t g_16 = 0xC7D24B5E;
static int32_t g_22 = 0x83398963;
static struct S1 g_23 = {0xF39CEE24,0x2E80,0xB4};
static struct S0 g_25 = {9,2};
/* g_24 aliases g_25, so a store through *g_24 changes g_25. func_9 returns &g_25.f1, which makes
   p_6 in func_5 point into the same struct. */
static struct S0 *g_24 = &g_25;
static struct S0 g_34 = {0xDB2A93F0,0x51};
static int16_t g_46 = 5;
static uint32_t g_63 = 8U;
/* Points at the byte that func_1 also passes to func_5 as p_8, so a write through *g_64 is visible
   through *p_8. The initial 0xB4 reads as -76. */
static int8_t *g_64 = &g_23.f2;
static uint16_t g_66 = 0xCD8D;
static int32_t g_96 = 0;
static uint8_t g_98 = 1U;
static uint8_t g_106 = 247U;
static uint16_t g_117 = 0x7305;
static int32_t *g_177[1][3] = {{&g_22,&g_22,&g_22}};
static int8_t **g_208 = &g_64;
static int8_t ***g_207 = &g_208;
/* Four levels lead from here through g_207, g_208 and g_64 to g_23.f2, so moving g_64 also moves
   what this chain reaches. */
static int8_t ****g_206 = &g_207;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
/* Works mainly by side effects on g_25, g_34 and the counters; func_1 discards the returned byte.
   p_8 must be valid because the first test dereferences it, and p_6 must be writable because one
   branch stores through it. p_7 is a copy, so the caller's union cannot change. */
static const int8_t  func_5(int8_t * p_6, union U2  p_7, int8_t * p_8);
/* Ignores its parameters, writes g_24 back to itself and returns &g_25.f1. The address belongs to
   a static object, so it stays valid after the return. */
static int8_t * func_9(struct S1  p_10, int8_t * p_11, int32_t  p_12, struct S1  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_16 g_22 g_23 g_24 g_25 g_34.f1 g_34.f0 g_63 g_46 g_64 g_98 g_66 g_117 g_106 g_96 g_206
 * writes: g_22 g_24 g_25 g_34 g_63 g_46 g_98 g_106 g_66 g_117 g_23.f2 g_16 g_64 g_96 g_177 g_206
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    int8_t l_4[4][2] = {{0,(-1)},{0,(-1)},{0,(-1)},{0,(-1)}};
    struct S1 l_14 = {0xC70AB227,-7,0};
    int8_t *l_15 = &l_4[3][1];
    int32_t *l_21 = &g_22;
    union U2 l_28 = {0U};
    int8_t *l_29 = &g_23.f2;
    struct S0 *l_165 = &g_34;
    const int32_t l_200[3][1] = {{1},{1},{1}};
    int32_t l_205 = 0x40F6A6AC;
    int i, j;
    /* The arguments are fully evaluated before func_5 starts. -7 - (-1) gives -6, which as
       uint32_t divided by 0xC7D24B5E is 1; g_22 already has bit 0 set, so |= leaves it unchanged.
       The comma then throws away everything computed from func_5 and keeps 5U: 5 ^ 0x2E80 is
       0x2E85, which g_96 receives because it starts at 0. */
    g_96 |= (((safe_add_func_uint32_t_u_u(((l_4[3][1] > func_5(func_9(l_14, l_15, ((g_16 , ((*l_21) |= (safe_div_func_uint32_t_u_u((safe_sub_func_int16_t_s_s(l_14.f1, l_4[3][1])), g_16)))) && g_22), g_23), l_28, l_29)) | 0xFF17), 2U)) , 5U) ^ g_23.f1);
    l_165 = &g_34;
    if ((*l_21))
    { /* block id: 77 */
        uint16_t l_173 = 1U;
        int16_t *l_198[3][3] = {{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}};
        int16_t l_199[1];
        int32_t l_201 = 0xF467C7D0;
        int32_t l_202 = 1;
        uint32_t *l_203 = &g_63;
        int32_t *l_204[4][3];
        int i, j;
        for (i = 0; i < 1; i++)
            l_199[i] = 0;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_204[i][j] = (void*)0;
        }
        if (g_16)
        { /* block id: 78 */
            /* g_66 is unsigned, so -28 becomes 65508 and passes the test. The step goes through
               uint8_t: 65508 is cut to 228 and gives 229, then the count climbs to 255 and wraps
               to 0, which ends the loop after 28 passes with g_66 at 0. */
            for (g_66 = (-28); (g_66 >= 37); g_66 = safe_add_func_uint8_t_u_u(g_66, 1))
            { /* block id: 81 */
                int32_t *l_168 = &g_25.f0;
                int32_t *l_169 = &g_22;
                int32_t *l_170 = &g_96;
                int32_t *l_171 = (void*)0;
                int32_t *l_172[1];
                int32_t **l_176 = &l_172[0];
                int i;
                for (i = 0; i < 1; i++)
                    l_172[i] = (void*)0;
                --l_173;
                g_177[0][1] = ((*l_176) = l_172[0]);
            }
        }
        else
        { /* block id: 86 */
            int32_t * const l_180 = (void*)0;
            /* Thirteen passes, from 0 down to -12. Each clears g_177[0][1], and g_22 is left at
               -13. */
            for (g_22 = 0; (g_22 != (-13)); g_22--)
            { /* block id: 89 */
                int32_t **l_181 = &g_177[0][1];
                (*l_181) = l_180;
            }
        }
        /* The lasting effect is the store to g_63. The final || yields 1, so l_202 becomes ~1, or
           -2. The sum with 0x5525 exceeds g_23.f1, giving 1, and 1 divided by g_34.f1, which is 2
           here, stores 0. The outer division takes the low 16 bits of g_22, 0x8963, over 65535,
           which is 0, so l_205 keeps its value. */
        l_205 ^= (safe_div_func_uint16_t_u_u((((*l_203) = (safe_div_func_int16_t_s_s(((safe_add_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s((l_202 = (~(((((((((((safe_div_func_uint8_t_u_u(249U, (safe_unary_minus_func_uint32_t_u((l_28 , (((~(l_201 ^= ((65535U <= (safe_add_func_int16_t_s_s((((~0x04C1) | (l_199[0] = 1)) <= l_200[0][0]), 0xC460))) ^ g_96))) , l_201) <= (*g_64))))))) , g_25.f0) | 0x0FEA) || 1) , g_23.f2) < 0x4B79) , 1U) != 0x04448CB3) != (*l_21)) , 251U) || 0xC0))), 11)), 0x5525)) > g_23.f1), g_34.f1))) | (*l_21)), (-1)));
    }
    else
    { /* block id: 98 */
        /* l_209 holds the address of g_206, so the store below writes the pointer's own value
           back. */
        int8_t *****l_209 = &g_206;
        (*l_209) = g_206;
    }
    return g_34.f1;
}


/* ------------------------------------------ */
/* 
 * reads : g_24 g_25 g_23.f2 g_34.f1 g_23.f1 g_34.f0 g_63 g_46 g_64 g_16 g_98 g_66 g_22 g_117 g_106
 * writes: g_25 g_34 g_63 g_46 g_98 g_106 g_66 g_117 g_23.f2 g_16 g_64 g_22
 */
static const int8_t  func_5(int8_t * p_6, union U2  p_7, int8_t * p_8)
{ /* block id: 5 */
    int32_t *l_30[4][3] = {{&g_25.f0,&g_25.f0,&g_25.f0},{&g_25.f0,&g_25.f0,&g_25.f0},{&g_25.f0,&g_25.f0,&g_25.f0},{&g_25.f0,&g_25.f0,&g_25.f0}};
    uint32_t l_31 = 0xADD33D73;
    int8_t l_38 = 0xCB;
    int16_t *l_45[2][2] = {{&g_46,&g_46},{&g_46,&g_46}};
    int32_t l_47 = 0;
    const int16_t l_59 = 0x627F;
    uint32_t l_71[4][2];
    int16_t l_72 = (-7);
    struct S0 l_73[2][1] = {{{-8,1}},{{-8,1}}};
    int32_t l_80 = 0xFDD0FD02;
    uint32_t l_118 = 0x1A53783A;
    int8_t **l_159 = &g_64;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_71[i][j] = 6U;
    }
    --l_31;
    /* Copies g_25 over g_34, so the initial value of g_34 is gone before any test reads it. Both
       now hold {9,2}. */
    g_34 = ((*g_24) = (*g_24));
    /* The outcome depends on the width of int. The < yields 0 or 1, and l_38 is -53 with bit 0
       set, so the | leaves -53. With 16-bit int, 0xDC0A is unsigned: -53 converts to 65483,
       exceeds 56330, and ! selects the else block. With 32-bit int the comparison is signed, -53
       is smaller, and the first block runs. */
    if ((!((l_38 | ((safe_lshift_func_int16_t_s_s((safe_mul_func_int8_t_s_s(((l_47 = ((p_7.f2 > ((p_7.f2 != p_7.f2) == (safe_div_func_int8_t_s_s((*p_8), 1U)))) & p_7.f2)) , g_34.f1), (*p_8))), g_23.f1)) < g_25.f0)) > 0xDC0A)))
    { /* block id: 10 */
        uint32_t l_62[4];
        uint16_t *l_65[4][4] = {{(void*)0,&g_66,&g_66,(void*)0},{&g_66,&g_66,(void*)0,(void*)0},{&g_66,&g_66,(void*)0,&g_66},{&g_66,(void*)0,(void*)0,&g_66}};
        int32_t l_67 = 0x1FB03350;
        uint16_t l_68[3][1];
        uint16_t l_69[3];
        int32_t l_70 = (-6);
        int i, j;
        for (i = 0; i < 4; i++)
            l_62[i] = 0U;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_68[i][j] = 65535U;
        }
        for (i = 0; i < 3; i++)
            l_69[i] = 0x6683;
        /* g_63 keeps its value here: a nonzero p_7.f0 skips the ^= through ||, and a zero p_7.f0
           means p_7.f2 is zero too, as they share bits. g_46 can gain bit 0, which 5 already has. */
        l_72 ^= (safe_mod_func_uint32_t_u_u((~(safe_mul_func_uint8_t_u_u(((safe_mod_func_uint32_t_u_u((l_70 = (((((safe_mod_func_int8_t_s_s((*p_8), (safe_add_func_uint8_t_u_u(((((l_67 = ((((g_46 |= (p_7.f0 || (((l_59 <= (g_63 ^= ((safe_add_func_uint8_t_u_u(((6 && 0x039A) > l_62[1]), g_34.f0)) , p_7.f2))) , 0xC3FCEEEC) != g_34.f0))) , p_6) == g_64) < g_34.f1)) , g_25.f0) ^ l_68[1][0]) & l_69[1]), l_68[2][0])))) >= (*g_64)) >= l_69[1]) == 6) >= l_69[1])), (-7))) , l_71[2][0]), g_16))), p_7.f2));
    }
    else
    { /* block id: 16 */
        int8_t **l_75 = &g_64;
        int8_t ***l_74 = &l_75;
        int32_t l_76 = (-1);
        struct S0 l_81 = {-4,0xBB};
        struct S0 l_139 = {0x2E2C5736,-10};
        (*l_74) = (l_73[0][0] , (void*)0);
        /* Both outcomes reach the same next statement, so the jump changes nothing. */
        if (g_25.f0)
            goto lbl_77;
lbl_77:
        l_76 ^= g_34.f0;
        /* This is an assignment, not a comparison: g_25.f0 takes g_34.f1, and a nonzero value
           selects the branch. With g_34 at {9,2}, g_25.f0 becomes 2. */
        if ((g_25.f0 = g_34.f1))
        { /* block id: 21 */
            uint8_t l_83[4] = {255U,255U,255U,255U};
            int32_t l_88[4];
            const int32_t l_89 = 0xDF6318FF;
            uint8_t *l_97 = &g_98;
            uint8_t *l_105 = &g_106;
            int32_t l_114 = 0x11A91DCB;
            uint16_t *l_115 = &g_66;
            uint16_t *l_116 = &g_117;
            int32_t l_119 = 0;
            int16_t l_120 = (-1);
            int i;
            for (i = 0; i < 4; i++)
                l_88[i] = 0x137123A7;
            /* 19 <= -15 fails at once, so the body is skipped and l_38 is left at 19. */
            for (l_38 = 19; (l_38 <= (-15)); l_38--)
            { /* block id: 24 */
                l_80 ^= (-4);
                (*g_24) = l_81;
            }
            /* The store copies *p_8 to *p_6, so g_25.f1 becomes -76. Since -76 >= 16 is 0, and 0
               <= -76 is 0, the & gives 0 and ~0 sets every bit of g_34.f0, making it -1. */
            g_34.f0 |= (~((l_83[3] = l_76) & ((((*p_6) = (*p_8)) >= (safe_lshift_func_int8_t_s_u(((((0xFDFB == 0x2945) ^ ((l_88[0] = (0x772B8ADF ^ p_7.f0)) <= l_81.f1)) || 0U) > l_89), 4))) <= (*g_64))));
            /* Several globals change inside this one expression. g_98 goes from 1 to 2 and g_106
               takes g_25.f0, 2. As 2 >= 255 is 0, g_66 is cleared and g_117 is XORed with 0.
               l_81.f0 is -4, so the unsigned comparison gives 1 and *g_64 goes from -76 to -75,
               which l_119 also receives. */
            g_34.f0 ^= (safe_rshift_func_uint16_t_u_u((l_88[3] = l_83[0]), (safe_rshift_func_uint8_t_u_u(((l_119 = ((*g_64) |= ((l_81.f0 | ((safe_sub_func_uint8_t_u_u(((*l_97)++), (((((*l_116) ^= (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((*l_115) &= (((*l_105) = g_25.f0) >= (l_114 = ((safe_mul_func_uint16_t_u_u(p_7.f0, (!(safe_lshift_func_int16_t_s_s((safe_rshift_func_uint8_t_u_s(((void*)0 != &l_47), 5)), p_7.f0))))) , 0xFF)))), g_22)), p_7.f2))) , g_64) == &l_38) < 0xF35A7B36))) ^ l_118)) > 0xB75F8F1A))) <= l_120), g_63))));
            /* 0 > -4 holds on the first check, so the function returns l_119 here and the code
               after the if block is reached by the else path alone. */
            for (l_80 = 0; (l_80 > (-4)); l_80--)
            { /* block id: 43 */
                return l_119;
            }
        }
        else
        { /* block id: 46 */
            uint32_t *l_127 = &l_71[3][0];
            int32_t l_128 = 0x0775E61B;
            int8_t l_142 = (-6);
            /* The comma keeps p_7.f2, so l_128 is ORed with it and the result goes to g_34.f0 and
               l_76. The discarded part still sets l_81.f0 and l_71[3][0]. */
            l_76 = (g_34.f0 = (l_128 |= ((safe_mod_func_int16_t_s_s((l_81.f0 = ((safe_div_func_int16_t_s_s(0xB6BE, (-2))) ^ ((*l_127) = g_25.f0))), 65535U)) , p_7.f2)));
            /* g_16 is unsigned, so -3 becomes 4294967293 and the test against 19 fails. The loop's
               lasting effect is that value in g_16. */
            for (g_16 = (-3); (g_16 <= 19); g_16 = safe_add_func_uint16_t_u_u(g_16, 1))
            { /* block id: 54 */
                uint32_t *l_143 = &l_31;
                const int32_t l_144 = 0xCEA4A799;
                int32_t l_145 = 0x27D319CE;
                g_22 = (l_145 &= (safe_sub_func_int32_t_s_s((safe_mod_func_int8_t_s_s(((safe_sub_func_int32_t_s_s(l_81.f1, (safe_mod_func_int16_t_s_s((((*g_24) , ((l_139 , ((*l_127) |= ((((safe_sub_func_int8_t_s_s((g_25.f1 |= ((l_142 = ((((g_64 = g_64) != p_6) <= (*p_8)) > (*p_8))) >= 4294967288U)), l_128)) , &g_63) != l_143) > 1))) && g_16)) <= 2), (-1))))) != g_106), l_144)), g_23.f2)));
            }
        }
        /* Counts a signed byte from 3 down to -23, which makes 27 passes. */
        for (l_81.f1 = 3; (l_81.f1 > (-24)); l_81.f1 = safe_sub_func_int8_t_s_s(l_81.f1, 1))
        { /* block id: 65 */
            uint32_t l_160 = 0x59D76EEA;
            int32_t l_161 = 0xBAA6E91F;
            struct S0 **l_163[1];
            struct S0 ***l_162[1][3];
            struct S0 ****l_164 = &l_162[0][2];
            int i, j;
            for (i = 0; i < 1; i++)
                l_163[i] = (void*)0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_162[i][j] = &l_163[0];
            }
            /* ~ of a 0 or 1 comparison is -1 or -2, both nonzero, so || skips the division even
               when p_7.f0 is 0. */
            l_139.f0 |= ((safe_rshift_func_uint8_t_u_s((safe_rshift_func_uint16_t_u_u((!((~((void*)0 == p_8)) || (safe_div_func_int32_t_s_s(g_34.f0, p_7.f0)))), 0)), 6)) > p_7.f2);
            /* l_159 is &g_64 and *l_74 was set to null, so != gives 1 and the & keeps the low bit
               of l_76. l_160 starts afresh on each pass, and g_46 receives its low 16 bits. */
            l_161 |= (safe_mul_func_uint16_t_u_u(((safe_unary_minus_func_uint32_t_u((1U != g_66))) && g_16), (g_46 = (l_160 |= (l_81.f0 &= ((l_159 != ((g_64 != (void*)0) , (*l_74))) & l_76))))));
            (*l_164) = l_162[0][0];
        }
    }
    return (*g_64);
}


/* ------------------------------------------ */
/* 
 * reads : g_24
 * writes: g_24
 */
static int8_t * func_9(struct S1  p_10, int8_t * p_11, int32_t  p_12, struct S1  p_13)
{ /* block id: 2 */
    struct S0 **l_26 = &g_24;
    int8_t *l_27 = &g_25.f1;
    (*l_26) = g_24;
    return l_27;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* The CRC depends on order, so moving, adding or dropping a call changes the expected value.
       Pointers such as g_24 and g_64 stay out, because addresses differ between builds. */
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_23.f0, "g_23.f0", print_hash_value);
    transparent_crc(g_23.f1, "g_23.f1", print_hash_value);
    transparent_crc(g_23.f2, "g_23.f2", print_hash_value);
    transparent_crc(g_25.f0, "g_25.f0", print_hash_value);
    transparent_crc(g_25.f1, "g_25.f1", print_hash_value);
    transparent_crc(g_34.f0, "g_34.f0", print_hash_value);
    transparent_crc(g_34.f1, "g_34.f1", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_96, "g_96", print_hash_value);
    transparent_crc(g_98, "g_98", print_hash_value);
    transparent_crc(g_106, "g_106", print_hash_value);
    transparent_crc(g_117, "g_117", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x485490B6 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
