/* csmith seed 40, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed, input-free chain of integer and pointer operations, then reduces the resulting
   global state to one CRC. The SAFE_ lines instantiate the safe_..._func wrappers that the
   expressions call in place of raw operators. main prepares the CRC table, calls func_1 and hashes
   the globals; func_1 calls func_10 inside the argument list of func_4, then picks a branch.
   Results travel mainly through globals, often written through aliases such as g_99 and g_108, so
   a write may not name the variable it changes. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   int32_t  f0;
   /* Shares bytes with f0 and f2, so a 16-bit store here, for instance through g_99, also changes
      what those two read. */
   uint16_t  f1;
   int32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static uint32_t g_16[2] = {1U,1U};
static int8_t g_20[1][2] = {{1,1}};
/* The initialiser sets f0, which spans the whole union, so f1 and f2 start at 0 as well. */
static union U0 g_22 = {0};
static int32_t g_25 = 0;
static int32_t g_28 = 0x37FC0336;
static uint8_t g_29 = 0xB2;
static int16_t g_42 = 2;
static uint16_t g_53[4] = {0x91B1,0x91B1,0x91B1,0x91B1};
static uint16_t g_62 = 0x1904;
static int16_t g_81 = 0x3872;
static uint32_t g_82 = 1U;
static int8_t g_96 = (-8);
/* Points into the union g_22, so *g_99 and g_22.f1 are the same storage. */
static uint16_t *g_99 = &g_22.f1;
/* Starts at g_28, which is how func_4 reads back its result. func_1 can re-aim it at g_25 after
   func_4 has returned, so the target of *g_108 depends on when it is used. */
static int32_t *g_108 = &g_28;
static uint32_t g_115 = 1U;
static uint16_t g_144 = 0x36F8;
static uint8_t g_166 = 0U;
static uint32_t g_186[3][2] = {{1U,0x939D7BC2},{1U,1U},{0x939D7BC2,1U}};
static int32_t g_189 = (-1);
static uint32_t g_190 = 0x6A9ADD83;
static uint32_t g_203[2][3] = {{0xB01C2EB0,0xB393D079,0xB393D079},{0xB01C2EB0,0xB393D079,0xB393D079}};
static const uint16_t *g_207 = (void*)0;
static int32_t g_236 = 2;
static int32_t g_237 = 1;
static int32_t g_238 = 0x3BD95B1C;
static int32_t g_239 = 0x765B23B5;
static uint16_t g_240 = 0x953D;
/* 0x8EF9 is 36601, above INT16_MAX, so the stored two's complement value is 36601 - 65536 =
   -28935. */
