// A message table in C++ source, as the linker keeps it.
const Message kMessages[] = {
    {102, 0, 3, 1, Y, N, "E3102: Directive syntax error"},
    {115, 0, 3, 1, Y, N, "E3115: Too large value (up to 65535/0FFFFH)"},
    {119, 0, 3, 1, Y, N, "E3115: Too large value (up to 1048575/0FFFFFH)"},
    {117, 1, 3, 1, N, N,
     "E3117: Too many line numbers\n               in the segment "
     "'%s'"},
};
const char* const kOther = "not a message";
