/* csmith bit-field seed 39, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Each line generates one arithmetic wrapper named after its operation, type and operand
   signedness, so SAFE_ADD_S_S(int16_t, ...) provides safe_add_func_int16_t_s_s. The nested
   expressions below call these wrappers in place of many raw operators, and an expression that
   needs another combination needs its own line here. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint16_t  f0;
   int32_t  f1;
};

/* The const member f1 makes this struct unassignable as a whole, so g_77 and g_95 change only
   through f0. S2 has the same limit, and S3 inherits it from its const S2 member. S0 and S4 hold
   no const member and are copied and assigned whole. */
struct S1 {
   int32_t  f0;
   const int32_t  f1;
};

struct S2 {
   /* A store keeps the low 16 bits, so the initialiser -10061 in g_49 reads back as 55475. A
      bit-field has no address, so code that needs a pointer into this struct has to use another
      member, as g_90 does with f2. */
   unsigned int f0 : 16;
   int32_t  f1;
   int32_t  f2;
   const int32_t  f3;
   const int16_t  f4;
};

struct S3 {
   int8_t  f0;
   struct S0  f1;
   const struct S2  f2;
};

struct S4 {
   int16_t  f0;
   int8_t  f1;
   uint32_t  f2;
};

/* All members overlay the same storage and a brace initialiser sets f0. What f1 and f4 read then
   depends on the target's layout: with f0 at -4, f4 reads 0xFC on a little-endian machine and 0xFF
   on a big-endian one. Both are checksummed in main, so the expected value is tied to that layout. */
union U5 {
   int32_t  f0;
   unsigned int f1 : 16;
   uint32_t  f2;
   int8_t * f3;
   uint8_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_3 = 0xB0E1B1B5;
/* Element 2 is the one func_22 reaches through l_35; it leaves that element at 1 and the other
   three at 0. */
static int32_t g_8[4] = {0,0,0,0};
static uint8_t g_13[2] = {0xDB,0xDB};
/* Null until func_1 stores the result of func_22 here. Code that dereferences g_29 must therefore
   run after that store. */
static int8_t *g_29 = (void*)0;
static const struct S0 g_30 = {65535U,-7};
static struct S2 g_49[3] = {{-10061,-1,1,0x91560F21,9},{-10061,-1,1,0x91560F21,9},{-10061,-1,1,0x91560F21,9}};
static int8_t ***g_52 = (void*)0;
static uint32_t g_54 = 4294967293U;
static uint8_t g_57 = 0U;
static int8_t g_72 = (-1);
static struct S1 g_77 = {0x68D3435D,5};
/* All four entries hold the address of g_49[2].f2, so a write through any of them changes the same
   integer. */
static int32_t *g_90[2][2] = {{&g_49[2].f2,&g_49[2].f2},{&g_49[2].f2,&g_49[2].f2}};
static int32_t **g_89[3] = {&g_90[0][1],&g_90[0][1],&g_90[0][1]};
static struct S1 g_95 = {-1,0x47877144};
/* Starts at g_95 but func_22 re-aims it at g_77. */
static struct S1 *g_94 = &g_95;
/* Values above 127 wrap when stored in int8_t: 0xB5 becomes -75 and 0xD6 becomes -42. Element
   [2][2] matters most, because func_22 sets it to 0xFC (-4) and can return its address, which then
   becomes both g_29 and the p_21 argument of func_19. */
static int8_t g_106[3][4] = {{7,7,0xB5,7},{7,0xD6,0xD6,7},{0xD6,7,0xD6,0xD6}};
static int16_t g_136 = (-9);
static struct S4 g_138[2][2] = {{{0xD7AC,8,0x1C69C4B1},{0xD7AC,8,0x1C69C4B1}},{{0xD7AC,8,0x1C69C4B1},{0xD7AC,8,0x1C69C4B1}}};
static const union U5 g_142 = {0};
static struct S0 g_164 = {0xAAB1,0x73BA9B9A};
static union U5 g_208 = {5};
static struct S0 *g_215 = (void*)0;
static struct S0 g_223 = {65531U,-1};
static int16_t *g_231 = &g_138[1][0].f0;
static int16_t **g_230 = &g_231;
/* Three levels of indirection that end at g_138[1][0].f0. Writing ***g_229 therefore changes that
   field, which func_19 also reaches as **l_196 while l_196 still points at l_146[0]. */
static int16_t ***g_229 = &g_230;
static union U5 g_371 = {-4};


/* --- FORWARD DECLARATIONS --- */
static uint16_t  func_1(void);
/* Dereferences p_20 straight away, so it must not be null. As called from func_1, p_20 is the
   address of g_3 and p_21 holds the same address as g_29, so a write to *p_20 or *g_29 is also
   seen through g_3 or *p_21. The result is a copy of a struct S4. */
static struct S4  func_19(int32_t * p_20, int8_t * p_21);
/* Uses *p_23 both as input and as scratch space, so the caller's integer is changed. With p_23 at
   g_3 it also aliases the loops that count in g_3. p_24 is reused as a loop counter, so the passed
   value matters only before the first loop. The result is the address of an int8_t in static
   storage, never null, and stays valid after the call. */
static int8_t * func_22(int32_t * p_23, uint16_t  p_24, int8_t * p_25, const struct S0  p_26, const int8_t * const  p_27);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_13 g_3 g_29 g_30 g_8 g_49 g_52 g_57 g_77 g_72 g_89 g_95.f0 g_95.f1 g_138 g_142 g_136 g_106 g_142.f1 g_164.f1 g_215 g_164 g_229 g_223.f0 g_208 g_230 g_231 g_208.f4 g_208.f1 g_142.f4 g_371 g_223
 * writes: g_13 g_3 g_8 g_49.f0 g_54 g_57 g_52 g_72 g_94 g_106 g_95.f0 g_136 g_29 g_77.f0 g_164 g_215 g_223 g_138.f0 g_138.f1 g_138 g_90
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    int32_t *l_2 = &g_3;
    int32_t *l_4 = &g_3;
    int32_t *l_5 = &g_3;
    int32_t *l_6 = &g_3;
    int32_t *l_7 = &g_3;
    int32_t *l_9 = &g_8[0];
    int32_t *l_10 = &g_3;
    int32_t *l_11[1][4];
    int8_t l_12 = 0x1A;
    uint32_t l_16 = 7U;
    /* Points at l_9, which starts at g_8[0]. Storing &g_3 through l_28 below re-aims l_9, so
       **l_28 then reads g_3. */
    int32_t **l_28 = &l_9;
    int8_t **l_141 = &g_29;
    int32_t l_373 = (-1);
    int8_t l_378 = (-8);
    int32_t l_381 = 0xC0940A9D;
    int16_t l_382 = 0xCB51;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_11[i][j] = (void*)0;
    }
    --g_13[1];
    l_16++;
    /* The nesting fixes the order: func_22 runs first, its result goes into g_29, and only then
       does func_19 run with that same pointer. The struct it returns is dropped by the comma, and
       g_3 is compared with -5 afterwards. g_3 is 0x52FFF794 by then, so the comparison gives 1 and
       l_373 stays -1. */
    l_373 |= ((func_19(l_2, ((*l_141) = func_22(((*l_28) = &g_3), g_3, g_29, g_30, g_29))) , (**l_28)) != (-5));
    /* Sets g_3 to -2, its final value for the checksum. The divisor is the result of a logical OR
       whose right side, l_381, is nonzero, so it is 1 and the quotient is 0 / 1 = 0. Reading *g_29
       here relies on the assignment in the statement above. */
    l_382 ^= (safe_add_func_int32_t_s_s(((*l_6) = (-2)), (safe_div_func_uint32_t_u_u((l_378 > (l_141 == l_141)), ((safe_add_func_int8_t_s_s((((void*)0 != &g_94) >= 8U), (*g_29))) || l_381)))));
    /* func_22 leaves g_95.f0 at -15, so the conversion to uint16_t returns 65521. */
    return g_95.f0;
}