static int16_t g_263 = 0x8EF9;
static int16_t g_265 = (-8);


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
static int32_t  func_4(int32_t  p_5, const uint32_t  p_6, uint32_t  p_7, union U0  p_8, const int32_t  p_9);
static int32_t  func_10(uint32_t  p_11, uint8_t  p_12, const uint16_t  p_13, union U0  p_14, int16_t  p_15);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_16 g_22 g_29 g_25 g_22.f2 g_20 g_22.f1 g_53 g_42 g_82 g_28 g_81 g_62 g_99 g_96 g_108 g_115 g_186 g_240 g_190 g_238 g_189 g_265 g_203 g_239
 * writes: g_29 g_16 g_42 g_25 g_22.f1 g_53 g_28 g_62 g_82 g_20 g_96 g_81 g_108 g_240 g_190 g_238 g_115 g_189 g_263 g_265 g_239
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    /* This 92 is handed to func_10 as p_12 and p_15 and to func_4 as p_9, where it becomes the
       result and also ends the g_81 loop. */
    int8_t l_17 = 0x5C;
    int8_t *l_19[3];
    int32_t l_21 = 0xD4A55F07;
    union U0 l_68 = {0};
    int32_t l_219 = 2;
    /* Lets the last store of the function swap l_19[0] from g_20[0][1] to l_17, so that the
       pointer comparison there yields 1. */
    int8_t **l_282 = &l_19[0];
    uint16_t l_283 = 0x6D16;
    int i;
    for (i = 0; i < 3; i++)
        l_19[i] = &g_20[0][1];
    /* Operands left of a comma count only for their side effects; the test itself is g_186[2][1] ^
       l_68.f0, 1 ^ 0 = 1, so the first branch runs. The calls nest inside out: func_10 returns 1,
       func_4 returns 92, and l_219 becomes 2 & 92 = 0. Reading g_20[0][1] as an argument gives the
       same value before or after func_10, which does not write it. */
    if ((((((safe_div_func_int32_t_s_s((l_219 &= func_4(func_10(g_16[0], l_17, (safe_unary_minus_func_int32_t_s(((l_21 ^= 0x78) && l_17))), g_22, l_17), g_20[0][1], g_20[0][1], l_68, l_17)), g_115)) , g_16[0]) >= l_68.f0) , g_186[2][1]) ^ l_68.f0))
    { /* block id: 128 */
        int32_t l_226 = 0xE5902A96;
        int16_t *l_227 = &g_42;
        int32_t **l_228[4][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
        int i, j;
        /* g_16[1] is 1, so the || gives 1 whatever the modulo yields; 1 differs from l_226, and
           g_42 becomes 1. The mask with 65535U leaves the 16-bit g_22.f1 as it was. The comma then
           gives &g_25 to g_108, so the final store below goes to g_25 and g_28 keeps the value
           from func_4. */
        g_108 = (((*l_227) = (((safe_mod_func_uint8_t_u_u(l_68.f0, (safe_rshift_func_uint16_t_u_u(((*g_99) &= 65535U), ((l_17 & l_21) & (safe_rshift_func_uint8_t_u_u(l_219, l_226))))))) || g_16[1]) != l_226)) , &g_25);
    }
    else
    { /* block id: 132 */
        int32_t *l_229 = &g_28;
        int32_t *l_230 = &l_21;
        int32_t *l_231 = &g_28;
        int32_t *l_232 = &l_21;
        int32_t *l_233 = &g_189;
        int32_t *l_234 = &g_28;
        int32_t *l_235[3][4] = {{(void*)0,(void*)0,&g_189,(void*)0},{(void*)0,&g_25,&g_25,(void*)0},{&g_25,(void*)0,&g_25,&g_25}};
        uint32_t l_261 = 0U;
        int i, j;
        ++g_240;
        /* The test comes before the first pass: 0 == 24 is false, so the loop does no more than
           set g_190 to 0. */
        for (g_190 = 0; (g_190 == 24); ++g_190)
        { /* block id: 136 */
            uint32_t l_246 = 1U;
            l_246 ^= (+g_62);
        }
        for (g_29 = 0; (g_29 <= 2); g_29 += 1)
        { /* block id: 141 */
            for (g_238 = 0; (g_238 <= 3); g_238 += 1)
            { /* block id: 144 */
                int i;
                /* Leaves the function on the first pass, with g_29 and g_238 both 0, so the value
                   is g_53[1]. */
                return g_53[(g_29 + 1)];
            }
            (*l_230) |= 7;
            for (g_115 = 0; (g_115 <= 3); g_115 += 1)
            { /* block id: 150 */
                int i;
                (*l_229) = ((void*)0 == &g_53[(g_29 + 1)]);
            }
            /* Counting in f2 moves f0 and f1 too: once the loop runs out at -1, f0 reads -1 and f1
               reads 65535. */
            for (l_68.f2 = 2; (l_68.f2 >= 0); l_68.f2 -= 1)
            { /* block id: 155 */
                (*l_232) = (safe_rshift_func_uint8_t_u_s((*l_233), 3));
                (*l_233) ^= (*g_108);
            }
        }
        for (g_81 = 0; (g_81 <= 2); g_81 += 1)
        { /* block id: 162 */
            uint32_t l_270 = 4294967295U;
            int32_t l_271 = 0x788BF028;
            /* g_42 is 0 inside the body and -1 after the loop runs out, so it can index the single
               row of g_20, and g_42 + 1 the second column. */
            for (g_42 = 0; (g_42 >= 0); g_42 -= 1)
            { /* block id: 165 */
                int16_t *l_262 = &g_263;
                int16_t *l_264 = &g_265;
                int i, j;
                if (g_20[g_42][(g_42 + 1)])
                    break;
                /* Reached only when g_20[0][1] is 0, so the int8_t modulo gets a zero divisor and
                   relies on its wrapper rather than on the raw operator. */
                l_21 &= (safe_add_func_uint8_t_u_u((safe_mod_func_int8_t_s_s(((safe_rshift_func_uint16_t_u_s(g_20[g_42][(g_42 + 1)], ((((*l_264) &= ((*l_262) = (safe_mod_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((((safe_mod_func_uint32_t_u_u(g_20[g_42][(g_42 + 1)], 0xB593A661)) > 4294967289U) <= ((&g_20[0][1] != &l_17) ^ 0)), l_219)), l_261)))) <= 1U) , l_68.f0))) ^ (*l_231)), g_20[g_42][(g_42 + 1)])), g_53[0]));
            }
            if ((*g_108))
                continue;
            (*l_231) = (safe_mul_func_int16_t_s_s(l_68.f1, (l_271 = (safe_div_func_int8_t_s_s((l_270 = (*l_229)), g_203[1][1])))));
            for (g_189 = 0; (g_189 <= 2); g_189 += 1)
            { /* block id: 177 */
                g_239 ^= (*g_108);
                if ((*l_229))
                    break;
                if ((*g_108))
                    continue;
            }
        }
    }
    (*g_108) = (safe_add_func_int16_t_s_s((g_186[2][0] >= l_21), (g_20[0][1] > (safe_sub_func_uint16_t_u_u((safe_lshift_func_int8_t_s_u((safe_mod_func_uint8_t_u_u((safe_mod_func_uint32_t_u_u((((*l_282) = &l_17) == &l_17), l_17)), 0xC5)), l_68.f1)), l_68.f0)))));
    /* main drops this value; what counts is the globals. In the store just above, g_186[2][0] >=
       l_21 compares as unsigned, 0x939D7BC2 against 0xD4A55F7F, giving 0, and g_20[0][1] > 1 gives
       0 as well, so g_25 ends at 0. */
    return l_283;
}


