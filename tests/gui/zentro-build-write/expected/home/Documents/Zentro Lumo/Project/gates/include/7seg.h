/* 7seg: its functions are declared in macros.h and live in the panel library. */
