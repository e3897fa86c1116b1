/* logic: the gates of the process panels; each writes its output flag. */
#ifndef _LOGIC_H_
#define _LOGIC_H_

#define AND_PROC(a, b, q)	((q) = (UCHAR)((a) && (b)))
#define OR_PROC(a, b, q)	((q) = (UCHAR)((a) || (b)))
#define XOR_PROC(a, b, q)	((q) = (UCHAR)(((a) != 0) != ((b) != 0)))
#define NOT_PROC(a, q)	((q) = (UCHAR)((a) == 0))

#endif /*_LOGIC_H_*/