/* ------------------------------------------ */
/* 
 * reads : g_82 g_28 g_53 g_81 g_25 g_62 g_99 g_22.f1 g_96 g_108
 * writes: g_82 g_20 g_96 g_25 g_62 g_28 g_81
 */
static int32_t  func_4(int32_t  p_5, const uint32_t  p_6, uint32_t  p_7, union U0  p_8, const int32_t  p_9)
{ /* block id: 20 */
    int32_t *l_69 = &g_25;
    int32_t *l_70 = &g_28;
    int32_t *l_71 = &g_28;
    int32_t *l_72 = (void*)0;
    /* Alias through which the g_62 loop sets g_28; *g_108 in the return statement reads the same
       variable. */
    int32_t *l_73 = &g_28;
    int32_t *l_74 = (void*)0;
    int32_t *l_75 = (void*)0;
    int32_t *l_76 = (void*)0;
    int32_t *l_77 = &g_25;
    int32_t *l_78 = (void*)0;
    int32_t *l_79 = (void*)0;
    int32_t *l_80[1];
    int16_t *l_89 = &g_42;
    int16_t **l_90 = &l_89;
    int16_t *l_91[2];
    uint16_t l_92 = 1U;
    uint8_t *l_93 = &g_29;
    uint16_t **l_98 = (void*)0;
    uint16_t *l_159 = &g_62;
    union U0 l_160 = {0x167A4C18};
    int i;
    for (i = 0; i < 1; i++)
        l_80[i] = (void*)0;
    /* Both entries equal l_89, which is why the pointer inequality in the condition below is 0. */
    for (i = 0; i < 2; i++)
        l_91[i] = &g_42;
    g_82++;
    /* Shifting 0 gives 0 for any count, and l_89 equals l_91[1], so the sum is 0 + 0. That differs
       from l_92, which is 1, and the else branch is taken; it fills a local array and changes no
       global. */
    if (((safe_add_func_uint8_t_u_u((safe_lshift_func_uint8_t_u_u(0U, (p_7 < (g_28 , g_53[0])))), (((*l_90) = l_89) != l_91[1]))) == l_92))
    { /* block id: 23 */
        /* Both comma expressions yield l_93, so the inequality is 0, and that 0 goes into
           g_20[0][0] and g_96 before g_25 is masked with 0x9FE0 & p_6. */
        int8_t *l_94 = &g_20[0][0];
        int8_t *l_95 = &g_96;
        (*l_69) &= ((((*l_95) = ((*l_94) = (((p_7 || g_81) , l_93) != (g_82 , l_93)))) , 0x9FE0) & p_6);
    }
    else
    { /* block id: 27 */
        uint32_t *l_104 = &g_16[0];
        int32_t l_105 = 5;
        uint16_t *l_106 = &g_53[3];
        int32_t l_114 = 4;
        int16_t **l_202[1][2];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_202[i][j] = &l_91[0];
        }
    }
    /* -14 is stored in the uint16_t as 65522. Steps of 6 give 65528 and 65534, wrap to 4, then 10
       and 16, so there are five passes and g_62 ends at 16. Because the test is !=, the start and
       step must land exactly on 16. */
    for (g_62 = (-14); (g_62 != 16); g_62 = safe_add_func_uint16_t_u_u(g_62, 6))
    { /* block id: 106 */
        /* Each pass stores the same value: 0 < 0 is 0, 1U != 0 is 1, and 1 == 0x5D19 is 0, so g_28
           becomes p_9 | 0 = 92. */
        uint32_t l_213 = 0U;
        (*l_73) = (p_9 | ((1U != ((safe_mul_func_int16_t_s_s((+l_213), p_8.f1)) < (safe_lshift_func_int16_t_s_u((0xB11FC20C == 0x4FBD2D9B), (*g_99))))) == 0x5D19));
        if (p_8.f1)
            continue;
    }
    for (g_81 = 0; (g_81 <= 0); g_81 += 1)
    { /* block id: 112 */
        uint16_t l_216 = 65526U;
        /* Four passes leave g_96 at 4 and raise l_216 from 65526 to 65530. */
        for (g_96 = 0; (g_96 <= 3); g_96 += 1)
        { /* block id: 115 */
            int i;
            for (l_92 = 0; (l_92 <= 1); l_92 += 1)
            { /* block id: 118 */
                int i;
                l_80[g_81] = l_72;
            }
            l_216++;
        }
        /* With p_9 at 92 the loop ends here, before g_81 is stepped and before *g_108 is
           overwritten with p_6. g_81 therefore stays 0 and g_28 stays 92. */
        if (p_9)
            break;
        (*g_108) = p_6;
    }
    return (*g_108);
}


