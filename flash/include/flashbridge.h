/* flashbridge.h - the host contract of the flash-programmer libraries.
 *
 * A host program loads libflashbridge3.so (or libflashbridge2.so), parses a programmer
 * parameter file into a PrmRecord, opens a hex image, opens a programmer context and posts
 * commands. Every command runs on the library's own thread; each progress record it writes
 * is announced through the procedure registered with PRRSetNotifyProc and read back with
 * PRRFlshGetProg (or PRRHexGetProg). The records below are the binary interface: their
 * sizes and offsets are pinned by the static assertions at the end of this file.
 */
#ifndef Q3V_FLASHBRIDGE_H
#define Q3V_FLASHBRIDGE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One progress record of a programmer context (308 bytes). */
typedef struct FlshProgress {
    char text[256];          /* message, NUL-terminated */
    uint32_t sequence;       /* sequence code when the record was written */
    uint32_t error;          /* 0 = none, else the error code */
    uint32_t percent;        /* 0 to 100 */
    uint32_t total;          /* normally 100, 0 in the busy record */
    uint8_t signature[4];    /* connect end: vendor, extension, function, device extension */
    uint8_t reserved[4];
    char device_name[20];    /* connect end: display name */
    uint16_t version[2];     /* connect end: first version word, twice */
    uint16_t firmware[2];    /* connect end: firmware version word, twice */
} FlshProgress;

/* One progress record of a hex context (296 bytes). */
typedef struct HexProgress {
    char text[256];
    uint32_t stage;          /* 1 buffered, 2 address scan, 3 temporary image, 4 binary, 5 end */
    uint32_t error;          /* 0, or 2 / 3 on failure */
    uint32_t percent;
    uint32_t total;          /* 100, 0 on failure */
    uint32_t file_time[6];   /* last write of the file, local time: Y, M, D, h, m, s */
} HexProgress;

/* The connect parameters passed to PRRFlshReset (32 bytes). */
typedef struct ConnectSetting {
    double clock_mhz;        /* F: target clock, 0.01 to 100 MHz */
    double time_factor;      /* K: time-outs scale with 1 / (F x K) */
    uint16_t com_port;       /* 1 = COM1 */
    uint8_t reserved0;
    uint8_t option;          /* command option byte */
    uint8_t security;        /* security setting bits */
    uint8_t reserved1[11];
} ConnectSetting;

/* The second generation's connect parameters (24 bytes): the same values, packed closer. */
typedef struct ConnectSetting2 {
    double clock_mhz;        /* F */
    double time_factor;      /* K */
    uint16_t com_port;       /* 1 = COM1 */
    uint8_t option;          /* command option byte */
    uint8_t security;        /* security setting bits */
    uint8_t reserved[4];
} ConnectSetting2;

/* The block range of a command (20 bytes); of the first three only the low byte counts. */
typedef struct RangeBlock {
    uint32_t mode;           /* 1 whole device, 2 block range */
    uint32_t first_block;
    uint32_t last_block;
    uint32_t reserved[2];
} RangeBlock;

/* One FLMD line (8 bytes). */
typedef struct FlmdEntry {
    uint16_t defined;
    uint8_t value;
    uint8_t index;
    float voltage;
} FlmdEntry;

/* One block or area (12 bytes); the start address is derived from the previous end. */
typedef struct BlockEntry {
    uint32_t index;
    uint32_t start;
    uint32_t end;
} BlockEntry;

/* One PMT slot (48 bytes): three header values, then the values of its command type from
 * slot offset 8, read and written at byte offsets (they have no fixed types). */
typedef struct PmtSlot {
    uint8_t head;
    uint8_t type;
    uint8_t group;
    uint8_t reserved[5];
    uint8_t values[40];
} PmtSlot;

#define PRR_PMT_SLOTS 20
#define PRR_PRC_ENTRIES 8
#define PRR_STABLE_BYTES 120
#define PRR_DTABLE_BYTES 360

/* One communication parameter set (960 bytes): the last slot is cut to 44 bytes. */
typedef struct PrcEntry {
    uint8_t reserved[4];
    uint8_t slots[PRR_PMT_SLOTS * 48 - 4];
} PrcEntry;

/* A parsed programmer parameter file. The two table pointers are native pointers; the
 * fields behind them therefore lie 16 bytes later than in a 32-bit layout. */
