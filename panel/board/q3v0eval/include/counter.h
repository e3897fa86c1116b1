/* counter: its macros are in macros.h */
