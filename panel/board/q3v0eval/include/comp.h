/* comp: its macros are in macros.h */