typedef struct PrmRecord {
    char ffver[6];
    char fname[128];
    uint16_t fname_version;
    char fname_third[12];
    FlmdEntry flmd[16];
    uint32_t block_count;
    BlockEntry* blocks;
    uint32_t area_count;
    uint8_t reserved_a[4];
    BlockEntry* areas;
    uint8_t reserved_b[4];
    uint8_t dbgset;
    uint8_t reserved_c[3];
    uint32_t prc_count;
    PrcEntry prc[PRR_PRC_ENTRIES];
    uint8_t reserved_d[4];
    uint8_t typset1;
    uint8_t reserved_e[3];
    float typset2;
    double typset3;
    uint8_t typset4;
    uint8_t typset5;
    uint8_t reserved_f[6];
    double typset6;
    double typset7;
    uint32_t typset8;
    uint32_t typset9;
    uint8_t typset10;
    uint8_t typset11;
    uint8_t typset12;
    uint8_t reserved_g[5];
    uint8_t optset1;
    uint8_t optset2;
    char optset3[126];
    char optset4[128];
    double volset1;
    double volset2;
    uint16_t volset3_9[7];
    uint8_t reserved_h[2];
    double volset10;
    double ranset1;
    double ranset2;
    double ranset4;          /* values 3 and 4 are stored crossed */
    double ranset3;
    double ranset6_9[4];
    uint8_t ranset5;         /* range option bits */
    uint8_t reserved_i[7];
    uint8_t stable[PRR_PRC_ENTRIES][PRR_STABLE_BYTES];
    uint8_t dtable[PRR_PRC_ENTRIES][PRR_DTABLE_BYTES];
    uint32_t checksum_ref;   /* the [CHECKSUM] value of the file this record was read from */
    uint32_t checksum_ref_set;
    uint8_t reserved_j[120];
    uint32_t sum;            /* SUM outside [CHECKSUM] */
    uint32_t flags;          /* PRR_FLAG_... */
} PrmRecord;

#define PRR_FLAG_NEW_FORMAT 0x1u      /* FNAME format version 0x0413 or higher */
#define PRR_FLAG_ADDRESS_RANGE 0x2u   /* address-range commands, 4-byte identification */
#define PRR_FLAG_FUNCTION_40 0x4u
#define PRR_FLAG_HIDE_NAME 0x10000u   /* name characters 5 to 10 shown as "X" */
#define PRR_FLAG_NO_LAYOUT 0x20000u   /* no end-address and layout comparison */

typedef struct FlshContext FlshContext;
typedef struct HexContext HexContext;

/* Called on the library's thread once per progress record, after the record is in its
 * ring, with the window and message the host gave when it opened the context. */
typedef void (*PrrNotifyProc)(void* window, unsigned message);

#if defined(__GNUC__)
#define PRR_EXPORT __attribute__((visibility("default")))
#else
#define PRR_EXPORT
#endif

PRR_EXPORT int PRRGetVersion(void);
PRR_EXPORT void PRRSetNotifyProc(PrrNotifyProc proc);

PRR_EXPORT PrmRecord* PRRReadPRM(const char* path, void* unused);
PRR_EXPORT void PRRFreePRM(PrmRecord* record);
/* 1 when the file's checksum equals the reference of `reference` (null: of the last
 * PRRReadPRM of the process), else 0. */
PRR_EXPORT int PRRChecksumPRM(const char* path, const PrmRecord* reference);
/* libflashbridge3.so only, as PRRGetSecurity and PRRGetSecurityFlag. */
PRR_EXPORT int PRRSupportCheckPRM(const PrmRecord* record);

PRR_EXPORT HexContext* PRRHexOpen(const char* path, void* window, unsigned message,
                                  const char* second_path);
PRR_EXPORT void PRRHexClose(HexContext* hex);
PRR_EXPORT HexProgress* PRRHexGetProg(HexContext* hex);

PRR_EXPORT FlshContext* PRRFlshOpen(void* window, unsigned message, const char* name);
PRR_EXPORT void PRRFlshClose(FlshContext* ctx);
/* libflashbridge2.so reads a ConnectSetting2 at `setting`. Its first reset opens the port
 * and the port stays open until PRRFlshClose. */
