/*
 * Turns a message id into the text shown to the user, in Japanese or in English. Two constant
 * tables list the same ids, one per language, and each lookup function searches its own table and
 * then falls back to the string table in util. FormatMessage builds on the Japanese lookup and
 * puts the caller's arguments in place of the markers in the text. Nothing here changes at run
 * time, so the functions can be called in any order.
 */
#include "ide/document/doc_messages.h"
#include "ide/util/messages.h"

#include "ide/document/source_rename.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/tag_jump.h"

namespace q3v::ide {

namespace {
// One row of a table. Rows hold plain pointers to string literals, which live as long as the
// program, so both tables can be constant expressions and need no set-up at start.
struct Message {
    // The search key. The first row with the id wins, so a second row with the same id would never
    // be reached.
    int id;
    // May hold %s and %d, which are filled strictly from left to right. In the rows that have
    // both, the file name comes first and the line number second, and callers must pass their
    // arguments in that order. Line breaks are written as \r\n.
    const char* text;
};
// A new message needs a row here and one in kEnglish. With only one of them, the other language
// would look for the text in util's table instead. Keep the markers in the same order in both
// languages, because an argument is matched by its position and not by a name.
constexpr Message kMessages[] = {
    {kMsgFileTooLarge, "F0202: 編集ﾌｧｲﾙが大きすぎます。\r\n編集ﾌｧｲﾙを分割してください。"},
    {kMsgUndoFailed, "F0214: 元に戻す処理でｴﾗｰが発生しました。これ以上元に戻すことができません。"
                     "\r\nﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgRedoFailed, "F0215: やり直しの処理でｴﾗｰが発生しました。これ以上やり直しすることができません。"
                     "\r\nﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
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
    {kMsgNameReadOnly, "E1003: %s は、読み取り専用属性のﾌｧｲﾙです。別のﾌｧｲﾙ名で保存して下さい。"},
    {kMsgBinaryFileRead, "I3003: %s\r\n\r\nこのﾌｧｲﾙは、ﾊﾞｲﾅﾘﾌｧｲﾙです。読み取り専用で開きます。"},
    {kMsgEucCannotCarry, "E1038: %d 行目に EUC で保存できない文字があります。\r\n"
                         "ﾌｧｲﾙは保存されませんでした。他のｴﾝｺｰﾃﾞｨﾝｸﾞで保存してください。"},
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
    // Tag jumps.
    {kMsgTagNoQlwFile, "E1016: QLW生成ｿｰｽ･ﾌｧｲﾙ作成元のQLWﾌｧｲﾙが見つかりません。\r\n"
                       "ｼﾞｬﾝﾌﾟ先のQLWﾌｧｲﾙを指定(選択)するか、このﾌｧｲﾙ(ｿｰｽ･ﾌｧｲﾙ)を開きます。"},
    {kMsgTagNotItsMember, "E1014: 指定したQLWﾌｧｲﾙのQLW生成ｿｰｽ･ﾌｧｲﾙではありません。"},
    {kMsgTagQlwMissing, "E1015: 選択したQLWﾌｧｲﾙが見つかりません。"},
    {kMsgTagControlComment, "E1013: QLWｺﾝﾄﾛｰﾙ記号によるｴﾗｰです。\r\n[ｿｰｽ･ﾌｧｲﾙ名の変更]ﾒﾆｭｰで"
                            "ｺﾝﾄﾛｰﾙ記号をｿｰｽと同じｺﾒﾝﾄ記号に設定して下さい。"},
};
// The same messages in English (the string table's id + 10000).
constexpr Message kEnglish[] = {
    {kMsgFileTooLarge, "F0202: The file is too large to edit.\r\nSplit the file."},
    {kMsgUndoFailed, "F0214: Undo failed. Nothing more can be undone.\r\n"
                     "Memory may be short. Close other applications."},
    {kMsgRedoFailed, "F0215: Redo failed. Nothing more can be redone.\r\n"
                     "Memory may be short. Close other applications."},
    {kMsgTextHasLayers, "E1004: The text file has layers.\r\nSave it in the QLW file format."},
    {kMsgSourceFolderMissing,
     "E1018: The folder of a source file generated from the QLW file was not found. Change "
     "the folder?\r\n[No] saves it beside the QLW file."},
    {kMsgLayersDiffer, "E1005: The layers are not as they were when the file was opened.\r\n"
                       "To keep the layers, save it in the QLW file format."},
    {kMsgSourceWriteFailed,
     "F0103: The generated source file could not be renamed (created).\r\nThe folder or the "
     "file name may not be valid, or the disk may be full."},
    {kMsgSourceOpenFailed,
     "F0104: The generated source file could not be renamed (created).\r\nThe original file "
     "cannot be opened."},
    {kMsgUnmappedCharacter,
     "I3800: %s, line %d, holds a character that Shift-JIS cannot represent.\r\n"
     "It is shown as ?. The file was opened read-only."},
    {kMsgLinesSplit, "I3801: %s, line %d, is longer than 5119 bytes and was read as several "
                     "lines."},
    {kMsgNameReadOnly, "E1003: %s is a read-only file. Save it under another file name."},
    {kMsgBinaryFileRead, "I3003: %s\r\n\r\nThis is a binary file. It opens read-only."},
    {kMsgEucCannotCarry, "E1038: Line %d holds a character that EUC cannot store.\r\n"
                         "The file was not saved. Save it in another encoding."},
    {kMsgSourcePathInvalid, "E1019: A generated source file has a folder that is not valid.\r\n"
                            "That source file is saved in the QLW file's folder."},
    {kMsgSourcesAddedRemoved,
     "I3400: Source files generated from the QLW file were added or removed.\r\nAdd or remove "
     "the source files with [Project]-[Project Settings]."},
    {kMsgObjectsUnreadable, "F0108: The objects cannot be read. The QLW file may be damaged."},
    {kMsgVersion3Unreadable, "F0112: The QLW file of version 3.x cannot be read. The QLW file "
                             "may be damaged."},
    {kMsgObjectsNotSaved, "F0109: The objects could not be saved.\r\nThe disk may be full."},
    {kMsgMemberNewer, "Q2008: %s has been changed. Load the changed generated source file?"},
    {kMsgMemberNewerReadOnly, "I3000: Another process changed %s.\r\n"
                              "To take the change, clear the QLW file's read-only attribute."},
    {kMsgRecordEndInText, "E1045: Line %d holds a character (0xFF) that a QLW file cannot "
                          "store.\r\nThe file was not saved. Delete that character."},
    {kMsgReplaceForeignSource, "Q2015: %s is not a source file generated from this QLW file.\r\n"
                               "Overwrite it?\r\n[No] saves it under another name."},
    {kMsgSrcCannotSplit, "E1007: A first-level line has no lower levels, so the source file "
                         "cannot be split."},
    {kMsgTagNoQlwFile, "E1016: The QLW file this source file was generated from was not "
                       "found.\r\nChoose the QLW file to jump to, or open this (source) file."},
    {kMsgTagNotItsMember, "E1014: This is not a source file generated from the chosen QLW "
                          "file."},
    {kMsgTagQlwMissing, "E1015: The chosen QLW file was not found."},
    {kMsgTagControlComment, "E1013: An error of the QLW control marks.\r\nSet the control "
                            "marks to the source's comment marks with [Rename Source File]."},
};
} // namespace

// A message the document shares with other libraries has its text in util's table.
std::string MessageText(int id) {
    // A plain search from the top is enough for a table this short, and the rows can stay grouped
    // by subject because nothing relies on their order. The text is returned as a new string that
    // the caller owns.
    for (const auto& m : kMessages)
        if (m.id == id) return m.text;
    return std::string(util::StringText(id));
}

// Rows of kEnglish carry the same ids as the Japanese ones, so the search uses the id as it is.
// Only the fallback adds the offset: an id of 500 without a row here is looked up in util as
// 10500.
std::string MessageEnglishText(int id) {
    for (const auto& m : kEnglish)
        if (m.id == id) return m.text;
    return std::string(util::StringText(id + 10000));
}

// Works on the Japanese text. With the arguments "a.c" and "12", a text starting "%s の %d 行目"
// comes out as "a.c の 12 行目". Both markers take a ready-made string, so the caller turns numbers
// into text first and %d does no formatting of its own.
std::string FormatMessage(int id, const std::vector<std::string>& args) {
    const std::string t = MessageText(id);
    std::string out;
    // Index of the next unused argument. It moves on only when one is inserted, and arguments left
    // over at the end are ignored.
    size_t next = 0;
    // Going byte by byte cannot split a Japanese character by mistake, since neither UTF-8 nor
    // CP932 uses the value of '%' inside a multi-byte character.
    for (size_t i = 0; i < t.size(); ++i) {
        // Has to be tested before the markers: "%%d" then gives a literal "%d", and no argument is
        // spent on it. The extra step skips the second '%', which would otherwise be taken as the
        // start of a marker.
        if (t[i] == '%' && i + 1 < t.size() && t[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (t[i] == '%' && i + 1 < t.size() && (t[i + 1] == 's' || t[i + 1] == 'd')) {
            // With too few arguments the marker disappears from the text and nothing takes its
            // place. An inserted argument is not scanned again, so a file name that contains "%s"
            // appears as it is.
            if (next < args.size()) out += args[next++];
            ++i;
        } else {
            // A '%' before any other character, or at the very end of the text, is not a marker
            // and is copied like the rest.
            out += t[i];
        }
    }
    return out;
}

} // namespace q3v::ide
