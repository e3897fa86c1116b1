/* csmith seed 16, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs nested integer, struct and union operations on shared globals and turns the values they end
   with into one CRC. main calls func_1, which calls func_2 with 0x63. func_2 evaluates func_7 on a
   copy of g_9 inside its first condition, drops the returned union through a comma operator, and
   goes on with the globals func_7 has changed. Return values matter less than stores here, because
   main ignores the result of func_1 and hashes the globals. The order of calls is therefore part
   of the expected result. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_UNARY_MINUS_U(uint32_t, 32, unsigned long)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* f0 is signed and 16 bits wide, while f1 is unsigned, so a negative start value given to f1
      turns into a very large one. The loops that count with these fields depend on that
      difference. */
   int16_t  f0;
   uint32_t  f1;
   int32_t  f2;
};

/* All members start at the same address, so f1 and f3 are one and the same byte and a store to
   either also changes part of f0. An initialiser such as {0x5352} sets f0, the first member; on a
   target that stores the low byte first, f1 and f3 then read 0x52 = 82. The const members rule out
   assigning a whole union, so copies are made by initialising, passing and returning. */
union U1 {
   const uint16_t  f0;
   int8_t  f1;
   const int32_t  f2;
   int8_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static union U1 g_9 = {0x5352};
static int16_t g_16 = (-7);
static struct S0 g_22 = {-5,4294967295U,0x27A4129B};
static int32_t g_24 = 0;
static int32_t g_37 = (-1);
static int16_t *g_42[2][2] = {{&g_16,&g_16},{&g_16,&g_16}};
/* Each entry leads through g_42[1][1] to g_16, which makes g_16 reachable by name and through two
   levels of pointer. */
static int16_t **g_41[3] = {&g_42[1][1],&g_42[1][1],&g_42[1][1]};
static uint32_t g_54 = 0x28784865;
static int32_t g_70 = (-8);
static int16_t g_73[2] = {0x114A,0x114A};
static int32_t g_74 = (-1);
static uint8_t g_75 = 1U;
static uint16_t g_91 = 65535U;
static int32_t g_111 = 0x07BBC662;
static union U1 *g_128 = &g_9;
/* g_127 leads through g_128 to g_9. The const in the middle stops code from redirecting g_128
   through g_127. */
static union U1 * const *g_127 = &g_128;
static int32_t *g_132 = (void*)0;
static union U1 g_180 = {0xE858};
static struct S0 *g_217 = &g_22;
static struct S0 **g_216 = &g_217;
static uint16_t *g_239 = &g_91;
static uint16_t **g_238 = &g_239;
/* 0xC4 is above 127 and is held in the int8_t as 196 - 256 = -60. */
static int8_t g_257 = 0xC4;
static uint16_t g_258 = 0xF262;
static uint16_t g_267[3] = {0U,0U,0U};
static union U1 g_273 = {0xE68F};
static uint32_t g_278[3][2] = {{0U,7U},{7U,0U},{7U,7U}};


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
/* Returns p_3 when it runs to its end. The first branch of its opening if can return earlier, with
   l_241 or with g_9.f3. */
static int32_t  func_2(uint16_t  p_3);
/* Works on a copy of the union, so it can count with p_8.f3 and p_8.f1 without touching g_9. Its
   lasting effect is on other globals, among them g_16, g_24, g_54 and g_70. */
static union U1  func_7(union U1  p_8);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_9 g_9.f1 g_16 g_24 g_22.f1 g_22 g_37 g_41 g_9.f0 g_54 g_75 g_91 g_9.f3 g_127 g_73 g_132 g_70 g_74 g_180 g_180.f3 g_128 g_238 g_180.f1 g_258 g_267 g_278 g_273.f3
 * writes: g_16 g_24 g_22 g_37 g_54 g_75 g_91 g_132 g_70 g_180.f3 g_74 g_216 g_73 g_258 g_267 g_9.f3 g_278
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    uint8_t l_4 = 0x63;
    int32_t *l_296[1];
    int16_t l_297 = 0x9FFE;
    int i;
    for (i = 0; i < 1; i++)
        l_296[i] = &g_37;
    /* 0x63 comes back unchanged as 99, but the result of func_1 is taken from g_273 instead. */
    l_297 = func_2(l_4);
    /* Reads one byte of a union whose f0 was set to 0xE68F: with the low byte first that is 0x8F,
       or -113 as int8_t. */
    return g_273.f3;
}