/* ------------------------------------------ */
/* 
 * reads : g_29 g_25 g_22.f2 g_20 g_22.f1 g_53 g_16 g_42
 * writes: g_29 g_16 g_42 g_25 g_22.f1 g_53 g_28 g_62
 */
static int32_t  func_10(uint32_t  p_11, uint8_t  p_12, const uint16_t  p_13, union U0  p_14, int16_t  p_15)
{ /* block id: 2 */
    int8_t l_23 = (-1);
    /* l_24 and l_26 both alias g_25, so a store through one is seen by reads through the other. */
    int32_t *l_24 = &g_25;
    int32_t *l_26 = &g_25;
    int32_t *l_27[4][2] = {{(void*)0,(void*)0},{&g_25,(void*)0},{(void*)0,&g_25},{&g_25,&g_25}};
    uint32_t *l_40 = &g_16[0];
    int16_t *l_41 = &g_42;
    int8_t l_60[1];
    int i, j;
    for (i = 0; i < 1; i++)
        l_60[i] = 0x6E;
    /* g_29 drops from 0xB2 to 0xB1. The store into g_25 that follows also sets g_16[0] to 0, since
       0U & p_14.f2 is 0, and g_42 to 0, since &l_23 is not null and g_25 is still 0 at that point.
       g_25 itself takes the last comma operand, 0xD3763964. */
    g_29--;
    (*l_24) = ((((safe_sub_func_int16_t_s_s(((*l_41) = ((safe_mul_func_uint8_t_u_u((((*l_26) , &l_23) == (((g_22.f2 , (safe_lshift_func_int8_t_s_s((((*l_40) = (safe_rshift_func_int8_t_s_s((0U & p_14.f2), 2))) , p_15), g_20[0][1]))) && (*l_26)) , (void*)0)), (*l_26))) ^ g_25)), p_14.f2)) | p_12) , 0x82FC) , 0xD3763964);
    /* -6 becomes 250 in the uint8_t, and 250 == 27 is false, so the body is skipped and g_29 stays
       at 250. */
    for (g_29 = (-6); (g_29 == 27); g_29 = safe_add_func_uint8_t_u_u(g_29, 9))
    { /* block id: 9 */
        uint16_t *l_49 = &g_22.f1;
        uint16_t *l_52 = &g_53[0];
        uint8_t *l_61[2];
        int32_t l_63 = 0x3A768FB0;
        int32_t l_64 = 0x08233887;
        int i;
        for (i = 0; i < 2; i++)
            l_61[i] = (void*)0;
        /* A uint16_t difference cannot exceed 4294967293, so p_12 and g_62 both receive 0 here.
           g_22.f1 is incremented first and its new value is ORed into g_53[0]. */
        l_64 |= (((safe_rshift_func_uint8_t_u_s((0x4203 || (((g_62 = (p_12 = ((safe_sub_func_uint16_t_u_u(((*l_52) |= (++(*l_49))), ((safe_sub_func_int32_t_s_s((*l_26), g_16[0])) & ((((~((0xF302D78B && ((!(g_28 = ((g_20[0][1] ^ (*l_26)) && l_60[0]))) <= g_20[0][0])) != 0x9421A0E5)) <= g_25) || p_14.f0) , g_16[0])))) > 4294967293U))) | 0x1A) & 0x3D1739C3)), l_63)) != g_42) > p_15);
        (*l_26) ^= (((p_12 |= p_11) && (safe_lshift_func_int16_t_s_u((l_64 , ((0x0335 ^ ((!(l_49 != (void*)0)) || p_14.f1)) <= g_29)), p_11))) ^ 0x86);
    }
    /* p_11 is not modified above, so the caller gets 1, the old g_16[0], although g_16[0] itself
       is now 0. */
    return p_11;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* The table has to exist before the first transparent_crc call. */
    crc32_gentab();
    func_1();
    /* The CRC depends on order as well as on values, so moving one of these calls changes the
       checksum just as a different global would. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_16[i], "g_16[i]", print_hash_value);
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_20[i][j], "g_20[i][j]", print_hash_value);
        }
    }
    /* Only the 16-bit view of the union is hashed. */
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_53[i], "g_53[i]", print_hash_value);
    }
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_96, "g_96", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_166, "g_166", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_186[i][j], "g_186[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_189, "g_189", print_hash_value);
    transparent_crc(g_190, "g_190", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_203[i][j], "g_203[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_236, "g_236", print_hash_value);
    transparent_crc(g_237, "g_237", print_hash_value);
    transparent_crc(g_238, "g_238", print_hash_value);
    transparent_crc(g_239, "g_239", print_hash_value);
    transparent_crc(g_240, "g_240", print_hash_value);
    transparent_crc(g_263, "g_263", print_hash_value);
    transparent_crc(g_265, "g_265", print_hash_value);
    /* The final inversion completes the CRC, which is what the expected csmith_crc at the end
       describes. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xA102C455 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
