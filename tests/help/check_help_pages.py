#!/usr/bin/env python3
"""Every help context the environment's code asks for has a page in data/help/orvex.

The contexts are read from the sources of ide/ and ui/ (tests left out):
  - constants whose name holds "Help" (numbers, arrays of numbers, "*.html" names),
    leaving out command and control ids, keys, limits and menu positions;
  - numbers written straight into set_help_context(...), help_context = ...,
    ShowHelp(...) and ShowHelpContext(...).
Each page must be a file <context>.html whose <title> is not empty and is the same text as
its first <h1>, so the help window's title names the page shown.
Run with the repository's root as the first argument (and --pages DIR to check another folder
of pages against the same sources); prints what is missing or wrong and exits 1.
"""
import html
import pathlib
import re
import sys

DECL = re.compile(
    r'constexpr\s+(?:unsigned|int|uint32_t|UINT|DWORD|char)\s+(\w*[Hh]elp\w*)\s*(\[[^\]]*\])?\s*=\s*'
    r'(\{[^}]*\}|"[^"]*"|[0-9xXa-fA-Fu]+)')
CALL = re.compile(r'(?:set_help_context|help_context\s*=|\bShowHelp|\bShowHelpContext)\s*\(?([^;{]*)')
NUMBER = re.compile(r'\b(0[xX][0-9a-fA-F]+|\d+)u?\b')
NOT_A_CONTEXT = re.compile(r'^kId|Idc|Id$|Key$|Limit$|^kHelp$|FileName$')


def contexts(root):
    found = {}
    for folder in ('ide', 'ui'):
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h') or path.stem.endswith('_test'):
                continue
            text = path.read_text(encoding='utf-8', errors='replace')
            where = str(path.relative_to(root))
            for name, _, value in DECL.findall(text):
                if NOT_A_CONTEXT.search(name):
                    continue
                if value.startswith('"'):
                    if value.endswith('.html"'):
                        found.setdefault(value.strip('"'), where)
                    continue
                for number in NUMBER.findall(value):
                    n = int(number, 0)
                    if n >= 1000:
                        found.setdefault(f'{n}.html', where)
            for args in CALL.findall(text):
                for number in NUMBER.findall(args.split(')')[0] if '?' not in args else args.split(';')[0]):
                    n = int(number, 0)
                    if n >= 1000:
                        found.setdefault(f'{n}.html', where)
    return found


def page_title(text):
    title = re.search(r'<title>(.*?)</title>', text, re.S)
    h1 = re.search(r'<h1>(.*?)</h1>', text, re.S)
    norm = lambda m: ' '.join(html.unescape(m.group(1)).split()) if m else ''
    return norm(title), norm(h1)


def main():
    root = pathlib.Path(sys.argv[1])
    pages = root / 'data' / 'help' / 'orvex'
    if '--pages' in sys.argv:
        pages = pathlib.Path(sys.argv[sys.argv.index('--pages') + 1])
    found = contexts(root)
    faults = []
    if len(found) < 10:
        faults.append(f'only {len(found)} help contexts found in the sources: the patterns no longer match')
    for page, where in sorted(found.items()):
        path = pages / page
        if not path.is_file():
            faults.append(f'{page}: no page (asked for in {where})')
            continue
        title, h1 = page_title(path.read_text(encoding='utf-8'))
        if not title:
            faults.append(f'{page}: empty <title>')
        elif title != h1:
            faults.append(f'{page}: <title> "{title}" does not name the page (<h1> "{h1}")')
    for fault in faults:
        print(fault)
    if '--list' in sys.argv:
        for page, where in sorted(found.items(), key=lambda kv: (len(kv[0]), kv[0])):
            print(page, where)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
