char *s = "•\
rest";
int after;
"a\
b";
