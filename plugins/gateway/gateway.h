/* The interface between the environment and its option plug-ins. Used from C and C++: the
 * environment, every plug-in and the plug-in driver include it. The records keep their fields
 * in the order the environment and the plug-ins agreed on; handles are pointers, texts are
 * UTF-8. A change to any record's layout bumps QV_GATEWAY_ABI (the static_asserts below pin
 * the layout on x86-64). */
#ifndef Q3V_PLUGINS_GATEWAY_GATEWAY_H
#define Q3V_PLUGINS_GATEWAY_GATEWAY_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QV_GATEWAY_ABI 1
/* Path fields; 260 binds only in file formats. */
#define QV_PATH 4096
/* The environment hands at most this many source names to a plug-in. */
#define QV_MAX_SOURCES 2048
/* Output buffers of codes 6 and 10. */
#define QV_RULE_TEXT 10240

/* Command codes. */
enum {
    QV_GATEWAY_INIT = 0,
    QV_GATEWAY_TERMINATE = 1,
    QV_GET_TOOL_INFO = 2,
    QV_MAKE_MENU_ENTRIES = 3,
    QV_RUN_OPTION_DIALOG = 4,
    QV_MAKE_BUILD_RULE = 6,
    QV_SCAN_INCLUDE_FILES = 7,
    QV_SAVE_OPTIONS = 8,
    QV_GET_OUTPUT_NAME = 9,
    QV_MAKE_TOOL_MACRO = 10,
    QV_HAS_FILE_OPTIONS = 11,
    QV_GET_EXTRA_OUTPUTS = 12,
    QV_GET_OS_FILES = 13,
    QV_ADD_RELATED_FILE = 14,
    QV_REMOVE_RELATED_FILE = 15,
    QV_GET_FILE_REPORTS = 16,
    QV_DELETE_FILE_OPTIONS = 17,
    QV_ADD_BUILD_MODE = 18,
    QV_DELETE_BUILD_MODE = 19,
    QV_GET_BUILD_MODE_LIST = 20,
    QV_GET_CURRENT_BUILD_MODE = 21,
    QV_SET_CURRENT_BUILD_MODE = 22,
    QV_GET_FILE_INCLUDE_PATHS = 23,
    QV_FILE_NOTICE = 24,
    QV_OS_FILE_NOTICE = 25,
    QV_LAST_CODE = 25
};

/* One menu entry of code 3. The plug-in writes `command`; the environment writes the
 * identifier it assigns into `hostCommand`, so the plug-in's value stays readable. */
typedef struct QvMenuEntry {
    uint32_t type; /* 0 File, 1 Build, 2 Project, 3 Tool, 4 Help menu */
    char text[84];
    uint32_t one1; /* always 1 */
    char status[82];
    char helpFile[QV_PATH];
    uint32_t command;
    uint32_t hostCommand;
    uint32_t one2; /* always 1 */
    uint8_t reserved[32];
} QvMenuEntry;

/* The tool description of code 2; the environment keeps code 3's answer in the last two
 * fields. */
typedef struct QvToolDescription {
    uint32_t buildTool;
    int32_t stage; /* 0 per source, 1 object files, 2 load module */
    uint32_t makeGroup;
    uint32_t goalProducer;
    uint32_t one; /* always 1 */
    char exePath[QV_PATH];
    char extensions[64]; /* blank-separated words without dots */
    uint32_t version;
    uint8_t reserved[32];
    QvMenuEntry* menu; /* calloc by the plug-in, free by the environment */
    int32_t menuCount;
} QvToolDescription;

/* The context the environment keeps per project and passes with every call. Fields it does
 * not fill are zero. */
typedef struct QvToolContext {
    uintptr_t owner; /* the environment's main window */
    char projectFile[QV_PATH];
    char title[128];
    char projectDir[QV_PATH]; /* no trailing '/' */
    char goalBase[QV_PATH];
    char series[128];
    char deviceFile[QV_PATH];
    char toolDir[QV_PATH];
    char workDir[QV_PATH]; /* no trailing '/' */
    char deviceIni[QV_PATH];
    char currentSource[QV_PATH];
    int32_t scope; /* 1: the command concerns currentSource alone */
    int32_t languageId; /* 17 selects the Japanese texts */
    int32_t debugMode;
    uint8_t reserved1[800];
    const char* const* sources;
    int32_t sourceCount;
    uint8_t reserved2[124];
} QvToolContext;

/* Code 14 (input): a project-related file is added. */
typedef struct QvRelatedFileAdd {
    char name[QV_PATH];
    uint32_t inputType;
    uint32_t zero;
} QvRelatedFileAdd;

/* Code 15 (input): a project-related file is removed. */
typedef struct QvRelatedFileRemove {
    char name[QV_PATH];
    uint32_t inputType;
    uint8_t zero[8];
} QvRelatedFileRemove;

/* Code 18 (input): a new build mode and the mode it copies. */
typedef struct QvBuildModeAdd {
    char name[128];
    char base[128];
    uint8_t zero[8];
} QvBuildModeAdd;

/* Chains. The first block is the caller's own (zeroed) buffer; every further block is
 * allocated by the plug-in with calloc and freed by the caller with free; `next` is NULL in
 * the last block. */

/* Codes 12, 13 and 23: one path a block.
 * Code 12's input says which files are asked for. NULL: the goal's further files (the
 * project's target list shows them) or, of an OS tool, its own sources. A source's name (with
 * scope 1): the files the tool writes besides its output for that source, such as its
 * parameter files. QV_BUILD_FILES: the files a whole-project tool writes besides its goal (a
 * link map, its parameter file). The last two serve the environment's check that no output
 * of a build is one of its inputs; a tool that writes nothing more answers -1. */
