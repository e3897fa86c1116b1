/* csmith seed 3042, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs one generated test of integer arithmetic and pointer aliasing, then reduces the global
   state to a checksum. The macro calls at the top supply the safe_*_func_* helpers that the
   functions use in place of plain operators. main calls func_1, which changes globals through
   local pointers, and afterwards feeds the non-pointer globals to the CRC in a fixed order. func_9
   calls func_16 for its side effects on the shared globals, then returns the low byte of
   g_28[2][0], which func_16 updates. Addresses stay out of the checksum, so it does not hinge on
   where objects are placed. */
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* A const member makes the whole struct unassignable, so objects get their values from an
      initializer and f1 to f4 can then only be changed one at a time. */
   const uint8_t  f0;
   uint16_t  f1;
   uint32_t  f2;
   uint8_t  f3;
   int8_t  f4;
};

/* Both members have the same struct type and share storage, so a store through f1 is seen when f0
   is read. main relies on this when it hashes g_33 through f0. */
union U1 {
   const struct S0  f0;
   struct S0  f1;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0x8D32FFAB;
/* The literal lies above INT32_MAX and is stored as -91164793 in two's complement. Row 2 is the
   one func_16 ORs into and func_9 returns. */
static int32_t g_28[3][1] = {{0xFA90EF87},{0xFA90EF87},{0xFA90EF87}};
static union U1 g_33 = {{2U,65530U,0U,1U,6}};
static union U1 *g_32 = &g_33;
/* Element [1][0] is the only one the functions write; the others keep these values until they are
   hashed. */
static int32_t g_42[4][2] = {{0x49B8AE05,(-1)},{0x49B8AE05,(-1)},{0x49B8AE05,(-1)},{0x49B8AE05,(-1)}};
static const int32_t g_46 = 4;
static const int32_t g_48 = 0x5B818E96;
/* func_16 dereferences this pointer, so it must not be null there. While it points at g_48, the
   tests on *g_47 are true. */
static const int32_t *g_47 = &g_48;
static uint32_t g_93 = 0x7737D685;
/* 0xCF32 does not fit int16_t as a positive number and is held as -12494. */
static int16_t g_153[1][4] = {{0xCF32,0xCF32,0xCF32,0xCF32}};
static uint8_t g_182 = 0U;
static struct S0 g_193[4] = {{0xC9,65535U,0U,0x95,5},{0xC9,65535U,0U,0x95,5},{0xC9,65535U,0U,0x95,5},{0xC9,65535U,0U,0x95,5}};
static struct S0 *g_192 = &g_193[3];
/* Aliases a field of the same element that g_192 points to, so **g_209 in func_1 reads
   g_193[3].f1, which is 65535. */
static uint16_t *g_210 = &g_193[3].f1;
static uint16_t **g_209 = &g_210;
static uint16_t ** const *g_208 = &g_209;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Stores into g_42[1][0], runs at most one full pass of its loop because g_48 is nonzero, and
   narrows an int32_t to uint8_t on return. */
static uint8_t  func_9(uint8_t  p_10, int8_t  p_11, uint32_t  p_12);
/* The normal path returns the low byte of p_17; the early returns inside the loops give g_28[2][0]
   or p_20 instead. The loop counters are parameters, so the incoming p_18, p_19 and p_20 are
   overwritten. */
static const uint8_t  func_16(uint32_t  p_17, uint32_t  p_18, int32_t  p_19, int16_t  p_20);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_192 g_193 g_208 g_209 g_210 g_42 g_47 g_48
 * writes: g_2 g_193.f2 g_193.f3 g_33.f1.f3 g_42
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    int16_t l_5 = 0xFA2F;
    int32_t l_150 = 0x782160F6;
    uint32_t l_151 = 0xF1BBE70E;
    int8_t l_154 = 0x38;
    int32_t l_156 = (-1);
    uint32_t l_176 = 0x5645AB6F;
    /* l_150 is first read as a divisor, narrowed to 0xF6 (246): 1 / 246 is 0, and g_193[3].f4 ^ 0
       stores 5 here. The || that follows then sees the new value. */
    int32_t *l_188 = &l_150;
    const uint16_t **l_190 = (void*)0;
    const uint16_t ***l_189 = &l_190;
    /* Holds the same address as g_208, so g_208 != l_211 is 0 and the innermost division is 0 /
       65535 = 0. That 0 is stored in g_193[3].f2 through l_212. */
    uint16_t *** const l_211 = &g_209;
    uint32_t *l_212 = &g_193[3].f2;
    uint8_t l_213 = 255U;
    /* Receives (1 != l_213), which is 1 because l_213 is 255. The same 1 is the shift count for
       6U, giving 12. */
    uint8_t *l_214 = &g_193[3].f3;
    /* Becomes 65534 as a uint16_t operand, so 12 - 65534 wraps to 14, the value stored in
       g_33.f1.f3 through l_216. The comma operator then drops it and goes on with 0xEE256FD1. */
    int32_t l_215 = (-2);
    uint8_t *l_216 = &g_33.f1.f3;
    int32_t *l_217 = &g_2;
    /* The start value 6 fails the test g_2 == 1, so the body runs zero times and the loop's effect
       is to set g_2 to 6. */
    for (g_2 = 6; (g_2 == 1); g_2 = safe_sub_func_uint8_t_u_u(g_2, 9))
    { /* block id: 3 */
        uint32_t l_6 = 0x6D058A83;
        int32_t l_13 = 0x58905B8B;
        uint16_t l_168[1][1];
        uint32_t l_183 = 0xEAB87D12;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_168[i][j] = 5U;
        }
        l_5 ^= 5;
        if (l_6)
            break;
    }
    (*l_217) = ((g_42[1][0] = (safe_sub_func_int32_t_s_s(((*g_192) , ((+((*l_216) = (safe_sub_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u(6U, ((*l_214) = ((((*l_188) = (g_193[3].f4 ^ (safe_div_func_uint8_t_u_u(((safe_lshift_func_int8_t_s_u(((((*l_212) = (safe_div_func_uint16_t_u_u((g_208 != l_211), (**g_209)))) == 0x437F609D) & (*l_188)), g_42[3][0])) <= 0x1515BE2F), (*l_188))))) || (*l_188)) != l_213)))), l_215)))) , 0xEE256FD1)), (*g_47)))) != (-10));
    /* g_42[1][0] has just received 0xEE256FD1 - 0x5B818E96 = 0x92A3E13B, negative but within
       int32_t. It differs from -10, so g_2 and the return value are 1. */
    return (*l_217);
}


