/* csmith seed 3146, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed chain of integer, struct and pointer operations on file-level variables, then
   hashes the final values so that the result can be compared with one expected checksum. The macro
   lines come first because the functions call the safe_ helpers with matching names. main calls
   func_1, which passes g_4 by address to func_13 and then to func_7, so both calls work on the
   same variable and their order matters. Most results travel through globals and pointers to them,
   not through return values. With the initial values given here, the run ends with g_4 at 0 and
   g_85 at 1. */
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* The fields differ in width, so the compiler may insert padding. main hashes field by field,
      which keeps padding bytes out of the checksum. */
   uint16_t  f0;
   int32_t  f1;
   uint8_t  f2;
};

/* The nested S0 is held by value, so assigning one S1 to another copies f3 as well and leaves
   nothing shared. */
struct S1 {
   uint16_t  f0;
   uint8_t  f1;
   int16_t  f2;
   struct S0  f3;
   uint32_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static uint32_t g_2[1] = {0x7E17F759};
static int32_t g_4 = (-7);
static int32_t g_24 = 0x1E707165;
static uint16_t g_28[2][3] = {{0xC167,0xC167,0xC167},{0xC167,0xC167,0xC167}};
/* 0x99 is 153, too large for int8_t, and is stored as -103. */
static int8_t g_42 = 0x99;
static struct S0 g_45 = {0xD710,-7,0xEB};
static const struct S1 g_56 = {0x5C87,1U,0,{0x7144,0,0U},0U};
static struct S1 g_58[1][1] = {{{0x0121,0x6D,0x3F18,{0x3D47,-6,1U},1U}}};
static int8_t *g_61 = &g_42;
static int32_t g_69[4] = {(-1),(-1),(-1),(-1)};
static uint8_t g_70 = 0x0C;
static int32_t g_85 = 4;
/* Nothing here redirects g_84, so *g_84 and g_85 are the same object throughout. A write through
   p_9 in func_7 therefore shows up in g_85. */
static int32_t *g_84 = &g_85;


/* --- FORWARD DECLARATIONS --- */
static uint8_t  func_1(void);
/* Stores *g_84 back through p_9 and compares it with 0x237E92B0. As p_9 is g_84 here, g_85 keeps
   its 4, the comparison gives 0, and the &= clears *p_10, which is g_4. The long middle expression
   feeds comma operators that discard its value. */
static uint32_t  func_7(const int8_t  p_8, int32_t * p_9, int32_t * p_10);
/* Takes p_14 by value, so using p_14.f0 as the loop counter does not alter the caller's struct.
   The useful output is the side effects on g_2, g_4, g_28, g_42 and g_70; the return value is p_15
   unchanged. */
static uint16_t  func_13(struct S0  p_14, uint8_t  p_15, int32_t * p_16);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_4 g_28 g_24 g_56 g_58.f2 g_58 g_70 g_45.f1 g_84 g_85 g_69
 * writes: g_4 g_28 g_2 g_42 g_61 g_24 g_58 g_70 g_85
 */
static uint8_t  func_1(void)
{ /* block id: 0 */
    /* l_3 aliases g_4, so the |= below updates the global. It leaves -7 in place: 0xFFFFFFF9 |
       0x7E17F759 is 0xFFFFFFF9. */
    int32_t *l_3 = &g_4;
    /* The middle element goes to func_13, and its f1 is also the int8_t divisor in func_1. Its low
       byte 0x49 makes that divisor 73. */
    struct S0 l_17[1][3] = {{{1U,0xA6C9CD49,0xCF},{1U,0xA6C9CD49,0xCF},{1U,0xA6C9CD49,0xCF}}};
    int8_t *l_79 = (void*)0;
    int8_t *l_80[4][3] = {{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}};
    int8_t *l_81[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
    int8_t *l_82 = (void*)0;
    /* The store through l_83 happens after func_13 returns, so it replaces the value func_13 left
       in g_42. func_7 then receives the new value as p_8. */
    int8_t *l_83 = &g_42;
    /* Masks the result of func_7: 0x1B0934BF & 0x4A66 is 0x26, or 38, and 38 >> 5 is 1. g_69[1] is
       -1, so the && yields 1. That is stored in g_85 after func_7 has made its own write there. */
    uint16_t l_99 = 0x4A66;
    int i, j;
    (*l_3) |= g_2[0];
    (*g_84) = ((safe_rshift_func_uint16_t_u_u((func_7(((*l_83) = (safe_mod_func_int8_t_s_s((func_13(l_17[0][1], g_4, &g_4) & (safe_lshift_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((g_45.f1 != g_56.f4), g_56.f4)), 65535U)), 6))), l_17[0][1].f1))), g_84, l_3) & l_99), 5)) && g_69[1]);
    /* func_7 has cleared g_4 by now, so this returns 0. */
    return (*l_3);
}


