/* key: its macros are in macros.h */
