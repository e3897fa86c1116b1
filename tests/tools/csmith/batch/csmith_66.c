/* csmith seed 66, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Folds a set of static variables, two of them unions read through several members, into a
   checksum. main calls func_1, which returns g_33.f0 and changes no global, so the hash covers the
   initial values. What it checks is thus mainly static initialisation and how union members
   overlap in memory. func_2 and func_7 work on the same globals, and func_2 reaches g_33 through
   pointers to its members. */
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* All members start at the same address, so writing f0 also changes f3 and f2. The brace
      initialiser sets this first member. */
   int32_t  f0;
   int8_t * f1;
   const uint8_t  f2;
   int32_t  f3;
};

union U1 {
   /* The first member is the one initialised; the narrower members read the leading bytes of the
      same storage. */
   const int32_t  f0;
   int8_t  f1;
   uint16_t  f2;
   int8_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static int8_t g_14 = (-6);
static int32_t g_17 = 0xD1C58BDF;
static int32_t g_24 = 0x1A796D40;
static uint32_t g_29 = 0x95A2E712;
/* f3 reads back the same 32 bits as f0, and f2 reads the first byte, which is 0x7D on a
   little-endian target. */
static union U0 g_33 = {0xF79B347D};
static int16_t g_52 = 0;
/* Each element holds -3 in f0, bits 0xFFFFFFFD. On a little-endian target f1 and f3 then read -3
   and f2 reads 65533. */
static const union U1 g_58[1][3] = {{{-3},{-3},{-3}}};
static uint16_t g_62 = 65535U;
/* Points into g_33, so a store through g_78 would change g_33.f0 too. */
static int32_t *g_78 = &g_33.f3;
static int32_t ** const g_77[1][2] = {{&g_78,&g_78}};
static uint16_t g_86 = 0x9F15;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
static int32_t  func_2(int32_t  p_3, int8_t * p_4, const uint16_t  p_5, uint32_t  p_6);
static int32_t  func_7(int8_t * p_8, int8_t * p_9, union U0  p_10, const int8_t  p_11, int32_t  p_12);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_33.f0
 * writes:
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    int8_t *l_13 = &g_14;
    int32_t l_15 = (-1);
    int8_t *l_16 = (void*)0;
    union U0 l_18 = {-2};
    int32_t **l_79 = &g_78;
    int32_t l_98 = (-1);
    int32_t l_99 = (-9);
    int16_t *l_110[1][2];
    uint16_t l_111[4];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_110[i][j] = (void*)0;
    }
    for (i = 0; i < 4; i++)
        l_111[i] = 0U;
    /* The signed value converts to uint32_t modulo 2^32, so the bits 0xF79B347D come back
       unchanged. */
    return g_33.f0;
}


/* ------------------------------------------ */
/* 
 * reads : g_17 g_24 g_29 g_33.f3 g_33.f2 g_58 g_52 g_33.f0
 * writes: g_29 g_33.f3 g_52 g_17 g_33.f0
 */
