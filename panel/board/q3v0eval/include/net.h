/* net: its macros are in macros.h */
