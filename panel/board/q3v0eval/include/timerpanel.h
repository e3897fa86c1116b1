/* timerpanel: its macros are in macros.h */
