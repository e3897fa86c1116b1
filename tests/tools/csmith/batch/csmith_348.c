/* csmith seed 348, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Passes structs and unions by value through nested calls, then reduces the globals to a CRC that
   is compared with the closing expect comment. func_8 runs before func_2 because its returned
   union is func_2's first argument. func_2 updates g_40 and g_24 and returns a value that func_1
   mixes into g_44. Aggregate parameters are copies, so lasting effects come from writes to
   globals. */
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint8_t  f0;
   uint32_t  f1;
   uint32_t  f2;
   /* The const members f3 and f4 make the whole struct unassignable, though it can still be
      initialised and passed by value as func_8 does. */
   const uint32_t  f3;
   const int32_t  f4;
};

struct S1 {
   int8_t  f0;
};

union U2 {
   int32_t  f0;
};

union U4 {
   /* f1 overlays two bytes of this member, so the f1 value that main hashes depends on the
      target's byte order. */
   uint32_t  f0;
   int16_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static uint16_t g_16 = 1U;
static struct S0 g_21 = {1U,4294967292U,4294967292U,4294967287U,8};
static struct S0 g_22 = {0x9F,0x4CAA5D73,7U,4U,0x7F4A7D2A};
static int32_t g_24 = 0x3EB61943;
static int8_t g_36 = 0x66;
static int16_t g_37 = 1;
static int32_t g_38[1] = {0x21D2CF1A};
static uint16_t g_40[2] = {0U,0U};
static int32_t g_44 = (-1);
static union U4 g_46 = {0xD00955DF};
static union U4 *g_48 = &g_46;
static union U4 *g_49[2] = {&g_46,&g_46};
static const struct S1 g_50 = {8};


/* --- FORWARD DECLARATIONS --- */
static const struct S1  func_1(void);
static int32_t  func_2(union U2  p_3, uint16_t  p_4, struct S1  p_5, int32_t  p_6, int32_t  p_7);
static union U2  func_8(int16_t  p_9, struct S0  p_10, struct S0  p_11, uint8_t  p_12);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_21 g_22 g_40 g_38 g_44 g_50
 * writes: g_40 g_24 g_44 g_48 g_49
 */
static const struct S1  func_1(void)
{ /* block id: 0 */
    uint16_t *l_15[3];
    int32_t l_17 = (-1);
    /* The shift uses the low 16 bits before the increment: 0xBF90 >> 13 is 5. As 5 is not -1, the
       comparison gives 0; 0 ^ -1 is -1, which differs from 0xB384, so func_8 receives 1 as p_9. */
    uint32_t l_18 = 0xDF0EBF90;
    struct S1 l_27 = {1};
    int32_t *l_43 = &g_44;
    /* Row 1 is null, and that is the element stored into g_48 and g_49[1] below. */
    union U4 *l_45[4][1] = {{&g_46},{(void*)0},{&g_46},{(void*)0}};
    union U4 **l_47[2][3];
    int i, j;
    for (i = 0; i < 3; i++)
        l_15[i] = &g_16;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_47[i][j] = &l_45[1][0];
    }
    (*l_43) ^= func_2(func_8(((((safe_rshift_func_uint16_t_u_u((l_18++), 13)) == l_17) ^ l_17) != 0xB384), g_21, g_22, l_17), g_22.f2, l_27, g_21.f4, g_22.f1);
    /* The XOR above has changed g_44 from -1 to 0xDE2D30E5, using the 0x21D2CF1A returned by
       func_2. This chained assignment makes g_48 and g_49[1] null, while g_49[0] keeps pointing at
       g_46. */
    g_49[1] = (g_48 = l_45[1][0]);
    (*l_43) ^= 0x9934B93D;
    /* The second XOR took g_44 from 0xDE2D30E5 to 0x471989D8, the value main hashes. */
    return g_50;
}


/* ------------------------------------------ */
/* 
 * reads : g_40 g_38
 * writes: g_40 g_24
 */
static int32_t  func_2(union U2  p_3, uint16_t  p_4, struct S1  p_5, int32_t  p_6, int32_t  p_7)
{ /* block id: 6 */
    int32_t *l_28 = (void*)0;
    int32_t l_29 = 0x4643A64E;
    int32_t *l_30 = &g_24;
    int32_t *l_31 = (void*)0;
    int32_t *l_32 = &g_24;
    int32_t l_33 = 0x563CFEBD;
    int32_t *l_34[4][2];
    int8_t l_35 = 6;
    int32_t l_39 = 0x34309E95;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_34[i][j] = &l_29;
    }
    /* The element starts at 0, so the unsigned decrement wraps it to 65535; g_40[0] stays 0. */
    g_40[1]--;
    (*l_30) = p_3.f0;
    /* The store above has replaced g_24 with p_3.f0, which is 0 in this run. */
    return g_38[0];
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static union U2  func_8(int16_t  p_9, struct S0  p_10, struct S0  p_11, uint8_t  p_12)
{ /* block id: 2 */
    int32_t *l_23 = &g_24;
    const int32_t **l_25 = (void*)0;
    union U2 l_26[2] = {{0},{0}};
    int i;
    l_23 = l_23;
    /* Changes the local pointer only; g_24 itself is not touched. */
    l_23 = (void*)0;
    /* Returns a copy with f0 = 0, which func_2 then writes to g_24. */
    return l_26[0];
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_16, "g_16", print_hash_value);
    /* Hashing field by field keeps any padding after f0 out of the checksum. */
    transparent_crc(g_21.f0, "g_21.f0", print_hash_value);
    transparent_crc(g_21.f1, "g_21.f1", print_hash_value);
    transparent_crc(g_21.f2, "g_21.f2", print_hash_value);
    transparent_crc(g_21.f3, "g_21.f3", print_hash_value);
    transparent_crc(g_21.f4, "g_21.f4", print_hash_value);
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_22.f2, "g_22.f2", print_hash_value);
    transparent_crc(g_22.f3, "g_22.f3", print_hash_value);
    transparent_crc(g_22.f4, "g_22.f4", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_38[i], "g_38[i]", print_hash_value);
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_40[i], "g_40[i]", print_hash_value);
    }
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_46.f0, "g_46.f0", print_hash_value);
    transparent_crc(g_46.f1, "g_46.f1", print_hash_value);
    transparent_crc(g_50.f0, "g_50.f0", print_hash_value);
    /* The final inversion must come after the last transparent_crc call. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x81F7B9CA */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