#define QV_BUILD_FILES ""
typedef struct QvPathBlock {
    char text[QV_PATH];
    struct QvPathBlock* next;
} QvPathBlock;

/* Code 16: a file a tool contributes to the project. */
typedef struct QvFileReport {
    char path[QV_PATH];
    uint32_t inputType;
    struct QvFileReport* next;
} QvFileReport;

/* Codes 20 and 21: build-mode names (code 21 answers in the first block alone). */
typedef struct QvNameBlock {
    char name[256];
    struct QvNameBlock* next;
} QvNameBlock;

/* The two functions every plug-in exports. Gateway answers -1 for a code it does not handle,
 * on failure, and for any exception. */
typedef int32_t (*QvGatewayFn)(uint32_t code, QvToolContext* ctx, const void* in, void* out);
typedef int32_t (*QvGatewayAbiVersionFn)(void);

int32_t Gateway(uint32_t code, QvToolContext* ctx, const void* in, void* out);
int32_t GatewayAbiVersion(void);

#if defined(__x86_64__)
#ifdef __cplusplus
#define QV_STATIC_ASSERT static_assert
#else
#define QV_STATIC_ASSERT _Static_assert
#endif
QV_STATIC_ASSERT(sizeof(QvMenuEntry) == 4316, "QvMenuEntry layout");
QV_STATIC_ASSERT(offsetof(QvMenuEntry, text) == 4, "QvMenuEntry.text");
QV_STATIC_ASSERT(offsetof(QvMenuEntry, status) == 92, "QvMenuEntry.status");
QV_STATIC_ASSERT(offsetof(QvMenuEntry, helpFile) == 174, "QvMenuEntry.helpFile");
QV_STATIC_ASSERT(offsetof(QvMenuEntry, command) == 4272, "QvMenuEntry.command");
QV_STATIC_ASSERT(offsetof(QvMenuEntry, hostCommand) == 4276, "QvMenuEntry.hostCommand");
QV_STATIC_ASSERT(sizeof(QvToolDescription) == 4232, "QvToolDescription layout");
QV_STATIC_ASSERT(offsetof(QvToolDescription, exePath) == 20, "QvToolDescription.exePath");
QV_STATIC_ASSERT(offsetof(QvToolDescription, extensions) == 4116, "QvToolDescription.ext");
QV_STATIC_ASSERT(offsetof(QvToolDescription, version) == 4180, "QvToolDescription.version");
QV_STATIC_ASSERT(offsetof(QvToolDescription, menu) == 4216, "QvToolDescription.menu");
QV_STATIC_ASSERT(offsetof(QvToolDescription, menuCount) == 4224, "QvToolDescription.count");
QV_STATIC_ASSERT(sizeof(QvToolContext) == 33984, "QvToolContext layout");
QV_STATIC_ASSERT(offsetof(QvToolContext, projectFile) == 8, "QvToolContext.projectFile");
QV_STATIC_ASSERT(offsetof(QvToolContext, title) == 4104, "QvToolContext.title");
QV_STATIC_ASSERT(offsetof(QvToolContext, projectDir) == 4232, "QvToolContext.projectDir");
QV_STATIC_ASSERT(offsetof(QvToolContext, series) == 12424, "QvToolContext.series");
QV_STATIC_ASSERT(offsetof(QvToolContext, currentSource) == 28936, "QvToolContext.source");
QV_STATIC_ASSERT(offsetof(QvToolContext, scope) == 33032, "QvToolContext.scope");
QV_STATIC_ASSERT(offsetof(QvToolContext, languageId) == 33036, "QvToolContext.languageId");
QV_STATIC_ASSERT(offsetof(QvToolContext, debugMode) == 33040, "QvToolContext.debugMode");
QV_STATIC_ASSERT(offsetof(QvToolContext, sources) == 33848, "QvToolContext.sources");
QV_STATIC_ASSERT(offsetof(QvToolContext, sourceCount) == 33856, "QvToolContext.count");
QV_STATIC_ASSERT(sizeof(QvRelatedFileAdd) == 4104, "QvRelatedFileAdd layout");
QV_STATIC_ASSERT(offsetof(QvRelatedFileAdd, inputType) == 4096, "QvRelatedFileAdd.type");
QV_STATIC_ASSERT(sizeof(QvRelatedFileRemove) == 4108, "QvRelatedFileRemove layout");
QV_STATIC_ASSERT(sizeof(QvBuildModeAdd) == 264, "QvBuildModeAdd layout");
QV_STATIC_ASSERT(offsetof(QvBuildModeAdd, base) == 128, "QvBuildModeAdd.base");
QV_STATIC_ASSERT(sizeof(QvPathBlock) == 4104, "QvPathBlock layout");
QV_STATIC_ASSERT(offsetof(QvPathBlock, next) == 4096, "QvPathBlock.next");
QV_STATIC_ASSERT(sizeof(QvFileReport) == 4112, "QvFileReport layout");
QV_STATIC_ASSERT(offsetof(QvFileReport, next) == 4104, "QvFileReport.next");
QV_STATIC_ASSERT(sizeof(QvNameBlock) == 264, "QvNameBlock layout");
QV_STATIC_ASSERT(offsetof(QvNameBlock, next) == 256, "QvNameBlock.next");
#undef QV_STATIC_ASSERT
#endif

#ifdef __cplusplus
}
#endif

#endif
