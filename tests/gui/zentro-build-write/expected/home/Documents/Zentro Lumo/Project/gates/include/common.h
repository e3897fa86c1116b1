/* common: the ports by number. */
#ifndef _COMMON_H_
#define _COMMON_H_

UCHAR port_read(UCHAR port);
void port_write(UCHAR port, UCHAR value);

#endif /*_COMMON_H_*/