/* ------------------------------------------ */
/* 
 * reads : g_9 g_9.f1 g_16 g_24 g_22.f1 g_22 g_37 g_41 g_9.f0 g_54 g_75 g_91 g_9.f3 g_127 g_73 g_132 g_70 g_74 g_180 g_180.f3 g_128 g_238 g_180.f1 g_258 g_267 g_278
 * writes: g_16 g_24 g_22 g_37 g_54 g_75 g_91 g_132 g_70 g_180.f3 g_74 g_216 g_73 g_258 g_267 g_9.f3 g_278
 */
static int32_t  func_2(uint16_t  p_3)
{ /* block id: 1 */
    uint16_t *l_236 = &g_91;
    /* Holds the address of a local pointer, so it differs from g_238 even though both lead to
       g_91. */
    uint16_t **l_235 = &l_236;
    struct S0 l_237 = {0x1F00,0xBF4545E7,0xF00DBD57};
    int32_t l_255 = 0x8CBD84F3;
    int32_t l_256 = 0xACD4D962;
    int32_t l_264 = 0x1A6AEE27;
    int32_t l_265 = 1;
    int32_t l_266[1][3];
    union U1 *l_272 = &g_273;
    uint8_t *l_291 = &g_75;
    int32_t *l_292 = (void*)0;
    int32_t *l_293 = (void*)0;
    /* Aliases l_265, which the closing statement both reads and overwrites through this pointer. */
    int32_t *l_294 = &l_265;
    int32_t *l_295[3][2];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_266[i][j] = (-1);
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
            l_295[i][j] = &l_256;
    }
    /* func_7 runs first for its side effects and the comma drops its result. The modulus also ends
       in a comma and is p_3, so with g_9.f1 = 82 the value is 82 % 99 = 82, and 82 >> 2 = 20. An
       8-bit value shifted right by 2 is at most 63 and cannot equal g_9.f0 = 0x5352, so the else
       branch is taken. */
    if (((safe_rshift_func_uint8_t_u_u((func_7(g_9) , (safe_mod_func_uint32_t_u_u(g_9.f1, (((safe_add_func_int32_t_s_s(((l_235 != (l_237 , g_238)) , p_3), l_237.f0)) > g_180.f1) , p_3)))), 2)) == g_9.f0))
    { /* block id: 130 */
        uint16_t l_241 = 0x0FA9;
        int32_t *l_261 = &l_256;
        int32_t **l_262 = (void*)0;
        int32_t *l_263[4];
        int i;
        for (i = 0; i < 4; i++)
            l_263[i] = &g_24;
        /* The first pass already leaves the function, because both arms of the if inside it
           return. */
        for (g_22.f0 = 2; (g_22.f0 >= 0); g_22.f0 -= 1)
        { /* block id: 133 */
            union U1 *l_240[3][4];
            int32_t l_243 = 5;
            int32_t l_254 = 1;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 4; j++)
                    l_240[i][j] = &g_180;
            }
            /* l_240[0][1] holds &g_180, so the comparison with null is false and the else arm
               runs. */
            if (((void*)0 == l_240[0][1]))
            { /* block id: 134 */
                g_132 = (void*)0;
                return l_241;
            }
            else
            { /* block id: 137 */
                int32_t *l_242 = &g_24;
                int32_t *l_244 = &g_37;
                int32_t *l_245 = &g_37;
                int32_t *l_246 = &g_24;
                int32_t *l_247 = &g_24;
                int32_t *l_248 = &g_37;
                int32_t *l_249 = &g_24;
                int32_t *l_250 = &g_24;
                int32_t *l_251 = &g_24;
                int32_t *l_252 = &l_243;
                int32_t *l_253[3][1];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_253[i][j] = &g_37;
                }
                (*l_242) ^= 0x241C9100;
                /* Wraps to 65535 if g_258 is 0, as it is unsigned and 16 bits wide. */
                --g_258;
                return g_9.f3;
            }
        }
        (*l_261) &= g_22.f1;
        g_132 = &l_255;
        g_267[1]++;
    }
    else
    { /* block id: 146 */
        int8_t l_275 = 0x95;
        int32_t l_276[2][1];
        int32_t l_281 = 0x68F4A9C1;
        /* Aliases l_264 for the store after the loop. There p_3 is nonzero, so the || skips its
           right side, 1 > 9 gives 0, and subtracting the low byte 255 of g_91 wraps to 1. */
        int32_t *l_288 = &l_264;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_276[i][j] = 9;
        }
        /* 0 does not equal -11, so the body is skipped. The start value still counts: it clears
           the byte that g_9.f1 and g_9.f3 share, and main hashes both. */
        for (g_9.f3 = 0; (g_9.f3 == (-11)); g_9.f3 = safe_sub_func_int16_t_s_s(g_9.f3, 1))
        { /* block id: 149 */
            int32_t *l_274 = (void*)0;
            int32_t *l_277[3][2];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_277[i][j] = &l_255;
            }
            l_272 = (*g_127);
            g_278[1][1]++;
            /* The assignments run from right to left, so l_255 takes the value of l_276[0][0], and
               l_281 is then ORed with that same value. */
            l_281 |= (g_37 , (l_276[0][0] = (l_255 = l_276[0][0])));
        }
        (*l_288) = (safe_sub_func_uint8_t_u_u((((p_3 || ((safe_add_func_int32_t_s_s(((safe_lshift_func_uint16_t_u_s(l_266[0][2], ((void*)0 == &l_235))) && p_3), l_281)) , l_255)) , l_265) > l_276[0][0]), g_91));
    }
    /* With p_3 = 99 and l_265 = 1, g_75 is ORed with 1 and stays 1. The comma then leaves
       g_278[1][1] = 0 to compare with 99, which gives 1, so l_265 becomes 1 + 99 = 100. As 100
       differs from 99, g_37 is ORed with 0 and keeps its value. */
    g_37 |= (((*l_294) = (safe_add_func_uint16_t_u_u((p_3 && ((((((void*)0 == &l_266[0][2]) , l_266[0][2]) >= ((*l_291) |= ((5 != p_3) >= l_265))) , g_278[1][1]) < p_3)), p_3))) == p_3);
    return p_3;
}


