/* Counter: its macros are in macros.h */
