/* puls: its macros are in macros.h */
