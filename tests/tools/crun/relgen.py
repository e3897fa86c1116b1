#!/usr/bin/env python3
"""Writes the static model's relation programs tests/crun/sm_cmp_{words,wconst,bytes,mixed,bits}_N.c:
every relation of variables at their types' boundaries with each other and with constants on
either side, the expected 0/1 values computed here by C's rules. A table too long for one
program's code is split into parts of 110 results.

    python3 tests/tools/crun/relgen.py tests/crun
"""
import sys

OPS = ['<', '>', '<=', '>=', '==', '!=']


def rel(op, a, b):
    return {'<': a < b, '>': a > b, '<=': a <= b, '>=': a >= b, '==': a == b, '!=': a != b}[op]


def lit(v):
    # A C literal of an int value (-32768 written so that no long constant arises).
    if v == -32768:
        return '(-32767 - 1)'
    return '(%d)' % v if v < 0 else str(v)


class Prog:
    """One program: declarations, set-up statements and one result byte per relation."""

    def __init__(self, title):
        self.title = title
        self.decls = []
        self.setup = []
        self.body = []
        self.expects = []
        self.n = 0

    def res(self, expr, value):
        self.body.append('    res[%d] = %s;' % (self.n, expr))
        self.expects.append(int(value))
        self.n += 1
    def write(self, path, settings, chunk=110):
        if self.n > chunk:
            parts = (self.n + chunk - 1) // chunk
            for k in range(parts):
                q = Prog(self.title + ' (part %d of %d)' % (k + 1, parts))
                q.decls = self.decls
                q.setup = self.setup
                for b, v in zip(self.body[k * chunk:(k + 1) * chunk], self.expects[k * chunk:(k + 1) * chunk]):
                    q.res(b.split(' = ', 1)[1][:-1], v)
                q.write(path.replace('.c', '_%d.c' % (k + 1)), settings, chunk)
            return
        with open(path, 'w') as f:
            f.write('/* %s */\n' % self.title)
            for d in self.decls: f.write(d + '\n')
            f.write('unsigned char res[%d];\n' % self.n)
            vals = ', '.join(str(v) for v in self.expects)
            f.write('/* expect res: unsigned char[%d] = {%s} */\n' % (self.n, vals))
            f.write('/* crun settings: %s */\n' % settings)
            f.write('void main(void)\n{\n')
            for b in self.setup: f.write(b + '\n')
            for b in self.body: f.write(b + '\n')
            f.write('}\n')

OUT = sys.argv[1] if len(sys.argv) > 1 else 'tests/crun'

def var_pairs(p, names, vals, ops=OPS):
    for i, a in enumerate(names):
        for j, b in enumerate(names):
            for op in ops:
                p.res('%s %s %s' % (a, op, b), rel(op, vals[i], vals[j]))

def var_consts(p, names, vals, consts, conv, spell=None):
    # conv: the constant's value as C compares it with the variable
    spell = spell or lit
    for i, a in enumerate(names):
        for c in consts:
            for op in OPS:
                p.res('%s %s %s' % (a, op, spell(c)), rel(op, vals[i], conv(c)))
                p.res('%s %s %s' % (spell(c), op, a), rel(op, conv(c), vals[i]))

