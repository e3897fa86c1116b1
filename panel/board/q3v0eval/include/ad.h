/* ad: its macros are in macros.h */