PRR_EXPORT int PRRFlshReset(FlshContext* ctx, const ConnectSetting* setting,
                            const PrmRecord* record);
PRR_EXPORT int PRRFlshCmdOpt(FlshContext* ctx, unsigned option);
/* libflashbridge2.so only: the security flag byte from the security bits `flags`, as the
 * reset takes it from its setting; 1 for a null context, else 0. */
PRR_EXPORT int PRRFlshSeqFlg(FlshContext* ctx, unsigned flags);
PRR_EXPORT int PRRFlshEPV(FlshContext* ctx, const PrmRecord* record, const RangeBlock* range,
                          HexContext* hex, int whole_device);
/* A blank check of a device that is not blank ends with error code 0 and the text
 * "not blank."; hosts read the text. Block numbers at or above BLKNUM, a hex start outside
 * every block and a range that the hex data do not overlap end with error 3 before anything
 * is sent. */
PRR_EXPORT int PRRFlshBlnk(FlshContext* ctx, const PrmRecord* record, const RangeBlock* range,
                           int whole_device);
PRR_EXPORT int PRRFlshErase(FlshContext* ctx, const PrmRecord* record, const RangeBlock* range,
                            int whole_device);
PRR_EXPORT int PRRFlshProg(FlshContext* ctx, const PrmRecord* record, const RangeBlock* range,
                           HexContext* hex, int whole_device);
PRR_EXPORT int PRRFlshVerify(FlshContext* ctx, const PrmRecord* record,
                             const RangeBlock* range, HexContext* hex, int whole_device);
PRR_EXPORT int PRRFlshSecurity(FlshContext* ctx, const PrmRecord* record, unsigned value1,
                               unsigned value2);
PRR_EXPORT int PRRFlshChecksum(FlshContext* ctx, const PrmRecord* record,
                               const RangeBlock* range, HexContext* hex);
PRR_EXPORT int PRRFlshSigread(FlshContext* ctx, const PrmRecord* record);
PRR_EXPORT int PRRGetSecurity(FlshContext* ctx, const PrmRecord* record);
PRR_EXPORT int PRRFlshAbort(FlshContext* ctx, const PrmRecord* record);
/* A copy of the record at the read index, valid until the next call on the context. */
PRR_EXPORT FlshProgress* PRRFlshGetProg(FlshContext* ctx);
/* 1 and the security flag byte and boot block of the last signature read, 0 before one. */
PRR_EXPORT int PRRGetSecurityFlag(FlshContext* ctx, uint8_t* flag, uint8_t* boot_block);
PRR_EXPORT void PRRLogWrite(const char* path, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

#ifdef __cplusplus
}
#endif

/* The binary interface. */
#ifdef __cplusplus
#define PRR_ASSERT(c, m) static_assert(c, m)
#else
#define PRR_ASSERT(c, m) _Static_assert(c, m)
#endif
#define PRR_AT(T, f, o) PRR_ASSERT(offsetof(T, f) == (o), #T "." #f " lies at " #o)

PRR_ASSERT(sizeof(FlshProgress) == 308, "FlshProgress is 308 bytes");
PRR_AT(FlshProgress, sequence, 256);
PRR_AT(FlshProgress, error, 260);
PRR_AT(FlshProgress, percent, 264);
PRR_AT(FlshProgress, total, 268);
PRR_AT(FlshProgress, signature, 272);
PRR_AT(FlshProgress, device_name, 280);
PRR_AT(FlshProgress, version, 300);
PRR_AT(FlshProgress, firmware, 304);

PRR_ASSERT(sizeof(HexProgress) == 296, "HexProgress is 296 bytes");
PRR_AT(HexProgress, stage, 256);
PRR_AT(HexProgress, error, 260);
PRR_AT(HexProgress, percent, 264);
PRR_AT(HexProgress, total, 268);
PRR_AT(HexProgress, file_time, 272);

PRR_ASSERT(sizeof(ConnectSetting) == 32, "ConnectSetting is 32 bytes");
PRR_AT(ConnectSetting, clock_mhz, 0);
PRR_AT(ConnectSetting, time_factor, 8);
PRR_AT(ConnectSetting, com_port, 16);
PRR_AT(ConnectSetting, option, 19);
PRR_AT(ConnectSetting, security, 20);

