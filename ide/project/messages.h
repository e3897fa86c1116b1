// The string ids of the messages and status texts the workspace shows; their texts are
// the string table's (res/strings.cpp).
#pragma once

#include "ide/util/messages.h"
#include "ui/core/ini_text.h"
#include "ide/build/ex_tools.h"
#include "ide/build/build_messages.h"

namespace q3v::ide::msg {

inline constexpr int kF0132 = 2297;  // a build's output is one of its input files
inline constexpr int kE1407 = 2171;  // not a project file of this environment
inline constexpr int kF0118 = 2172;  // project file cannot be read
inline constexpr int kE1020 = 2174;  // a path could not be restored
inline constexpr int kMoveKeyFailed = 2175; // a moved path cannot be stored (its text is the program's)
inline constexpr int kE1400 = 2177;  // extension is not PRW/PRJ
inline constexpr int kF0113 = 2179;  // project file write failed
inline constexpr int kE1023 = 2181;  // some files are missing
inline constexpr int kQ2401 = 2184;  // old project file: convert it?
inline constexpr int kE1024 = 2185;  // project file not found
inline constexpr int kF0113Save = 2186; // project file write failed (the project save's copy)
inline constexpr int kE1405 = 2193;  // device file not found
inline constexpr int kF0117 = 2204;  // workspace file cannot be read
inline constexpr int kF0119 = 2206;  // some projects cannot be read
inline constexpr int kE1410 = 2209;  // group name in use
inline constexpr int kF0129 = 2220;  // a tool failed to start
inline constexpr int kE1716 = 2249;  // the OS settings cannot be run
inline constexpr int kF0121 = 2234;  // workspace file write failed
inline constexpr int kE1712 = 2235;  // illegal file name
inline constexpr int kE1418 = 2245;  // group holds another device
inline constexpr int kE1419 = 2246;  // group full
inline constexpr int kE1421 = 2259;  // no more files can be registered
inline constexpr int kI3005 = 2264;  // workspace opened instead of project
inline constexpr int kE1425 = 2273;  // no more groups
inline constexpr int kE1711 = 2229;  // illegal path or file name (a network path)
inline constexpr int kE1424 = 2247;  // project already registered
inline constexpr int kE1027 = 2248;  // a blank in the file name
inline constexpr int kE1427 = 2289;  // workspace full

// Status texts of the project move.
inline constexpr int kStatusMoving = 5065;
inline constexpr int kStatusMoved = 5066;
inline constexpr int kStatusMoveFailed = 5067;
inline constexpr int kStatusMakefile = 5069;       // writing the makefile
inline constexpr int kStatusMakefileDone = 5070;
inline constexpr int kStatusMakefileFailed = 5071;
inline constexpr int kStatusScanning = 5072;       // scanning the includes
inline constexpr int kStatusScanDone = 5073;
inline constexpr int kTextCleaning = 5137;         // deleting the intermediate files
inline constexpr int kTextCleaned = 5093;

// The new-workspace wizard.
inline constexpr int kQ2011 = 2232; // create the missing folder?
inline constexpr int kE1025 = 2233; // folder cannot be created
inline constexpr int kE1032 = 2287; // a network path given
inline constexpr int kE1026 = 2241; // folder not absolute
inline constexpr int kF0122 = 2240; // backup cannot be made
inline constexpr int kF0123 = 2265; // restore: new workspace file cannot be deleted
inline constexpr int kF0124 = 2266; // restore: a workspace backup cannot be moved back
inline constexpr int kF0300 = 2268; // restore: new project file cannot be deleted
inline constexpr int kF0301 = 2269; // restore: a project backup cannot be moved back
inline constexpr int kF0125 = 2267; // sample link-directive file cannot be written
inline constexpr int kF0126 = 2270; // link-directive template missing
inline constexpr int kF0127 = 2271; // link-directive template damaged
inline constexpr int kF0128 = 2272; // no usable internal RAM area
inline constexpr int kF0130 = 2276; // the copy failed
inline constexpr int kQ2010 = 2226; // workspace file exists: back it up and replace it?
inline constexpr int kQ2402 = 2227; // project file exists: back it up and replace it?
inline constexpr int kWizCaption = 651;
inline constexpr int kWizGuideInfo = 5077;     // guide text of the information step
inline constexpr int kWizGuideRequired = 5078; // "'*'は必須入力項目です。"
inline constexpr int kWizGuideSource = 5089;   // guide text of the source step
inline constexpr int kWizGuideSourceLater = 5090;
inline constexpr int kWizStepInfo = 5094; // step titles 1 to 8
inline constexpr int kWizStepRtos = 5095;
inline constexpr int kWizStepStartup = 5096;
inline constexpr int kWizStepRegMode = 5097;
inline constexpr int kWizStepLink = 5098;
inline constexpr int kWizStepSource = 5099;
inline constexpr int kWizStepDebugger = 5100;
inline constexpr int kWizStepSummary = 5101;
inline constexpr int kWizStepProject = 5102;
inline constexpr int kWizTitleWorkspace = 5103; // sheet title before the step title
inline constexpr int kWizTitleProject = 5104;
inline constexpr int kWizGuideProject = 5105;
inline constexpr int kWizGuideProjectRequired = 5106;
inline constexpr int kWizFirstLabelWorkspace = 5107; // label 1 of the steps 2 to 8
inline constexpr int kWizFirstLabelProject = 5108;
inline constexpr int kSumWorkspaceName = 5109;
inline constexpr int kSumWorkspaceFolder = 5110;
inline constexpr int kSumGroup = 5111;
inline constexpr int kSumProjectName = 5112;
inline constexpr int kSumProjectFolder = 5113;
inline constexpr int kSumProjectTitle = 5114;
inline constexpr int kSumSeries = 5115;
inline constexpr int kSumDevice = 5116;
inline constexpr int kSumRtos = 5117;
inline constexpr int kSumStartup = 5118;
inline constexpr int kSumRegMode = 5119;
inline constexpr int kSumLinkDirective = 5120;
inline constexpr int kSumDebugger = 5121;
inline constexpr int kSumDebuggerOptions = 5122;
inline constexpr int kSumSources = 5123;
inline constexpr int kSumNoRtos = 5124;
inline constexpr int kSumCopySource = 5134;
// The link-directive, debugger and summary steps.
inline constexpr int kWizGuideLink = 5087;   // guide text of the link-directive step
inline constexpr int kWizGuideLinkMore = 5088;
inline constexpr int kWizGuideDebugger = 5091; // guide text of the debugger step
inline constexpr int kWizGuideDebuggerRequired = 5092;
inline constexpr int kWizLinkKind = 5136; // the file kind in the file dialogs' titles

// The wizard's file steps (start-up file, link directive) and the real-time OS and
// register-mode steps.
inline constexpr int kQ2600 = 2101; // overwrite the existing file?
inline constexpr int kE1028 = 2274; // copy source and target extensions differ
inline constexpr int kE1029 = 2275; // copy source and target are one file
inline constexpr int kGuideRtos = 5079;
inline constexpr int kGuideRtosNote = 5080;
inline constexpr int kGuideStartup = 5081;
inline constexpr int kGuideStartupSample = 5082;
inline constexpr int kGuideStartupRtos = 5083;
inline constexpr int kGuideStartupRegister = 5084;
inline constexpr int kGuideRegMode = 5085;
inline constexpr int kGuideRegModeEffects = 5086;
inline constexpr int kTextAllFilesEntry = 5126;
inline constexpr int kTitleChooseFile = 5127;    // "%sの指定"
inline constexpr int kGuideNeedsCompiler = 5129; // the compiler-version note
inline constexpr int kTitleNameTarget = 5132;    // "登録する%s名の指定"
inline constexpr int kTitleCopySource = 5133;    // "ｺﾋﾟｰ元の%sの指定"
inline constexpr int kKindStartupFile = 5135;

} // namespace q3v::ide::msg

namespace q3v::ide::msg {

// Registers the texts above with the environment's string table (once, at start-up).
void RegisterStrings();
// The prompt style of a message: Q2000 asks Yes, No or Cancel, Q2401 OK or Cancel, I3005
// informs; every E and F message shows OK with the warning icon.
unsigned PromptStyleOf(int id);

} // namespace q3v::ide::msg