/* ------------------------------------------ */
/* 
 * reads : g_142 g_3 g_136 g_77.f0 g_30 g_72 g_106 g_29 g_8 g_142.f1 g_164.f1 g_13 g_215 g_164 g_229 g_223.f0 g_208 g_138 g_142.f4 g_49.f0 g_230 g_231 g_208.f4 g_208.f1 g_49 g_371 g_223
 * writes: g_136 g_77.f0 g_164 g_3 g_72 g_106 g_215 g_223 g_138.f0 g_13 g_8 g_138.f1 g_94 g_138 g_90
 */
static struct S4  func_19(int32_t * p_20, int8_t * p_21)
{ /* block id: 70 */
    int16_t *l_145 = (void*)0;
    int16_t *l_146[1];
    int32_t l_147 = (-7);
    int32_t l_148[1][3];
    const uint8_t l_149 = 0xD8;
    uint16_t l_158[2][3] = {{65535U,65535U,65535U},{1U,1U,1U}};
    int8_t l_171 = (-7);
    struct S2 *l_172 = (void*)0;
    struct S0 *l_174 = &g_164;
    struct S0 *l_189 = (void*)0;
    /* Aims at g_164, so writes through l_174 change the global, not a local copy. */
    int16_t **l_195 = &l_146[0];
    int16_t **l_196 = &l_146[0];
    union U5 *l_207 = &g_208;
    struct S4 l_211 = {0x6D12,0xF0,0xCDC273CE};
    int32_t l_243 = 1;
    uint32_t l_244 = 0xDF043A35;
    struct S3 l_250 = {-5,{65528U,1},{6418,4,0xF7BD6D8D,0x30198346,8}};
    uint16_t l_321 = 0U;
    int i, j;
    for (i = 0; i < 1; i++)
        l_146[i] = &g_138[1][0].f0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_148[i][j] = (-7);
    }
    /* The condition also assigns l_147. 0x6940 is at least l_149 (0xD8), so the dividend is 1;
       divided by *p_20 the quotient is nonzero only when *p_20 is 1. With g_3 at 0x52FFF795 it is
       0, and the else branch is taken. */
    if ((g_142 , ((safe_div_func_uint32_t_u_u(((l_147 = 0x6940) >= ((1U <= ((0U < ((l_148[0][2] && 0x2CF5B4EF) | l_148[0][2])) <= l_149)) , l_149)), (*p_20))) && l_149)))
    { /* block id: 72 */
        int32_t l_153[1][4];
        int16_t *l_170 = &g_138[1][0].f0;
        struct S0 *l_177[4][3] = {{&g_164,&g_164,&g_164},{&g_164,&g_164,&g_164},{&g_164,&g_164,&g_164},{&g_164,&g_164,&g_164}};
        struct S3 l_206 = {0,{0x033F,0x74B7E782},{-3423,0x47B9DC6C,0xDC69A7FB,0x264D0DC1,3}};
        struct S4 l_251 = {1,1,4294967287U};
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_153[i][j] = 0x4C91E03B;
        }
        /* The start value -29 already fails the test against 2, so the loop's only effect is to
           set g_136 to -29. */
        for (g_136 = (-29); (g_136 > 2); g_136 = safe_add_func_int8_t_s_s(g_136, 1))
        { /* block id: 75 */
            int8_t l_154 = 1;
            int32_t l_155 = 0xAD36DDC0;
            int32_t l_156 = 0x2F02FFE0;
            int32_t l_157 = (-8);
            int32_t **l_169 = (void*)0;
            struct S2 **l_173 = &l_172;
            for (g_77.f0 = 1; (g_77.f0 >= 0); g_77.f0 -= 1)
            { /* block id: 78 */
                int32_t *l_152[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_152[i] = &g_8[0];
                --l_158[0][1];
            }
            for (l_147 = 0; (l_147 == (-28)); l_147--)
            { /* block id: 83 */
                struct S0 *l_163 = &g_164;
                (*l_163) = g_30;
            }
            (*p_20) ^= ((safe_rshift_func_int8_t_s_s((*p_21), ((l_153[0][2] = (safe_add_func_int32_t_s_s((((void*)0 == l_169) != (((0xFBB9 == ((l_170 == (void*)0) || l_171)) == 6U) || 0x74B6)), 0))) > l_147))) <= l_158[0][2]);
            (*l_173) = l_172;
        }
        /* l_174 still holds &g_164 here, so the addresses differ and the first branch is chosen. */
        if ((&g_30 != l_174))
        { /* block id: 90 */
            uint32_t l_188 = 1U;
            int16_t **l_190[3][1];
            union U5 **l_209 = (void*)0;
            union U5 **l_210[1];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_190[i][j] = (void*)0;
            }
            for (i = 0; i < 1; i++)
                l_210[i] = (void*)0;
            /* Counts from 0 down to -24, which is 25 passes. The body leaves l_147 alone but
               stores -1 through g_29, so later reads of *p_21 in the same pass see -1 when both
               pointers name the same byte. */
            for (l_147 = 0; (l_147 >= (-24)); --l_147)
            { /* block id: 93 */
                struct S0 **l_178 = &l_174;
                union U5 l_181 = {0x23A73598};
                int16_t ***l_191 = (void*)0;
                int16_t ***l_192 = &l_190[1][0];
                int16_t **l_194[4][3];
                int16_t ***l_193[2];
                int i, j;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_194[i][j] = (void*)0;
                }
                for (i = 0; i < 2; i++)
                    l_193[i] = &l_194[1][0];
                (*l_178) = l_177[0][1];
                (*p_20) |= (((*g_29) = (-1)) && (safe_add_func_uint16_t_u_u(((l_181 , ((((*p_21) >= (safe_rshift_func_int16_t_s_u(((safe_rshift_func_int8_t_s_u(l_181.f2, (safe_rshift_func_int8_t_s_s((1 | l_188), (*p_21))))) && g_30.f0), g_77.f0))) , l_189) != (void*)0)) == l_148[0][0]), g_8[3])));
                /* The slots of l_190 start null, so this leaves l_195 and l_196 null. Nothing
                   later on this path dereferences them; the branches that use **l_196 are
                   alternatives to this one and must not be reached after it. */
                l_196 = (l_195 = ((*l_192) = l_190[1][0]));
                (*p_20) = (l_188 | (safe_sub_func_uint32_t_u_u((safe_mod_func_uint8_t_u_u((+((safe_rshift_func_int8_t_s_u((safe_sub_func_uint16_t_u_u(l_188, g_142.f1)), 5)) <= (((l_206 , l_206.f2.f1) & l_181.f1) != 0x65))), l_148[0][2])), l_147)));
            }
            l_207 = l_207;
        }
        else
        { /* block id: 103 */
            uint32_t l_220[3][3] = {{0x149B77D7,0x149B77D7,0x149B77D7},{0xBA1E86DC,0U,0xBA1E86DC},{0x149B77D7,0x149B77D7,0x149B77D7}};
            const struct S1 *l_224[1][2];
            const struct S1 **l_225 = &l_224[0][1];
            int32_t l_234 = 0xC8F12024;
            struct S4 l_235 = {0xD5AE,0xFD,4U};
            int32_t l_238 = 0x6D4F4355;
            int32_t l_239 = 4;
            int32_t l_240 = (-3);
            int32_t l_241 = 1;
            int32_t l_242[4][3] = {{0xAB85963D,0x6DBB4F0F,0x6DBB4F0F},{0xAB85963D,0x6DBB4F0F,0x6DBB4F0F},{0xAB85963D,0x6DBB4F0F,0x6DBB4F0F},{0xAB85963D,0x6DBB4F0F,0x6DBB4F0F}};
            int32_t *l_247 = &l_148[0][2];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_224[i][j] = &g_95;
            }
            for (l_206.f1.f1 = 0; (l_206.f1.f1 <= 1); l_206.f1.f1 += 1)
            { /* block id: 106 */
                return l_211;
            }
            /* The subtraction is unsigned and wraps, but converting back to int32_t gives 0, -7,
               -14, so the body runs twice. Each pass copies g_164, including this counter, into
               g_223, which leaves g_223.f1 at -7 and g_164.f1 at -14. */
            for (g_164.f1 = 0; (g_164.f1 >= (-10)); g_164.f1 = safe_sub_func_uint32_t_u_u(g_164.f1, 7))
            { /* block id: 111 */
                struct S0 **l_214[3][1];
                int32_t *l_216 = &g_8[1];
                int32_t *l_217 = (void*)0;
                int32_t *l_218 = (void*)0;
                int32_t *l_219[2];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_214[i][j] = &l_177[0][1];
                }
                for (i = 0; i < 2; i++)
                    l_219[i] = &l_153[0][0];
                l_174 = (g_13[1] , l_177[2][2]);
                l_177[1][1] = (g_215 = &g_164);
                l_220[1][0]--;
                g_223 = (*g_215);
            }
            (*l_225) = l_224[0][1];
            /* Stores the shifted value in g_138[1][0].f0 through l_196, then branches on its
               negation, which is nonzero exactly when the value is. With g_8[1] at 0x35 it stores
               3 and takes the first branch; any g_8[1] whose low 16 bits are below 16 takes the
               second. The shift keeps the value at 0x0FFF or less, so the negation can't overflow. */
            if ((safe_unary_minus_func_int16_t_s(((**l_196) = (safe_rshift_func_uint16_t_u_s(g_8[1], 4))))))
            { /* block id: 120 */
                int16_t ***l_233[3][4];
                int16_t ****l_232 = &l_233[2][0];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_233[i][j] = &l_195;
                }
                l_234 |= ((((l_147 == (g_229 == ((*l_232) = &g_230))) >= l_158[0][1]) , l_149) , 0xA0926870);
                return l_235;
            }
            else
            { /* block id: 124 */
                int32_t *l_236 = &g_77.f0;
                int32_t *l_237[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_237[i] = (void*)0;
                p_20 = (g_142 , p_20);
                l_244++;
                /* From here l_247 and p_20 name the same integer instead of l_148[0][2]. The
                   statement below ends in a comparison, so g_77.f0 receives only 0 or 1. */
                l_247 = p_20;
                (*l_236) = (((((safe_mod_func_uint32_t_u_u(0xCBF5A233, (((l_206.f0 , (l_250 , (*l_247))) || (*l_247)) , (*p_20)))) , (*p_21)) >= (*l_247)) ^ 0xEE4FA275) != (*p_20));
            }
        }
        return l_251;
    }
    else
    { /* block id: 132 */
        int32_t l_254[2];
        /* Aims at g_13[1], so the write through l_280 in the condition further down changes a
           checksummed global. */
        uint8_t *l_280 = &g_13[1];
        uint8_t *l_281[2];
        struct S2 **l_318 = &l_172;
        int32_t l_325 = 0xA5762564;
        int32_t l_326 = 0x5FF59997;
        int32_t l_330[3][3] = {{(-1),1,1},{(-1),1,1},{(-1),1,1}};
        int8_t l_344[1];
        uint16_t *l_350 = &g_164.f0;
        struct S0 **l_356 = &l_189;
        int8_t l_358 = 0xCE;
        uint32_t l_361 = 0U;
        const union U5 l_364 = {0xF00B1720};
        uint32_t l_365 = 0xBE6D4DE3;
        int32_t *l_368 = &l_250.f1.f1;
        struct S4 l_372[2][4] = {{{0xDCD9,0x73,0xF57F196D},{0xDCD9,0x73,0xF57F196D},{0xDCD9,0x73,0xF57F196D},{0xDCD9,0x73,0xF57F196D}},{{0xDCD9,0x73,0xF57F196D},{0xDCD9,0x73,0xF57F196D},{0xDCD9,0x73,0xF57F196D},{0xDCD9,0x73,0xF57F196D}}};
        int i, j;
        for (i = 0; i < 2; i++)
            l_254[i] = 0xE762CC42;
        for (i = 0; i < 2; i++)
            l_281[i] = &g_57;
        for (i = 0; i < 1; i++)
            l_344[i] = 0x79;
        /* The body returns in its first pass, leaving g_223.f0 at 0. The nonzero l_250.f2.f3 makes
           the OR nonzero, so the logical AND yields 1 and only the lowest bit of *p_20 flips:
           0x52FFF795 becomes 0x52FFF794. */
        for (g_223.f0 = 0; (g_223.f0 <= 1); g_223.f0 += 1)
        { /* block id: 135 */
            uint32_t l_261 = 0x21260DAC;
            (*p_20) ^= ((((((safe_mul_func_uint16_t_u_u(((((l_254[1] , (safe_add_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((247U || ((safe_lshift_func_uint8_t_u_s(l_211.f0, ((g_208 , &g_30) != (void*)0))) != 65531U)), l_261)), l_244))) == l_254[1]) >= 0xFBDE) == 0xE064B953), l_254[1])) > l_243) != 0) == 0x88854FB9) | l_250.f2.f3) && 1U);
            return g_138[1][1];
        }
