"""The fixture of output-tag-jump: a workspace of one C project for Q3V0A12 on a fresh
installation, whose main.c has a syntax error on line 7 of its eleven lines."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

write_workspace(sys.argv[1],
                "unsigned char r;\n"
                "unsigned char s;\n"
                "\n"
                "void main(void)\n"
                "{\n"
                "    r = 7;\n"
                "    s = r + ;\n"
                "    r = 3;\n"
                "    s = 4;\n"
                "    r = s;\n"
                "}\n")
