/* csmith seed 110, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed chain of integer arithmetic over a few globals and condenses what they hold at the
   end into one CRC, whose expected value stands in the trailer comment. main calls func_1 once,
   and func_1 calls func_11 and then func_7 from inside a single nested expression. Comma operators
   drop most intermediate values, so what counts is the stores made on the way: g_38 in func_11,
   g_2 in func_7 and g_76 in func_1. crc32_gentab comes before the first transparent_crc. */
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0;
static int8_t g_27 = 2;
static int32_t g_38 = 0x5EA28C7F;
static int16_t g_51 = (-1);
static uint32_t g_53 = 0xA6A44F34;
/* The initialiser takes the addresses of g_38 and g_2, so both must be declared above it. main
   hashes no pointer, which keeps memory placement out of the CRC. */
static int32_t *g_57[2][3] = {{&g_38,&g_38,&g_38},{&g_2,&g_2,&g_2}};
static uint8_t g_76 = 0x4E;


/* --- FORWARD DECLARATIONS --- */
static const uint8_t  func_1(void);
/* Stores 1 in g_2, since a pointer equals itself, and hands p_10 back; p_8 and p_9 do not affect
   the result. */
static uint16_t  func_7(uint8_t  p_8, uint32_t  p_9, uint16_t  p_10);
static uint16_t  func_11(const int16_t  p_12, uint32_t  p_13, int16_t  p_14, const int8_t  p_15, int32_t  p_16);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_27 g_38 g_51 g_53
 * writes: g_38 g_51 g_53 g_57 g_2 g_76
 */
static const uint8_t  func_1(void)
{ /* block id: 0 */
    const uint8_t l_17 = 255U;
    int8_t *l_26[4][1];
    int32_t l_28 = 0;
    int32_t l_74 = 0xA3A415DB;
    uint8_t *l_75[3][2] = {{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76}};
    int32_t *l_77 = (void*)0;
    int32_t *l_78[3];
    uint32_t l_79 = 4294967295U;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_26[i][j] = &g_27;
    }
    for (i = 0; i < 3; i++)
        l_78[i] = &l_28;
    /* func_11 sits inside an argument of func_7, so it runs while g_2 is still 0. func_7 returns
       255, 255 + g_27 is 257, and 257 / 5595 (low half of l_74) is 0, yet the comma drops that and
       g_76 gets 0xB2. l_79 becomes 0xB2 | 0xFF = 255. */
    l_79 = ((g_76 = ((g_2 , (safe_div_func_int16_t_s_s((safe_add_func_uint16_t_u_u(func_7(g_2, (func_11(l_17, ((l_28 = (safe_add_func_uint8_t_u_u((safe_mul_func_int16_t_s_s((safe_div_func_uint8_t_u_u((g_2 ^ (safe_mod_func_int16_t_s_s((0x93D0B548 > g_2), g_2))), g_2)), l_17)), l_17))) | g_27), g_2, g_2, l_17) , 6U), l_17), g_27)), l_74))) , 0xB2)) | l_17);
    return g_27;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes: g_2
 */
static uint16_t  func_7(uint8_t  p_8, uint32_t  p_9, uint16_t  p_10)
{ /* block id: 38 */
    int32_t *l_73 = &g_2;
    (*l_73) = (l_73 == l_73);
    return p_10;
}


/* ------------------------------------------ */
/* 
 * reads : g_27 g_38 g_2 g_51 g_53
 * writes: g_38 g_51 g_53 g_57
 */
static uint16_t  func_11(const int16_t  p_12, uint32_t  p_13, int16_t  p_14, const int8_t  p_15, int32_t  p_16)
{ /* block id: 2 */
    const uint16_t l_35 = 0xEA2C;
    int32_t *l_55[3];
    const int32_t *l_67 = &g_38;
    int i;
    for (i = 0; i < 3; i++)
        l_55[i] = (void*)0;
    for (p_16 = 0; (p_16 <= 18); p_16++)
    { /* block id: 5 */
        int32_t *l_36 = (void*)0;
        int32_t *l_37[4];
        uint16_t l_63 = 0x0698;
        int i;
        for (i = 0; i < 4; i++)
            l_37[i] = &g_38;
        /* The int8_t parameter narrows 0xEA2C to 0x2C, so 2 - 44 = -42, and masking with
           0xFFFFFFD6 turns 0x5EA28C7F into 0x5EA28C56. */
        g_38 &= (safe_sub_func_int8_t_s_s(g_27, ((safe_rshift_func_uint8_t_u_u((&p_15 != &g_27), 0)) , l_35)));
        /* l_36 is null, so the sum is just g_2: 0 selects the else branch, while 1 would give 1 <<
           5 = 32 and select this one. */
        if ((safe_lshift_func_uint8_t_u_s((safe_add_func_uint8_t_u_u((safe_lshift_func_int16_t_s_s((l_36 == &g_38), 2)), g_2)), 5)))
        { /* block id: 7 */
            int8_t *l_47[1];
            uint32_t l_49 = 1U;
            int32_t **l_54 = &l_37[1];
            int32_t *l_56 = &g_38;
            int i;
            for (i = 0; i < 1; i++)
                l_47[i] = &g_27;
            for (g_38 = 3; (g_38 >= 0); g_38 -= 1)
            { /* block id: 10 */
                int32_t l_50[1][4] = {{0xE82A74DB,0xE82A74DB,0xE82A74DB,0xE82A74DB}};
                int32_t l_52 = 2;
                int i, j;
                g_53 |= (l_52 ^= (safe_mul_func_int8_t_s_s((l_47[0] != (void*)0), (+(((g_51 &= (l_50[0][2] = l_49)) != (p_15 & l_35)) & p_14)))));
                if (g_2)
                    continue;
            }
            g_57[1][1] = (l_56 = (p_13 , (l_55[0] = ((*l_54) = &g_38))));
        }
        else
        { /* block id: 21 */
            const uint8_t l_62 = 250U;
            int16_t l_64 = 0xDD18;
            int32_t l_70 = (-3);
            /* 3553 * 250 = 888250 wraps to 36282 in 16 bits; adding 0x0698 gives 0x9452, and
               0xDD18 & 0x9452 = 0x9410 is nonzero. */
            if ((l_64 &= (safe_add_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(0x0DE1, l_62)), l_63))))
            { /* block id: 23 */
                const int32_t *l_65 = &g_38;
                const int32_t **l_66[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_66[i] = &l_65;
                /* l_62 is 250, so this break ends the p_16 loop in its first pass and g_57 keeps
                   its initial pointers. */
                if (l_62)
                    break;
                l_67 = l_65;
            }
            else
            { /* block id: 26 */
                const int32_t *l_68 = (void*)0;
                const int32_t **l_69 = &l_67;
                (*l_69) = l_68;
            }
            l_70 &= p_12;
            for (l_64 = 3; (l_64 < 7); l_64++)
            { /* block id: 32 */
                g_57[1][1] = &l_70;
            }
        }
    }
    return p_13;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    /* The XOR is the closing inversion of a CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xD9FA975A */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
