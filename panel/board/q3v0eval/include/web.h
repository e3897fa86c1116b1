/* web: its macros are in macros.h */
