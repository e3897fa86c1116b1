/* timer: its macros are in macros.h */
