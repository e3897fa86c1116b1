/* csmith bit-field seed 4, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed sequence of integer, pointer and bit-field operations on global state, then folds
   the globals into one CRC whose expected value stands in a comment at the end of the file. main
   calls func_1 once, ignores its return value and hashes the globals, so stores to them matter and
   locals do not. The SAFE_ lines name the operation, signedness and type of the safe_* helpers
   called below. func_1 drives the work; its first loop holds the calls to func_9 and func_17. Much
   of the state is reached through pointers, so a store under one name shows up under another. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_UNARY_MINUS_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint32_t  f0;
   int8_t  f1;
   /* An 8-bit field holds 0 to 255 and has no address, so it is read by name and not through a
      pointer. */
   unsigned int f2 : 8;
   /* A const member makes the struct unassignable as a whole, so g_61 can only be changed one
      member at a time. */
   const uint32_t  f3;
};

/* f0 and f1 are const, so a union U1 object cannot be assigned as a whole; the code switches
   objects by moving pointers such as g_108. An initialiser of {0} sets the first member, f0, to
   null. */
union U1 {
   int8_t * const  f0;
   const int32_t  f1;
   unsigned int f2 : 16;
   /* Members of a union all start at the same place, so f2 and f3 overlap; they are not two halves
      of one 32-bit word. */
   unsigned int f3 : 16;
   int32_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static uint16_t g_4 = 0xE6E7;
/* 0xCE does not fit in int8_t and becomes 206 - 256 = -50 in two's complement. */
static int8_t g_21 = 0xCE;
static int32_t g_37 = 0x2FA5D872;
static int32_t g_39 = 0x1C57511E;
static int8_t g_42 = (-1);
static uint32_t g_44 = 0xA737B78F;
/* Alias of g_37. func_1 stores through it without a null test, so it must point at a live int32_t
   until func_1 is done. */
static int32_t *g_54 = &g_37;
static int16_t g_56 = 0;
static int16_t g_58 = 0x7E5F;
static struct S0 g_61 = {4294967295U,0,0,0U};
static uint8_t g_69[1] = {0xCD};
static union U1 g_86 = {0};
static uint32_t g_101 = 0x7193A8FE;
static union U1 g_109[4][2] = {{{0},{0}},{{0},{0}},{{0},{0}},{{0},{0}}};
static union U1 *g_108 = &g_109[0][1];
/* Alias of g_4, so each store through *g_124 changes the value that main hashes first. */
static uint16_t *g_124 = &g_4;
/* func_17 takes the address of this null pointer and copies its value, but does not dereference
   it. */
static int32_t ***g_143 = (void*)0;
static uint32_t g_211 = 0xB91DEDA0;
static uint32_t g_219[2] = {4294967294U,4294967294U};
static union U1 g_243[3][1] = {{{0}},{{0}},{{0}}};
static int16_t g_263[1][3] = {{4,4,4}};
static uint16_t g_264[3][4] = {{0x853F,65535U,0x853F,65535U},{0x853F,65535U,0x853F,65535U},{0x853F,65535U,0x853F,65535U}};


/* --- FORWARD DECLARATIONS --- */
static uint8_t  func_1(void);
static int32_t  func_9(uint8_t  p_10, const int32_t  p_11, int32_t  p_12, uint32_t  p_13, uint32_t  p_14);
/* Updates globals through locals that alias them: l_36 starts at g_37, l_38 at g_39 and l_98 at
   g_69[0]. The call in func_1 passes &g_21 for both arguments, so *p_18 and *p_19 are one byte,
   the same one that serves as a loop counter inside. */
static uint8_t  func_17(int8_t * p_18, int8_t * const  p_19);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_21 g_4 g_37 g_39 g_56 g_58 g_61 g_69 g_86 g_44 g_101 g_124 g_143 g_42 g_211 g_219 g_264 g_54
 * writes: g_4 g_37 g_39 g_42 g_44 g_21 g_54 g_56 g_58 g_69 g_61.f1 g_108 g_124 g_143 g_219 g_264
 */
static uint8_t  func_1(void)
{ /* block id: 0 */
    uint16_t l_3 = 5U;
    int8_t *l_20 = &g_21;
    /* Writes through l_254 land in g_39, which is hashed. */
    int32_t *l_254 = &g_39;
    int32_t l_262[1];
    int32_t *l_282 = (void*)0;
    int32_t *l_283[2];
    int32_t l_284[1];
    int i;
    for (i = 0; i < 1; i++)
        l_262[i] = 5;
    for (i = 0; i < 2; i++)
        l_283[i] = &g_109[0][1].f4;
    for (i = 0; i < 1; i++)
        l_284[i] = (-1);
    /* The helper works in int8_t, so 5 becomes -5; stored in the unsigned 16-bit g_4 that is 65531
       (0xFFFB). */
    g_4 = (safe_unary_minus_func_int8_t_s(l_3));
    /* l_3 is set to 0 and 0 > 8 is false, so control goes on to the statement after the loop with
       l_3 at 0. The body ends in a return, so it cannot run twice. */
    for (l_3 = 0; (l_3 > 8); l_3++)
    { /* block id: 4 */
        int8_t * const l_22 = &g_21;
        int32_t l_248 = 0x1F96459F;
        int8_t l_249 = 0;
        int32_t *l_250[4] = {&g_39,&g_39,&g_39,&g_39};
        int8_t l_251 = 0xA2;
        uint16_t *l_267[3][1];
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_267[i][j] = &g_4;
        }
        /* The comma before g_56 drops the func_9 result, so the calls count for their side effects
           and l_251 gets g_56 - g_61.f3. ORing in g_101 (0x7193A8FE) sets bits above bit 15, so
           the value cannot equal the 16-bit l_3 and the test is true. */
        if ((((l_251 = (safe_sub_func_int32_t_s_s(((func_9((((safe_sub_func_uint16_t_u_u(((((func_17(l_20, l_22) && l_248) , l_20) != (void*)0) < 0xB2), l_248)) < 0xFE) , l_3), g_211, g_61.f2, l_249, g_61.f2) | 4294967293U) , g_56), g_61.f3))) | g_101) != l_3))
        { /* block id: 128 */
            uint8_t l_256 = 0xD2;
            int32_t l_257 = (-1);
            uint8_t l_259[2][2];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 2; j++)
                    l_259[i][j] = 0xE4;
            }
            /* Setting g_56 to 0 is the lasting effect here, since 0 >= 6 is false at the first
               test. */
            for (g_56 = 0; (g_56 >= 6); g_56++)
            { /* block id: 131 */
                int32_t **l_255 = &l_254;
                int32_t l_258 = (-1);
                (*l_255) = l_254;
                if (l_256)
                    continue;
                ++l_259[1][0];
            }
            (*l_254) &= 0x8DA6C3DD;
        }
        else
        { /* block id: 137 */
            g_264[1][0]--;
        }
        /* The two addresses differ, so g_4 becomes 1. The right side is 1 - 3 in uint32_t, or
           4294967294, so the equality gives 0 and l_262[0] stays 5. */
        l_262[0] |= (((*g_124) = (l_267[1][0] != &g_264[0][0])) == (safe_sub_func_uint32_t_u_u(((&g_21 == &g_21) > (((*l_254) = (*l_254)) , g_61.f3)), 3U)));
        return (*l_254);
    }
    /* Evaluated for its stores. *g_124 goes from 0xFFFB to 0xFFFB >> 8 = 255. The quotient is 0 /
       g_39 = 0, and 0 minus the low byte 0x1E is 226 in uint8_t; that differs from g_211, so *g_54
       (g_37) becomes 0. The outer comparison with 0xB2E9 then clears l_284[0]. */
    l_284[0] &= ((((*l_254) <= ((void*)0 != &g_69[0])) ^ ((*g_54) = ((safe_sub_func_uint8_t_u_u((safe_div_func_uint32_t_u_u((((safe_sub_func_int16_t_s_s((((safe_add_func_uint16_t_u_u((*l_254), ((*g_124) = (safe_rshift_func_uint16_t_u_s((*g_124), 8))))) >= 0x9F8A7C91) < 253U), 0xB5DE)) ^ 5) == 0x93E8), (*l_254))), (*l_254))) == g_211))) == 0xB2E9);
    /* Steps 0, -2, ... -28, which is 15 passes, and leaves g_39 at -30. The exit test is !=, so
       the step must divide 30 exactly. Each pass stores the same l_287 in g_37, replacing the 0
       stored above. */
    for (g_39 = 0; (g_39 != (-30)); g_39 = safe_sub_func_int32_t_s_s(g_39, 2))
    { /* block id: 150 */
        uint32_t l_287 = 0xB68EF077;
        (*g_54) = l_287;
    }
    return g_61.f2;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_9(uint8_t  p_10, const int32_t  p_11, int32_t  p_12, uint32_t  p_13, uint32_t  p_14)
{ /* block id: 125 */
    /* Hands back the third argument unchanged; the caller's other arguments are still evaluated,
       and the first of them contains the func_17 call. */
    return p_12;
}


