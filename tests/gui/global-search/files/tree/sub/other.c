/* Plain text without the word needle, which main.c and sub/util.h in the same tree contain. */
no hit here