/* ------------------------------------------ */
/* 
 * reads : g_9.f1 g_16 g_24 g_22.f1 g_22 g_37 g_41 g_9.f0 g_54 g_75 g_91 g_9 g_9.f3 g_127 g_73 g_132 g_70 g_74 g_180 g_180.f3 g_128
 * writes: g_16 g_24 g_22 g_37 g_54 g_75 g_91 g_132 g_70 g_180.f3 g_74 g_216 g_73
 */
static union U1  func_7(union U1  p_8)
{ /* block id: 2 */
    int8_t l_14 = 0xD4;
    /* Aliases g_16, so the (*l_15) = l_14 inside the next condition changes the global. */
    int16_t *l_15 = &g_16;
    uint8_t l_20[2];
    int32_t l_53 = 0;
    int32_t l_71 = 0x864CC439;
    int32_t l_72 = 0xC2D96A12;
    struct S0 l_174 = {0x0AFD,0x97A5E031,0x020B4DDF};
    union U1 *l_178 = &g_9;
    union U1 *l_179 = &g_180;
    struct S0 *l_192 = (void*)0;
    struct S0 **l_191 = &l_192;
    int16_t l_197 = 8;
    int i;
    for (i = 0; i < 2; i++)
        l_20[i] = 0xF9;
    /* The test is true just when the remainder is 0. With g_9.f1 = 82, -8 ^ 82 is -86 and 21330 -
       86 = 21244; the divisor is -44 as uint16_t, that is 65492, so the remainder stays 21244 and
       the else branch follows. g_16 is left at -44. */
    if ((0U >= (safe_mod_func_uint16_t_u_u((safe_add_func_int16_t_s_s(p_8.f0, ((-8) ^ g_9.f1))), ((*l_15) = l_14)))))
    { /* block id: 4 */
        union U1 l_19 = {8U};
        /* 8 is above -1, so the first pass returns l_19 at once, with g_16 left at 8. */
        for (g_16 = 8; (g_16 > (-1)); g_16 = safe_sub_func_uint32_t_u_u(g_16, 5))
        { /* block id: 7 */
            return l_19;
        }
    }
    else
    { /* block id: 10 */
        uint32_t l_61 = 0x83564F69;
        int16_t l_62 = 0x7713;
        uint16_t l_109[1];
        int32_t l_110[1];
        uint8_t l_122 = 255U;
        union U1 *l_126 = &g_9;
        union U1 ** const l_125 = &l_126;
        struct S0 l_130 = {0xEDAF,4294967295U,0};
        uint8_t l_155 = 0x77;
        int32_t l_207[3][2] = {{4,0xFA3BE208},{0xFA3BE208,4},{0xFA3BE208,0xFA3BE208}};
        int i, j;
        for (i = 0; i < 1; i++)
            l_109[i] = 1U;
        for (i = 0; i < 1; i++)
            l_110[i] = 0x7FF4120E;
        /* Reuses l_14 as the counter after its old value has gone into g_16; the bound of 1
           matches the two elements of l_20. */
        for (l_14 = 0; (l_14 <= 1); l_14 += 1)
        { /* block id: 13 */
            struct S0 *l_21 = &g_22;
            int32_t *l_36 = &g_37;
            int i;
            l_21 = l_21;
            /* Counts 1, 0 and stops at -1, so the index stays inside l_20. Each pass ORs
               l_20[p_8.f3] into g_24, cuts that element down to its lowest bit, and XORs g_24 with
               1 | g_9.f1, which is 0x53 when g_9.f1 is 0x52. From 0 the first round gives 0xF9,
               0xAA, 0xFB, 0xA8, and the second also ends at 0xA8. */
            for (p_8.f3 = 1; (p_8.f3 >= 0); p_8.f3 -= 1)
            { /* block id: 17 */
                int32_t *l_23 = &g_24;
                const int16_t *l_26 = &g_22.f0;
                const int16_t * const *l_25 = &l_26;
                const int16_t * const **l_27 = &l_25;
                struct S0 l_30 = {0,0x2718B962,4};
                const uint32_t l_35 = 8U;
                int i;
                (*l_23) |= l_20[p_8.f3];
                (*l_27) = l_25;
                (*l_23) ^= ((((safe_div_func_int8_t_s_s((l_30 , ((safe_mul_func_int16_t_s_s(0x5835, ((l_14 != (((l_20[p_8.f3] &= (p_8.f3 || 0xBB)) >= 0U) < 0x1AFEC1E1)) >= g_16))) > p_8.f3)), g_22.f1)) < l_35) != 0xC584) | g_9.f1);
                (*l_21) = g_22;
            }
            /* Both elements of l_20 have been reduced to 1 by then, so the continue is taken in
               each round and g_37 is not changed here. */
            if (l_20[l_14])
                continue;
            (*l_36) |= g_24;
        }
        /* The final | 0xCBD5 makes the value nonzero whatever the operands are, so the first
           branch is taken. */
        if ((((~g_22.f2) ^ ((((safe_lshift_func_uint16_t_u_u(0x28C0, ((void*)0 != g_41[0]))) != (!(safe_mul_func_int16_t_s_s((safe_mod_func_uint16_t_u_u(p_8.f1, 0xF576)), 1U)))) != 0xCA727646) , g_9.f0)) | 0xCBD5))
        { /* block id: 27 */
            int32_t *l_48 = &g_24;
            int32_t *l_49 = &g_37;
            int32_t *l_50 = &g_37;
            int32_t *l_51 = &g_37;
            int32_t *l_52[1][3];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_52[i][j] = &g_24;
            }
            /* The statement after this one sets p_8.f3 to 1 before dividing, which gives 2 / 1 =
               2. The low byte 0x69 of l_61 less 0x62 is 7, and ORing 7 into g_37 = -1 changes
               nothing. The next one compares a 0 or 1 with 0x4BC0, so it ORs 0 into g_24. */
            g_54++;
            (*l_51) |= (safe_sub_func_int8_t_s_s((((safe_div_func_int8_t_s_s(2, (p_8.f3 = (l_61 && l_62)))) == (l_20[1] > l_62)) | l_61), 0x62));
            (*l_48) |= (((safe_div_func_int8_t_s_s(((5U | ((l_61 > (safe_lshift_func_uint16_t_u_u(((~g_9.f0) < 1U), 4))) && p_8.f3)) == 0x08), p_8.f1)) && g_37) > 0x4BC0);
            /* 0 is not at or below -21, so the body is skipped, g_75 is not decremented, and g_16
               goes from -44 to 0. */
            for (g_16 = 0; (g_16 <= (-21)); g_16 = safe_sub_func_int32_t_s_s(g_16, 6))
            { /* block id: 34 */
                union U1 **l_78 = (void*)0;
                union U1 *l_80 = &g_9;
                union U1 **l_79 = &l_80;
                g_75--;
                if (p_8.f3)
                    break;
                (*l_79) = &g_9;
                if (p_8.f3)
                    break;
            }
        }
        else
        { /* block id: 40 */
            int32_t * const l_84[2] = {&g_37,&g_37};
            int32_t *l_85[3];
            int16_t **l_96 = &g_42[1][1];
            uint16_t *l_106 = &g_91;
            int i;
            for (i = 0; i < 3; i++)
                l_85[i] = (void*)0;
            /* 0 is below 2, so the loop ends before its body; what remains is g_22.f0 = 0. */
            for (g_22.f0 = 0; (g_22.f0 >= 2); g_22.f0++)
            { /* block id: 43 */
                return p_8;
            }
            /* Negating 0x3D in 8 bits gives 256 - 61 = 195, which is nonzero and selects the first
               branch. */
            if ((safe_unary_minus_func_uint8_t_u(0x3D)))
            { /* block id: 46 */
                uint16_t *l_90 = &g_91;
                int32_t l_97 = 0x3F56D1B7;
                l_85[0] = l_84[0];
                /* The comparison of &g_9 with itself gives 1, so the dividend is the lowest bit of
                   g_9.f1. The lasting global effect is the (*l_90)++ on g_91. */
                l_97 = (safe_mod_func_int32_t_s_s(((&g_9 == ((((safe_rshift_func_uint16_t_u_s(((*l_90)++), l_71)) || (safe_sub_func_uint32_t_u_u(0x120B1A55, ((void*)0 == l_96)))) | g_9.f0) , &g_9)) & g_9.f1), l_20[1]));
            }
            else
            { /* block id: 50 */
                uint32_t l_112 = 0x74B559E0;
                l_110[0] = ((safe_mul_func_uint16_t_u_u(((safe_div_func_uint32_t_u_u((((safe_add_func_uint8_t_u_u((safe_mod_func_int8_t_s_s((&g_91 == l_106), (safe_rshift_func_uint16_t_u_s(((void*)0 != &g_24), 1)))), l_109[0])) | p_8.f3) , 0U), p_8.f3)) , 65535U), p_8.f1)) | g_9.f0);
                --l_112;
                l_110[0] = g_9.f0;
            }
        }
        /* l_61 still holds its nonzero start value, so the first branch is taken. */
        if (l_61)
        { /* block id: 56 */
            uint32_t l_148 = 0U;
            uint16_t *l_160 = &l_109[0];
            uint16_t **l_159 = &l_160;
            struct S0 *l_165 = (void*)0;
            int32_t *l_171 = &l_71;
            /* The comma discards everything before g_24, and g_24 is 0xA8 at this point, so the
               first branch follows. */
            if (((g_54 & (safe_rshift_func_uint16_t_u_s((((safe_unary_minus_func_int8_t_s(((safe_sub_func_uint16_t_u_u((((g_9 , ((p_8.f1 < (0xD77AE26B != p_8.f1)) | l_71)) <= p_8.f1) <= p_8.f3), 0)) | 7U))) , &p_8) == &p_8), p_8.f3))) , g_24))
            { /* block id: 57 */
                int32_t *l_120 = &l_71;
                int32_t *l_121 = &l_72;
                uint16_t *l_129 = &l_109[0];
                struct S0 *l_131 = &l_130;
                /* The next statement compares the address of the local l_126 with g_127, which
                   gives 1. 0x419D & 1 is 1, so with g_9.f3 nonzero the lowest bit of l_72 is
                   flipped. */
                --l_122;
                (*l_121) ^= (g_9.f3 && (0x419D & ((*l_129) = (l_125 != g_127))));
                (*l_131) = l_130;
            }
            else
            { /* block id: 62 */
                uint8_t l_135 = 0U;
                struct S0 *l_139 = &l_130;
                int32_t *l_156 = &l_110[0];
                /* Has to come before the statements that follow, since they update g_37 through
                   *g_132 and g_132 starts out null. */
                g_132 = &g_37;
                (*g_132) ^= (l_135 == (p_8.f1 <= ((safe_unary_minus_func_uint8_t_u(p_8.f3)) | (safe_mod_func_uint32_t_u_u(((g_24 > g_73[0]) >= 0xC948D72D), l_135)))));
                (*l_139) = g_22;
                (*l_156) |= ((safe_lshift_func_uint16_t_u_s((safe_sub_func_uint32_t_u_u((safe_sub_func_int32_t_s_s(((*g_132) = (*g_132)), (safe_add_func_int32_t_s_s((l_148 , (safe_sub_func_int32_t_s_s((0x3CEE != (((((*l_15) = ((safe_mul_func_uint8_t_u_u(((p_8.f1 | (safe_sub_func_int16_t_s_s((l_71 > 0x86), 0x3E1B))) , 0x79), g_22.f2)) & 9)) >= 5U) != l_130.f2) ^ g_22.f0)), 0x06A2A823))), 0x274B569D)))), p_8.f3)), 4)) != l_155);
            }
            /* Makes 29 passes and leaves g_70 at 30, a value the later g_70 loop replaces. */
            for (g_70 = 1; (g_70 <= 29); ++g_70)
            { /* block id: 72 */
                uint16_t ***l_161 = (void*)0;
                uint16_t ***l_162 = &l_159;
                struct S0 *l_164 = &l_130;
                struct S0 **l_163[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_163[i] = &l_164;
                (*l_162) = l_159;
                l_165 = &g_22;
            }
            l_110[0] = (safe_rshift_func_uint8_t_u_u((g_9.f1 >= (((p_8.f3 > (+l_14)) | ((safe_rshift_func_uint16_t_u_s((&l_110[0] == l_171), 0)) || p_8.f3)) < p_8.f3)), g_24));
            /* 0 is at or above -21, so the body runs and its return ends the function in the first
               pass, with g_70 left at 0. */
            for (g_70 = 0; (g_70 >= (-21)); --g_70)
            { /* block id: 79 */
                struct S0 *l_175 = &l_174;
                (*l_175) = l_174;
                /* l_126 points at g_9, so the caller receives a copy of g_9 and not the changed
                   p_8. */
                return (*l_126);
            }
        }
        else
        { /* block id: 83 */
            struct S0 *l_185[3][1];
            int32_t l_206 = 0x277DDD3B;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_185[i][j] = &l_174;
            }
lbl_188:
            for (l_174.f2 = 0; l_174.f2 < 1; l_174.f2 += 1)
            {
                /* The loop bound keeps the index at 0, the one element l_109 has. */
                l_109[l_174.f2] = 0x1DBD;
            }
            /* Redirects l_179 to g_9 inside the comparison. The return after this branch therefore
               copies g_9, although l_179 began at g_180. */
            l_110[0] &= (safe_sub_func_uint32_t_u_u((((l_178 != (l_179 = &g_9)) == (safe_rshift_func_int8_t_s_s((safe_rshift_func_int16_t_s_u(l_109[0], 14)), 4))) >= ((g_22 = g_22) , ((-1) ^ g_70))), g_74));
            for (l_14 = 0; (l_14 >= 23); l_14 = safe_add_func_uint8_t_u_u(l_14, 2))
            { /* block id: 90 */
                int32_t *l_193 = &l_110[0];
                uint16_t *l_205 = &g_91;
                if (g_22.f1)
                    goto lbl_188;
                (*l_193) = (safe_add_func_int32_t_s_s(((void*)0 == l_191), 0xD5444549));
                (*l_193) = (l_207[0][1] ^= (safe_add_func_int32_t_s_s((safe_unary_minus_func_uint32_t_u(l_197)), ((0x4EC94717 > (l_62 ^ ((safe_div_func_int8_t_s_s((+(!g_9.f1)), (safe_lshift_func_int16_t_s_s(((((*l_205) = (~(*l_193))) > 0xCA29) & g_73[0]), p_8.f1)))) , l_206))) , (*l_193)))));
            }
        }
        return (*l_179);
    }
    /* Counts from 7 down to -28, which is 36 passes, and leaves g_180.f3 at -29, within the int8_t
       range. */
    for (g_180.f3 = 7; (g_180.f3 > (-29)); --g_180.f3)
    { /* block id: 102 */
        int32_t l_212 = 0x1AD12339;
        struct S0 **l_215[1];
        int32_t l_224 = 0x2514E944;
        int i;
        for (i = 0; i < 1; i++)
            l_215[i] = &l_192;
        /* p_8.f1 indexes l_20 and g_73, and its bound of 1 fits the two elements of each. It
           shares its byte with p_8.f3, so the shift count and the continue test below follow this
           counter too. */
        for (p_8.f1 = 0; (p_8.f1 <= 1); p_8.f1 += 1)
        { /* block id: 105 */
            int8_t l_211[3][3];
            int32_t *l_225 = &l_212;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_211[i][j] = (-1);
            }
            /* Makes two passes that store the same element, and leaves g_22.f1 at 2 in place of
               its earlier value. */
            for (g_22.f1 = 0; (g_22.f1 <= 1); g_22.f1 += 1)
            { /* block id: 108 */
                int32_t *l_210 = (void*)0;
                int i;
                l_211[0][0] = l_20[p_8.f1];
            }
            /* Goes through 1 and 0, both valid indexes for l_20, and ends with g_74 at -1. */
            for (g_74 = 1; (g_74 >= 0); g_74 -= 1)
            { /* block id: 113 */
                int32_t *l_213 = &l_53;
                struct S0 **l_214 = &l_192;
                int16_t **l_222 = &l_15;
                uint32_t l_223 = 4294967294U;
                int i;
                l_72 ^= ((0xB4805B92 <= l_20[g_74]) , (((*l_213) ^= l_212) != (l_214 == (g_216 = l_215[0]))));
                l_224 |= (safe_rshift_func_int8_t_s_u((safe_lshift_func_int8_t_s_u(((g_73[p_8.f1] = ((((l_222 == (void*)0) , (**g_127)) , (g_9.f3 > (((-10) == 3) != g_54))) > g_16)) ^ l_223), p_8.f3)), l_212));
                if (p_8.f3)
                    continue;
            }
            (*l_225) = l_211[0][0];
        }
    }
    /* f1 is uint32_t, so -12 becomes 4294967284. The comparison with 23 is unsigned and false at
       once, so the body does not run and g_37 is left alone. */
    for (l_174.f1 = (-12); (l_174.f1 <= 23); ++l_174.f1)
    { /* block id: 126 */
        uint32_t l_229 = 0U;
        int32_t *l_230 = (void*)0;
        g_37 = (~l_229);
    }
    /* Copies the union g_128 points at, which is g_9 under its initial setting. */
    return (*g_128);
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* f1 and f3 of a union are the same byte, so this call and the next feed equal values into the
       CRC. Both calls are still needed for the expected total. */
    transparent_crc(g_9.f1, "g_9.f1", print_hash_value);
    transparent_crc(g_9.f3, "g_9.f3", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_22.f2, "g_22.f2", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_54, "g_54", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_73[i], "g_73[i]", print_hash_value);
    }
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_180.f1, "g_180.f1", print_hash_value);
    transparent_crc(g_180.f3, "g_180.f3", print_hash_value);
    transparent_crc(g_257, "g_257", print_hash_value);
    transparent_crc(g_258, "g_258", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_267[i], "g_267[i]", print_hash_value);
    }
    /* For this union f0 is hashed as well as the shared byte, so a change in either half of its 16
       bits shows up. */
    transparent_crc(g_273.f0, "g_273.f0", print_hash_value);
    transparent_crc(g_273.f1, "g_273.f1", print_hash_value);
    transparent_crc(g_273.f3, "g_273.f3", print_hash_value);
    /* Elements are fed row by row; another order would give another CRC for the same values. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_278[i][j], "g_278[i][j]", print_hash_value);
        }
    }
    /* Passes on the CRC after the usual final inversion, so each transparent_crc call has to come
       before it. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xB3277A19 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
