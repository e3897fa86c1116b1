// Command ids that several folders of the environment name: one constant each, in the
// namespace every folder of the environment sees.
#pragma once

namespace q3v::ide {

// Values rise from the first constant to the last. Keep new ones in that order: the compiler
// accepts two constants with the same number, and the order is what makes a clash easy to spot.
inline constexpr unsigned kIdWindowListDlg = 30402;
inline constexpr unsigned kIdMacroRecord = 30500;
inline constexpr unsigned kIdMacroRegister = 30505;
// First and last are both part of the range, which gives 30537 - 30506 + 1 = 32 ids. The id just
// below, 30505, is already kIdMacroRegister, so the range cannot grow downwards.
inline constexpr unsigned kIdFirstRegisteredCommand = 30506;
inline constexpr unsigned kIdLastRegisteredCommand = 30537;
inline constexpr unsigned kIdEditorSettings = 30800;
inline constexpr unsigned kIdCustomise = 30804;
inline constexpr unsigned kIdExternalHelp1 = 31000; // F1 with Ctrl
inline constexpr unsigned kIdExternalHelp2 = 31001; // F1 with Shift
inline constexpr unsigned kIdExternalHelp3 = 31002; // F1 with Ctrl + Shift
inline constexpr unsigned kIdProjectWindow = 32895;
inline constexpr unsigned kIdNextPane = 32926;
inline constexpr unsigned kIdNextWindow = 32942;
inline constexpr unsigned kIdPrevWindow = 32943;
inline constexpr unsigned kIdCompile = 32966;
inline constexpr unsigned kIdDebug = 32970;
inline constexpr unsigned kIdEditButton = 32989;
inline constexpr unsigned kIdSearchCombo = 33011;
inline constexpr unsigned kIdBuildModeCombo = 33012;
inline constexpr unsigned kIdPrjWndCompilerOptions = 33032;
inline constexpr unsigned kIdPrjWndAssemblerOptions = 33033;
inline constexpr unsigned kIdRenameProjectGroup = 33035;
inline constexpr unsigned kIdSetActiveProject = 33038;
inline constexpr unsigned kIdPrjWndClearCompilerOptions = 33041;
inline constexpr unsigned kIdPrjWndClearAssemblerOptions = 33042;
// Each remove id is its add id plus 4: 33043 and 33047, 33045 and 33049, 33046 and 33050. The
// numbers 33044 and 33048 have no constant in this list.
inline constexpr unsigned kIdPrjWndAddSourceFile = 33043;
inline constexpr unsigned kIdPrjWndAddRelatedFile = 33045;
inline constexpr unsigned kIdPrjWndAddOtherFile = 33046;
inline constexpr unsigned kIdPrjWndRemoveSourceFile = 33047;
inline constexpr unsigned kIdPrjWndRemoveRelatedFile = 33049;
inline constexpr unsigned kIdPrjWndRemoveOtherFile = 33050;
inline constexpr unsigned kIdPrjWndOpenFile = 33062;
inline constexpr unsigned kIdChangeProjectTitle = 33066;
inline constexpr unsigned kIdPrjWndFileProperties = 33067;
inline constexpr unsigned kIdPrjWndFixWindow = 33068;
inline constexpr unsigned kIdPrjWndOpenWithAssociation = 33070;
inline constexpr unsigned kIdProjectBuild = 33080;
inline constexpr unsigned kIdOpenLinkGenerator = 33081;
inline constexpr unsigned kIdDeleteProject = 33082;
inline constexpr unsigned kIdAddMemo = 33083;
inline constexpr unsigned kIdDeleteMemo = 33084;
inline constexpr unsigned kIdPrjWndAddNewProject = 33086;
inline constexpr unsigned kIdPrjWndProjectSettings = 33087;
inline constexpr unsigned kIdUpdateDependenciesContext = 33089;
inline constexpr unsigned kIdPrjWndInsertProject = 33090;
inline constexpr unsigned kIdProjectCombo = 33091;
inline constexpr unsigned kIdPrjWndDispRegistration = 33095;
inline constexpr unsigned kIdPrjWndDispAscending = 33096;
// Here the clearing command has the lower number, while for the compiler and assembler options it
// has the higher one, so no fixed distance leads from one kind to the other.
inline constexpr unsigned kIdPrjWndClearStructAsmOptions = 33099;
inline constexpr unsigned kIdPrjWndStructAsmOptions = 33100;
inline constexpr unsigned kIdFileClose = 57602;
inline constexpr unsigned kIdFileSave = 57603;
inline constexpr unsigned kIdFileSaveAs = 57604;
// The highest id in the list. No constant marks where the recent files end, so a new id above it
// may run into one of their entries.
inline constexpr unsigned kIdFirstRecentFile = 57616;

} // namespace q3v::ide
