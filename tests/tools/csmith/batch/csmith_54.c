/* csmith seed 54, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Computes a few nested integer expressions in which signed bytes are widened, compared and
   masked, then hashes the globals into a CRC. func_1 calls func_3, which calls func_19, and each
   passes back a value that the caller folds into a global with &=. Along the way g_15, g_29 and
   g_27 change. main builds the CRC table first and hashes after func_1 returns. */
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* As the first member, f0 is the one that g_82's brace initialiser sets; 0x8891 is stored as a
      negative int16_t. */
   int16_t  f0;
   int8_t * f1;
   int32_t  f2;
   uint8_t  f3;
   int8_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static int8_t g_2 = 0xD3;
static uint16_t g_15 = 0xA22D;
static uint16_t g_26[2][4] = {{65535U,65535U,65535U,65535U},{65535U,65535U,65535U,65535U}};
static int32_t g_27 = 9;
static int32_t g_29 = (-9);
static uint16_t g_42 = 1U;
static int8_t g_49 = 0x0C;
static uint32_t g_51 = 0U;
static int8_t g_54[3][3] = {{0xD2,0xD2,0xD2},{0xD2,0xD2,0xD2},{0xD2,0xD2,0xD2}};
static const int8_t g_64 = (-6);
static uint8_t g_65[2][3] = {{255U,255U,255U},{255U,255U,255U}};
static uint32_t g_66 = 0x172882C6;
static union U0 g_82 = {0x8891};
static union U0 *g_81 = &g_82;
static union U0 **g_80 = &g_81;
static uint32_t g_140 = 3U;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* The return value is p_5 unchanged; the real work is the update of g_15 and g_29. */
static int16_t  func_3(uint32_t  p_4, int8_t  p_5, uint16_t  p_6);
static uint16_t  func_19(const uint16_t * p_20, uint16_t * p_21, int8_t * p_22, int8_t * const  p_23, uint16_t * p_24);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_15 g_29 g_27 g_65
 * writes: g_15 g_29 g_27
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    uint8_t l_11[4][3] = {{0x3E,0x3E,0x3E},{249U,249U,249U},{0x3E,0x3E,0x3E},{249U,249U,249U}};
    /* func_3 returns 62 (0x3E). g_2 is -45, so g_2 != 62 gives 1, and -45 == 1 gives 0. The &=
       through this pointer therefore clears g_27 from 9 to 0. */
    int32_t *l_160 = &g_27;
    int32_t **l_161 = (void*)0;
    int32_t **l_162 = &l_160;
    int i, j;
    (*l_160) &= (g_2 == (g_2 != func_3(((g_2 & (3 == ((safe_sub_func_int16_t_s_s(l_11[0][0], g_2)) == l_11[0][0]))) , g_2), l_11[0][0], g_2)));
    (*l_162) = l_160;
    return g_65[1][2];
}


/* ------------------------------------------ */
/* 
 * reads : g_15 g_2 g_29
 * writes: g_15 g_29
 */
static int16_t  func_3(uint32_t  p_4, int8_t  p_5, uint16_t  p_6)
{ /* block id: 1 */
    /* All four entries point to g_15, which func_3 also modifies in the same expression that
       passes them to func_19. Argument evaluation order is unspecified, so the result is stable
       only while func_19 does not read g_15 through them. */
    uint16_t *l_14[4][1] = {{&g_15},{&g_15},{&g_15},{&g_15}};
    int8_t *l_25 = (void*)0;
    int32_t *l_157 = &g_82.f2;
    int32_t *l_158 = &g_82.f2;
    /* Target of the &= below. g_15 becomes 0xA22D ^ 0xFFFC = 0x5DD1. p_6 and func_19's result are
       both g_2 converted to uint16_t, 0xFFD3, so the != gives 0 and nothing is added. -9 & 0x5DD1
       leaves 24017 in g_29. */
    int32_t *l_159 = &g_29;
    int i, j;
    (*l_159) &= (safe_add_func_uint16_t_u_u((g_15 ^= 65532U), (safe_lshift_func_int16_t_s_u((safe_unary_minus_func_int8_t_s((p_6 != func_19(l_14[2][0], l_14[3][0], l_25, &g_2, l_14[2][0])))), p_4))));
    return p_5;
}


/* ------------------------------------------ */
/* 
 * reads : g_2
 * writes:
 */
static uint16_t  func_19(const uint16_t * p_20, uint16_t * p_21, int8_t * p_22, int8_t * const  p_23, uint16_t * p_24)
{ /* block id: 3 */
    int16_t l_36[2];
    int32_t *l_84[2];
    uint8_t l_101[3][2] = {{0xBC,0xBC},{0xBC,0xBC},{0xBC,0xBC}};
    union U0 **l_102 = &g_81;
    int32_t l_133[4] = {0x99C01AE0,0x99C01AE0,0x99C01AE0,0x99C01AE0};
    int32_t l_137 = 0;
    int i, j;
    for (i = 0; i < 2; i++)
        l_36[i] = 0;
    for (i = 0; i < 2; i++)
        l_84[i] = (void*)0;
    /* Conversion to uint16_t turns -45 into 0xFFD3, the same conversion p_6 went through in
       func_3. None of the pointer parameters is read, which matters because p_22 arrives null. */
    return g_2;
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
    transparent_crc(g_15, "g_15", print_hash_value);
    /* Rows are hashed in order, each from left to right; swapping the loops would change the CRC
       wherever elements differ. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_26[i][j], "g_26[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_54[i][j], "g_54[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_64, "g_64", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_65[i][j], "g_65[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_66, "g_66", print_hash_value);
    /* f0, f3 and f4 share storage, so the same byte is hashed more than once. On a little-endian
       target f3 reads 0x91 as 145 and f4 reads it as -111. The pointer member f1 is not hashed,
       which keeps an address out of the checksum. */
    transparent_crc(g_82.f0, "g_82.f0", print_hash_value);
    transparent_crc(g_82.f3, "g_82.f3", print_hash_value);
    transparent_crc(g_82.f4, "g_82.f4", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x1BF35343 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