/* ------------------------------------------ */
/* 
 * reads : g_2 g_28 g_32 g_42 g_47 g_48 g_33.f1.f2 g_46 g_93 g_33.f0.f1
 * writes: g_28 g_33.f1.f2 g_42 g_47 g_33.f1.f1 g_93
 */
static uint8_t  func_9(uint8_t  p_10, int8_t  p_11, uint32_t  p_12)
{ /* block id: 6 */
    /* The first entry narrows to int8_t as 0xD6, which is -42; subtracting g_46 (4) puts -46 in
       g_42[1][0]. The comma before it discards the result of func_16 but keeps its side effects. */
    int16_t l_84[3][2] = {{0x01D6,0x01D6},{0x01D6,0x01D6},{0x01D6,0x01D6}};
    int32_t *l_85 = &g_42[1][0];
    int32_t l_95 = 1;
    int32_t l_101 = 3;
    int32_t l_102 = 1;
    int8_t l_133 = (-8);
    int i, j;
    (*l_85) = (safe_sub_func_int8_t_s_s((func_16(p_10, p_12, (safe_rshift_func_int16_t_s_u((p_12 == p_10), g_2)), g_2) , l_84[0][0]), g_46));
    /* Steps of 4 from -29 land exactly on 7 after nine additions, which the != test depends on.
       The break on g_48 ends the loop in the first pass. */
    for (p_11 = (-29); (p_11 != 7); p_11 = safe_add_func_int8_t_s_s(p_11, 4))
    { /* block id: 76 */
        uint32_t * const l_92 = &g_93;
        int32_t l_94 = 1;
        uint8_t l_103[3][2] = {{255U,255U},{255U,255U},{255U,255U}};
        int i, j;
        /* With the initial g_93, both operands of the addition are 1, so g_93 becomes 2. 2 mod 1
           is 0, and 0 ^ p_12 stores p_12 in g_42[1][0], so a nonzero p_12 selects the first arm. */
        if (((*l_85) = ((safe_mod_func_uint32_t_u_u(((*l_92) = (safe_add_func_int32_t_s_s(((void*)0 != l_92), ((g_42[2][1] != 0xC6) != ((*l_85) | g_93))))), l_94)) ^ p_12)))
        { /* block id: 79 */
            int32_t *l_96 = &l_95;
            int32_t *l_97 = &l_94;
            int32_t *l_98 = &g_42[1][0];
            int32_t *l_99 = &l_94;
            int32_t *l_100[3][1];
            uint32_t l_121 = 4294967287U;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_100[i][j] = &l_94;
            }
            (*l_85) = 0;
            /* l_94 is 1 here, so both l_95 and g_42[1][0] end up as 1, replacing the zero stored
               just before. */
            l_95 = ((*l_85) = l_94);
            --l_103[1][1];
            if (g_2)
            { /* block id: 84 */
                uint16_t l_106 = 0U;
                ++l_106;
            }
            else
            { /* block id: 86 */
                uint32_t l_111[2][4] = {{4294967293U,4294967293U,4294967293U,4294967293U},{4294967293U,4294967293U,4294967293U,4294967293U}};
                int i, j;
                (*l_96) = (safe_add_func_uint8_t_u_u((l_111[0][1] ^ g_2), ((safe_add_func_int32_t_s_s((safe_add_func_uint32_t_u_u(((*l_92)--), (((safe_sub_func_int8_t_s_s(l_103[2][0], (!(*l_85)))) < (((l_121 != 0xF9) , g_42[1][0]) <= l_111[1][0])) || 1U))), p_10)) != 0x6E9B)));
                /* Leaves the function from inside the loop, after g_93 has been decremented as
                   part of the sum above. */
                return g_42[1][0];
            }
        }
        else
        { /* block id: 91 */
            int32_t *l_122 = (void*)0;
            int32_t *l_123 = &g_28[2][0];
            int32_t *l_124 = &l_95;
            int32_t *l_125 = &l_94;
            int32_t *l_126 = &g_28[0][0];
            int32_t *l_127 = &l_101;
            int32_t *l_128 = (void*)0;
            int32_t *l_129 = &g_42[1][0];
            int32_t *l_130 = &g_28[2][0];
            int32_t *l_131 = (void*)0;
            int32_t *l_132 = (void*)0;
            int32_t *l_134 = (void*)0;
            int32_t *l_135 = (void*)0;
            int32_t *l_136 = &g_42[1][0];
            uint32_t l_137 = 0x17C72CAA;
            l_137--;
        }
        if (g_48)
            break;
        if (g_33.f0.f1)
            continue;
        if (g_93)
            continue;
    }
    /* Conversion to uint8_t keeps the low byte: if func_16 left -1 in this element, the caller
       gets 255. */
    return g_28[2][0];
}