static int32_t  func_2(int32_t  p_3, int8_t * p_4, const uint16_t  p_5, uint32_t  p_6)
{ /* block id: 13 */
    const uint8_t l_49[4] = {0xED,0xED,0xED,0xED};
    int32_t l_50 = 0x3B1D319D;
    uint32_t l_53 = 0x0642FC30;
    int32_t *l_55 = &l_50;
    /* Second level over l_55: once *l_54 is set to &g_17 below, **l_54 and *l_55 both mean g_17
       and no longer l_50. */
    int32_t **l_54 = &l_55;
    uint8_t l_59 = 8U;
    int32_t *l_60 = &g_33.f0;
    int i;
    /* The comparison yields 1, and g_24 is far too large as a shift count, in which case the
       csmith helper hands back its left operand. From the initial values g_29 becomes 0x95A2E712 ^
       1 = 0x95A2E713, which is nonzero and selects the first branch. */
    if ((g_29 ^= (safe_lshift_func_uint8_t_u_u((((safe_lshift_func_int8_t_s_u(g_17, 1)) | 0xC5C6) < 4294967295U), g_24))))
    { /* block id: 15 */
        union U0 **l_30 = (void*)0;
        union U0 *l_32 = &g_33;
        /* The store through l_31 clears the local pointer l_32, not g_33. */
        union U0 **l_31 = &l_32;
        (*l_31) = (void*)0;
    }
    else
    { /* block id: 17 */
        int32_t l_34 = 4;
        int32_t *l_35 = (void*)0;
        /* f3 shares storage with f0 and f2, so storing the comparison result 1 here also changes
           what g_33.f2 yields in the next expression. */
        int32_t *l_36 = &g_33.f3;
        int16_t *l_51[3][4];
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 4; j++)
                l_51[i][j] = &g_52;
        }
        (*l_36) = (0x1210CBED > l_34);
        /* The trailing commas reduce the right side to l_53 & 0xCD. The low byte of l_53 is 0x30,
           and 0x30 & 0xCD is 0, so g_17 keeps its value. The lasting effects are inside: l_50
           becomes 1 and g_52 takes p_3 cut to 16 bits. */
        g_17 ^= ((((((safe_sub_func_uint8_t_u_u(255U, (((((safe_rshift_func_int16_t_s_s((g_52 = ((safe_lshift_func_int8_t_s_u((safe_add_func_uint32_t_u_u(g_33.f3, (((l_50 = (1U && ((((safe_mod_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(((&g_33 != (((p_3 , p_3) == 0x9B8A) , (void*)0)) ^ 6), 0U)), l_49[3])) & p_6) >= l_49[3]) ^ 0x8E961CAE))) ^ g_24) && 4U))), 2)) , p_3)), 5)) , 0x3098) | g_33.f2) , (*l_36)) || l_49[3]))) ^ g_33.f2) | l_53) , 0x56) , l_53) & 0xCD);
    }
    (*l_54) = &g_17;
    (*l_60) = ((((((0 < p_5) , (safe_sub_func_int16_t_s_s((((**l_54) = ((0U == p_5) & (((g_58[0][1] , (*l_55)) >= 0x8D) , (**l_54)))) == (-5)), 3))) ^ 0x30) < g_52) >= g_24) | l_59);
    /* This is 8: a 0 or 1 is never >= g_24, which leaves 0 | l_59. On the way g_17 became 0 for a
       nonzero p_5, or its own lowest bit for p_5 equal to 0. */
    return (*l_60);
}


/* ------------------------------------------ */
/* 
 * reads : g_14 g_17
 * writes: g_14 g_17
 */
static int32_t  func_7(int8_t * p_8, int8_t * p_9, union U0  p_10, const int8_t  p_11, int32_t  p_12)
{ /* block id: 2 */
    /* The incoming p_12 is overwritten with 0, and 0 == 26 fails the first test, so g_17 is
       returned as it stands. */
    for (p_12 = 0; (p_12 == 26); ++p_12)
    { /* block id: 5 */
        for (g_14 = 0; (g_14 < (-22)); g_14--)
        { /* block id: 8 */
            int32_t *l_23 = &g_17;
            (*l_23) &= g_14;
        }
    }
    return g_17;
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
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    /* f1 is a pointer and is not hashed. The other three members are read from one storage area,
       so they check the overlap as well as the value. */
    transparent_crc(g_33.f0, "g_33.f0", print_hash_value);
    transparent_crc(g_33.f2, "g_33.f2", print_hash_value);
    transparent_crc(g_33.f3, "g_33.f3", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            /* One stored -3 is hashed four times, at different widths and signedness, so sign
               extension and byte order both count. */
            transparent_crc(g_58[i][j].f0, "g_58[i][j].f0", print_hash_value);
            transparent_crc(g_58[i][j].f1, "g_58[i][j].f1", print_hash_value);
            transparent_crc(g_58[i][j].f2, "g_58[i][j].f2", print_hash_value);
            transparent_crc(g_58[i][j].f3, "g_58[i][j].f3", print_hash_value);
        }
    }
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    /* Complements the running CRC; the order of the calls above is part of the expected value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x834FC518 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
