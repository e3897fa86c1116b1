/* csmith seed 2726, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Drives three generated functions over static data and condenses the outcome into a CRC. main
   calls func_1 once; its first loop calls func_19 for a store into g_9[3][1] and then func_13,
   which writes globals directly and through its pointer parameters. Two of those parameters refer
   to the same integer and the third to func_1's own loop counter, so a store in the callee can
   steer the caller. func_13 can also jump back near its start with its locals intact. main then
   hashes the integer globals in a fixed order. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int16_t  f0;
};

/* The members share storage, so writing f2 also changes what f0 reads. The const members make the
   union as a whole unassignable in C; code can initialise it, return it by value, or store to f0
   or f2. */
union U1 {
   uint8_t  f0;
   const int16_t  f1;
   int16_t  f2;
   const int32_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2[1][2] = {{0x8B72FD49,0x8B72FD49}};
static int32_t g_5[1][2] = {{0x96A162C9,0x96A162C9}};
static int32_t g_9[4][2] = {{0x819570A5,0x819570A5},{0x819570A5,0x819570A5},{0x819570A5,0x819570A5},{0x819570A5,0x819570A5}};
static int32_t g_11[1] = {0x64B5C6F8};
static uint32_t g_46 = 0xA426232C;
static uint32_t g_50 = 4294967290U;
static uint32_t *g_49 = &g_50;
static uint32_t g_52 = 2U;
static struct S0 g_59[2][2] = {{{-7},{-7}},{{-7},{-7}}};
static int32_t **g_105 = (void*)0;
static int32_t ***g_104 = &g_105;
/* *g_103 is g_104 and **g_103 is g_105, which starts null, so that is as far as the chain can be
   followed while g_105 stays null. */
static int32_t ****g_103 = &g_104;
static uint16_t g_111[4] = {1U,1U,1U,1U};
static uint16_t g_125 = 0xE9AC;
static int32_t g_126 = 0x821FDCAA;
static union U1 g_132 = {1U};
static const int8_t g_154 = 0;
static const int8_t *g_155 = (void*)0;
static int8_t g_157 = (-1);
static struct S0 *g_163 = (void*)0;
static uint8_t g_177 = 0x65;
static uint8_t *g_183 = (void*)0;
static const union U1 g_274 = {250U};
static uint8_t ** const g_309 = &g_183;
static uint8_t ** const * const g_308[4][2] = {{&g_309,&g_309},{&g_309,&g_309},{&g_309,&g_309},{&g_309,&g_309}};
static const struct S0 ***g_318 = (void*)0;
static union U1 g_349[3][1] = {{{0x8C}},{{0x8C}},{{0x8C}}};
static union U1 g_351[1] = {{0x33}};


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
static int32_t ** func_13(uint32_t  p_14, int8_t  p_15, int32_t * p_16, int32_t * p_17, int32_t * p_18);
static union U1  func_19(int32_t * p_20);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_9 g_11 g_132 g_52 g_59.f0 g_49 g_50 g_111 g_163 g_154 g_132.f0 g_177 g_103 g_104 g_5 g_125 g_126 g_46 g_105 g_308 g_59 g_318
 * writes: g_2 g_5 g_9 g_11 g_46 g_155 g_59.f0 g_177 g_125 g_183 g_132.f2 g_163 g_157 g_111 g_132.f0 g_105 g_59
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    int8_t l_138[2];
    int8_t l_140 = (-9);
    uint8_t l_142 = 255U;
    /* Points at the counter of the loop below and is handed to func_13 as p_18, so a store through
       it would change the number of passes. */
    int32_t *l_145 = &g_2[0][1];
    int32_t l_330[4][1];
    int32_t l_365 = 0;
    int32_t *l_367 = (void*)0;
    struct S0 l_372[1][4] = {{{0x1012},{0x1012},{0x1012},{0x1012}}};
    int32_t ***l_384 = &g_105;
    int16_t l_385 = 0;
    int i, j;
    for (i = 0; i < 2; i++)
        l_138[i] = (-1);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_330[i][j] = 0x29A4367D;
    }
    /* The != test needs an exact hit: -15, -6, then 3 ends it after two passes. */
    for (g_2[0][1] = (-15); (g_2[0][1] != 3); g_2[0][1] = safe_add_func_int16_t_s_s(g_2[0][1], 9))
    { /* block id: 3 */
        int32_t l_12 = 9;
        struct S0 l_139 = {0};
        uint8_t l_141 = 0xAE;
        union U1 l_305[4][2] = {{{255U},{0U}},{{255U},{0U}},{{255U},{0U}},{{255U},{0U}}};
        uint8_t **l_311 = &g_183;
        uint8_t ***l_310 = &l_311;
        int32_t l_319 = 0x451ADBBA;
        int i, j;
        /* Sixteen passes, 0 down to -15, leave g_5[0][1] at -16. The zero stored in g_11[0]
           decides which arm func_13 takes first. */
        for (g_5[0][1] = 0; (g_5[0][1] >= (-15)); --g_5[0][1])
        { /* block id: 6 */
            int32_t *l_8 = &g_9[3][1];
            int32_t *l_10 = &g_11[0];
            (*l_10) = ((*l_8) = 0);
        }
        if (l_12)
        { /* block id: 10 */
            uint32_t l_143[1];
            /* Passed to func_13 as both p_16 and p_17, so in there a store through one is seen
               through the other. */
            int32_t *l_144 = &g_11[0];
            uint8_t *l_312 = (void*)0;
            /* The || with 0x14 makes the stored value 1, replacing the count that func_13 leaves
               in g_177. */
            uint8_t *l_313 = &g_177;
            int8_t *l_314 = &l_138[1];
            /* The product has 0U as a factor, so g_5[0][1] becomes 0. The other factor still
               matters, because evaluating it sets g_177, g_11[0] and l_138[1]. */
            int32_t *l_315 = &g_5[0][1];
            uint16_t l_320 = 1U;
            int i;
            for (i = 0; i < 1; i++)
                l_143[i] = 2U;
            (*g_104) = func_13((func_19(&g_9[3][1]) , (((safe_lshift_func_uint8_t_u_u(((safe_sub_func_int8_t_s_s((((((g_52 > ((!(((((g_132 , (l_138[1] && l_138[0])) == g_59[1][0].f0) , l_139) , (*g_49)) <= l_140)) <= g_2[0][0])) ^ 0xE46C4631) , l_140) < l_141) >= g_111[1]), 0x4A)) < 1), l_142)) < l_143[0]) >= g_2[0][1])), g_52, l_144, l_144, l_145);
            (*l_315) = (safe_mul_func_int16_t_s_s((((*l_314) = (((*l_144) = ((*l_145) >= (safe_mod_func_int16_t_s_s(4, ((*l_145) ^ (l_305[0][0] , ((safe_add_func_uint8_t_u_u(((*l_313) = ((g_308[1][1] != l_310) || 0x14)), (*l_145))) | l_12))))))) >= (*l_145))) & l_141), 0U));
            /* l_139.f0 is 0, so && skips the addition, l_319 becomes 0 and the else arm runs. */
            if ((l_319 = ((g_59[1][0] , l_139.f0) && (safe_add_func_uint16_t_u_u((((void*)0 == g_318) < (g_111[1] | g_177)), (*l_145))))))
            { /* block id: 161 */
                uint32_t l_321 = 4294967295U;
                if (l_320)
                    break;
                return l_321;
            }
            else
            { /* block id: 164 */
                struct S0 *l_322[3][1];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_322[i][j] = (void*)0;
                }
                /* Resets g_59[1][0].f0 to 0, whatever func_13 stored there. */
                g_59[1][0] = l_139;
            }
            /* 0 > 41 fails at once, so the effect is to put g_46 back to 0. */
            for (g_46 = 0; (g_46 > 41); g_46 = safe_add_func_int8_t_s_s(g_46, 9))
            { /* block id: 169 */
                uint16_t l_325 = 0x63AC;
                l_325 = ((*g_49) || (*l_315));
            }
        }
        else
        { /* block id: 172 */
            const union U1 *l_327 = &l_305[1][0];
            const union U1 **l_326 = &l_327;
            (*l_326) = &g_274;
        }
    }
    /* Six passes leave g_46 at 6, the value that main hashes. */
    for (g_46 = 0; (g_46 <= 5); g_46++)
    { /* block id: 178 */
        int8_t l_337 = 2;
        int32_t l_338 = 0xF4879BB8;
        int32_t l_339 = 0x348AC4F5;
        union U1 *l_350 = &g_351[0];
        struct S0 l_371[4][1] = {{{0x73B4}},{{9}},{{0x73B4}},{{9}}};
        uint32_t l_379 = 4294967292U;
        int i, j;
    }
    /* l_384 holds the address of g_105, so the comparison gives 1. g_2[0][1] left its loop at 3,
       and 1 + 3 = 4 is ORed into g_9[3][1]. */
    g_9[3][1] |= (safe_add_func_uint16_t_u_u(((void*)0 != l_384), g_2[0][1]));
    return l_385;
}