/* ------------------------------------------ */
/* 
 * reads : g_28 g_32 g_2 g_42 g_47 g_48 g_33.f1.f2
 * writes: g_28 g_33.f1.f2 g_42 g_47 g_33.f1.f1
 */
static const uint8_t  func_16(uint32_t  p_17, uint32_t  p_18, int32_t  p_19, int16_t  p_20)
{ /* block id: 7 */
    /* Its single element is set to 4294967291 (0xFFFFFFFB). Being nonzero, it decides several
       branches below. */
    uint32_t l_23[1];
    int32_t *l_25 = &g_2;
    int32_t l_63 = (-1);
    int32_t l_65 = (-1);
    int32_t l_68 = 0x4DDB7621;
    int i;
    for (i = 0; i < 1; i++)
        l_23[i] = 4294967291U;
    /* p_18 is unsigned, so the test holds only for 0. There is one pass, and l_23[p_18] stays
       within its single element. */
    for (p_18 = 0; (p_18 <= 0); p_18 += 1)
    { /* block id: 10 */
        uint16_t l_29 = 0x7CF8;
        union U1 *l_35 = (void*)0;
        int32_t l_59 = (-6);
        int32_t l_60 = 1;
        int32_t l_61 = 0xC71B5959;
        int32_t l_62 = 1;
        int32_t l_64 = 0x365AED0E;
        int32_t l_66 = (-6);
        int32_t l_69 = 7;
        uint16_t l_73 = 0x7579;
        for (p_19 = 0; (p_19 <= 0); p_19 += 1)
        { /* block id: 13 */
            uint32_t l_24 = 2U;
            int i;
            l_24 &= l_23[p_19];
        }
        for (p_19 = 0; (p_19 <= 0); p_19 += 1)
        { /* block id: 18 */
            int32_t **l_26[2];
            int i;
            for (i = 0; i < 2; i++)
                l_26[i] = &l_25;
            l_25 = l_25;
        }
        for (p_19 = 0; (p_19 <= 0); p_19 += 1)
        { /* block id: 23 */
            int32_t *l_27 = &g_28[2][0];
            union U1 *l_36 = &g_33;
            const int32_t *l_49 = &g_42[1][0];
            int i;
            /* ORing in 0xFFFFFFFB leaves a nonzero result whatever the element held before. From
               the initial 0xFA90EF87, which has bit 2 set, it becomes -1. */
            if (((*l_27) |= l_23[p_19]))
            { /* block id: 25 */
                union U1 **l_34[3][2];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_34[i][j] = &g_32;
                }
                /* Leaves only the p_19 loop; control goes on to the p_20 loop with g_28[2][0]
                   already updated. */
                if ((*l_27))
                    break;
                ++l_29;
                l_35 = g_32;
                l_35 = l_36;
            }
            else
            { /* block id: 30 */
                uint32_t *l_37 = &g_33.f1.f2;
                union U1 **l_39 = &l_35;
                union U1 ***l_38 = &l_39;
                int32_t l_40 = 0;
                int32_t *l_41 = &g_42[1][0];
                int8_t l_43 = 0xDB;
                const int32_t *l_45[4][1] = {{&g_46},{&g_46},{&g_46},{&g_46}};
                const int32_t **l_44[1][4] = {{(void*)0,(void*)0,(void*)0,(void*)0}};
                int i, j;
                (*l_41) ^= ((((((*l_37) = (*l_27)) || p_20) > (&g_32 != ((*l_38) = &g_32))) , l_40) == g_2);
                /* Nulls the global pointer as well as l_49, so neither may be dereferenced
                   afterwards; the return below follows before any such read. */
                l_49 = (g_47 = ((l_43 & g_42[3][1]) , (void*)0));
                (*l_41) = p_18;
                return g_28[2][0];
            }
            /* The counter is a global field set to 0, so the first pass runs and returns p_20
               narrowed to uint8_t. */
            for (g_33.f1.f1 = 0; (g_33.f1.f1 <= 0); g_33.f1.f1 += 1)
            { /* block id: 41 */
                int32_t l_50[1];
                int i, j;
                for (i = 0; i < 1; i++)
                    l_50[i] = 0x3D0097E4;
                l_50[0] ^= l_29;
                return p_20;
            }
            if ((*g_47))
                continue;
            (*l_27) = ((-1) >= ((safe_mod_func_int8_t_s_s(((safe_rshift_func_int16_t_s_u(((((g_33.f1.f1 = (*l_25)) >= (p_17 , ((p_19 & 0xE5) , 0xE871))) | (*l_49)) >= (*l_49)), p_17)) > 0x1BF3), 0xEB)) == l_29));
        }
        /* Counts down past zero, which works because p_20 is signed: after the pass with 0 it
           becomes -1 and the loop ends. */
        for (p_20 = 0; (p_20 >= 0); p_20 -= 1)
        { /* block id: 51 */
            int32_t l_57 = 0;
            int32_t l_67 = 5;
            int32_t l_70 = 0x1EF3A5E7;
            int32_t l_71 = 0x90833C0C;
            int32_t l_72 = 0x41CECC2F;
            int32_t **l_83 = &l_25;
            int i;
            /* Doubling g_48 (1535217302) would exceed INT32_MAX, so the sum goes through the
               checked helper. l_57 is assigned on the way, and the comma discards l_23[p_18]. */
            if ((l_23[p_18] , ((safe_add_func_int32_t_s_s((l_57 = (*g_47)), (*g_47))) | p_18)))
            { /* block id: 53 */
                int32_t *l_58[1][1];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_58[i][j] = &g_28[2][0];
                }
                ++l_73;
            }
            else
            { /* block id: 55 */
                uint8_t l_76[1][3];
                /* Holds the address of l_25, so the stores below retarget l_25 itself. The second
                   one wins, and the sum lands in g_42[1][0]: with the initial g_42[0][0] it is
                   0x49B8AE05 + 1 = 0x49B8AE06. */
                int32_t **l_79 = &l_25;
                struct S0 l_82 = {255U,0x86A5,0x839CC85B,3U,1};
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_76[i][j] = 0xEC;
                }
                --l_76[0][1];
                (*l_79) = &l_70;
                (*l_79) = &g_42[1][0];
                (**l_79) = (safe_add_func_uint32_t_u_u(g_42[0][0], ((l_82 , &g_32) == &g_32)));
            }
            (*l_83) = &g_28[2][0];
            if ((*g_47))
                continue;
            /* The global field doubles as counter, so entering the loop clears it; l_23[0] is
               nonzero and the first test breaks out at once. */
            for (g_33.f1.f2 = 0; (g_33.f1.f2 <= 0); g_33.f1.f2 += 1)
            { /* block id: 65 */
                int i, j;
                if (l_23[p_20])
                    break;
                if (p_17)
                    continue;
                if ((*g_47))
                    break;
            }
        }
    }
    return p_17;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* The lookup table must exist before the first transparent_crc call. */
    crc32_gentab();
    func_1();
    /* A CRC depends on the order of its input, so adding, dropping or moving any of these calls
       changes the final value and the expected one at the end of the file must follow. */
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_28[i][j], "g_28[i][j]", print_hash_value);
        }
    }
    /* Read through f0, though func_1 writes through f1; g_33.f0.f3 is 14 at this point. */
    transparent_crc(g_33.f0.f0, "g_33.f0.f0", print_hash_value);
    transparent_crc(g_33.f0.f1, "g_33.f0.f1", print_hash_value);
    transparent_crc(g_33.f0.f2, "g_33.f0.f2", print_hash_value);
    transparent_crc(g_33.f0.f3, "g_33.f0.f3", print_hash_value);
    transparent_crc(g_33.f0.f4, "g_33.f0.f4", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_42[i][j], "g_42[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_153[i][j], "g_153[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_182, "g_182", print_hash_value);
    /* Only element 3 is changed by func_1: f2 is 0 again and f3 has gone from 0x95 to 1. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_193[i].f0, "g_193[i].f0", print_hash_value);
        transparent_crc(g_193[i].f1, "g_193[i].f1", print_hash_value);
        transparent_crc(g_193[i].f2, "g_193[i].f2", print_hash_value);
        transparent_crc(g_193[i].f3, "g_193[i].f3", print_hash_value);
        transparent_crc(g_193[i].f4, "g_193[i].f4", print_hash_value);
    }
    /* The final inversion completes the CRC, and the result is what the expect line below is
       compared with. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x37DBA4D7 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