/* Target of the backward jump from lbl_355. It sits after the declarations of this block, so a
   jump here keeps the current values of the locals instead of initialising them again. */
lbl_354:
        /* g_142 is a constant zero, so f4 is 0 and control falls through. The target lbl_339 lies
           inside the else block, which declares nothing of its own, so the jump would bypass no
           initialiser. */
        if (g_142.f4)
            goto lbl_339;
        /* The condition writes g_13[1] and l_147 before it chooses a branch. Dividing l_254[1] by
           itself gives 1, the remainder stays 1, and adding l_211.f1 (0xF0, or -16) gives -15.
           With g_49[2].f0 at 1 the quotient is -15, so g_13[1] becomes 241 and l_147 is XORed with
           241. */
        if ((safe_div_func_int16_t_s_s(((safe_add_func_int8_t_s_s((safe_div_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u(0x0F, (l_147 ^= ((*l_280) = (safe_div_func_int16_t_s_s((safe_add_func_int8_t_s_s((safe_mod_func_int32_t_s_s((safe_div_func_uint32_t_u_u(l_254[1], l_254[1])), (safe_add_func_uint32_t_u_u(((l_254[1] == l_254[1]) < 0xDF), l_254[1])))), l_211.f1)), g_49[2].f0)))))), l_158[0][0])), (*p_21))) > (*p_20)), 65531U)))
        { /* block id: 141 */
            struct S4 l_292 = {-1,-2,0x0D979EBE};
            int32_t *l_301 = &g_77.f0;
            uint16_t *l_307[1];
            int8_t *l_308 = &g_138[1][0].f1;
            struct S2 **l_319[1];
            int32_t l_327 = 0xFF82A614;
            int8_t l_328 = 0x55;
            int32_t l_331 = 0;
            int32_t l_332 = 0x9FE6252C;
            int32_t l_334 = 0xC855FC3C;
            int32_t l_335 = 0x3FC8E0EC;
            int i;
            for (i = 0; i < 1; i++)
                l_307[i] = &l_158[1][2];
            for (i = 0; i < 1; i++)
                l_319[i] = &l_172;
            /* Returns in the first pass. Both address tests yield 1, so *p_20 and g_8[0] are each
               set to 1 * 1 = 1. l_287 is only re-aimed at g_54; nothing is written through it. */
            for (l_147 = 10; (l_147 != (-13)); l_147--)
            { /* block id: 144 */
                uint32_t *l_287 = &g_208.f2;
                uint32_t **l_286 = &l_287;
                const int16_t l_290 = 0xA2F6;
                int32_t *l_291 = &g_8[0];
                (*l_291) = ((*p_20) = (safe_mul_func_int16_t_s_s((((*l_286) = &g_54) != (void*)0), (l_290 || (&g_54 != (void*)0)))));
                return l_292;
            }
            (*l_301) ^= (((l_292.f0 > ((safe_mod_func_int32_t_s_s(0xB7233AEB, ((*p_21) || (g_13[1] = (((((safe_mul_func_uint8_t_u_u((((((***g_229) |= (safe_lshift_func_int16_t_s_u((-1), ((((safe_add_func_int16_t_s_s(((void*)0 == &l_207), 0xD6CF)) | (-5)) || l_171) > l_292.f0)))) != (-4)) >= (*g_29)) <= l_254[1]), (*p_21))) , l_292.f1) , (-6)) | 65529U) != (*p_20)))))) >= (-3))) & 4294967295U) < (*p_20));
            /* The condition changes several globals. ANDing g_164.f0 with 65528 clears its low
               three bits, the low byte of the complement goes into *g_29, and the same value is
               XORed into g_138[1][0].f1. For example, 0xAAB1 becomes 0xAAB0, the byte is 0x4F, and
               an f1 of 8 becomes 0x47. */
            if ((g_208.f4 , (safe_sub_func_int8_t_s_s(((*l_308) ^= ((*g_29) = ((safe_div_func_int16_t_s_s(((***g_229) = (***g_229)), l_254[0])) , (~(g_164.f0 &= l_250.f1.f0))))), ((safe_mul_func_int16_t_s_s((l_148[0][2] |= (*l_301)), l_254[1])) == l_254[1])))))
            { /* block id: 158 */
                struct S1 * const l_314 = &g_77;
                /* The store through l_315 aims g_94 at g_77, which makes the pointer comparison
                   below 1. Since l_301 points at g_77.f0, the AND keeps only that field's lowest
                   bit, so 0x68D3435D becomes 1. */
                struct S1 **l_315 = &g_94;
                (*p_20) = ((~(safe_add_func_int8_t_s_s((*g_29), (*p_21)))) >= ((*l_301) &= (l_314 == ((*l_315) = &g_77))));
            }
            else
            { /* block id: 162 */
                int8_t l_320 = 0x51;
                /* Lets l_301 be re-aimed from g_77.f0 to p_20. The constant stored through **l_322
                   afterwards therefore lands in *p_20 and replaces the product written there just
                   before. */
                int32_t **l_322 = &l_301;
                int32_t *l_323 = (void*)0;
                int32_t *l_324[4];
                int16_t l_329[1][4];
                int8_t l_333[3];
                uint32_t l_336[4] = {0xFD63BAE2,0xFD63BAE2,0xFD63BAE2,0xFD63BAE2};
                int i, j;
                for (i = 0; i < 4; i++)
                    l_324[i] = &l_148[0][2];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_329[i][j] = 0xF201;
                }
                for (i = 0; i < 3; i++)
                    l_333[i] = (-1);
                (*p_20) = (safe_mul_func_int16_t_s_s(l_250.f1.f1, ((((l_318 != l_319[0]) < l_250.f1.f0) ^ l_320) == l_321)));
                (*l_322) = p_20;
                (**l_322) = 0x88D7D1D3;
                l_336[2]--;
            }
        }
        else
        { /* block id: 168 */
/* Reached by falling into the else branch or by the jump after lbl_354. The struct copy must come
   before the condition below, because that condition overwrites f0 of the same element. */
lbl_339:
            g_138[1][0] = l_211;
            /* Several stores happen inside the test. 0x6B >> 1 is 53, and 53 divided by 0xC359 as
               int16_t (-15527) is 0, so g_138[1][0].f0 becomes 0. The two addresses differ, so
               *p_21 becomes 0 as well. Both sides of the AND are then 0, and the branch depends
               only on g_208.f1 and l_326 both being nonzero. */
            if (((g_208.f1 ^ (((***g_229) = (l_344[0] = (safe_div_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u(0x6B, 1)), 0xC359)))) & (safe_lshift_func_uint16_t_u_s((safe_div_func_uint8_t_u_u((safe_unary_minus_func_int8_t_s(((*p_21) = (l_350 == &l_158[0][1])))), l_250.f0)), 5)))) && l_326))
            { /* block id: 174 */
                int32_t *l_351 = &l_147;
                int32_t **l_352 = &g_90[0][1];
                int32_t **l_353 = &l_351;
                (*l_353) = ((*l_352) = l_351);
                if (l_250.f2.f3)
                    goto lbl_355;
lbl_355:
                if (g_208.f1)
                    goto lbl_354;
                return g_138[1][0];
            }
            else
            { /* block id: 180 */
                struct S0 ***l_357 = &l_356;
                int32_t *l_359 = &g_3;
                int32_t *l_360[3];
                int32_t **l_366 = (void*)0;
                int32_t **l_367[3][4] = {{&g_90[0][0],&g_90[0][0],&g_90[0][0],&g_90[0][0]},{&g_90[0][0],&g_90[0][0],&g_90[0][0],&g_90[0][0]},{&g_90[0][0],&g_90[0][0],&g_90[0][0],&g_90[0][0]}};
                int i, j;
                for (i = 0; i < 3; i++)
                    l_360[i] = &l_330[1][2];
                (*l_357) = l_356;
                --l_361;
                /* The comma makes p_20 the assigned value, so l_368 leaves l_250.f1.f1 and the OR
                   below applies to *p_20. Setting the bits of -6 leaves only bits 0 and 2 as they
                   were, so the result is never zero. On the way, 0 or 1 is stored in
                   g_138[1][0].f0; for a negative l_325 the comparison with 0U gives 1 where int is
                   32 bits but 0 where it is 16. */
                l_368 = (((l_364 , (g_49[2] , 1U)) | ((*p_21) <= ((((**l_196) = (l_325 >= 0U)) != (*l_359)) <= l_365))) , p_20);
                (*l_368) |= (-6);
            }
            /* Copies g_223 into g_164 through l_174. The body never changes *p_20 when it is g_3,
               so a nonzero value ends the loop after one copy and a zero value repeats the same
               copy 11 times. */
            for (l_326 = 0; (l_326 <= 10); l_326++)
            { /* block id: 189 */
                (*l_174) = (g_371 , (l_250 , g_223));
                if ((*p_20))
                    break;
            }
        }
        return l_372[0][3];
    }
}


