/* net: the network library's entry points (obj/RT4NET.LIB, a stub on this board). */
#ifndef _NET_H_
#define _NET_H_

void net_init(void);
void net_poll(void);

#endif /*_NET_H_*/
