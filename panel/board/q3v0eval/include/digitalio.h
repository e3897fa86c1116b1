/* digitalio: its macros are in macros.h */