PRR_ASSERT(sizeof(ConnectSetting2) == 24, "ConnectSetting2 is 24 bytes");
PRR_AT(ConnectSetting2, clock_mhz, 0);
PRR_AT(ConnectSetting2, time_factor, 8);
PRR_AT(ConnectSetting2, com_port, 16);
PRR_AT(ConnectSetting2, option, 18);
PRR_AT(ConnectSetting2, security, 19);

PRR_ASSERT(sizeof(RangeBlock) == 20, "RangeBlock is 20 bytes");
PRR_AT(RangeBlock, mode, 0);
PRR_AT(RangeBlock, first_block, 4);
PRR_AT(RangeBlock, last_block, 8);

PRR_ASSERT(sizeof(FlmdEntry) == 8, "FlmdEntry is 8 bytes");
PRR_AT(FlmdEntry, value, 2);
PRR_AT(FlmdEntry, index, 3);
PRR_AT(FlmdEntry, voltage, 4);
PRR_ASSERT(sizeof(BlockEntry) == 12, "BlockEntry is 12 bytes");
PRR_AT(BlockEntry, start, 4);
PRR_AT(BlockEntry, end, 8);
PRR_ASSERT(sizeof(PmtSlot) == 48, "PmtSlot is 48 bytes");
PRR_AT(PmtSlot, type, 1);
PRR_AT(PmtSlot, group, 2);
PRR_AT(PmtSlot, values, 8);
PRR_ASSERT(sizeof(PrcEntry) == 960, "PrcEntry is 960 bytes");
PRR_AT(PrcEntry, slots, 4);

PRR_ASSERT(sizeof(void*) == 8, "the record layout below is the 64-bit one");
PRR_ASSERT(sizeof(PrmRecord) == 12400, "PrmRecord is 12400 bytes");
PRR_AT(PrmRecord, ffver, 0);
PRR_AT(PrmRecord, fname, 6);
PRR_AT(PrmRecord, fname_version, 134);
PRR_AT(PrmRecord, fname_third, 136);
PRR_AT(PrmRecord, flmd, 148);
PRR_AT(PrmRecord, block_count, 276);
PRR_AT(PrmRecord, blocks, 280);
PRR_AT(PrmRecord, area_count, 288);
PRR_AT(PrmRecord, areas, 296);
PRR_AT(PrmRecord, dbgset, 308);
PRR_AT(PrmRecord, prc_count, 312);
PRR_AT(PrmRecord, prc, 316);
PRR_AT(PrmRecord, typset1, 8000);
PRR_AT(PrmRecord, typset2, 8004);
PRR_AT(PrmRecord, typset3, 8008);
PRR_AT(PrmRecord, typset4, 8016);
PRR_AT(PrmRecord, typset5, 8017);
PRR_AT(PrmRecord, typset6, 8024);
PRR_AT(PrmRecord, typset7, 8032);
PRR_AT(PrmRecord, typset8, 8040);
PRR_AT(PrmRecord, typset9, 8044);
PRR_AT(PrmRecord, typset10, 8048);
PRR_AT(PrmRecord, typset11, 8049);
PRR_AT(PrmRecord, typset12, 8050);
PRR_AT(PrmRecord, optset1, 8056);
PRR_AT(PrmRecord, optset2, 8057);
PRR_AT(PrmRecord, optset3, 8058);
PRR_AT(PrmRecord, optset4, 8184);
PRR_AT(PrmRecord, volset1, 8312);
PRR_AT(PrmRecord, volset2, 8320);
PRR_AT(PrmRecord, volset3_9, 8328);
PRR_AT(PrmRecord, volset10, 8344);
PRR_AT(PrmRecord, ranset1, 8352);
PRR_AT(PrmRecord, ranset2, 8360);
PRR_AT(PrmRecord, ranset4, 8368);
PRR_AT(PrmRecord, ranset3, 8376);
PRR_AT(PrmRecord, ranset6_9, 8384);
PRR_AT(PrmRecord, ranset5, 8416);
PRR_AT(PrmRecord, stable, 8424);
PRR_AT(PrmRecord, dtable, 9384);
PRR_AT(PrmRecord, checksum_ref, 12264);
PRR_AT(PrmRecord, sum, 12392);
PRR_AT(PrmRecord, flags, 12396);

#undef PRR_AT
#undef PRR_ASSERT

#endif