/* ------------------------------------------ */
/* 
 * reads : g_84 g_85 g_4
 * writes: g_85 g_4
 */
static uint32_t  func_7(const int8_t  p_8, int32_t * p_9, int32_t * p_10)
{ /* block id: 41 */
    uint16_t l_89 = 0xB10B;
    int32_t l_98 = 0x1B0934BF;
    (*p_10) &= (0x237E92B0 == ((*p_9) = ((p_8 ^ p_8) , (((!((safe_sub_func_int8_t_s_s(l_89, (safe_add_func_int32_t_s_s((safe_lshift_func_int16_t_s_u((safe_div_func_int16_t_s_s((safe_div_func_uint32_t_u_u(0x69A62DAC, (*g_84))), 0xF5D6)), 14)), l_98)))) || 0x1F7C)) == p_8) , (*g_84)))));
    return l_98;
}


/* ------------------------------------------ */
/* 
 * reads : g_4 g_28 g_24 g_56 g_58.f2 g_2 g_58 g_70
 * writes: g_4 g_28 g_2 g_42 g_61 g_24 g_58 g_70
 */
static uint16_t  func_13(struct S0  p_14, uint8_t  p_15, int32_t * p_16)
{ /* block id: 2 */
    /* A nonzero constant, so the if (l_20) test picks its first arm on every pass. */
    const int16_t l_20 = (-9);
    int32_t l_25 = 1;
    int32_t l_26 = 0xE7359842;
    int32_t l_27 = 0x78E10A3B;
    int32_t *l_67 = &g_4;
    int32_t *l_68[4] = {&g_24,&g_24,&g_24,&g_24};
    int i;
    /* Makes 33 passes. Each one resets g_4 to 0 and ends with it at 1, so the state after the last
       pass matches that after the first. */
    for (p_14.f0 = 0; (p_14.f0 < 33); ++p_14.f0)
    { /* block id: 5 */
        struct S0 *l_44 = &g_45;
        int32_t l_52 = 0x05E2623E;
        struct S1 l_59 = {0xB9CA,255U,0xF5B7,{0xC141,-2,249U},0x5D6221F4};
        if (l_20)
        { /* block id: 6 */
            int32_t *l_34 = &g_24;
            /* The start value 0 fails the == -8 test, so the effect is to set g_4 to 0. The break
               test that follows is then false. */
            for (g_4 = 0; (g_4 == (-8)); --g_4)
            { /* block id: 9 */
                int32_t *l_23[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_23[i] = &g_24;
                g_28[0][1]--;
            }
            if (g_4)
                break;
            /* The statement below stores g_4, now 0, in g_2[0]. It also sets g_42 from 0x8D + 0x3B
               = 0xC8, which is -56 as int8_t. The divisor *p_16 is 0 at that point, where a plain
               division would be undefined, hence the safe_ helper. */
            for (l_26 = 13; (l_26 <= 18); ++l_26)
            { /* block id: 15 */
                int32_t **l_33 = (void*)0;
                uint32_t *l_40 = &g_2[0];
                int8_t *l_41 = &g_42;
                uint16_t *l_43 = &g_28[0][1];
                struct S0 *l_46 = &g_45;
                /* From here *l_34 reads the same variable as *p_16. It is still 0, which makes the
                   dividend in the next statement 0. */
                l_34 = &g_4;
                (*p_16) = (p_16 == (((*l_43) = (safe_div_func_uint32_t_u_u((p_14 , ((((*l_41) = (safe_add_func_uint8_t_u_u(0x8D, (((!(((0xAA < (((*l_40) = g_4) == g_28[1][0])) == 0xA332) && (*p_16))) < g_28[1][2]) , l_27)))) && p_14.f0) && (*l_34))), (*p_16)))) , &g_4));
                l_46 = l_44;
                /* p_16 equals &g_4, so the comparison above stored 1 and the loop ends after its
                   first pass. */
                if ((*p_16))
                    break;
            }
        }
        else
        { /* block id: 24 */
            uint32_t l_53 = 4294967295U;
            struct S1 *l_66 = &g_58[0][0];
            for (g_4 = 11; (g_4 < (-6)); --g_4)
            { /* block id: 27 */
                int32_t *l_49 = &l_26;
                int32_t *l_50 = &l_27;
                int32_t *l_51 = &g_24;
                struct S1 *l_57[3][3];
                int8_t **l_60[4];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_57[i][j] = &g_58[0][0];
                }
                for (i = 0; i < 4; i++)
                    l_60[i] = (void*)0;
                if (g_24)
                    break;
                --l_53;
                l_59 = g_56;
                (*l_49) ^= ((*l_51) &= ((*l_50) < ((g_61 = &g_42) == ((safe_rshift_func_int16_t_s_u((-1), (safe_mul_func_uint16_t_u_u((g_58[0][0].f2 & g_2[0]), 0)))) , (void*)0))));
            }
            (*l_66) = g_58[0][0];
        }
    }
    /* Sits outside the loop, so g_70 drops once, from 12 to 11. */
    g_70--;
    return p_15;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* The table has to exist before the first transparent_crc call uses it. */
    crc32_gentab();
    func_1();
    /* A CRC depends on the order of its input, so moving, adding or dropping one of these calls
       changes the checksum even when the values stay the same. The pointers g_61 and g_84 are left
       out, since addresses vary between builds. */
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
    }
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_28[i][j], "g_28[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_45.f0, "g_45.f0", print_hash_value);
    transparent_crc(g_45.f1, "g_45.f1", print_hash_value);
    transparent_crc(g_45.f2, "g_45.f2", print_hash_value);
    transparent_crc(g_56.f0, "g_56.f0", print_hash_value);
    transparent_crc(g_56.f1, "g_56.f1", print_hash_value);
    transparent_crc(g_56.f2, "g_56.f2", print_hash_value);
    transparent_crc(g_56.f3.f0, "g_56.f3.f0", print_hash_value);
    transparent_crc(g_56.f3.f1, "g_56.f3.f1", print_hash_value);
    transparent_crc(g_56.f3.f2, "g_56.f3.f2", print_hash_value);
    transparent_crc(g_56.f4, "g_56.f4", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_58[i][j].f0, "g_58[i][j].f0", print_hash_value);
            transparent_crc(g_58[i][j].f1, "g_58[i][j].f1", print_hash_value);
            transparent_crc(g_58[i][j].f2, "g_58[i][j].f2", print_hash_value);
            transparent_crc(g_58[i][j].f3.f0, "g_58[i][j].f3.f0", print_hash_value);
            transparent_crc(g_58[i][j].f3.f1, "g_58[i][j].f3.f1", print_hash_value);
            transparent_crc(g_58[i][j].f3.f2, "g_58[i][j].f3.f2", print_hash_value);
            transparent_crc(g_58[i][j].f4, "g_58[i][j].f4", print_hash_value);
        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_69[i], "g_69[i]", print_hash_value);
    }
    transparent_crc(g_70, "g_70", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    /* The XOR with all ones is the usual final inversion of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x0568E2BF */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
