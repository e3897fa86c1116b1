/* flipflop: its macros are in macros.h */
