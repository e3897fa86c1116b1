/* csmith seed 4753, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed chain of integer and pointer expressions over static globals and reduces the
   globals' final values to one CRC. The macro lines generate the safe_* wrappers, so each has to
   come before the functions that call it. main builds the CRC table, calls func_1 and then hashes
   the integer globals. func_1 calls func_37 and then updates g_21, g_73, g_26 and g_87[0]. Results
   reach main through these globals, because it ignores func_1's return value. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_5 = 0xA0029BF3;
static uint16_t g_21 = 9U;
static uint32_t g_26 = 0x6B719D87;
static uint16_t *g_48 = (void*)0;
static uint16_t **g_47 = &g_48;
/* 0xB8 wraps to -72 in int8_t. g_67 and g_73 also start out negative, and the sign of g_67 decides
   the comparison in func_1 that sets g_73. */
static int8_t g_55 = 0xB8;
static int32_t g_67 = 0xAF32651E;
static int16_t g_73 = 0xF5F6;
static uint32_t *g_84 = &g_26;
static int32_t g_87[1] = {0x2BA9A64B};
static uint16_t g_96 = 0x9849;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
/* Returns &g_21 whatever p_19 holds. Its lasting effect is g_26 = g_21 & p_18, so g_21 = 9 with
   p_18 = 12 would store 8. */
static uint16_t * func_17(int32_t  p_18, uint16_t * p_19);
static int8_t  func_37(int32_t  p_38);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_5 g_21 g_47 g_55 g_26 g_67 g_73 g_96 g_87
 * writes: g_5 g_26 g_47 g_55 g_67 g_21 g_73 g_84 g_87
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    int32_t l_2 = (-8);
    uint16_t *l_20 = &g_21;
    int32_t l_35 = 0xE3268DD2;
    int32_t *l_40 = (void*)0;
    /* Assigning through l_39 retargets l_40, which starts out null. It must point to l_35 before
       the later expressions read *l_40, and it ends up on g_87[0] for the return. */
    int32_t **l_39 = &l_40;
    uint32_t *l_83[4][3] = {{(void*)0,(void*)0,(void*)0},{&g_26,&g_26,&g_26},{(void*)0,(void*)0,(void*)0},{&g_26,&g_26,&g_26}};
    uint32_t **l_82 = &l_83[1][1];
    uint32_t *l_85 = (void*)0;
    uint32_t *l_86[2];
    int i, j;
    for (i = 0; i < 2; i++)
        l_86[i] = &g_26;
    l_2 &= (-1);
    /* 0 < -17 fails on the first test, so the loop's whole effect is l_2 = 0, and g_5 still has
       its initial value below. */
    for (l_2 = 0; (l_2 < (-17)); --l_2)
    { /* block id: 4 */
        uint16_t l_8 = 0xA957;
        uint16_t *l_12 = &l_8;
        uint16_t **l_31 = &l_20;
        int32_t l_34[4] = {0x26CDEE94,0x26CDEE94,0x26CDEE94,0x26CDEE94};
        int32_t *l_36[2];
        int i;
        for (i = 0; i < 2; i++)
            l_36[i] = &g_5;
        for (g_5 = (-30); (g_5 != 10); g_5 = safe_add_func_int32_t_s_s(g_5, 5))
        { /* block id: 7 */
            l_8 ^= 4;
        }
        g_5 = ((+(l_35 = (safe_mod_func_uint16_t_u_u((--(*l_12)), (safe_div_func_uint32_t_u_u(((((*l_31) = func_17(l_2, l_20)) == &g_21) & ((safe_div_func_int32_t_s_s(((-10) < 0), 4294967295U)) != l_34[0])), l_2)))))) , 0xBCA0BECC);
    }
    /* The comma discards func_37's result but makes the call finish first. The low 16 bits of g_5,
       0x9BF3, shifted right by 10 give 38; negated as uint8_t that is 218, and ~218 stored in g_21
       is 0xFF25. The negative g_67 is not >= 65317, so g_73 becomes 0. */
    g_73 = (func_37((&l_35 == ((*l_39) = &l_35))) , (g_67 >= (g_21 = (~(safe_unary_minus_func_uint8_t_u((safe_rshift_func_uint16_t_u_u(g_5, 10))))))));
    (*l_39) = (((safe_mul_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((((safe_sub_func_uint8_t_u_u((((((g_87[0] = (g_26 = ((g_84 = ((*l_82) = &g_26)) == &g_26))) ^ ((safe_mul_func_uint16_t_u_u(((safe_mod_func_uint8_t_u_u(((0x07 >= (safe_unary_minus_func_int8_t_s((safe_lshift_func_uint16_t_u_u(((-10) < (!(g_73 , (*l_40)))), 6))))) & g_73), 0xF3)) != g_96), (*l_40))) == g_96)) || (*l_40)) & (-3)) , g_87[0]), g_73)) ^ 0x89CF) == (*l_40)), g_55)) && (*l_40)), 0x07B6)) , (*l_40)) , &g_87[0]);
    /* The nested assignment above stores the result of &g_26 == &g_26, which is 1, in both g_26
       and g_87[0]. l_40 now points to g_87[0], so this returns 1. */
    return (*l_40);
}