/* ------------------------------------------ */
/* 
 * reads : g_30.f1 g_8 g_3 g_13 g_49 g_52 g_57 g_30.f0 g_77 g_72 g_89 g_95.f0 g_95.f1 g_138
 * writes: g_3 g_8 g_49.f0 g_54 g_57 g_52 g_72 g_94 g_106 g_95.f0 g_136
 */
static int8_t * func_22(int32_t * p_23, uint16_t  p_24, int8_t * p_25, const struct S0  p_26, const int8_t * const  p_27)
{ /* block id: 4 */
    int32_t *l_35 = &g_8[2];
    /* Gives access to l_35 itself, so **l_36 writes g_8[2] while *l_36 can re-aim the pointer. */
    int32_t **l_36 = &l_35;
    uint8_t l_41 = 255U;
    int32_t l_44[1][2];
    uint16_t l_69 = 65534U;
    struct S1 l_73 = {0x9A305481,0x40075A62};
    uint16_t l_91[3];
    uint16_t l_117[2][4] = {{65528U,65528U,65528U,65528U},{65528U,65528U,65528U,65528U}};
    struct S4 l_139 = {0x4D0F,1,0xE371FA29};
    int8_t *l_140[2][3];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_44[i][j] = 0x2C085022;
    }
    for (i = 0; i < 3; i++)
        l_91[i] = 0xD89C;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_140[i][j] = &g_106[2][2];
    }
    /* The commas discard the pointer comparison, leaving *p_23 to be compared with 0xDDD2E786.
       With g_3 at 0xB0E1B1B5 that is 0, which stays 0 through the mask, shift and multiplication,
       so l_44[0][0] becomes 0. */
    l_44[0][0] = (safe_mul_func_int8_t_s_s(((safe_lshift_func_int8_t_s_s(((((((*l_36) = l_35) == ((safe_mod_func_uint8_t_u_u(((safe_mod_func_uint8_t_u_u(((l_41 || (g_30.f1 != ((safe_sub_func_int32_t_s_s((-1), g_8[0])) < 0x9E541960))) , p_26.f1), p_24)) && (-4)), 1U)) , (void*)0)) , (*p_23)) == 0xDDD2E786) & l_41), 4)) > 4), g_8[3]));
    /* Overwrites the argument p_24 and uses it as an index into g_8, so the bound 3 must match the
       last element. l_56 and l_76 are initialised again in each pass. */
    for (p_24 = 0; (p_24 <= 3); p_24 += 1)
    { /* block id: 9 */
        uint8_t l_56 = 0x06;
        uint8_t l_76 = 0xF9;
        int8_t * const **l_102 = (void*)0;
        int8_t * const l_105 = &g_106[2][2];
        int8_t * const *l_104 = &l_105;
        /* Aims at l_104, so the later store through l_103 re-aims l_104 at p_25 and makes the
           comparison there true. That 1 is what ends up in g_8[2]. */
        int8_t * const **l_103 = &l_104;
        int32_t l_120[1];
        int8_t *l_121 = &g_72;
        uint8_t *l_122 = &l_56;
        int i;
        for (i = 0; i < 1; i++)
            l_120[i] = 0x2FF1F9D1;
        /* Counts in g_3, which is also *p_23, so the caller's value is lost here. The index g_3 +
           2 covers elements 2 and 3. In the first pass over p_24 both are 0; later passes find
           g_8[2] at 1 and break with g_3 at 0. */
        for (g_3 = 0; (g_3 <= 1); g_3 += 1)
        { /* block id: 12 */
            int8_t **l_46 = &g_29;
            int8_t ***l_45 = &l_46;
            int i;
            (*l_45) = &g_29;
            if (g_8[(g_3 + 2)])
                break;
        }
        for (l_41 = 0; (l_41 <= 1); l_41 += 1)
        { /* block id: 18 */
            int8_t **l_79 = &g_29;
            int8_t ***l_78 = &l_79;
            int8_t *l_80 = &g_72;
            int i;
            (*l_35) = g_8[p_24];
            for (g_3 = 0; (g_3 <= 1); g_3 += 1)
            { /* block id: 22 */
                uint32_t *l_53 = &g_54;
                int32_t l_55[4][4] = {{0xC2A5DE23,0xC2A5DE23,0x0A01C178,0xC2A5DE23},{0xC2A5DE23,4,4,0xC2A5DE23},{4,0xC2A5DE23,4,4},{0xC2A5DE23,0xC2A5DE23,0x0A01C178,0xC2A5DE23}};
                int8_t ****l_58 = &g_52;
                int8_t *l_70 = (void*)0;
                int8_t *l_71 = &g_72;
                int i, j;
                /* Stores g_49[2].f0, g_54 and l_55[0][1] before updating g_57. With g_52 null the
                   test gives f0 = 1; 1 is below g_13[g_3], so the mask yields 0 and g_54 becomes
                   0. The final AND with g_8[0], which is 0, leaves g_57 unchanged. The statements
                   after it set g_72 to 1 and then g_8[2] to 0, since 1 is not above g_13[g_3]. */
                g_57 |= (((((safe_mod_func_int8_t_s_s(((g_13[g_3] >= ((g_49[2] , (l_55[0][1] |= ((*l_53) = (g_13[1] & (((g_49[2].f0 = ((safe_rshift_func_uint8_t_u_u(255U, 5)) , ((((void*)0 == g_52) <= g_13[g_3]) < 0xD9))) >= g_13[g_3]) & 0xF8))))) == g_49[2].f2)) ^ g_30.f1), l_56)) ^ l_56) || 0xCEB8AB48) < 0xF1) && g_8[0]);
                (*l_58) = (void*)0;
                (**l_36) = (((*l_71) = ((((((((safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_u((safe_add_func_uint16_t_u_u(g_8[3], (safe_mul_func_int8_t_s_s((**l_36), 0x4A)))), 2)), g_30.f0)) ^ g_49[2].f3) < 0) < 0x49DA01FE) ^ g_8[0]) >= 0U) & l_69) <= g_8[p_24])) > g_13[g_3]);
                (**l_36) &= (l_73 , ((safe_mul_func_uint16_t_u_u((0x7BD3 ^ (l_76 && (g_77 , 0x8C))), l_76)) ^ (*p_23)));
            }
            (*p_23) = ((((*l_78) = &g_29) == (((*l_80) |= 0) , &g_29)) >= g_8[p_24]);
        }
        /* The addresses of p_23 and l_35 belong to different variables, so the comparison is 0 and
           each pass sets g_3 to 0. The XOR after the loop thus turns it into exactly 0x52FFF795.
           g_54 is left at 2. */
        for (g_54 = 0; (g_54 <= 1); g_54 += 1)
        { /* block id: 38 */
            int8_t l_92 = 0x79;
            const uint32_t l_93 = 0xBA213425;
            (*p_23) = (safe_rshift_func_uint8_t_u_s((&p_23 == (((safe_mul_func_int8_t_s_s(((safe_lshift_func_uint8_t_u_s((safe_mul_func_uint8_t_u_u(((g_89[2] != &g_90[0][1]) , l_91[1]), 248U)), 5)) && 4294967292U), l_92)) <= 0x1C) , &l_35)), l_93));
            g_94 = &g_77;
        }
        (*p_23) ^= (((safe_rshift_func_uint8_t_u_s(((*l_122) = (safe_div_func_uint16_t_u_u(((safe_lshift_func_int8_t_s_s(((**l_36) = (((*l_103) = &p_25) == &p_25)), ((*l_121) &= (safe_mod_func_uint8_t_u_u(g_49[2].f0, (safe_mod_func_int32_t_s_s((safe_mod_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_lshift_func_int8_t_s_s(l_117[1][1], (l_120[0] |= (g_106[2][2] = ((safe_mod_func_uint32_t_u_u(l_56, l_56)) , 0xFC))))), p_26.f1)) | 0x3613B7DA), g_49[2].f2)), l_73.f1))))))) ^ l_56), 0x14B7))), g_49[2].f1)) < l_76) , 0x52FFF795);
    }
    /* Runs from -3 down to -14 and exits with g_95.f0 at -15, the value func_1 returns and main
       checksums. */
    for (g_95.f0 = (-3); (g_95.f0 >= (-14)); --g_95.f0)
    { /* block id: 52 */
        int16_t l_135 = 4;
        int32_t l_137 = 0;
        for (p_24 = 0; (p_24 < 3); p_24++)
        { /* block id: 55 */
            uint8_t *l_134 = &g_57;
            /* Stores the low byte of *p_23 in g_57, so 0x52FFF795 gives 0x95. XORing l_135 with
               itself gives 0, and 0 >= *p_23 is false for this positive value, so g_136 becomes 0. */
            l_137 |= (safe_lshift_func_int16_t_s_u((g_136 = (((((safe_lshift_func_int8_t_s_u((+g_95.f1), ((*l_134) = (l_73 , (safe_sub_func_int32_t_s_s((*p_23), ((void*)0 == &g_54))))))) <= p_24) , l_135) ^ l_135) >= (*p_23))), g_8[0]));
        }
        /* A nonzero *p_23 skips the line that would set l_35 to null. That holds for 0x52FFF795,
           so l_35 keeps pointing at g_8[2]. */
        if ((*p_23))
            continue;
        (*l_36) = (void*)0;
    }
    /* Chooses the returned address: nonzero falls through to &g_106[2][2], zero returns &g_72.
       Either one gives func_1 a usable target for g_29. */
    if ((*p_23))
    { /* block id: 63 */
        l_139 = g_138[1][0];
    }
    else
    { /* block id: 65 */
        return &g_72;
    }
    return l_140[0][1];
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    /* Passed to the checksum calls and to platform_main_end; in csmith's runtime a nonzero value
       prints the running checksum after each variable, which helps to find the first one that
       differs. */
    int print_hash_value = 0;
    platform_main_begin();
    /* Builds the CRC lookup table, so it has to run before the first transparent_crc call. */
    crc32_gentab();
    /* The return value is dropped; the test observes the run only through the globals hashed
       below. A CRC depends on order, so moving, adding or removing one of these calls changes the
       expected result. */
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_8[i], "g_8[i]", print_hash_value);
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_13[i], "g_13[i]", print_hash_value);
    }
    transparent_crc(g_30.f0, "g_30.f0", print_hash_value);
    transparent_crc(g_30.f1, "g_30.f1", print_hash_value);
    /* Elements 0 and 1 still hold 55475 in f0, while func_22 has changed f0 of element 2 to 1. */
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_49[i].f0, "g_49[i].f0", print_hash_value);
        transparent_crc(g_49[i].f1, "g_49[i].f1", print_hash_value);
        transparent_crc(g_49[i].f2, "g_49[i].f2", print_hash_value);
        transparent_crc(g_49[i].f3, "g_49[i].f3", print_hash_value);
        transparent_crc(g_49[i].f4, "g_49[i].f4", print_hash_value);
    }
    transparent_crc(g_54, "g_54", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    transparent_crc(g_77.f0, "g_77.f0", print_hash_value);
    transparent_crc(g_77.f1, "g_77.f1", print_hash_value);
    transparent_crc(g_95.f0, "g_95.f0", print_hash_value);
    transparent_crc(g_95.f1, "g_95.f1", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_106[i][j], "g_106[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_136, "g_136", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_138[i][j].f0, "g_138[i][j].f0", print_hash_value);
            transparent_crc(g_138[i][j].f1, "g_138[i][j].f1", print_hash_value);
            transparent_crc(g_138[i][j].f2, "g_138[i][j].f2", print_hash_value);
        }
    }
    /* The pointer member f3 is left out for each of the three unions, since an address would make
       the checksum vary with memory layout. */
    transparent_crc(g_142.f0, "g_142.f0", print_hash_value);
    transparent_crc(g_142.f1, "g_142.f1", print_hash_value);
    transparent_crc(g_142.f2, "g_142.f2", print_hash_value);
    transparent_crc(g_142.f4, "g_142.f4", print_hash_value);
    transparent_crc(g_164.f0, "g_164.f0", print_hash_value);
    transparent_crc(g_164.f1, "g_164.f1", print_hash_value);
    transparent_crc(g_208.f0, "g_208.f0", print_hash_value);
    transparent_crc(g_208.f1, "g_208.f1", print_hash_value);
    transparent_crc(g_208.f2, "g_208.f2", print_hash_value);
    transparent_crc(g_208.f4, "g_208.f4", print_hash_value);
    transparent_crc(g_223.f0, "g_223.f0", print_hash_value);
    transparent_crc(g_223.f1, "g_223.f1", print_hash_value);
    transparent_crc(g_371.f0, "g_371.f0", print_hash_value);
    transparent_crc(g_371.f1, "g_371.f1", print_hash_value);
    transparent_crc(g_371.f2, "g_371.f2", print_hash_value);
    transparent_crc(g_371.f4, "g_371.f4", print_hash_value);
    /* The final XOR inverts all 32 bits, the usual last step of CRC-32. The result is what the
       expected csmith_crc value at the end of the file refers to. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xC73E1FB3 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
