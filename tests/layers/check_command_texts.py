#!/usr/bin/env python3
"""A command's menu texts, prompts and key texts are written once, in its catalogue row.

    check_command_texts.py ROOT

Reads the command rows of ROOT/ide/macro/command_table.cpp and the product sources under
ROOT/ide (tests, test fakes and test data left out). A string literal elsewhere that equals a
command's menu text or status-bar prompt (Japanese or English), or a menu text followed by
a key text ("...\\tCtrl+N"), is printed with its place; the exit is 1 then. The same words
serving another purpose (a dialog button, another command's item) are listed in ELSEWHERE
with the reason.
"""
import re

from check_command_ids import product_sources, run

TABLE = "ide/macro/command_table.cpp"
ROW = re.compile(r'^\s*\{\d, [\w:]+, \d+, ("(?:[^"\\]|\\.)*"), ("(?:[^"\\]|\\.)*"), \{[^}]*\}, T::\w+,\s*'
                 r'("(?:[^"\\]|\\.)*"), ("(?:[^"\\]|\\.)*")\},', re.M)
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
KEYED = re.compile(r'\\t(?:Ctrl|Shift|Alt|F\d)')

# (file, text): the same words as a command's, meaning something else there.
ELSEWHERE = {
    ("ide/app/windows/res/shortcut_dialog_templates.cpp", '"閉じる(&C)"'): "the dialog's Close button",
    ("ide/macro/windows/res/mark_jump_template.cpp", '"閉じる(&C)"'): "the dialog's Close button",
    ("ide/util/windows/editor_file_templates.cpp", '"閉じる(&C)"'): "the dialog's Close button",
    ("ide/macro/windows/res/keyboard_page_template.cpp", '"削除(&D)"'): "the page's Delete button",
    ("ide/document/windows/res/setup_edit_template.cpp", '"ｵﾌﾞｼﾞｪｸﾄ"'): "a colour item of the page",
    ("ide/project/prj_wnd_file_model.cpp", '"ｿｰｽ･ﾌｧｲﾙの追加(&S)..."'): "the project window's own command 33043",
    ("ide/project/prj_wnd_file_model.cpp", '"ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙの追加(&R)..."'): "the project window's own command 33045",
    ("ide/project/windows/res/project_window_res.cpp", '"ﾋﾞﾙﾄﾞ(&B)"'): "the project window's popup title",
    ("ide/project/workspace_menus.cpp", '"ﾋﾞﾙﾄﾞ(&B)"'): "the project window's popup title",
    ("ide/view/view_layer_commands.cpp", '"ｵﾌﾞｼﾞｪｸﾄ表示(&O)"'): "string 508, the text the item display command takes",
    ("ide/util/qlw_toolbar_model.cpp", '"ﾌｧｲﾙの履歴"'): "the bar's tip, in the layer below the catalogue",
    ("ide/util/qlw_toolbar_model.h", '"ﾌｧｲﾙの履歴"'): "the bar's tip, in the layer below the catalogue",
}


def main(root):
    table = (root / TABLE).read_text(encoding="utf-8")
    texts = set()
    for m in ROW.finditer(table):
        texts.update(g for g in m.groups() if g != '""')
    if len(texts) < 100:
        print(f"{TABLE}: the command rows were not found")
        return 1
    faults = 0
    for rel, text in product_sources(root):
        if rel == TABLE:
            continue
        for m in LITERAL.finditer(text):
            lit = m.group(0)
            keyed = KEYED.search(lit) and '"' + lit[1:].split("\\t")[0] + '"' in texts
            if (lit in texts and (rel, lit) not in ELSEWHERE) or keyed:
                faults += 1
                print(f"{rel}:{text.count(chr(10), 0, m.start()) + 1}: {lit} is a command's text; "
                      f"take it from its row of {TABLE}")
    return 1 if faults else 0


if __name__ == "__main__":
    run(main, __doc__)