/* ------------------------------------------ */
/* 
 * reads : g_21
 * writes: g_26
 */
static uint16_t * func_17(int32_t  p_18, uint16_t * p_19)
{ /* block id: 11 */
    int16_t l_22 = 0x90F9;
    uint32_t *l_25 = &g_26;
    int32_t *l_29 = &g_5;
    int32_t **l_30 = &l_29;
    (*l_30) = ((l_22 | (safe_sub_func_uint16_t_u_u((p_18 <= ((((*l_25) = (g_21 & p_18)) < (safe_rshift_func_uint16_t_u_s((0x7B >= l_22), 10))) & g_21)), 65535U))) , l_29);
    return &g_21;
}


/* ------------------------------------------ */
/* 
 * reads : g_5 g_47 g_55 g_26 g_21
 * writes: g_47 g_55 g_5 g_67
 */
static int8_t  func_37(int32_t  p_38)
{ /* block id: 20 */
    int32_t l_52 = 0x12B6A360;
    int32_t l_68 = 2;
    /* The parameter doubles as the counter, so the argument is overwritten. -25 >= 3 is false at
       once, no pass runs, and no global changes. */
    for (p_38 = (-25); (p_38 >= 3); p_38 = safe_add_func_int32_t_s_s(p_38, 2))
    { /* block id: 23 */
        uint16_t ***l_49 = &g_47;
        int8_t *l_53 = (void*)0;
        int8_t *l_54 = &g_55;
        int32_t *l_58 = &g_5;
        (*l_58) = (safe_add_func_int8_t_s_s((g_5 , (safe_add_func_int16_t_s_s((((*l_49) = g_47) != &g_48), (safe_add_func_int8_t_s_s(((*l_54) ^= l_52), (safe_lshift_func_int16_t_s_u(g_26, 11))))))), l_52));
        (*l_58) = ((((safe_mul_func_int16_t_s_s((l_68 |= (g_67 = (((g_26 | (safe_lshift_func_int16_t_s_s(7, 9))) | ((l_52 , (safe_rshift_func_uint8_t_u_s((safe_rshift_func_int8_t_s_s(((*l_58) & (((-1) >= g_26) , (*l_58))), p_38)), 5))) <= 1U)) ^ 0xDC))), l_52)) , g_21) >= g_21) >= l_52);
    }
    /* Narrowing to int8_t keeps the low byte of 0x12B6A360, which is 0x60 or 96. */
    return l_52;
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* A CRC depends on order, so moving, adding or dropping one of these calls changes the final
       checksum. */
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_73, "g_73", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_87[i], "g_87[i]", print_hash_value);
    }
    transparent_crc(g_96, "g_96", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xF50DCB39 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