/* ------------------------------------------ */
/* 
 * reads : g_111 g_11 g_163 g_49 g_50 g_154 g_132.f0 g_177 g_103 g_104 g_2 g_5 g_125 g_9 g_52 g_126 g_46 g_59.f0 g_105 g_132.f2
 * writes: g_46 g_155 g_11 g_59.f0 g_177 g_125 g_183 g_132.f2 g_5 g_163 g_9 g_157 g_111 g_132.f0
 */
static int32_t ** func_13(uint32_t  p_14, int8_t  p_15, int32_t * p_16, int32_t * p_17, int32_t * p_18)
{ /* block id: 51 */
    int8_t *l_156 = &g_157;
    const int32_t *l_158[4];
    uint16_t l_159 = 1U;
    struct S0 *l_164 = &g_59[1][1];
    struct S0 l_188 = {0xA13A};
    uint32_t l_191 = 1U;
    union U1 *l_212 = &g_132;
    uint8_t l_229 = 1U;
    int32_t *****l_236[2];
    int i;
    for (i = 0; i < 4; i++)
        l_158[i] = (void*)0;
    for (i = 0; i < 2; i++)
        l_236[i] = &g_103;
/* Target of the jump in block 123. It lies below the initialisers, so l_159, l_188, l_191 and the
   parameters keep their current values on the second round. */
lbl_258:
    /* -26 becomes 4294967270 in the unsigned g_46, which is above 23, so the body is skipped and
       g_46 keeps that value. */
    for (g_46 = (-26); (g_46 <= 23); g_46++)
    { /* block id: 54 */
        union U1 **l_148 = (void*)0;
        union U1 *l_150 = &g_132;
        union U1 **l_149 = &l_150;
        const int8_t *l_153[3][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
        int32_t l_160 = 0xD87D7775;
        int32_t *l_162[2][1];
        int32_t **l_161 = &l_162[0][0];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_162[i][j] = (void*)0;
        }
        (*l_149) = (void*)0;
        l_160 = ((safe_mul_func_uint8_t_u_u(((void*)0 != &g_103), (((g_155 = l_153[2][0]) == l_156) ^ ((l_158[2] != (void*)0) && l_159)))) > g_111[3]);
        (*l_161) = &l_160;
    }
    /* On entry from func_1 this reads g_11[0], just zeroed, so block 102 goes first. That arm
       stores -9 here and jumps back, and the second round takes block 60. */
    if ((*p_16))
    { /* block id: 60 */
        const int16_t l_165 = 0x9E11;
        int16_t *l_174 = &g_59[1][0].f0;
        uint8_t *l_175 = (void*)0;
        uint8_t *l_176 = &g_177;
        uint16_t *l_178 = &g_125;
        l_164 = g_163;
        (*p_16) = l_165;
        /* The && 0 does not prevent the store to its left: g_59[1][0].f0 is assigned, g_177 is
           ORed with 0, and g_125 takes the outcome. With p_15 at 2 and g_177 at 2, 2 + (-75) is
           -73, which is not greater than 2, so g_125 becomes 0 and block 82 follows. */
        if ((((*l_178) = (p_15 && ((safe_add_func_int8_t_s_s(p_15, 0xB5)) > ((*l_176) |= (((*l_174) = (((((safe_div_func_uint16_t_u_u((safe_sub_func_int8_t_s_s(((((safe_div_func_uint8_t_u_u(((((l_164 != &g_59[1][0]) >= g_111[1]) < (*g_49)) <= g_154), p_15)) && p_15) != g_154) < p_15), l_165)), g_132.f0)) , 5) == p_14) != g_11[0]) != l_165)) && 0))))) && p_14))
        { /* block id: 66 */
            int32_t *l_180[1][4] = {{&g_5[0][0],&g_5[0][0],&g_5[0][0],&g_5[0][0]}};
            int32_t **l_179 = &l_180[0][2];
            const int32_t **l_181 = &l_158[3];
            uint16_t *l_182 = &l_159;
            int i, j;
            (*l_179) = p_16;
            (*l_181) = l_158[2];
            /* The pointers refer to different objects, so == gives 0, and 0 < *g_49 holds while
               g_50 is nonzero. */
            if (((l_178 == l_182) < (*g_49)))
            { /* block id: 69 */
                (*p_17) |= ((((void*)0 != (*g_103)) && g_2[0][1]) ^ ((g_183 = (void*)0) != (void*)0));
            }
            else
            { /* block id: 72 */
                (*p_16) = (*p_16);
            }
            /* Reuses the parameter as an index over the four elements of g_111. p_15 is signed, so
               stepping below 0 ends the loop. */
            for (p_15 = 3; (p_15 >= 0); p_15 -= 1)
            { /* block id: 77 */
                int32_t l_192 = 0x73575615;
                int i;
                (*p_17) = ((safe_mul_func_int16_t_s_s((safe_lshift_func_int8_t_s_u((l_188 , (g_111[p_15] >= ((safe_add_func_int16_t_s_s((l_192 |= ((p_14 , ((((&g_59[1][1] == &g_59[1][0]) ^ l_191) <= 0) <= 0xC5)) != p_15)), l_165)) < g_154))), 6)), p_14)) >= 0x24);
                if ((*p_17))
                    continue;
            }
        }
        else
        { /* block id: 82 */
            struct S0 l_195 = {7};
            const int8_t l_198 = 4;
            int32_t *l_200 = &g_5[0][1];
            int32_t **l_201[2][1];
            union U1 l_211 = {255U};
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_201[i][j] = &l_200;
            }
            /* Runs 29 times, 0 down to -28, and leaves f2 at -29. Because f0 shares that storage,
               the 2 it held before is gone. */
            for (g_132.f2 = 0; (g_132.f2 > (-29)); --g_132.f2)
            { /* block id: 85 */
                /* 7 <= 0x8AF1 is 1, ~1 is -2 and !(-2) is 0, so each pass stores 0 through p_17.
                   The AND after the loop then clears g_5[0][1] as well, since p_16 refers to the
                   same integer. */
                int16_t l_199 = 7;
                (*p_17) = (l_195 , (!(~(l_195.f0 <= (g_5[0][0] , (l_198 , 0x8AF1))))));
            }
            (*l_200) &= (*p_16);
            /* Moves the local parameter only: p_16 now refers to the caller's loop counter, while
               p_17 keeps its target. */
            p_16 = p_18;
            /* 11 == 38 is false at once, so g_125 simply becomes 11. */
            for (g_125 = 11; (g_125 == 38); g_125 = safe_add_func_uint8_t_u_u(g_125, 1))
            { /* block id: 95 */
                uint32_t *l_208 = &l_191;
                int32_t l_215[2];
                struct S0 **l_217 = &l_164;
                struct S0 ***l_216 = &l_217;
                int i;
                for (i = 0; i < 2; i++)
                    l_215[i] = 0xCC3F753B;
                g_11[0] = (safe_sub_func_int32_t_s_s(((*l_200) = ((((safe_mod_func_int16_t_s_s((((--(*l_208)) , l_211) , (p_14 == (l_212 == &l_211))), ((safe_add_func_uint16_t_u_u(((((0xE4706FC5 | p_15) < 4294967295U) , (-1)) , l_215[0]), p_14)) & l_215[0]))) == 0xA337) , (*l_200)) & l_215[0])), 2U));
                (*l_216) = (void*)0;
            }
        }
    }
    else
    { /* block id: 102 */
        union U1 *l_228 = (void*)0;
        int32_t l_238 = 0xBB303BE4;
        uint8_t **l_249[3];
        uint8_t ***l_248 = &l_249[2];
        int i;
        for (i = 0; i < 3; i++)
            l_249[i] = &g_183;
        /* g_177 is the counter and ends at 2, the value block 60 compares against after the jump
           back. */
        for (g_177 = 0; (g_177 <= 1); g_177 += 1)
        { /* block id: 105 */
            /* Through l_218 the global g_163 becomes &g_59[1][0], which block 60 later copies into
               l_164. */
            struct S0 **l_218 = &g_163;
            const int32_t l_239[3] = {(-3),(-3),(-3)};
            int i;
            (*l_218) = &g_59[1][0];
            for (l_159 = 0; (l_159 <= 1); l_159 += 1)
            { /* block id: 109 */
                /* In the chained store after the initialisers, the product differs from 0x6F, so
                   *p_16 becomes 1. Adding l_229, also 1, puts 2 in g_5[0][0], and the OR turns
                   g_9[2][0] from 0x819570A5 into 0x819570A7. */
                int32_t *l_230 = &g_5[0][0];
                int32_t *l_231 = &g_9[2][0];
                uint8_t *l_237[1][2];
                uint16_t *l_246 = &g_111[1];
                int32_t l_247 = 0x6D6E3AF0;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_237[i][j] = &l_229;
                }
                (*l_231) |= ((*l_230) = (safe_add_func_int8_t_s_s((+((*p_16) = ((safe_rshift_func_uint8_t_u_u(((-6) & g_125), 0)) , ((safe_mul_func_int16_t_s_s(((safe_add_func_uint16_t_u_u(((&g_163 == (void*)0) , ((l_228 == l_212) != 0xA5)), 0)) , 0x2C1F), 0xE480)) != 0x6F)))), l_229)));
                /* *p_18 is -15 or -6 during the two calls from func_1, so the statement below,
                   with its writes to g_157 and g_111[1], is passed over. */
                if ((*p_18))
                    continue;
                /* l_236[1] is not null, so l_238 becomes 1. The divisor -3 is 253 as a uint8_t,
                   and 1 % 253 puts 1 in g_157. */
                l_247 &= (((safe_div_func_int16_t_s_s((p_15 | ((*l_156) = (safe_mod_func_uint8_t_u_u((l_238 = ((void*)0 != l_236[1])), l_239[0])))), (safe_sub_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((*l_246) |= (safe_rshift_func_int16_t_s_u(g_154, (*l_230)))), (*l_230))) == (*g_49)), g_52)))) != (*l_231)) && 0x75);
            }
        }
        (*l_248) = &g_183;
        /* The != test relies on the step landing on 10 exactly, which 2 + 8 does. */
        for (g_132.f0 = 2; (g_132.f0 != 10); g_132.f0 = safe_add_func_int16_t_s_s(g_132.f0, 8))
        { /* block id: 123 */
            struct S0 ***l_252 = (void*)0;
            int32_t l_255[3][3] = {{(-8),(-8),(-8)},{0xDC195B6D,0xF27F0100,0xDC195B6D},{(-8),(-8),(-8)}};
            int i, j;
            /* l_252 is null, so the left side is 0. The right side is 0 or 1, so > is false and
               the else arm runs. */
            if (((g_126 & ((void*)0 != l_252)) > ((&g_59[1][0] != (void*)0) & g_9[3][1])))
            { /* block id: 124 */
                g_9[1][0] &= ((*p_18) | (((((*p_17) = (safe_mod_func_uint32_t_u_u(((g_46 | (g_177 || g_59[1][0].f0)) != l_238), l_255[0][2]))) , (*p_16)) , (*g_103)) != (*g_103)));
                l_238 = (*p_16);
            }
            else
            { /* block id: 128 */
                /* 4294967287 becomes -9 in the int32_t behind p_16, and this nonzero value
                   redirects the next round. */
                const uint32_t l_257 = 4294967287U;
                (*p_16) = (+l_257);
            }
            /* g_132.f0 is 2 here, so control returns to lbl_258 before the step expression runs. */
            if (g_132.f0)
                goto lbl_258;
            if ((*p_18))
            { /* block id: 132 */
                const int32_t l_266 = 0xAA6F4F44;
                int16_t *l_269 = &g_59[1][0].f0;
                int16_t *l_270 = (void*)0;
                int16_t *l_271 = &l_188.f0;
                (*p_16) = (*p_17);
                (*p_16) &= (!(((safe_add_func_uint8_t_u_u(p_14, (safe_rshift_func_uint16_t_u_u(p_15, (l_255[0][2] |= p_15))))) , 0xDCF2B0F9) , (((safe_mul_func_uint8_t_u_u(g_111[1], l_266)) | 1U) | (*g_49))));
                (*p_17) = (safe_add_func_int16_t_s_s(((*l_269) = l_238), ((*l_271) &= l_238)));
            }
            else
            { /* block id: 139 */
                const union U1 *l_273[1][1];
                const union U1 **l_272 = &l_273[0][0];
                const union U1 *l_276[1];
                const union U1 **l_275 = &l_276[0];
                int32_t l_288 = 1;
                int16_t *l_289 = &l_188.f0;
                /* l_290 targets g_163. The comma keeps only &g_59[1][0] as the stored pointer; the
                   long operand before it matters for its writes to p_15 and l_188.f0. */
                struct S0 **l_290 = &g_163;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_273[i][j] = &g_274;
                }
                for (i = 0; i < 1; i++)
                    l_276[i] = (void*)0;
                (*l_275) = ((*l_272) = &g_132);
                (*l_290) = ((((*l_289) = ((p_15 = ((((safe_div_func_int8_t_s_s((l_238 ^ 0xE6), (safe_mod_func_int32_t_s_s((~(l_238 && (((!((safe_add_func_uint32_t_u_u(((safe_add_func_uint32_t_u_u((!g_125), ((-1) == 0xC6C7))) <= 1U), l_238)) < 0)) , g_59[1][0].f0) >= l_238))), (*p_17))))) <= g_154) != (-2)) < (*p_18))) >= l_288)) && g_125) , &g_59[1][0]);
                if ((*p_17))
                    break;
            }
            (*p_17) |= 0x54D6FE35;
        }
        (*p_16) ^= ((((g_59[1][0].f0 ^= (l_238 , (safe_add_func_int8_t_s_s(l_238, g_125)))) ^ (safe_div_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((g_132.f0 |= (g_177 &= (safe_div_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s(p_15, g_126)), 1)))), g_46)), g_125))) && (-6)) == p_14);
    }
    /* *g_104 is g_105, and func_1 stores the result back through *g_104, so the null pointer is
       unchanged. */
    return (*g_104);
}


