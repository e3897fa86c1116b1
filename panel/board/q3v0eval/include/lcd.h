/* lcd: its macros are in macros.h */
