// The texts of ide/project (E1022, string 2178, is ide/util's).
#include "ide/build/build_messages.h"
#include "ide/project/messages.h"
#include "ui/core/string_table.h"
#include "ide/util/messages.h"

namespace {

using namespace q3v::ide::msg;

// Pairs each message id with its text; the English wording of a message is stored under the same
// id plus 10000, so no other id may fall on such a number. Both wordings must take the same
// placeholders in the same order, since the caller's arguments do not depend on the language:
// kE1405 takes the project file and then the device, kF0130 the source and then the target, kI3005
// the workspace and then the project. kSumRegMode is the one text here with a number, %d. The
// status, wizard, summary and guide texts have only their plain id.
const q3v::ui::StringEntry kStrings[] = {
    {kE1407, "E1407: %s\r\n"
             "\r\n"
             "指定したﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙは、Orvexで作成したﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙでは、ありません。\r\n"
             "ﾌﾟﾛｼﾞｪｸﾄ情報を更新してください。"},
    {kF0118, "F0118: ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙが読み込めません。\r\n"
             "ﾌｧｲﾙが壊れていないか確認してください。"},
    {kF0115, "F0115: 一時作業用ﾌｧｲﾙが作成できません。\r\n"
             "ﾃﾞｨｽｸ容量が少なすぎるか、作業用ﾌｫﾙﾀﾞが存在しない可能性があります。"},
    {kE1020, "E1020: ﾊﾟｽの復元に失敗しました。ﾊﾟｽを確認してください。"},
    {kF0116, "F0116: 一時作業用ﾌｧｲﾙのｵｰﾌﾟﾝに失敗しました。"},
    {kE1400, "E1400: ﾌｧｲﾙの拡張子が PRW/PRJ では、ありません。"},
    {kF0113, "F0113: %s\r\n"
             "\r\n"
             "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙの書き込みに失敗しました。\r\n"
             "ﾃﾞｨｽｸ容量がいっぱいか､ﾌｧｲﾙが壊れているか、他のｱﾌﾟﾘｹｰｼｮﾝでこのﾌｧｲﾙを使用中の可能性があ"
             "ります。"},
    {kE1023, "E1023: いくつかのﾌｧｲﾙが見つかりません。\r\n"
             "ﾌｧｲﾙが存在するか確認してください。"},
    {kQ2401, "Q2401: %s\r\n"
             "\r\n"
             "このﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙは、以前のﾊﾞｰｼﾞｮﾝのﾌﾟﾛｼﾞｪｸﾄ･ﾏﾈｰｼﾞｬｰで作成されました。\r\n"
             "新形式に変換します。"},
    {kE1024, "E1024: %s\r\n"
             "\r\n"
             "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙが見つかりません。\r\n"
             "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙが存在するか確認してください。"},
    {kF0113Save, "F0113: %s\r\n"
                 "\r\n"
                 "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙの書き込みに失敗しました。\r\n"
                 "ﾃﾞｨｽｸ容量がいっぱいか、ﾌｧｲﾙが壊れているか、他のｱﾌﾟﾘｹｰｼｮﾝでこのﾌｧｲﾙを使用中の可能"
                 "性があります。"},
    {kE1405, "E1405: %s\r\n"
             "\r\n"
             "このﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙで使用するﾃﾞﾊﾞｲｽ･ﾌｧｲﾙ( ﾃﾞﾊﾞｲｽ: %s )が見つかりません。\r\n"
             "ﾃﾞﾊﾞｲｽﾌｧｲﾙ･ｲﾝｽﾄｰﾗでﾃﾞﾊﾞｲｽ･ﾌｧｲﾙをｲﾝｽﾄｰﾙしてください。"},
    {kF0117, "F0117: %s\r\n"
             "\r\n"
             "ﾜｰｸｽﾍﾟｰｽﾌｧｲﾙの読込みに失敗しました。\r\n"
             "ﾌｧｲﾙが壊れている可能性があります。"},
    {kF0119, "F0119: いくつかのﾌﾟﾛｼﾞｪｸﾄが読み込めません。"},
    {kE1410, "E1410: このﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名はすでに使用しています。\r\n"
             "他のﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名を入力してください。"},
    {kF0129, "F0129: %s\r\n"
             "\r\n"
             "ﾂｰﾙの起動に失敗しました。\r\n"
             "KAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか確認してください。"},
    {kF0121, "F0121: %s\r\n"
             "\r\n"
             "ﾜｰｸｽﾍﾟｰｽ･ﾌｧｲﾙの書き込みに失敗しました。\r\n"
             "ﾃﾞｨｽｸ容量がいっぱいか、ﾌｧｲﾙが壊れているか、他のｱﾌﾟﾘｹｰｼｮﾝでこのﾌｧｲﾙを使用中の可能性が"
             "あります。"},
    {kE1712, "E1712: %s\r\n"
             "\r\n"
             "ﾌｧｲﾙ名が不正です。正しいﾌｧｲﾙ名を指定してください。"},
    {kE1418, "E1418: %s\r\n"
             "\r\n"
             "このﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟには、すでに他のﾃﾞﾊﾞｲｽをｻﾎﾟｰﾄするﾌﾟﾛｼﾞｪｸﾄが登録されています。\r\n"
             "ﾌﾟﾛｼﾞｪｸﾄのﾃﾞﾊﾞｲｽを変更するか、登録するﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟを変更してください。"},
    {kE1419, "E1419: %s\r\n"
             "\r\n"
             "このﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟには、これ以上ﾌﾟﾛｼﾞｪｸﾄを登録することはできません。\r\n"
             "他のﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟに登録してください。"},
    {kE1716, "E1716: OS設定を行えません。\r\n"
             "OS製品が正しくｲﾝｽﾄｰﾙされているか確認してください。"},
    {kE1421, "E1421: これ以上ﾌｧｲﾙを登録することは、できません。"},
    {kI3005, "I3005: ﾜｰｸｽﾍﾟｰｽ %s を、指定したﾌﾟﾛｼﾞｪｸﾄ %s の代わりに開きます。"},
    {kE1425, "E1425: このﾜｰｸｽﾍﾟｰｽには、これ以上ﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟを登録できません。\r\n"
             "ﾌﾟﾛｼﾞｪｸﾄを既存のﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟに登録してください。"},
    {kStatusMoving, "ﾌﾟﾛｼﾞｪｸﾄの移動処理をしています。"},
    {kStatusMoved, "ﾌﾟﾛｼﾞｪｸﾄの移動処理を完了しました。"},
    {kStatusMoveFailed, "ﾌﾟﾛｼﾞｪｸﾄの移動処理に失敗しました。"},
    {kStatusMakefile, "ﾒｲｸﾌｧｲﾙを作成しています｡"},
    {kStatusMakefileDone, "ﾒｲｸﾌｧｲﾙの作成が完了しました｡"},
    {kStatusMakefileFailed, "ﾒｲｸﾌｧｲﾙの作成に失敗しました｡"},
    {kStatusScanning, "ｿｰｽﾌｧｲﾙの依存関係をｽｷｬﾝしています｡"},
    {kStatusScanDone, "ｿｰｽﾌｧｲﾙの依存関係のｽｷｬﾝが完了しました。"},
    {kTextCleaning, "中間ﾌｧｲﾙおよび出力ﾌｧｲﾙを削除しています。\r\n"},
    {kTextCleaned, "中間ﾌｧｲﾙおよび出力ﾌｧｲﾙを削除しました。\r\n"},
    {kF0132, "F0132: '%s' と '%s'\r\n"
             "\r\n"
             "ﾌｧｲﾙ指定が競合しています。出力ﾌｧｲﾙがﾋﾞﾙﾄﾞの入力ﾌｧｲﾙと同じﾌｧｲﾙです。\r\n"
             "ｵﾌﾟｼｮﾝの出力ﾌｧｲﾙ名を確認してください。"},
    {kE1711, "E1711: %s\r\n"
             "\r\n"
             "ﾊﾟｽまたはﾌｧｲﾙ名が不正です。\r\n"
             "正しいﾊﾟｽおよびﾌｧｲﾙ名を指定してください。"},
    {kE1424, "E1424: %s\r\n"
             "\r\n"
             "このﾌﾟﾛｼﾞｪｸﾄは、すでに登録されています。"},
    {kE1027, "E1027: %s\r\n"
             "\r\n"
             "ﾌｧｲﾙ名に半角ｽﾍﾟｰｽ文字は、使用できません。\r\n"
             "ﾌｧｲﾙ名を変更後、再度追加してください。"},
    {kE1427, "E1427: このﾜｰｸｽﾍﾟｰｽには、これ以上ﾌﾟﾛｼﾞｪｸﾄを登録できません。\r\n"
             "不要なﾌﾟﾛｼﾞｪｸﾄを削除するか、ﾌﾟﾛｼﾞｪｸﾄを他のﾜｰｸｽﾍﾟｰｽに登録してください。"},
    {kQ2011, "Q2011: %s\r\n\r\n指定したﾌｫﾙﾀﾞが存在しません。作成しますか？"},
    {kE1025, "E1025: %s\r\n\r\n指定したﾌｫﾙﾀﾞを作成できません。"},
    {kE1026, "E1026: ﾌｫﾙﾀﾞ名は絶対ﾊﾟｽで指定してください。"},
    {kE1032, "E1032: %s\r\n\r\nﾈｯﾄﾜｰｸ･ﾊﾟｽは使用できません。"},
    {kF0122, "F0122: ﾊﾞｯｸｱｯﾌﾟ･ﾌｧｲﾙが作成できません。\r\n"
             "このﾌｧｲﾙは他のﾌﾟﾛｾｽが使用しているか、ﾃﾞｨｽｸがいっぱいの可能性があります。"},
    {kF0123,
     "F0123: %s\r\n\r\n一時作業用ﾌｧｲﾙの削除に失敗しました。ﾜｰｸｽﾍﾟｰｽの新規作成を中止します。"},
    {kF0124, "F0124: 一時作業用ﾌｧｲﾙ %s を\r\n元のﾌｧｲﾙ %s に\r\n戻すことができませんでした。\r\n"
             "ﾜｰｸｽﾍﾟｰｽの新規作成を中止します。"},
    {kF0300,
     "F0300: %s\r\n\r\n一時作業用ﾌｧｲﾙの削除に失敗しました。新規ﾌﾟﾛｼﾞｪｸﾄを追加 を中止します。"},
    {kF0301, "F0301: 一時作業用ﾌｧｲﾙ %s を\r\n元のﾌｧｲﾙ %s に\r\n戻すことができませんでした。"
             "新規ﾌﾟﾛｼﾞｪｸﾄを追加 を中止します。"},
    {kF0125,
     "F0125: %s\r\n\r\nｻﾝﾌﾟﾙﾌｧｲﾙの作成に失敗しました。ﾃﾞｨｽｸ容量が少なすぎるか、\r\n"
     "読み取り専用あるいは他のﾌﾟﾛｾｽが使用している同名ﾌｧｲﾙが存在しないかを確認してください。"},
    {kF0126, "F0126: ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙのｻﾝﾌﾟﾙを作成するためのﾃﾞｰﾀﾌｧｲﾙが見つかりませんでした。\r\n"
             "Orvexが正常にｲﾝｽﾄｰﾙされていない可能性があります。"},
    {kF0127, "F0127: ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙのｻﾝﾌﾟﾙを作成するためのﾃﾞｰﾀﾌｧｲﾙが壊れています。\r\n"
             "Orvexが正常にｲﾝｽﾄｰﾙされていない可能性があります。"},
    {kF0128, "F0128: %s\r\n内蔵RAM領域の取得に失敗しました。\r\n"
             "ｻﾝﾌﾟﾙのﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙを作成できません。"},
    {kF0130, "F0130:ﾌｧｲﾙのｺﾋﾟｰに失敗しました。ｺﾋﾟｰ元のﾌｧｲﾙを開くことができないか、\r\n"
             "またはｺﾋﾟｰ先のﾃﾞｨｽｸ容量が少なすぎるか、他のﾌﾟﾛｾｽが使用している可能性があります。\r\n"
             "ｺﾋﾟｰ元：%s\r\nｺﾋﾟｰ先：%s"},
    {kQ2010, "Q2010: %s\r\n\r\nﾜｰｸｽﾍﾟｰｽ･ﾌｧｲﾙはすでに存在します。\r\n"
             "既存のﾌｧｲﾙを%s.bakで保存し、上書きしますか?"},
    {kQ2402, "Q2402: %s\r\n\r\nﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙはすでに存在します。\r\n"
             "既存のﾌｧｲﾙを%s.bakで保存し、上書きしますか?"},
    {kWizCaption, "Wizard"},
    {kWizGuideInfo, "ﾜｰｸｽﾍﾟｰｽとﾌﾟﾛｼﾞｪｸﾄの基本情報を設定します。\r\n\r\n\r\n\r\n"},
    {kWizGuideRequired, "'*'は必須入力項目です。"},
    {kWizGuideSource, "ｿｰｽ・ﾌｧｲﾙの追加は、ﾘｽﾄ・ﾌｧｲﾙによる追加やﾌｫﾙﾀﾞ単位での追加も可能です。\r\n"
                      "ここで、必ずしもｿｰｽ・ﾌｧｲﾙを設定する必要はありません。\r\n"},
    {kWizGuideSourceLater, "ﾜｰｸｽﾍﾟｰｽの作成後も[ﾌﾟﾛｼﾞｪｸﾄ]ﾒﾆｭｰ →[ﾌﾟﾛｼﾞｪｸﾄの設定]で"
                           "ｿｰｽ・ﾌｧｲﾙの設定をすることが可能です。"},
    {kWizStepInfo, "1/8 [ﾜｰｸｽﾍﾟｰｽ情報の設定]"},
    {kWizStepRtos, "2/8 [ﾘｱﾙﾀｲﾑOSの選択]"},
    {kWizStepStartup, "3/8 [ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙの指定]"},
    {kWizStepRegMode, "4/8 [ﾚｼﾞｽﾀ・ﾓｰﾄﾞの選択]"},
    {kWizStepLink, "5/8 [ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙの指定]"},
    {kWizStepSource, "6/8 [ｿｰｽ･ﾌｧｲﾙの設定]"},
    {kWizStepDebugger, "7/8 [ﾃﾞｨﾊﾞｯｶﾞの選択]"},
    {kWizStepSummary, "8/8 [設定の確認]"},
    {kWizStepProject, "1/8 [ﾌﾟﾛｼﾞｪｸﾄ情報の設定]"},
    {kWizTitleWorkspace, "ﾜｰｸｽﾍﾟｰｽの新規作成 - ｽﾃｯﾌﾟ "},
    {kWizTitleProject, "新規ﾌﾟﾛｼﾞｪｸﾄを追加 - ｽﾃｯﾌﾟ "},
    {kWizGuideProject, "ﾌﾟﾛｼﾞｪｸﾄの基本情報を設定します。\r\n\r\n\r\n"},
    {kWizGuideProjectRequired, "'*'は必須入力項目です。"},
    {kWizFirstLabelWorkspace, "    1. ﾜｰｸｽﾍﾟｰｽ情報の設定"},
    {kWizFirstLabelProject, "    1. ﾌﾟﾛｼﾞｪｸﾄ情報の設定"},
    {kSumWorkspaceName, "ﾜｰｸｽﾍﾟｰｽ・ﾌｧｲﾙ名 :\r\n\t%s\r\n"},
    {kSumWorkspaceFolder, "ﾌｫﾙﾀﾞ位置 :\r\n\t%s\r\n"},
    {kSumGroup, "ﾌﾟﾛｼﾞｪｸﾄ・ｸﾞﾙｰﾌﾟ名 :\r\n\t%s\r\n"},
    {kSumProjectName, "ﾌﾟﾛｼﾞｪｸﾄ・ﾌｧｲﾙ名 :\r\n\t%s\r\n"},
    {kSumProjectFolder, "ﾌﾟﾛｼﾞｪｸﾄ・ﾌｫﾙﾀﾞ位置 :\r\n\t%s\r\n"},
    {kSumProjectTitle, "ﾌﾟﾛｼﾞｪｸﾄ・ﾀｲﾄﾙ :\r\n\t%s\r\n"},
    {kSumSeries, "ｼﾘｰｽﾞ名 :\r\n\t%s\r\n"},
    {kSumDevice, "ﾃﾞﾊﾞｲｽ名 :\r\n\t%s\r\n"},
    {kSumRtos, "ﾘｱﾙﾀｲﾑOS :\r\n\t%s\r\n"},
    {kSumStartup, "ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙ :\r\n\t%s\r\n"},
    {kSumRegMode, "ﾚｼﾞｽﾀ・ﾓｰﾄﾞ :\r\n\t%dﾚｼﾞｽﾀ・ﾓｰﾄﾞ\r\n"},
    {kSumLinkDirective, "ﾘﾝｸ・ﾃﾞｨﾚｸﾃｨﾌﾞ・ﾌｧｲﾙ :\r\n\t%s\r\n"},
    {kSumDebugger, "ﾃﾞｨﾊﾞｯｶﾞ :\r\n\t%s\r\n"},
    {kSumDebuggerOptions, "\tｵﾌﾟｼｮﾝ : %s\r\n"},
    {kSumSources, "ｿｰｽ・ﾌｧｲﾙ :\r\n"},
    {kSumNoRtos, "使用しない"},
    {kSumCopySource, "\tｺﾋﾟｰ元 : %s\r\n"},
    {kQ2600, "Q2600: %s\r\n\r\nこのﾌｧｲﾙはすでに存在します。\r\n上書きしますか?"},
    {kE1028, "E1028: ｺﾋﾟｰ元ﾌｧｲﾙの拡張子と登録するﾌｧｲﾙの拡張子を同じにしてください。"},
    {kE1029, "E1029: ｺﾋﾟｰ元ﾌｧｲﾙ名と登録するﾌｧｲﾙ名が同じです。\r\n異なるﾌｧｲﾙ名を指定してください。"},
    {kGuideRtos, "当社製のﾘｱﾙﾀｲﾑOSを使用する場合は、使用するﾘｱﾙﾀｲﾑOSを選択してください。\r\n"},
    {kGuideRtosNote, "RTOSがｲﾝｽﾄｰﾙされていない場合は、選択することはできません。"},
    {kGuideStartup,
     "ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙは、ｽﾀｰﾄおよびﾘｾｯﾄ時に実行するｺｰﾄﾞを記述します。\r\n"
     "ｻﾝﾌﾟﾙではRAMやｽﾀｯｸの初期化の後、main関数を呼び出す基本的なｺｰﾄﾞを記述しています。\r\n"},
    {kGuideStartupSample, "ｻﾝﾌﾟﾙを使用する場合は、ﾀｰｹﾞｯﾄの仕様に合わせてｶｽﾀﾏｲｽﾞしてください。\r\n"
                          "指定したｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙはﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙに登録します。"},
    {kGuideStartupRtos, "ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙは、ｽﾀｰﾄおよびﾘｾｯﾄ時に実行するｺｰﾄﾞを記述します。\r\n"
                        "ﾘｱﾙﾀｲﾑOSを使用する場合は、ｼｽﾃﾑ初期化部をﾕｰｻﾞｰｽﾞ・ﾏﾆｭｱﾙに従って構築し、"
                        "作成したﾌｧｲﾙをｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙに指定してください。\r\n"},
    {kGuideStartupRegister, "指定したｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙはﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙに登録します。"},
    {kGuideRegMode, "Cｺﾝﾊﾟｲﾗのﾚｼﾞｽﾀ・ﾓｰﾄﾞ・ｵﾌﾟｼｮﾝを設定し、それに応じたｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙのｻﾝﾌﾟﾙを"
                    "ｺﾋﾟｰして使用します。\r\n"
                    "ﾚｼﾞｽﾀ・ﾓｰﾄﾞはzccが使用するﾚｼﾞｽﾀの本数を設定するもので、使用しないﾚｼﾞｽﾀがあると"
                    "以下の影響があります。\r\n"},
    {kGuideRegModeEffects,
     " ・zccが使用しないﾚｼﾞｽﾀを、ｱｾﾝﾌﾞﾗで自由に使うことができる。\r\n"
     " ・退避、復帰で生じるｵｰﾊﾞｰﾍｯﾄﾞが減少する。\r\n"
     " ・ただし、Cｺﾝﾊﾟｲﾗによってﾚｼﾞｽﾀに割り付けられる変数が減少する場合がある。"},
    {kTextAllFilesEntry, "すべて表示(*.*)|*.*||"},
    {kTitleChooseFile, "%sの指定"},
    {kGuideNeedsCompiler,
     "%s\r\nこの機能は zcc Ver2.50以上をご使用の場合のみ、ご利用いただけます。"},
    {kTitleNameTarget, "登録する%s名の指定"},
    {kTitleCopySource, "ｺﾋﾟｰ元の%sの指定"},
    {kKindStartupFile, "ｽﾀｰﾄ ｱｯﾌﾟ ﾌｧｲﾙ"},
    {kWizGuideLink, "ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙの指定方法を選択します。\r\n"
                    "ｻﾝﾌﾟﾙを作成する場合は、ﾒﾓﾘの使用方法も選択してください。\r\n\r\n"},
    {kWizGuideLinkMore, "ｻﾝﾌﾟﾙはﾃﾞﾊﾞｲｽの内蔵RAM領域から作成します。"},
    {kWizGuideDebugger, "ここで選択したﾃﾞｨﾊﾞｯｶﾞは後から[ﾂｰﾙ]ﾒﾆｭｰ →[ﾃﾞｨﾊﾞｯｶﾞの設定]で変更することが"
                        "可能です。\r\n\r\n\r\n\r\n"},
    {kWizGuideDebuggerRequired, "'*'は必須入力項目です。"},
    {kWizLinkKind, "ﾘﾝｸ ﾃﾞｨﾚｸﾃｨﾌﾞ ﾌｧｲﾙ"},

    // The messages in English (id + 10000).
    {kE1407 + 10000, "E1407: %s\r\n\r\nThis project file was not made with Orvex.\r\n"
                     "Update the project information."},
    {kF0118 + 10000, "F0118: The project file cannot be read.\r\n"
                     "Check that the file is not damaged."},
    {kF0115 + 10000, "F0115: A temporary work file cannot be created.\r\nThe disk may have too "
                     "little space, or the work folder may not exist."},
    {kE1020 + 10000, "E1020: The path could not be restored. Check the path."},
    {kF0116 + 10000, "F0116: A temporary work file could not be opened."},
    {kE1400 + 10000, "E1400: The file's extension is not PRW or PRJ."},
    {kF0113 + 10000, "F0113: %s\r\n\r\nThe project file could not be written.\r\nThe disk may "
                     "be full, the file may be damaged, or another application may use it."},
    {kE1023 + 10000, "E1023: Some files were not found.\r\nCheck that the files exist."},
    {kQ2401 + 10000, "Q2401: %s\r\n\r\nThis project file was made by an earlier version of "
                     "the project manager.\r\nIt is converted to the new format."},
    {kE1024 + 10000, "E1024: %s\r\n\r\nThe project file was not found.\r\n"
                     "Check that the project file exists."},
    {kF0113Save + 10000, "F0113: %s\r\n\r\nThe project file could not be written.\r\nThe "
                         "disk may be full, the file may be damaged, or another application may "
                         "use it."},
    {kE1405 + 10000, "E1405: %s\r\n\r\nThe device file this project uses (device: %s) was not "
                     "found.\r\nInstall the device file with the device file installer."},
    {kF0117 + 10000, "F0117: %s\r\n\r\nThe workspace file could not be read.\r\n"
                     "The file may be damaged."},
    {kF0119 + 10000, "F0119: Some projects cannot be read."},
    {kE1410 + 10000, "E1410: This project group name is already used.\r\n"
                     "Enter another project group name."},
    {kF0129 + 10000, "F0129: %s\r\n\r\nThe tool could not be started.\r\nCheck that the KAV "
                     "Electronics tool products are installed properly."},
    {kF0121 + 10000, "F0121: %s\r\n\r\nThe workspace file could not be written.\r\nThe disk "
                     "may be full, the file may be damaged, or another application may use it."},
    {kE1712 + 10000, "E1712: %s\r\n\r\nThe file name is not valid. Give a valid file name."},
    {kE1418 + 10000, "E1418: %s\r\n\r\nThis project group already holds a project for another "
                     "device.\r\nChange the project's device, or choose another project group."},
    {kE1419 + 10000, "E1419: %s\r\n\r\nThis project group cannot take more projects.\r\n"
                     "Add the project to another project group."},
    {kE1716 + 10000, "E1716: The OS cannot be set up.\r\n"
                     "Check that the OS product is installed properly."},
    {kE1421 + 10000, "E1421: No more files can be added."},
    {kI3005 + 10000, "I3005: The workspace %s opens in place of the project %s given."},
    {kE1425 + 10000, "E1425: This workspace cannot take more project groups.\r\n"
                     "Add the project to a project group it has."},
    {kE1711 + 10000, "E1711: %s\r\n\r\nThe path or the file name is not valid.\r\n"
                     "Give a valid path and file name."},
    {kE1424 + 10000, "E1424: %s\r\n\r\nThis project is already added."},
    {kE1027 + 10000, "E1027: %s\r\n\r\nA file name cannot hold blanks.\r\n"
                     "Rename the file, then add it again."},
    {kE1427 + 10000, "E1427: This workspace cannot take more projects.\r\nRemove a project you "
                     "do not need, or add the project to another workspace."},
    {kQ2011 + 10000, "Q2011: %s\r\n\r\nThe folder does not exist. Create it?"},
    {kE1025 + 10000, "E1025: %s\r\n\r\nThe folder cannot be created."},
    {kE1026 + 10000, "E1026: Give the folder name as an absolute path."},
    {kE1032 + 10000, "E1032: %s\r\n\r\nA network path cannot be used."},
    {kF0122 + 10000, "F0122: The backup file cannot be created.\r\n"
                     "Another process may use this file, or the disk may be full."},
    {kF0123 + 10000, "F0123: %s\r\n\r\nA temporary work file could not be deleted. The new "
                     "workspace is not created."},
    {kF0124 + 10000, "F0124: The temporary work file %s\r\ncould not be put back as the original "
                     "file %s.\r\nThe new workspace is not created."},
    {kF0300 + 10000, "F0300: %s\r\n\r\nA temporary work file could not be deleted. The new "
                     "project is not added."},
    {kF0301 + 10000, "F0301: The temporary work file %s\r\ncould not be put back as the original "
                     "file %s.\r\nThe new project is not added."},
    {kF0125 + 10000, "F0125: %s\r\n\r\nThe sample file could not be created. Check that the "
                     "disk has enough space,\r\nand that no read-only file or file used by "
                     "another process has the same name."},
    {kF0126 + 10000, "F0126: The data file for the sample link directive file was not found.\r\n"
                     "Orvex may not be installed properly."},
    {kF0127 + 10000, "F0127: The data file for the sample link directive file is damaged.\r\n"
                     "Orvex may not be installed properly."},
    {kF0128 + 10000, "F0128: %s\r\nThe internal RAM area could not be read.\r\n"
                     "The sample link directive file cannot be created."},
    {kF0130 + 10000, "F0130: The file could not be copied. The source file cannot be opened,\r\n"
                     "or the target disk has too little space, or another process uses it.\r\n"
                     "Source: %s\r\nTarget: %s"},
    {kQ2010 + 10000, "Q2010: %s\r\n\r\nThe workspace file already exists.\r\n"
                     "Keep the existing file as %s.bak and overwrite it?"},
    {kQ2402 + 10000, "Q2402: %s\r\n\r\nThe project file already exists.\r\n"
                     "Keep the existing file as %s.bak and overwrite it?"},
    {kQ2600 + 10000, "Q2600: %s\r\n\r\nThis file already exists.\r\nOverwrite it?"},
    {kE1028 + 10000, "E1028: Give the file to add the same extension as the source file."},
    {kE1029 + 10000, "E1029: The source file and the file to add have the same name.\r\n"
                     "Give another file name."},
};

} // namespace

// Makes the texts available to ui::LoadString and to the prompts, so it has to run before the
// first message is shown; both tests in prompt_test.cpp begin with it. As those tests may run in
// one process, a repeated call must do no harm. One call covers three sets of texts: the table
// above, those of ide/util and those of the build. The definition names its namespace in full and
// stands outside it, so it must match a declaration already made there; a changed signature has to
// be changed in both places.
void q3v::ide::msg::RegisterStrings() {
    // The array is passed whole and without a count, so a new entry in kStrings needs no change
    // here. kStrings has static storage and stays valid until the program ends, however long the
    // table refers to its texts.
    q3v::ui::RegisterStrings(kStrings);
    // Some ids the workspace shows, such as kMsgSaveChanges, are not in kStrings. prompt_test.cpp
    // looks them up after calling just this one function, so it must bring in the other sets as
    // well. The qualified name is needed: inside a member of `msg`, a bare RegisterStrings() would
    // find this very function and call it without end.
    q3v::ide::util::RegisterStrings();
    // Adds the build's texts, so a program that shows both project and build messages needs no
    // second call of its own.
    RegisterBuildStrings();
}
