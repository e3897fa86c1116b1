/* delay: its macros are in macros.h */
