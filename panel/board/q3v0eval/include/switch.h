/* switch: its macros are in macros.h */