# ---- words: int, unsigned, enumerations, pointers
p = Prog('Static model: relations of int, unsigned int, enumeration and pointer variables as\n   0/1 values, at the sign boundaries 7FFFH/8000H and around 0 (signed compares inline or\n   through iscmp, unsigned ones byte-pair wise).')
iv = [32767, -32768, -1, 0, 1]
inames = ['i_max', 'i_min', 'i_m1', 'i_0', 'i_1']
p.decls.append('int ' + ', '.join('%s = %s' % (n, lit(v)) for n, v in zip(inames, iv)) + ';')
uv = [0, 1, 0x7FFF, 0x8000, 0xFFFF]
unames = ['u_0', 'u_1', 'u_7f', 'u_80', 'u_ff']
p.decls.append('unsigned ' + ', '.join('%s = %#x' % (n, v) for n, v in zip(unames, uv)) + ';')
p.decls.append('enum E { EM2 = -2, EM1 = -1, EZ = 0, EP1 = 1, EBIG = 0x7FFF };')
ev = [-2, -1, 0, 1, 0x7FFF]
enames = ['e_m2', 'e_m1', 'e_0', 'e_1', 'e_big']
p.decls.append('enum E ' + ', '.join('%s = %s' % (n, c) for n, c in zip(enames, ['EM2', 'EM1', 'EZ', 'EP1', 'EBIG'])) + ';')
p.decls.append('char arr[4];')
p.decls.append('char *p0 = arr, *p3 = &arr[3], *pn;')
var_pairs(p, inames, iv)
var_pairs(p, unames, uv)
var_pairs(p, enames, ev)
# enumeration against its constants and a negative literal
for n, v in zip(enames, ev):
    for cn, cv in (('EM1', -1), ('EZ', 0), ('EP1', 1)):
        for op in OPS:
            p.res('%s %s %s' % (n, op, cn), rel(op, v, cv))
for a, b, av, bv in (('p0', 'p3', 0, 3), ('p3', 'p0', 3, 0), ('p0', 'p0', 0, 0)):
    for op in OPS:
        p.res('%s %s %s' % (a, op, b), rel(op, av, bv))
p.res('p0 == 0', 0); p.res('pn == 0', 1); p.res('pn != 0', 0); p.res('!pn', 1); p.res('!p0', 0)
p.res('!i_0', 1); p.res('!i_min', 0); p.res('!u_80', 0); p.res('!e_0', 1); p.res('!e_m1', 0)
p.write(OUT + '/sm_cmp_words.c', 'a12+sm, a12+sm+qc, a12+sm+ncnl, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, a12, d16')

p = Prog('Static model: int, unsigned int and enumeration variables against constants on either\n   side: 0, 1, -1, the limits 7FFFH and -8000H, 80H and -81H (signed compares with a\n   non-negative constant or its sign bit, with a negative one by inverting both sign bits).')
p.decls.append('int ' + ', '.join('%s = %s' % (n, lit(v)) for n, v in zip(inames, iv)) + ';')
p.decls.append('unsigned ' + ', '.join('%s = %#x' % (n, v) for n, v in zip(unames, uv)) + ';')
var_consts(p, inames, iv, [0, 1, -1, 32767, -32768, 128, -129], lambda c: c)
var_consts(p, ['u_1', 'u_80', 'u_ff'], [1, 0x8000, 0xFFFF], [0, 1, 0x7FFF, 0x8000, 0xFFFF], lambda c: c, lambda c: '%#xu' % c)
p.write(OUT + '/sm_cmp_wconst.c', 'a12+sm, a12+sm+ncnl, a12+sm4+nq, d16+sm16, smoptions, a12, d16')

# ---- bytes
cv = [-128, -1, 0, 1, 127]
cnames = ['c_min', 'c_m1', 'c_0', 'c_1', 'c_max']
ucv = [0, 1, 127, 128, 255]
ucnames = ['uc_0', 'uc_1', 'uc_7f', 'uc_80', 'uc_ff']
cdecl = 'signed char ' + ', '.join('%s = %s' % (n, lit(v)) for n, v in zip(cnames, cv)) + ';'
ucdecl = 'unsigned char ' + ', '.join('%s = %#x' % (n, v) for n, v in zip(ucnames, ucv)) + ';'
sdecl = 'sreg signed char sc_m1 = -1, sc_1 = 1;\nsreg unsigned char suc_80 = 0x80, suc_0 = 0;'