/* ------------------------------------------ */
/* 
 * reads : g_9 g_11 g_132
 * writes: g_9
 */
static union U1  func_19(int32_t * p_20)
{ /* block id: 11 */
    /* 0xDC is -36 as an int8_t. In the assignment below, the nonzero constant makes || skip the
       division, and the comma drops that result. With g_11[0] at 0, the low byte of 4294967294 is
       0xFE, its 8-bit negation is 2, and the product is 2 * -36 = -72. The last step is a
       comparison, so *p_20 ends as 0 or 1. */
    int8_t l_21 = 0xDC;
    int32_t ***l_33 = (void*)0;
    int32_t ****l_34 = &l_33;
    int32_t *l_38 = &g_9[1][0];
    int32_t **l_37 = &l_38;
    int32_t ***l_36 = &l_37;
    int32_t ****l_35 = &l_36;
    uint32_t *l_45 = &g_46;
    uint32_t *l_51 = &g_52;
    struct S0 l_55[1] = {{0x82F3}};
    int32_t l_91 = 0x0EE4D501;
    uint32_t l_92 = 0x2FD4AE77;
    int8_t l_99[3];
    int16_t l_128 = 0xDB6E;
    int i;
    for (i = 0; i < 3; i++)
        l_99[i] = 0x98;
    (*p_20) = (l_21 > (safe_sub_func_int16_t_s_s((safe_mod_func_int8_t_s_s((safe_mul_func_int16_t_s_s(((*p_20) , (safe_unary_minus_func_uint8_t_u((g_11[0] , (((0x59172DDB || (safe_div_func_uint32_t_u_u((safe_sub_func_int32_t_s_s(g_11[0], g_9[1][1])), l_21))) , 4294967294U) | g_11[0]))))), l_21)), g_9[3][1])), l_21)));
    /* A copy of the union. func_1 discards it through a comma, so what the call contributes is the
       store through p_20. */
    return g_132;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is dropped; results are read from the globals. */
    func_1();
    /* The CRC depends on the order of values, so moving or adding a call changes the expected
       result. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
        }
    }
    /* After the path traced above, the two elements are 2 and 0. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_5[i][j], "g_5[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_9[i][j], "g_9[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_11[i], "g_11[i]", print_hash_value);
    }
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_59[i][j].f0, "g_59[i][j].f0", print_hash_value);
        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_111[i], "g_111[i]", print_hash_value);
    }
    /* Holds 11, left by the loop in func_13 whose test fails at once. */
    transparent_crc(g_125, "g_125", print_hash_value);
    transparent_crc(g_126, "g_126", print_hash_value);
    /* Only one byte of the union is hashed. f2 was last set to -29, bytes 0xFF and 0xE3, so f0
       reads 0xE3 on a little-endian target and 0xFF on a big-endian one. */
    transparent_crc(g_132.f0, "g_132.f0", print_hash_value);
    transparent_crc(g_154, "g_154", print_hash_value);
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_177, "g_177", print_hash_value);
    transparent_crc(g_274.f0, "g_274.f0", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_349[i][j].f0, "g_349[i][j].f0", print_hash_value);
        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_351[i].f0, "g_351[i].f0", print_hash_value);
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xABB4BCDD */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
