/* int: set by the INTTM0 handler, cleared by the pass it starts. */
#ifndef _INT_H_
#define _INT_H_

extern UCHAR panel_tick;

#endif /*_INT_H_*/
