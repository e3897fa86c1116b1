// An option analyser's rows: the argument is printed between the two strings.
const cl::ErrorEntry kErrors[] = {
    {0, 2, "F3001: Missing input file", "\n"},
    {3, 2, "F3006: File not found '", "'\n"},
    {11, 2, "E3102: Directive syntax error in '", "'\n"},
};
