/* logic: its macros are in macros.h */