p = Prog('Static model: relations of signed and unsigned chars among themselves and with\n   constants (7FH/80H, -128 and 127, 0 and FFH), variables in the short direct area compared\n   in place; results the same with byte arithmetic on and off.')
p.decls += [cdecl, ucdecl, sdecl]
var_pairs(p, cnames, cv)
var_pairs(p, ucnames, ucv)
var_consts(p, ['c_min', 'c_m1', 'c_1', 'c_max'], [-128, -1, 1, 127], [0, 1, -1, 127, -128], lambda c: c)
var_consts(p, ['uc_1', 'uc_80', 'uc_ff'], [1, 128, 255], [0, 1, 127, 128, 255], lambda c: c, lambda c: '%#x' % c)
for n, v in (('sc_m1', -1), ('sc_1', 1)):
    for c in (0, 1, -1):
        for op in OPS:
            p.res('%s %s %s' % (n, op, lit(c)), rel(op, v, c))
for n, v in (('suc_80', 128), ('suc_0', 0)):
    for c in (0, 0x80, 0xFF):
        for op in OPS:
            p.res('%s %s %#x' % (n, op, c), rel(op, v, c))
for n, v in zip(cnames + ucnames, cv + ucv):
    p.res('!' + n, v == 0)
p.write(OUT + '/sm_cmp_bytes.c', 'a12+sm, a12+sm+qc, a12+sm+nc, a12+sm+ncnl, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, a12, d16')

p = Prog('Static model: signed chars against unsigned chars and ints with C\'s promotions (a\n   negative char below every unsigned char), inline and through cscmp.')
p.decls += [cdecl, ucdecl, sdecl, 'int i_m1 = -1, i_255 = 255, i_256 = 256;']
for i, a in enumerate(cnames):
    for j, b in enumerate(ucnames):
        for op in OPS:
            p.res('%s %s %s' % (a, op, b), rel(op, cv[i], ucv[j]))
for i, a in enumerate(ucnames[::2]):
    for j, b in enumerate(cnames[::2]):
        for op in OPS:
            p.res('%s %s %s' % (a, op, b), rel(op, ucv[::2][i], cv[::2][j]))
for a, av in (('c_min', -128), ('uc_ff', 255), ('sc_m1', -1), ('suc_80', 128)):
    for b, bv in (('i_m1', -1), ('i_255', 255), ('i_256', 256)):
        for op in OPS:
            p.res('%s %s %s' % (a, op, b), rel(op, av, bv))
p.write(OUT + '/sm_cmp_mixed.c', 'a12+sm+nc, a12+sm+ncnl, a12+sm4+nc+nq, d16+sm16+nc, smoptions+nc, a12+nc, d16+nc')

# ---- bits and one-bit fields
p = Prog('Static model: relations of bits, one-bit fields in the short direct area and in\n   static memory, bits of a short-direct byte, with each other and with the constants 0\n   and 1 (decided at compile time where the constant fixes the result); ! of each.')
p.decls += ['bit b0, b1;', 'struct F { unsigned char f1 : 1; unsigned char f0 : 1; unsigned char f3 : 3; };',
            'sreg struct F sf;', 'struct F mf;', 'sreg unsigned char sb;', 'unsigned char one = 1;']
p.setup.append('    b0 = 0;\n    b1 = one;\n    sf.f1 = 1;\n    sf.f0 = 0;\n    sf.f3 = 5;\n    mf.f1 = 1;\n    mf.f0 = 0;\n    sb = 0x12;')
bits = [('b0', 0), ('b1', 1), ('sf.f1', 1), ('sf.f0', 0), ('mf.f1', 1), ('mf.f0', 0), ('sb.1', 1), ('sb.2', 0)]
for a, av in bits:
    for b, bv in bits[:4] + bits[6:]:
        if a == b: continue
        for op in OPS:
            p.res('%s %s %s' % (a, op, b), rel(op, av, bv))
for a, av in bits:
    for c in (0, 1):
        for op in OPS:
            p.res('%s %s %d' % (a, op, c), rel(op, av, c))
            p.res('%d %s %s' % (c, op, a), rel(op, c, av))
    p.res('!' + a, av == 0)
p.res('sf.f3 == 5', 1)
p.res('sf.f3 < 5', 0)
p.res('sf.f3 > 4', 1)
p.write(OUT + '/sm_cmp_bits.c', 'a12+sm, a12+sm+qc, a12+sm+nc, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, a12, d16')