/* ------------------------------------------ */
/* 
 * reads : g_21 g_4 g_37 g_39 g_56 g_58 g_61 g_69 g_86 g_44 g_101 g_124 g_143 g_42 g_211 g_219
 * writes: g_4 g_37 g_39 g_42 g_44 g_21 g_54 g_56 g_58 g_69 g_61.f1 g_108 g_124 g_143 g_219
 */
static uint8_t  func_17(int8_t * p_18, int8_t * const  p_19)
{ /* block id: 5 */
    int8_t *l_29[4];
    int8_t *l_31[1];
    /* Storing through *l_30 changes l_31[0], not the byte it points at. */
    int8_t **l_30 = &l_31[0];
    int32_t *l_36 = &g_37;
    int32_t *l_38 = &g_39;
    int32_t l_43 = 0x51FD9AB8;
    int8_t l_77[4][4] = {{1,0xDE,1,1},{0xDE,0xDE,0x14,0xDE},{0xDE,1,1,0xDE},{1,1,0x14,0x14}};
    union U1 l_87 = {0};
    uint16_t *l_92[4] = {&g_4,&g_4,&g_4,&g_4};
    int32_t l_97[2];
    uint8_t *l_98 = &g_69[0];
    const int32_t l_99 = 0;
    uint32_t *l_100[2];
    union U1 *l_106[1];
    int8_t l_129 = 0x49;
    int32_t ****l_159 = &g_143;
    uint32_t l_194 = 0x7B83498C;
    int8_t l_198 = 1;
    uint32_t l_200[3][1];
    int32_t l_218[2];
    /* Stays -1 for the whole call, which decides the branch in the g_44 loop near the end. */
    int16_t l_222 = (-1);
    int i, j;
    for (i = 0; i < 4; i++)
        l_29[i] = &g_21;
    for (i = 0; i < 1; i++)
        l_31[i] = &g_21;
    for (i = 0; i < 2; i++)
        l_97[i] = 0xE7F8E482;
    for (i = 0; i < 2; i++)
        l_100[i] = &g_101;
    for (i = 0; i < 1; i++)
        l_106[i] = &g_86;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_200[i][j] = 0xDB20BFAB;
    }
    for (i = 0; i < 2; i++)
        l_218[i] = 1;
    /* The comma throws the quotient away, so the inner part matters for its stores: g_4 goes up by
       one, g_37 is ORed with g_21, g_39 copies g_37, and g_42 becomes g_21 - g_21 = 0. What
       remains is g_21 + 1 != 0x3766, true for every int8_t value, so g_44 becomes 1. */
    g_44 = ((safe_add_func_uint32_t_u_u(g_21, ((((safe_div_func_uint8_t_u_u(((((g_4++) , l_29[2]) == ((*l_30) = p_18)) != ((safe_sub_func_uint16_t_u_u(((safe_mul_func_int8_t_s_s((((*l_38) = ((*l_36) |= g_21)) <= (g_42 = (safe_sub_func_int32_t_s_s(g_21, g_21)))), g_21)) <= l_43), g_21)) < l_43)), g_21)) , &g_21) == &g_21) > 0U))) != 0x3766);
    /* When p_18 is &g_21, a store through *p_18 in this function also moves this counter, and g_21
       keeps whatever value the loop ends with. */
    for (g_21 = 0; (g_21 != 6); g_21 = safe_add_func_uint8_t_u_u(g_21, 1))
    { /* block id: 14 */
        /* The store g_54 = l_53 below sits behind a null test on &g_37 that is false, so && skips
           it and g_54 keeps its target for func_1. */
        int32_t *l_53 = (void*)0;
        int16_t *l_55 = &g_56;
        int16_t *l_57 = &g_58;
        int32_t l_73 = 8;
        int8_t *l_76 = &g_42;
        (*l_36) = (((void*)0 != &g_39) , (safe_mod_func_int16_t_s_s(((*l_57) |= ((*l_55) |= (safe_add_func_uint32_t_u_u((((((void*)0 == &g_37) && ((g_54 = l_53) != &l_43)) | 0x1036C141) || 1U), g_39)))), g_39)));
        /* Entered with the starting globals, g_37 and g_39 are both -2 after the g_44 statement.
           The sum 1 + -2 turns g_56 and g_58 into -1, and -1 % -2 = -1 goes to g_37, so the loop
           stops here with g_21 at 0. */
        if ((*l_36))
            break;
        for (g_39 = 20; (g_39 == 6); g_39--)
        { /* block id: 22 */
            int8_t l_64 = (-1);
            /* l_78 points at l_53, so storing through *l_78 redirects l_53 and leaves the integers
               alone. */
            int32_t **l_78 = &l_53;
            g_69[0] &= (g_61 , (safe_lshift_func_int8_t_s_s(((*l_36) > 1U), (l_64 | (safe_mul_func_int8_t_s_s((safe_add_func_uint32_t_u_u((((g_56 <= l_64) || (*l_38)) >= (-3)), 0x591EBB67)), g_56))))));
            (*l_78) = ((g_58 , (safe_lshift_func_uint16_t_u_u((safe_unary_minus_func_uint32_t_u(l_73)), (safe_mul_func_int16_t_s_s(g_56, ((*l_57) = ((((l_76 != p_19) ^ l_77[0][0]) , 0x3B72CD76) , g_56))))))) , &l_43);
            (*l_78) = &g_39;
            /* Five passes, from 1 down to -3, leaving l_43 at -4. */
            for (l_43 = 1; (l_43 != (-4)); l_43--)
            { /* block id: 29 */
                int32_t *l_81[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_81[i] = &g_39;
                l_38 = l_81[2];
                (*l_78) = &l_43;
            }
        }
    }
    /* The test compares the addresses of two different objects, so it is true. Left of the comma,
       the stores to g_39, g_4 and g_69[0] are what count: l_99 is 0, so the product is 0, and 0
       modulo a nonzero byte leaves l_43 as it was. */
    if ((((l_43 ^= (safe_mod_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u(((*l_98) = (g_86 , (l_87 , (((*l_38) = (*l_36)) <= ((safe_mod_func_int16_t_s_s(((g_4 = (safe_rshift_func_int8_t_s_u((*p_18), 5))) | (safe_add_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(((void*)0 != p_18), (-1))), (*l_36)))), l_97[0])) , 0x3412))))), l_99)), (*l_36)))) , &l_29[2]) != &p_19))
    { /* block id: 39 */
        for (g_61.f1 = 0; (g_61.f1 <= 7); g_61.f1 = safe_add_func_uint32_t_u_u(g_61.f1, 1))
        { /* block id: 42 */
            int8_t l_114 = 1;
            int32_t *l_115 = &g_39;
            /* g_39 is left at 15, as 15 < -18 is false; that makes *l_115 nonzero below, so the
               outer loop simply counts g_61.f1 up to 8. */
            for (g_39 = 15; (g_39 < (-18)); g_39--)
            { /* block id: 45 */
                union U1 **l_107[2][1];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_107[i][j] = (void*)0;
                }
                g_108 = l_106[0];
                if ((*l_36))
                    continue;
                (*l_36) &= (safe_rshift_func_uint16_t_u_s(((safe_sub_func_int16_t_s_s(((((l_114 = 65535U) < ((void*)0 == l_115)) > 8) != (safe_mul_func_int16_t_s_s((((((&l_115 == (void*)0) == g_61.f1) <= 0xF681) ^ (-8)) && (-1)), 0x6325))), g_44)) | g_101), (*l_38)));
            }
            if ((*l_115))
                continue;
        }
    }
    else
    { /* block id: 53 */
        uint32_t l_118 = 4294967288U;
        uint32_t l_132 = 0U;
        int32_t l_139 = (-1);
        int8_t l_151 = 0xD4;
        int32_t ****l_160 = &g_143;
        int32_t l_162 = (-6);
        uint32_t l_163 = 4294967289U;
        /* Follows l_36 itself, so *l_173 changes target whenever l_36 is pointed elsewhere. */
        int32_t **l_173 = &l_36;
        uint16_t l_174[3];
        int32_t ****l_190 = &g_143;
        int16_t l_191 = (-1);
        uint8_t l_192 = 0x6B;
        int32_t l_196 = 0x315D36EE;
        int16_t l_199[2][2];
        const uint32_t *l_210 = &g_61.f3;
        union U1 **l_214 = (void*)0;
        union U1 **l_215 = &l_106[0];
        int i, j;
        for (i = 0; i < 3; i++)
            l_174[i] = 0xD7A0;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_199[i][j] = 7;
        }
        (*l_38) = l_118;
        /* The dividend is !0x37 = 0, with g_69[0] set to 0x37 on the way. The divisor is also 0
           while g_124 equals l_92[0], which is why this goes through the helper and not a plain
           division. */
        if ((safe_div_func_int32_t_s_s((!((*l_98) = 0x37)), (safe_mod_func_uint32_t_u_u(((g_124 = g_124) != l_92[0]), (safe_add_func_int8_t_s_s((safe_mod_func_int8_t_s_s((-1), (l_129 & (*l_38)))), l_118)))))))
        { /* block id: 57 */
            int8_t l_135 = 0x1C;
            uint16_t l_140 = 0x4B38;
            (*l_36) = (((*p_18) |= (safe_mod_func_int8_t_s_s(l_132, g_101))) & (safe_lshift_func_int8_t_s_u(l_135, 0)));
            /* One pass: the step of 8 takes g_4 from 0 straight to the exit value, and l_140 drops
               by one. */
            for (g_4 = 0; (g_4 != 8); g_4 = safe_add_func_uint16_t_u_u(g_4, 8))
            { /* block id: 62 */
                int32_t *l_138[1][1];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_138[i][j] = &g_39;
                }
                l_140--;
            }
            /* l_132 is 0, so the &= clears *l_36 and control takes the else arm. */
            if (((*l_36) &= l_132))
            { /* block id: 66 */
                int32_t ****l_144 = &g_143;
                uint32_t *l_149 = (void*)0;
                uint32_t *l_150 = &g_44;
                (*l_144) = g_143;
                l_151 = (g_58 , ((l_139 == ((((l_118 && ((safe_lshift_func_uint8_t_u_u((l_132 == (((((*l_150) = ((safe_sub_func_int16_t_s_s(((*l_36) < g_61.f0), 65527U)) > 5)) < (*l_38)) , (*l_36)) == (*l_38))), l_139)) , g_4)) < g_69[0]) > (-2)) != (*l_38))) | 0xE0));
                /* From here *l_36 means the local l_43, so later stores through it no longer reach
                   g_37. */
                l_36 = &l_43;
            }
            else
            { /* block id: 71 */
                union U1 * const *l_152[2][2];
                int32_t l_155 = (-10);
                uint16_t l_156 = 0U;
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_152[i][j] = (void*)0;
                }
                /* With l_155 at -10, *p_18 becomes -10 ^ 7 = -15. No int8_t equals 0x3EF3A8CD, so
                   *l_38 becomes 1 whatever the shift yields, and l_155 ends as 1 ^ 1 = 0. */
                l_155 = (((l_152[1][1] = &l_106[0]) != (void*)0) ^ ((*l_38) = (((safe_rshift_func_int8_t_s_s(l_135, ((*p_18) = (l_155 ^ 7)))) != 0x3EF3A8CD) && 0x9A48)));
                /* The label lies in the other arm of the enclosing if. No declaration stands
                   between that arm's brace and the label, so the jump bypasses only the g_42 loop. */
                if (g_101)
                    goto lbl_161;
                (*l_38) &= l_156;
            }
        }
        else
        { /* block id: 78 */
            for (g_42 = 0; (g_42 <= (-6)); g_42 = safe_sub_func_int32_t_s_s(g_42, 5))
            { /* block id: 81 */
                return g_69[0];
            }
lbl_161:
            l_160 = l_159;
            ++l_163;
            /* Multiplying by 0U makes the negated value 0, and 0 - 1 in uint32_t is 4294967295, so
               the test is true without reading *l_38. The store to g_69[0] still happens. */
            if (((((void*)0 == &l_139) , (safe_sub_func_uint32_t_u_u((safe_unary_minus_func_int16_t_s(((safe_mul_func_uint32_t_u_u((safe_div_func_uint8_t_u_u(((*l_98) = (((void*)0 != l_173) > (*g_124))), g_61.f2)), 0U)) != 0))), 1U))) || (*l_38)))
            { /* block id: 88 */
                /* 0xD7A0 is cut to its low byte by the uint8_t return type, giving 0xA0 (160). */
                return l_174[1];
            }
            else
            { /* block id: 90 */
                uint32_t l_177 = 0x52768F05;
                int16_t *l_193[2][2];
                int32_t l_195 = 0;
                int32_t *l_197[1][2];
                int32_t ***l_203[1][3];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_193[i][j] = &g_58;
                }
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_197[i][j] = &l_162;
                }
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_203[i][j] = &l_173;
                }
                (*l_38) = ((*p_18) ^ ((g_21 , (safe_sub_func_uint16_t_u_u(l_177, ((safe_add_func_uint8_t_u_u((safe_sub_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u(((((*l_36) = (safe_add_func_int16_t_s_s((((safe_sub_func_int16_t_s_s((safe_div_func_uint32_t_u_u((&g_143 != l_190), l_177)), l_191)) <= 0x0CFF6E6F) <= l_192), (*l_36)))) != 0xAE68) >= 1U), l_194)), g_61.f2)), g_61.f2)) > (*l_38))))) ^ l_177));
                l_200[2][0]++;
                l_203[0][2] = (*l_159);
                (*l_36) ^= ((safe_rshift_func_uint8_t_u_s((safe_mul_func_uint8_t_u_u(((*l_98)++), (l_210 != l_100[1]))), 4)) < (((*p_19) = (1 ^ g_211)) >= (safe_add_func_int16_t_s_s((g_56 |= (((*l_30) = p_18) != &g_42)), (*g_124)))));
            }
        }
        (*l_215) = &g_86;
    }
    for (g_44 = 0; (g_44 <= 1); g_44 += 1)
    { /* block id: 106 */
        int16_t l_216 = 0x196A;
        int32_t *l_217[4][3];
        uint32_t l_245 = 4294967295U;
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_217[i][j] = &g_39;
        }
        --g_219[1];
        /* The comma discards the comparison and yields l_222, which is -1, so || stops there and
           the first pass returns from the function. */
        if ((((g_56 <= (*p_19)) , l_222) || (*l_38)))
        { /* block id: 108 */
            int32_t l_223 = 1;
            (*l_36) &= ((l_223 <= (*l_38)) & (safe_rshift_func_int8_t_s_s(((safe_rshift_func_int8_t_s_u((safe_add_func_uint16_t_u_u(((*g_124) ^ (safe_rshift_func_int16_t_s_u(g_58, ((safe_mod_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s(((safe_div_func_int16_t_s_s((&g_143 == (void*)0), 0xE7E3)) , g_4), 1)), (*p_19))) , (*g_124))))), (*l_38))), g_219[0])) ^ 0xE0), 5)));
            /* 4294967295 is cut to uint8_t, so the caller gets 255, which counts as true in its &&
               test. */
            return g_61.f0;
        }
        else
        { /* block id: 111 */
            uint16_t l_238 = 0x49A0;
            int16_t l_244 = 0xD61C;
            --l_238;
            /* Both passes XOR *l_36 with the same l_241, so the second undoes the first; *l_38 is
               left at -9, the int32_t form of 4294967287. */
            for (l_194 = 0; (l_194 <= 1); l_194 += 1)
            { /* block id: 115 */
                uint32_t l_241 = 4294967287U;
                union U1 *l_242 = &g_243[2][0];
                (*l_36) ^= ((*l_38) = l_241);
                l_242 = &g_86;
                if (l_244)
                    continue;
            }
        }
        --l_245;
    }
    return (*l_38);
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    /* Passed with every value; 0 keeps transparent_crc from printing the running checksum. */
    int print_hash_value = 0;
    platform_main_begin();
    /* Builds the lookup table that transparent_crc uses, so it must come before the first hash
       call. */
    crc32_gentab();
    func_1();
    /* A CRC depends on order: moving, adding or dropping one of these calls changes the final
       value even if all globals are the same. */
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_61.f0, "g_61.f0", print_hash_value);
    transparent_crc(g_61.f1, "g_61.f1", print_hash_value);
    transparent_crc(g_61.f2, "g_61.f2", print_hash_value);
    transparent_crc(g_61.f3, "g_61.f3", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_69[i], "g_69[i]", print_hash_value);
    }
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_211, "g_211", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_219[i], "g_219[i]", print_hash_value);
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_263[i][j], "g_263[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_264[i][j], "g_264[i][j]", print_hash_value);
        }
    }
    /* The XOR inverts all 32 bits, the closing step of CRC-32, before the value is reported. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x8521906B */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
