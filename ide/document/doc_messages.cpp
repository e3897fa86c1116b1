#include "ide/document/doc_messages.h"

#include "ide/document/source_rename.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/tag_jump.h"

namespace q3v::ide {

namespace {
struct Message {
    int id;
    const char* text;
};
constexpr Message kMessages[] = {
    {kMsgNoMemory, "F0001: ﾒﾓﾘが足りません。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgFileTooLarge, "F0202: 編集ﾌｧｲﾙが大きすぎます。\r\n編集ﾌｧｲﾙを分割してください。"},
    {kMsgUndoFailed, "F0214: 元に戻す処理でｴﾗｰが発生しました。これ以上元に戻すことができません。"
                     "\r\nﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgRedoFailed, "F0215: やり直しの処理でｴﾗｰが発生しました。これ以上やり直しすることができません。"
                     "\r\nﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgDiskWriteFailed,
     "F0101: ﾃﾞｨｽｸに書き込みできません。\r\nこのﾌｧｲﾙは他のﾌﾟﾛｾｽが使用しているか、ﾃﾞｨｽｸがいっぱいか、"
     "不正なﾌｧｲﾙ名を指定した可能性があります。"},
    {kMsgTextHasLayers,
     "E1004: ﾃｷｽﾄ･ﾌｧｲﾙに、階層が見つかりました。\r\nQLWﾌｧｲﾙ形式で保存してください。"},
    {kMsgSourceFolderMissing,
     "E1018: QLW生成ｿｰｽ･ﾌｧｲﾙ名のﾊﾟｽが見つかりません。ﾊﾟｽを変更しますか？\r\n"
     "[いいえ]を選択すると、QLWﾌｧｲﾙと同じ場所に保存します。"},
    {kMsgLayersDiffer, "E1005: ﾌｧｲﾙを開いたときと階層の状態が異なります。\r\n"
                       "階層情報を保存する場合、QLWﾌｧｲﾙ形式で保存してください。"},
    {kMsgSourceWriteFailed,
     "F0103: QLW生成ｿｰｽ･ﾌｧｲﾙ名の変更(作成)に失敗しました。\r\n変更先のﾊﾟｽ、もしくはﾌｧｲﾙ名が不正か、"
     "ﾃﾞｨｽｸがいっぱいの可能性があります。"},
    {kMsgSourceOpenFailed,
     "F0104: QLW生成ｿｰｽ･ﾌｧｲﾙ名の変更(作成)に失敗しました。\r\n元ﾌｧｲﾙを開くことができません。"},
    {kMsgUnmappedCharacter,
     "I3800: %s の %d 行目に、Shift-JIS で表せない文字があります。\r\n"
     "その文字は ? で表示されます。ﾌｧｲﾙは読み取り専用で開きました。"},
    {kMsgLinesSplit, "I3801: %s の %d 行目は 5119 ﾊﾞｲﾄを超えているため、複数の行に分けて"
                     "読み込みました。"},
    {kMsgNameInUse, "E1002: 編集中のﾌｧｲﾙ名に変更できません。\r\n別のﾌｧｲﾙ名を指定してください。"},
    {kMsgNameReadOnly, "E1003: %s は、読み取り専用属性のﾌｧｲﾙです。別のﾌｧｲﾙ名で保存して下さい。"},
    {kMsgNameTooLong, "E1006: ﾌｧｲﾙ名が長すぎます。"},
    {kMsgBadExtension, "E1021: 不適切な拡張子を指定しました。\r\n拡張子を変更してください。"},
    {kMsgEucCannotCarry, "E1038: %d 行目に EUC で保存できない文字があります。\r\n"
                         "ﾌｧｲﾙは保存されませんでした。他のｴﾝｺｰﾃﾞｨﾝｸﾞで保存してください。"},
    {kMsgFileBroken, "F0100: ﾌｧｲﾙが読み込めません。ﾌｧｲﾙが壊れている可能性があります。"},
    {kMsgSourcePathInvalid, "E1019: 保存先のﾊﾟｽが無効のQLW生成ｿｰｽ･ﾌｧｲﾙがあります。\r\n"
                            "該当するQLW生成ｿｰｽ･ﾌｧｲﾙは、QLWﾌｧｲﾙの保存先と同じﾊﾟｽになります。"},
    {kMsgSourcesAddedRemoved,
     "I3400: QLW生成ｿｰｽ･ﾌｧｲﾙが追加または削除されています。\r\n[ﾌﾟﾛｼﾞｪｸﾄ]-[ﾌﾟﾛｼﾞｪｸﾄの設定]ｺﾏﾝﾄﾞで\r\n"
     "ｿｰｽ･ﾌｧｲﾙを追加または削除する必要があります。"},
    {kMsgObjectsUnreadable, "F0108: ｵﾌﾞｼﾞｪｸﾄが読み込めません。QLWﾌｧｲﾙが壊れている可能性があります。"},
    {kMsgVersion3Unreadable, "F0112: Ver3.x 形式のQLWﾌｧｲﾙが読み込めません。QLWﾌｧｲﾙが壊れている可能性があります。"},
    {kMsgObjectsNotSaved, "F0109: ｵﾌﾞｼﾞｪｸﾄの保存に失敗しました。\r\nﾃﾞｨｽｸがいっぱいの可能性があります。"},
    {kMsgMemberNewer, "Q2008: %s が更新されています。更新されたQLW生成ｿｰｽ･ﾌｧｲﾙを読み込みますか？"},
    {kMsgMemberNewerReadOnly, "I3000: 他のﾌﾟﾛｾｽにより %s が更新されています。\r\n"
                              "更新したい場合は、QLWﾌｧｲﾙの読み取り専用属性を解除してください。"},
    {kMsgRecordEndInText, "E1045: %d 行目に、QLWﾌｧｲﾙに保存できない文字 (0xFF) があります。\r\n"
                          "ﾌｧｲﾙは保存されませんでした。その文字を削除してください。"},
    {kMsgReplaceForeignSource, "Q2015: %s は、このQLWﾌｧｲﾙが生成したｿｰｽ･ﾌｧｲﾙではありません。\r\n"
                               "上書きしますか？\r\n[いいえ]を選択すると、別の名前で保存します。"},
    // The source-file rename dialogs.
    {kMsgSrcCannotSplit, "E1007:下位の階層を持たない第1階層行があるので、ｿｰｽ･ﾌｧｲﾙを分割することができません。"},
    {kMsgSrcBadCharacters, "E1008: ﾌｧｲﾙ名には次の文字は、使えません。\r\n            %s"},
    {kMsgSrcPathNotFound, "E1000: %s\r\n\r\n指定したﾊﾟｽが見つかりません。\r\n"
                          "正しいﾊﾟｽを指定しているか調べてください。"},
    {kMsgSrcSameName, "E1009: 同じｿｰｽ･ﾌｧｲﾙ名に変更しようとしました。\r\n別のﾌｧｲﾙ名を指定してください。"},
    {kMsgSrcNoName, "E1010: ﾌｧｲﾙ名が設定されていません。"},
    {kMsgSrcFileExists, "Q2006: QLW生成ｿｰｽ･ﾌｧｲﾙ %s と同名のﾌｧｲﾙが存在します。\r\n"
                        "この名前に変更しますか？"},
    {kMsgSrcReadOnlyExists, "Q2007: QLW生成ｿｰｽ･ﾌｧｲﾙ %s と同名の読み取り専用属性のﾌｧｲﾙが存在します。\r\n"
                            "この名前に変更しますか？"},
    // Tag jumps.
    {kMsgTagNoQlwFile, "E1016: QLW生成ｿｰｽ･ﾌｧｲﾙ作成元のQLWﾌｧｲﾙが見つかりません。\r\n"
                       "ｼﾞｬﾝﾌﾟ先のQLWﾌｧｲﾙを指定(選択)するか、このﾌｧｲﾙ(ｿｰｽ･ﾌｧｲﾙ)を開きます。"},
    {kMsgTagNotItsMember, "E1014: 指定したQLWﾌｧｲﾙのQLW生成ｿｰｽ･ﾌｧｲﾙではありません。"},
    {kMsgTagQlwMissing, "E1015: 選択したQLWﾌｧｲﾙが見つかりません。"},
    {kMsgTagControlComment, "E1013: QLWｺﾝﾄﾛｰﾙ記号によるｴﾗｰです。\r\n[ｿｰｽ･ﾌｧｲﾙ名の変更]ﾒﾆｭｰで"
                            "ｺﾝﾄﾛｰﾙ記号をｿｰｽと同じｺﾒﾝﾄ記号に設定して下さい。"},
    {kMsgTagWrapDown, "Q2200: 最終行まで検索しました。先頭から検索を続けますか？\r\n"
                      "%s ｷｰを押すと先頭から検索を続けます。"},
    {kMsgTagWrapUp, "Q2201: 先頭行まで検索しました。文末から検索を続けますか？\r\n"
                    "%s ｷｰを押すと文末から検索を続けます。"},
};
} // namespace

std::string MessageText(int id) {
    for (const auto& m : kMessages)
        if (m.id == id) return m.text;
    return {};
}

std::string FormatMessage(int id, const std::vector<std::string>& args) {
    const std::string t = MessageText(id);
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 1 < t.size() && t[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (t[i] == '%' && i + 1 < t.size() && (t[i + 1] == 's' || t[i + 1] == 'd')) {
            if (next < args.size()) out += args[next++];
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

} // namespace q3v::ide
